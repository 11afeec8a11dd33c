// VoFakeLibrary: an in-process stand-in for the application library in GUI tests. While one
// lives it is the bound library: it records every message the UI sends (CallApp), can react
// inside that call (the real library calls back into the UI before CallApp returns), answers
// preference reads (1013) from a map, and sends library messages to the UI through the same
// receiver the real library reaches.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "VoAppLibrary.h"
#include "VoCommObject.h"

struct VoFakeCall {
  int32_t id = 0;
  int64_t value = 0;
  std::string text;
  int64_t param = 0;
  VoCommId target = VoCommId();
};

class VoFakeLibrary {
public:
  VoFakeLibrary();
  ~VoFakeLibrary();
  VoFakeLibrary(const VoFakeLibrary&) = delete;
  VoFakeLibrary& operator=(const VoFakeLibrary&) = delete;

  // The one alive, or null.
  static VoFakeLibrary* Current();

  // Library to UI: a call of the receiver with these arguments; returns its answer.
  int32_t Send(int32_t id, VoCommId target = VoCommId(), int64_t param = 0,
               const std::string& text = std::string(), int64_t value = 0);

  // Every call the UI made, in order; the idle tick (0) is kept only when recordIdle is set.
  std::vector<VoFakeCall> calls;
  bool recordIdle = true;
  // Runs inside CallApp after the call was recorded (and after a preference was answered).
  std::function<void(const VoFakeCall&)> onCall;
  // Preference reads (1013, param 0) are answered from here; writes (param 1) land here.
  bool answerPreferences = true;
  std::map<std::string, std::string> preferences;

  std::vector<VoFakeCall> Calls(int32_t id) const;
  int Count(int32_t id) const;
  void Clear() { calls.clear(); }

private:
  int32_t Receive(int32_t id, int64_t value, const char* text, int64_t param, VoCommId target);
  static int32_t CallAppEntry(int32_t id, int64_t value, const char* text, int64_t param,
                              VoCommId target);
  static int32_t SetUICommFuncEntry(VoAppCallFunc receiver);

  static VoFakeLibrary* current;
  VoAppCallFunc uiReceiver = nullptr;
};

// Target values as the tests write them.
inline VoCommId VoTarget(intptr_t value) { return static_cast<VoCommId>(value); }
