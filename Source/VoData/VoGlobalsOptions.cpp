#include "VoGlobalsOptions.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "VoDataBase.h"
#include "VoDataBaseLayout.h"
#include "VoError.h"

const std::array<VoGlobalsDeviceOption, 6> GlobalsDeviceOptions = {{
    {10001, "DivaDeviceName", "VoDivaSimulatorDevice", "VoDivaDevice"},
    {10002, "DDCDeviceName", "VoDDCSimulatorDevice", "VoDDCDevice"},
    {10003, "NECDeviceName", "VoNECSimulatorDevice", "VoNECDevice"},
    {10004, "EizoDeviceName", "VoEizoSimulatorDevice", "VoEizoDeviceSDK3"},
    {10005, "NCEDeviceName", "VoNCESimulatorDevice", "VoNCEDevice"},
    {10006, "AppleDeviceName", "VoAppleSimulatorDevice", "VoAppleDevice"},
}};

const std::array<VoGlobalsKeyOption, 13> GlobalsSwitchOptions = {{
    {10009, "DisableNCECalibration"},
    {10010, "SingleMonitorCalibrationWindow"},
    {10013, "LoadModules"},
    {10014, "OpenPDFTool"},
    {10015, "DisableDebugReport"},
    {10024, "FastTest"},
    {10023, "MCTestVersion"},
    {10008, "MonitorSimulation"},
    {10036, "SpotColorOptimizerSaveInfo"},
    {10016, "KeepTempFiles"},
    {10025, "SkipReportRegression"},
    {10026, "SkipPDFRegression"},
    {10017, "BackgroundHotFolderScanning"},
}};

const std::array<VoGlobalsKeyOption, 15> GlobalsTextOptions = {{
    {10012, "BreakCondition"},
    {10019, "gMixInkDefaultReflection"},
    {10020, "gInvColorFlags"},
    {10021, "gInvColorDefaultRho"},
    {10022, "gInvColorDefaultErrLimit"},
    {10018, "zcmd"},
    {10027, "SpotColorOptimizerColorDifference"},
    {10028, "SpotColorOptimizerColorDifferenceSingleChannel"},
    {10029, "SpotColorOptimizerClipLo"},
    {10030, "SpotColorOptimizerClipHi"},
    {10031, "SpotColorOptimizerBlackChannelClipLo"},
    {10032, "SpotColorOptimizerSingleChannelClipLo"},
    {10033, "SpotColorOptimizerSingleChannelClipHi"},
    {10034, "SpotColorOptimizerDeltaFactor"},
    {10035, "SpotColorOptimizerDeltaTolerance"},
}};

namespace {

// The text as a data base; false when it does not read (the reader has logged why).
bool Parse(const VoString& text, VoDataBase& db) {
  try {
    db.SetText(text);
    return true;
  } catch (const VoError&) {
    return false;
  }
}

}  // namespace

bool VoGlobalsOptions::TextToControls(const VoString& text, VoGlobalsControls& controls) {
  VoDataBase db;
  if (!Parse(text, db)) return false;
  for (const VoGlobalsDeviceOption& option : GlobalsDeviceOptions)
    controls.SetChecked(option.id, db.GetString(option.key) == option.simulator);
  for (const VoGlobalsKeyOption& option : GlobalsSwitchOptions)
    controls.SetChecked(option.id, db.GetBool(option.key, false));
  for (const VoGlobalsKeyOption& option : GlobalsTextOptions)
    controls.SetText(option.id, db.GetString(option.key));
  return true;
}

namespace {

// The new state of a control's key: its value, or none to remove every entry of the key.
struct KeyChange {
  const char* key = nullptr;
  bool remove = false;
  VoString value;
};

KeyChange ChangeOf(int id, const VoGlobalsControls& controls) {
  KeyChange change;
  for (const VoGlobalsDeviceOption& option : GlobalsDeviceOptions)
    if (option.id == id) change = {option.key, false, controls.IsChecked(id) ? option.simulator : option.device};
  for (const VoGlobalsKeyOption& option : GlobalsSwitchOptions)
    if (option.id == id) change = {option.key, false, controls.IsChecked(id) ? "1" : "0"};
  for (const VoGlobalsKeyOption& option : GlobalsTextOptions) {
    if (option.id != id) continue;
    const VoString typed = controls.GetText(id);
    change = {option.key, typed.Trim(" \t").IsEmpty(), typed};
  }
  return change;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The text with the change made to the lines of its key only: the first entry of the key takes
// the new value where it stands (a key not there yet is added last), or every entry of it goes,
// with its line when it stood alone there.
VoString Splice(const VoString& text, const VoDataBaseLayout& layout, const KeyChange& change, const VoString& lineEnd) {
  const std::string source(text.GetCString(), static_cast<size_t>(text.GetLength()));
  std::string result = source;
  if (change.remove) {
    for (auto it = layout.entries.rbegin(); it != layout.entries.rend(); ++it) {
      if (it->key != change.key) continue;
      size_t from = it->begin, to = it->blockEnd;
      if (VoDataBaseLayout::StartsLine(text, from) && VoDataBaseLayout::EndsLine(text, to)) {
        while (from > 0 && !IsLineEnd(source[from - 1])) --from;
        while (to < source.size() && !IsLineEnd(source[to])) ++to;
        // One line end: CR LF or LF CR count as one.
        if (to < source.size()) {
          const char first = source[to++];
          if (to < source.size() && IsLineEnd(source[to]) && source[to] != first) ++to;
        }
      }
      result.erase(from, to - from);
    }
    return VoString(result.c_str(), static_cast<int>(result.size()));
  }
  return layout.SetValues(text, {{VoString(change.key), change.value}}, lineEnd);
}

}  // namespace

bool VoGlobalsOptions::ControlsToText(VoString& text, int id, const VoGlobalsControls& controls) {
  VoDataBase db;
  VoDataBaseLayout layout;
  try {
    layout.Read(db, text);
  } catch (const VoError&) {
    return false;
  }
  const KeyChange change = ChangeOf(id, controls);
  if (!change.key) return true;
  try {
    const VoString lineEnd = db.GetLineEnd().IsEmpty() ? VoString("\r\n") : db.GetLineEnd();
    const VoString spliced = Splice(text, layout, change, lineEnd);
    // A text the splice cannot keep readable (a quote left open at its end, a value that no longer
    // reads) is written again whole.
    VoDataBase check;
    bool reads = Parse(spliced, check);
    // Byte for byte: a value read on past a NUL compares equal as a C string.
    const VoString readBack = reads ? check.GetString(change.key) : VoString();
    reads = reads && (change.remove ? check.FindKey(change.key) < 0
                                    : readBack.GetLength() == change.value.GetLength() &&
                                          memcmp(readBack.GetCString(), change.value.GetCString(),
                                                 static_cast<size_t>(readBack.GetLength())) == 0);
    if (reads) {
      text = spliced;
      return true;
    }
    if (change.remove) {
      for (int32_t i = db.FindKey(change.key); i >= 0; i = db.FindKey(change.key)) db.RemoveAt(i);
    } else {
      db.SetString(change.key, change.value);
    }
    text = db.GetText();
    return true;
  } catch (const VoError&) {
    return false;
  }
}
