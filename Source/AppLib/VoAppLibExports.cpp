// The six entry points the program resolves by name; nothing else leaves the library.
#include "VoStandInApp.h"

#define VO_EXPORT extern "C" __attribute__((visibility("default")))

VO_EXPORT int32_t AppInit(const char* appName) {
  try {
    return VoStandInApp::Instance().Init(appName);
  } catch (...) {
    return 0;
  }
}

VO_EXPORT void AppDeInit() {
  try {
    VoStandInApp::Instance().DeInit();
  } catch (...) {
  }
}

VO_EXPORT int32_t SetUICommFunc(VoAppCallFunc func) {
  VoStandInApp::Instance().SetUICommFunc(func);
  return 0;
}

// The program replaces this entry by its own receiver; it is never called.
VO_EXPORT int32_t CallUI(int32_t, int64_t, const char*, int64_t, VoCommId) { return 0; }

// Resolved by the program and never called.
VO_EXPORT int32_t SetAppCommFunc(VoAppCallFunc) { return 0; }

VO_EXPORT int32_t CallApp(int32_t id, int64_t value, const char* text, int64_t param,
                          VoCommId target) {
  // Nothing may unwind into the program.
  try {
    return VoStandInApp::Instance().CallApp(id, value, text, param, target);
  } catch (...) {
    return 0;
  }
}
