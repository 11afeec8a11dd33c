// A stand-in for the partner's framework plug-in of the OEM edition: it registers the generic
// module the OEM menus call and notes each command it is given, so tests can see the calls.
#include <cstdio>
#include <string>

#include "VoGenericModule.h"

#define VO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::string gCommands;

class Framework : public VoGenericModule {
public:
  int Run(const char* command, const char* parameter, char* answer, int answerSize) override {
    if (!gCommands.empty()) gCommands += " ";
    gCommands += std::string(command) + "(" + parameter + ")";
    snprintf(answer, answerSize, "done %s", command);
    return 0;
  }
};

void* CreateFramework(intptr_t) { return new Framework; }
void DestroyFramework(void* instance) { delete static_cast<Framework*>(instance); }

}  // namespace

// The commands run so far, as "5() 8()", and a way to start again.
VO_EXPORT const char* VoPartnerPluginCommands() { return gCommands.c_str(); }
VO_EXPORT void VoPartnerPluginClear() { gCommands.clear(); }

VO_EXPORT void RegisterModules(VoModuleRegisterFunc callback) {
  callback(CreateFramework, DestroyFramework, "RVHLFrameworkPlugin", kGenericModuleType);
}

VO_EXPORT void UnRegisterModules(VoModuleRegisterFunc callback) {
  callback(nullptr, nullptr, "RVHLFrameworkPlugin", nullptr);
}
