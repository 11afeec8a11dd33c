#include "VoGlobalsOptions.h"

#include "VoDataBase.h"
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

bool VoGlobalsOptions::ControlsToText(VoString& text, int id, const VoGlobalsControls& controls) {
  VoDataBase db;
  if (!Parse(text, db)) return false;
  try {
    for (const VoGlobalsDeviceOption& option : GlobalsDeviceOptions)
      if (option.id == id)
        db.SetString(option.key, controls.IsChecked(id) ? option.simulator : option.device);
    for (const VoGlobalsKeyOption& option : GlobalsSwitchOptions)
      if (option.id == id) db.SetInt(option.key, controls.IsChecked(id) ? 1 : 0);
    for (const VoGlobalsKeyOption& option : GlobalsTextOptions) {
      if (option.id != id) continue;
      const VoString typed = controls.GetText(id);
      if (!typed.Trim(" \t").IsEmpty()) {
        db.SetString(option.key, typed);
        continue;
      }
      // Every entry of the key goes: a later duplicate would otherwise surface in its place.
      for (int32_t i = db.FindKey(option.key); i >= 0; i = db.FindKey(option.key)) db.RemoveAt(i);
    }
    text = db.GetText();
    return true;
  } catch (const VoError&) {
    return false;
  }
}
