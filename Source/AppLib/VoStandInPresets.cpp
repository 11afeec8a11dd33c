/*
 * Keeps a list of named presets with one chosen, and reports each accepted change back through the
 * host under the message number given at construction. Answer is the outer entry: it hands select,
 * rename and delete to Take, which alters the list and resends it, then adds the button states
 * where they may have changed. The chosen preset is held by number, not by position.
 */
#include "VoStandInPresets.h"

#include <algorithm>

#include "VoStandInTask.h"

namespace {
constexpr int32_t kMsgElementState = 3;
}

VoStandInPresets::VoStandInPresets(std::vector<VoString> names, int32_t message) : message(message) {
  // Numbers are handed out once and never reassigned: deleting 1 from 0, 1, 2 leaves 0 and 2, so a
  // number is no index into the vector.
  for (size_t i = 0; i < names.size(); ++i) presets.push_back({static_cast<int32_t>(i), names[i]});
}

void VoStandInPresets::Send(VoStandInTaskHost& host, VoCommId handle) const {
  host.Send(message, handle, 0, -2, VoString());
  for (const Preset& preset : presets) host.Send(message, handle, preset.number, -1, preset.name);
  host.Send(message, handle, chosen, 0, VoString());
}

void VoStandInPresets::Take(VoStandInTaskHost& host, VoCommId handle, int64_t param, int64_t value,
                            const VoString& text) {
  auto found = std::find_if(presets.begin(), presets.end(), [param](const Preset& p) { return p.number == param; });
  switch (value) {
  case kSelect:
    if (found == presets.end()) return;
    chosen = found->number;
    host.Send(message, handle, chosen, 0, VoString());
    return;
  case kDelete:
    // Keeping at least one preset is also what makes front() below valid after the erase.
    if (found == presets.end() || presets.size() < 2) return;
    presets.erase(found);
    // With 0, 1, 2 listed and 1 chosen, deleting 1 chooses 0, while deleting 2 leaves 1 chosen.
    if (std::none_of(presets.begin(), presets.end(), [this](const Preset& p) { return p.number == chosen; }))
      chosen = presets.front().number;
    Send(host, handle);
    return;
  case kRename: {
    const VoString name = text.Trim(" \t\r\n");
    if (name.IsEmpty()) return;
    // The param plays no part here, so a rename works even when it matches no preset.
    for (Preset& preset : presets)
      if (preset.number == chosen) preset.name = name.GetLength() > kMaxNameLength ? name.Left(kMaxNameLength) : name;
    Send(host, handle);
    return;
  }
  default: return;
  }
}

void VoStandInPresets::SendStates(VoStandInTaskHost& host, VoCommId handle) const {
  host.Send(kMsgElementState, handle, message, kRename, "1");
  host.Send(kMsgElementState, handle, message, kDelete, presets.size() > 1 ? "1" : "0");
}

void VoStandInPresets::Answer(VoStandInTaskHost& host, VoCommId handle, int64_t param, int64_t value,
                              const VoString& text) {
  switch (value) {
  case kSelect: Take(host, handle, param, value, text); return;
  case kRename:
  case kDelete:
    Take(host, handle, param, value, text);
    SendStates(host, handle);
    return;
  case kExport:
  case kImport:
    VoStandInTask::SendStatus(host, handle, VoStandInTask::kKindAlert,
                              "Configurations are neither exported nor imported here.");
    return;
  default: return;
  }
}

VoString VoStandInPresets::GetChosenName() const {
  // Comes up empty only for a list built without names, since a deletion always leaves a listed
  // number chosen.
  for (const Preset& preset : presets)
    if (preset.number == chosen) return preset.name;
  return VoString();
}
