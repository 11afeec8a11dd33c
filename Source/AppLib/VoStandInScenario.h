// VoStandInScenario: what the stand-in library sends on its own, read from a data-base text
// file. Top-level entries:
//   On = <id>        the messages below are sent in reply to every received message <id>
//   Tick = <n>       sent at the n-th idle tick (message 0), counted from 0
//   DeInit =         sent when the program shuts the library down
// Each of them holds "Send = <id>" entries whose optional block gives Task (a task-context id:
// the message goes to that task's handle), Target, Param, Value and Text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VoString.h"

class VoDataBase;

struct VoStandInMessage {
  int32_t id = 0;
  int32_t task = 0;    // a task-context id whose handle is the target, or 0
  int64_t target = 0;  // used when task is 0
  int64_t param = 0;
  int64_t value = 0;
  VoString text;
};

using VoStandInMessages = std::vector<VoStandInMessage>;

class VoStandInScenario {
public:
  // Replaces the scenario; malformed entries are skipped, malformed text throws VoError with
  // what was read before the fault kept.
  void SetText(const VoString& text);
  // False (and an empty scenario) when the file cannot be read or parsed.
  bool Load(const std::string& path);
  void Clear();

  // Null when the scenario has nothing for it.
  const VoStandInMessages* GetReplies(int32_t id) const;
  const VoStandInMessages* GetTickMessages(int64_t tick) const;
  const VoStandInMessages& GetDeInitMessages() const { return deInit; }

private:
  static void ReadMessages(const VoDataBase* block, VoStandInMessages& out);

  std::map<int32_t, VoStandInMessages> replies;
  std::map<int64_t, VoStandInMessages> ticks;
  VoStandInMessages deInit;
};
