// A small application library for the binding's tests. Each build exports a chosen subset of
// the six entry points (VO_EXPORT_* definitions); CallApp is always there.
//   id 1: calls the registered UI function with id 2 and the same four other arguments and
//         returns its answer (the library calling back while CallApp runs)
//   id 10, 11: the high and low 32 bits of value; 12, 13: of param; 14: the low 32 bits of
//         target; 15: the length of the text
//   id 20: AppDeInit calls so far; 21: SetAppCommFunc calls; 22: SetUICommFunc calls;
//         23: the length of the name AppInit was given
#include <cstring>

#include "VoAppLibrary.h"

#define VO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

VoAppCallFunc uiFunc = nullptr;
int32_t deInitCalls = 0;
int32_t setAppCommCalls = 0;
int32_t setUICommCalls = 0;
int32_t initNameLength = -1;

}  // namespace

VO_EXPORT int32_t CallApp(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target) {
  switch (id) {
    case 1:
      return uiFunc ? uiFunc(2, value, text, param, target) : -1;
    case 10:
      return static_cast<int32_t>(value >> 32);
    case 11:
      return static_cast<int32_t>(value);
    case 12:
      return static_cast<int32_t>(param >> 32);
    case 13:
      return static_cast<int32_t>(param);
    case 14:
      return static_cast<int32_t>(target);
    case 15:
      return text ? static_cast<int32_t>(strlen(text)) : -1;
    case 20:
      return deInitCalls;
    case 21:
      return setAppCommCalls;
    case 22:
      return setUICommCalls;
    case 23:
      return initNameLength;
    default:
      return 0;
  }
}

#ifdef VO_EXPORT_INIT
VO_EXPORT int32_t AppInit(const char* name) {
  initNameLength = static_cast<int32_t>(strlen(name));
  return 4711;
}

VO_EXPORT void AppDeInit() { ++deInitCalls; }
#endif

#ifdef VO_EXPORT_CALLUI
// The library's own way into the UI; the program puts its receiver in its place.
VO_EXPORT int32_t CallUI(int32_t, int64_t, const char*, int64_t, VoCommId) { return -77; }
#endif

#ifdef VO_EXPORT_SETUI
VO_EXPORT int32_t SetUICommFunc(VoAppCallFunc func) {
  ++setUICommCalls;
  uiFunc = func;
  return 1;
}
#endif

#ifdef VO_EXPORT_SETAPP
VO_EXPORT int32_t SetAppCommFunc(VoAppCallFunc) {
  ++setAppCommCalls;
  return 1;
}
#endif
