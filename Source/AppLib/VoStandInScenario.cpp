/*
 * Turns a scenario text into lists of messages, filed by the message id or idle tick that sets
 * them off, which the caller then looks up. Load reads a file and hands its bytes to SetText,
 * which empties the old scenario, lets VoDataBase parse the text and passes the block of each
 * trigger entry to ReadMessages. Entries that cannot be used are logged and skipped, so one slip
 * in the text does not cost the rest.
 */
#include "VoStandInScenario.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "VoDataBase.h"
#include "VoDebug.h"
#include "VoError.h"

namespace {

// The whole text must be a decimal number within the bounds.
bool ReadNumber(const VoString& text, int64_t low, int64_t high, int64_t* out) {
  VoString trimmed = text.Trim(" \t");
  if (trimmed.IsEmpty()) return false;
  errno = 0;
  char* end = nullptr;
  long long number = strtoll(trimmed.GetCString(), &end, 10);
  // strtoll clamps an overflowing number to INT64_MIN or INT64_MAX, which would pass the widest
  // bounds, so only errno gives it away. The test of *end turns down "12a"; on failure out stays
  // untouched.
  if (errno != 0 || *end != '\0' || number < low || number > high) return false;
  *out = number;
  return true;
}

constexpr int64_t kMaxId = INT32_MAX;

}  // namespace

void VoStandInScenario::Clear() {
  replies.clear();
  ticks.clear();
  deInit.clear();
  hasImages = false;
  taskLogic = false;
  // GetImageSize copies this out even when it returns false, so an old size must not linger.
  imageSize = VoStandInImage::Size();
}

// Appends to out, so two entries for the same id or tick add up in the order of the text. One bad
// number drops its whole message, but not the others in the block.
void VoStandInScenario::ReadMessages(const VoDataBase* block, VoStandInMessages& out) {
  if (!block) return;
  for (int32_t i = 0; i < block->GetCount(); ++i) {
    if (block->GetKey(i) != "Send") continue;
    VoStandInMessage message;
    int64_t id = 0;
    if (!ReadNumber(block->GetValue(i), 0, kMaxId, &id)) {
      DebugPrint(0, "Scenario: bad message id \"%s\" skipped\n", block->GetValue(i).GetCString());
      continue;
    }
    message.id = static_cast<int32_t>(id);
    bool good = true;
    if (const VoDataBase* fields = block->GetChild(i)) {
      for (int32_t f = 0; f < fields->GetCount() && good; ++f) {
        const VoString& key = fields->GetKey(f);
        const VoString& value = fields->GetValue(f);
        int64_t number = 0;
        if (key == "Text") {
          message.text = value;
        } else if (key == "Task") {
          good = ReadNumber(value, 1, kMaxId, &number);
          message.task = static_cast<int32_t>(number);
        } else if (key == "Target" && value == "Request") {
          // Tested ahead of the plain Target below, where "Request" would fail as a number and
          // drop the message.
          message.toRequestTarget = true;
        } else if (key == "Target" || key == "Param" || key == "Value") {
          good = ReadNumber(value, INT64_MIN, INT64_MAX, &number);
          (key == "Target" ? message.target : key == "Param" ? message.param : message.value) =
              number;
        }
      }
    }
    if (good) {
      out.push_back(message);
    } else {
      DebugPrint(0, "Scenario: message %d with a bad number skipped\n", message.id);
    }
  }
}

void VoStandInScenario::SetText(const VoString& text) {
  Clear();
  VoDataBase data;
  VoError fault;
  bool failed = false;
  try {
    data.SetText(text);
  } catch (const VoError& error) {
    // Held back until the entries parsed before the fault are filed, then thrown at the end.
    fault = error;
    failed = true;
  }
  for (int32_t i = 0; i < data.GetCount(); ++i) {
    const VoString& key = data.GetKey(i);
    int64_t number = 0;
    if (key == "On" && ReadNumber(data.GetValue(i), 0, kMaxId, &number)) {
      // The subscript makes the list even when the entry yields no messages, so GetReplies then
      // returns an empty list, not null.
      ReadMessages(data.GetChild(i), replies[static_cast<int32_t>(number)]);
    } else if (key == "Tick" && ReadNumber(data.GetValue(i), 0, INT64_MAX, &number)) {
      ReadMessages(data.GetChild(i), ticks[number]);
    } else if (key == "DeInit") {
      ReadMessages(data.GetChild(i), deInit);
    } else if (key == "Images" && VoStandInImage::ReadSize(data.GetValue(i), &imageSize)) {
      hasImages = true;
    } else if (key == "Tasks" && (data.GetValue(i) == "On" || data.GetValue(i) == "Off")) {
      taskLogic = data.GetValue(i) == "On";
    } else {
      DebugPrint(0, "Scenario: entry \"%s = %s\" skipped\n", key.GetCString(),
                 data.GetValue(i).GetCString());
    }
  }
  if (failed) throw fault;
}

bool VoStandInScenario::Load(const std::string& path) {
  Clear();
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    DebugPrint(0, "Scenario %s not found\n", path.c_str());
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string bytes = text.str();
  try {
    SetText(VoString(bytes.data(), static_cast<int>(bytes.size())));
  } catch (const VoError& error) {
    DebugPrint(0, "Scenario %s: %s\n", path.c_str(), error.GetMessage());
    // SetText keeps what it read before the fault, while a failed Load must leave nothing behind.
    Clear();
    return false;
  }
  return true;
}

const VoStandInMessages* VoStandInScenario::GetReplies(int32_t id) const {
  auto found = replies.find(id);
  return found == replies.end() ? nullptr : &found->second;
}

const VoStandInMessages* VoStandInScenario::GetTickMessages(int64_t tick) const {
  auto found = ticks.find(tick);
  return found == ticks.end() ? nullptr : &found->second;
}
