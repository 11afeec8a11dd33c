#include "VoStandInPresets.h"

#include <algorithm>

#include "VoStandInTask.h"

VoStandInPresets::VoStandInPresets(std::vector<VoString> names) {
  for (size_t i = 0; i < names.size(); ++i) presets.push_back({static_cast<int32_t>(i), names[i]});
}

void VoStandInPresets::Send(VoStandInTaskHost& host, VoCommId handle) const {
  host.Send(kMsgSettingsPreset, handle, 0, -2, VoString());
  for (const Preset& preset : presets) host.Send(kMsgSettingsPreset, handle, preset.number, -1, preset.name);
  host.Send(kMsgSettingsPreset, handle, chosen, 0, VoString());
}

void VoStandInPresets::Take(VoStandInTaskHost& host, VoCommId handle, int64_t param, int64_t value,
                            const VoString& text) {
  auto found = std::find_if(presets.begin(), presets.end(), [param](const Preset& p) { return p.number == param; });
  switch (value) {
  case 0:
    if (found == presets.end()) return;
    chosen = found->number;
    host.Send(kMsgSettingsPreset, handle, chosen, 0, VoString());
    return;
  case 2:
    if (found == presets.end() || presets.size() < 2) return;
    presets.erase(found);
    if (std::none_of(presets.begin(), presets.end(), [this](const Preset& p) { return p.number == chosen; }))
      chosen = presets.front().number;
    Send(host, handle);
    return;
  case 3: {
    const VoString name = text.Trim(" \t\r\n");
    if (name.IsEmpty()) return;
    for (Preset& preset : presets)
      if (preset.number == chosen) preset.name = name.GetLength() > kMaxNameLength ? name.Left(kMaxNameLength) : name;
    Send(host, handle);
    return;
  }
  default: return;
  }
}

VoString VoStandInPresets::GetChosenName() const {
  for (const Preset& preset : presets)
    if (preset.number == chosen) return preset.name;
  return VoString();
}
