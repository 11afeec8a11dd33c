// What a plug-in library sees of the module manager: the registration callbacks and the
// generic module. Plug-ins include only this header.
#pragma once

#include <cstdint>

// The plug-in interface. A plug-in library exports, with C linkage:
//   void InitPlugin(intptr_t hostContext)              (optional; called when the host set one)
//   void RegisterModules(VoModuleRegisterFunc callback)
//   void UnRegisterModules(VoModuleRegisterFunc callback)  (optional)
using VoModuleCreateFunc = void* (*)(intptr_t);
using VoModuleDestroyFunc = void (*)(void*);
using VoModuleRegisterFunc = void (*)(VoModuleCreateFunc create, VoModuleDestroyFunc destroy, const char* name,
                                      const char* type);
using VoPluginInitFunc = void (*)(intptr_t);
using VoPluginRegisterFunc = void (*)(VoModuleRegisterFunc);

// The type text of modules that answer a command with a text.
constexpr const char* kGenericModuleType = "Generic Module";

// A module of type "Generic Module": Run writes a NUL-terminated answer of at most answerSize
// bytes, terminator included.
class VoGenericModule {
public:
  virtual ~VoGenericModule() = default;
  virtual int Run(const char* command, const char* parameter, char* answer, int answerSize) = 0;
};
