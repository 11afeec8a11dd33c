// VoStandInPresets: the settings presets a task page lists in its "Mode:" choices (4249, or 4142
// for printer profiling): their names, the one chosen, and the program's select, rename and
// delete of them.
#pragma once

#include <cstdint>
#include <vector>

#include "VoAppLibrary.h"
#include "VoString.h"

class VoStandInTaskHost;

class VoStandInPresets {
public:
  static constexpr int32_t kMsgSettingsPreset = 4249;
  // The program's preset requests, by value.
  enum : int64_t { kSelect = 0, kDelete = 2, kRename = 3, kExport = 4, kImport = 5 };
  // Bounds what a program's renames can make the stand-in keep.
  static constexpr int kMaxNameLength = 200;

  explicit VoStandInPresets(std::vector<VoString> names, int32_t message = kMsgSettingsPreset);

  // Empties the program's choices, lists every preset (param its number) and selects the one
  // chosen.
  void Send(VoStandInTaskHost& host, VoCommId handle) const;
  // The program's preset message: value 0 selects the preset numbered param, 2 deletes it (the
  // last one stays), 3 renames the chosen one to the text. Anything else changes nothing.
  void Take(VoStandInTaskHost& host, VoCommId handle, int64_t param, int64_t value, const VoString& text);
  // The Rename and Delete buttons' states: the last preset is never deleted.
  void SendStates(VoStandInTaskHost& host, VoCommId handle) const;
  // Take, with the buttons' states after a rename or delete; export and import, which need
  // configuration files this library does not keep, get an alert.
  void Answer(VoStandInTaskHost& host, VoCommId handle, int64_t param, int64_t value, const VoString& text);
  VoString GetChosenName() const;
  int32_t GetChosen() const { return chosen; }
  size_t GetCount() const { return presets.size(); }

private:
  struct Preset {
    int32_t number;
    VoString name;
  };
  std::vector<Preset> presets;
  int32_t message;
  int32_t chosen = 0;
};
