// A plug-in for the module-manager tests whose registration fails with an exception that is
// not one of the host's errors.
#include <stdexcept>

#include "VoGenericModule.h"

#define VO_EXPORT extern "C" __attribute__((visibility("default")))

VO_EXPORT void RegisterModules(VoModuleRegisterFunc) { throw std::runtime_error("registration failed"); }
