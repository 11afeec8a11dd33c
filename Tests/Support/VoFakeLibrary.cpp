/*
 * Routes the UI's library calls into a recording object and sends messages back the other way. The
 * bound entries are static functions, so they find the live object through the static pointer
 * current. Receive first records, then answers preferences, then runs onCall, all before the UI's
 * call returns. Send goes through the receiver that SetUICommFuncEntry stored, and returns 0 while
 * there is none.
 */
#include "VoFakeLibrary.h"

#include <gtest/gtest.h>

#include "VoAppLibrary.h"
#include "VowxUIReceiver.h"

VoFakeLibrary* VoFakeLibrary::current = nullptr;

namespace {
constexpr int32_t kPreference = 1013;
}

VoFakeLibrary::VoFakeLibrary() {
  EXPECT_EQ(current, nullptr) << "one fake library at a time";
  current = this;
  VoAppLibraryEntries entries;
  entries.callApp = &CallAppEntry;
  entries.setUICommFunc = &SetUICommFuncEntry;
  BindAppLibraryEntries(entries);
  // As the program's start-up does: the library calls back through the UI receiver.
  SetUIReceiver(&UIReceiver);
}

VoFakeLibrary::~VoFakeLibrary() {
  // Both steps run while current is still set, so calls they trigger still reach this object;
  // afterwards the entries just return 0.
  SetUIReceiver(nullptr);
  UnloadAppLibrary();
  current = nullptr;
}

VoFakeLibrary* VoFakeLibrary::Current() { return current; }

int32_t VoFakeLibrary::Send(int32_t id, VoCommId target, int64_t param, const std::string& text,
                            int64_t value) {
  if (!uiReceiver) return 0;
  return uiReceiver(id, value, text.c_str(), param, target);
}

std::vector<VoFakeCall> VoFakeLibrary::Calls(int32_t id) const {
  std::vector<VoFakeCall> found;
  for (const VoFakeCall& call : calls)
    if (call.id == id) found.push_back(call);
  return found;
}

int VoFakeLibrary::Count(int32_t id) const {
  int n = 0;
  for (const VoFakeCall& call : calls) n += call.id == id;
  return n;
}

int32_t VoFakeLibrary::Receive(int32_t id, int64_t value, const char* text, int64_t param,
                               VoCommId target) {
  VoFakeCall call;
  call.id = id;
  call.value = value;
  call.text = text ? text : "";
  call.param = param;
  call.target = target;
  if (id != 0 || recordIdle) calls.push_back(call);

  if (id == kPreference && answerPreferences) {
    if (param == 1) {
      // Splits at the first separator: "a = b = c" stores "b = c" under "a". Text without one is
      // not stored.
      const size_t separator = call.text.find(" = ");
      if (separator != std::string::npos)
        preferences[call.text.substr(0, separator)] = call.text.substr(separator + 3);
    } else if (param == 0) {
      // The real library answers a read inside the same call, addressed to the proxies.
      auto found = preferences.find(call.text);
      // A name not in the map gets no answer.
      if (found != preferences.end())
        Send(kPreference, target, 0, call.text + " = " + found->second);
    }
  }
  // Passes the local copy, not the element in calls: a nested call from the handler may grow that
  // vector and move its elements.
  if (onCall) onCall(call);
  return 0;
}

int32_t VoFakeLibrary::CallAppEntry(int32_t id, int64_t value, const char* text, int64_t param,
                                    VoCommId target) {
  return current ? current->Receive(id, value, text, param, target) : 0;
}

int32_t VoFakeLibrary::SetUICommFuncEntry(VoAppCallFunc receiver) {
  if (current) current->uiReceiver = receiver;
  return 0;
}
