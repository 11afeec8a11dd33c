// VoStandInScenario: what the stand-in library sends on its own, read from a data-base text
// file. Top-level entries:
//   On = <id>        the messages below are sent in reply to every received message <id>
//   Tick = <n>       sent at the n-th idle tick (message 0), counted from 0
//   DeInit =         sent when the program shuts the library down
//   Images = <w> <h> the library renders pictures of that size and shape for the program's
//                    image requests (4962, 4963); without it they are not answered
//   Tasks = On       the library's own task logic fills the profile choices of the task pages
//                    and reports in their information rows (VoStandInTask)
// Each of the first three holds "Send = <id>" entries whose optional block gives Task (a task-context id:
// the message goes to that task's handle), Target ("Request": the target of the message being
// answered), Param, Value and Text.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "VoStandInImage.h"
#include "VoString.h"

class VoDataBase;

struct VoStandInMessage {
  int32_t id = 0;
  int32_t task = 0;    // a task-context id whose handle is the target, or 0
  int64_t target = 0;  // used when task is 0
  bool toRequestTarget = false;  // back to whoever sent the message being answered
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
  // False when the scenario renders no pictures.
  bool GetImageSize(VoStandInImage::Size* size) const {
    *size = imageSize;
    return hasImages;
  }
  bool HasTaskLogic() const { return taskLogic; }

private:
  static void ReadMessages(const VoDataBase* block, VoStandInMessages& out);

  std::map<int32_t, VoStandInMessages> replies;
  std::map<int64_t, VoStandInMessages> ticks;
  VoStandInMessages deInit;
  bool hasImages = false;
  bool taskLogic = false;
  VoStandInImage::Size imageSize;
};
