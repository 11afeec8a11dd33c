// A plug-in for the module-manager tests, built twice: as VoTestPluginA and, with
// VO_PLUGIN_B, as VoTestPluginB, which registers a module of the same name as A's.
#include <cstdio>
#include <cstring>

#include "VoGenericModule.h"

#define VO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int gLive = 0;
intptr_t gContext = 0;

#ifdef VO_PLUGIN_B
constexpr const char* kTag = "B";
#else
constexpr const char* kTag = "A";
#endif

class Echo : public VoGenericModule {
public:
  Echo() { ++gLive; }
  ~Echo() override { --gLive; }
  int Run(const char* command, const char* parameter, char* answer, int answerSize) override {
    // "fill" answers a full buffer without a terminator, as a careless plug-in would.
    if (strcmp(command, "fill") == 0) {
      memset(answer, 'x', answerSize);
      return 0;
    }
    snprintf(answer, answerSize, "%s:%s:%s", kTag, command, parameter);
    return 0;
  }
};

void* CreateEcho(intptr_t) { return new Echo; }
void DestroyEcho(void* instance) { delete static_cast<Echo*>(instance); }

struct Counter {
  Counter() { ++gLive; }
  ~Counter() { --gLive; }
};
void* CreateCounter(intptr_t) { return new Counter; }
void DestroyCounter(void* instance) { delete static_cast<Counter*>(instance); }
#ifndef VO_PLUGIN_B
void* CreateNothing(intptr_t) { return nullptr; }
#endif

}  // namespace

VO_EXPORT int VoTestPluginLive() { return gLive; }
VO_EXPORT intptr_t VoTestPluginContext() { return gContext; }

VO_EXPORT void InitPlugin(intptr_t context) { gContext = context; }

VO_EXPORT void RegisterModules(VoModuleRegisterFunc callback) {
  callback(CreateEcho, DestroyEcho, "Echo", kGenericModuleType);
#ifdef VO_PLUGIN_B
  callback(CreateCounter, DestroyCounter, "CounterB", "Counter");
#else
  callback(CreateCounter, DestroyCounter, "CounterA", "Counter");
  callback(CreateNothing, nullptr, "Nothing", "Counter");
  // Ignored: no factory, no name.
  callback(nullptr, DestroyCounter, "NoFactory", "Counter");
  callback(CreateCounter, DestroyCounter, "", "Counter");
  callback(CreateCounter, DestroyCounter, nullptr, "Counter");
#endif
}

VO_EXPORT void UnRegisterModules(VoModuleRegisterFunc callback) {
  callback(nullptr, nullptr, "Echo", nullptr);
#ifdef VO_PLUGIN_B
  callback(nullptr, nullptr, "CounterB", nullptr);
#else
  callback(nullptr, nullptr, "CounterA", nullptr);
#endif
}
