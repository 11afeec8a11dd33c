// The linearisation task: its settings presets, measurement data read from the file the user
// loads or drops, each ink's tone steps in that data drawn as the curves from data, the curves
// that would straighten them as the calculated curves, the options of the settings page and a
// save that names the linearisation link. Nothing is linearised or written.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "VoStandInMeasurement.h"
#include "VoStandInPresets.h"
#include "VoStandInTask.h"

namespace {

enum : int32_t {
  kMsgElementState = 3,
  kMsgTaskInfoText = 3012,
  kMsgTaskFilePath = 3015,
  kMsgGraphScript = 3019,
  kMsgProfileSize = 4235,
  kMsgSettingsPreset = 4249,
  kMsgProfileFormat = 4252,
  kMsgSaveName = 4254,
  kMsgLinearisationTask = 4720,
  kMsgData = 4721,
  kMsgCompareData = 4722,
  kMsgPatchData = 4723,
  kMsgOptions = 4725,
  kMsgSave = 4728,
};

// The options message's params.
constexpr int64_t kModes = 1, kSetting = 2;
constexpr int kMaxProtectLights = 20;

// The lights the preset numbered so protects: "Protect Lights" 10 percent, the others none.
int ProtectedLights(int64_t preset) { return preset == 1 ? 10 : 0; }

const char* const kModeNames[] = {"Colour difference to paper (dE)", "Lightness (L*)"};

struct Ink {
  const char* name;
  const char* colour;
};
constexpr Ink kCMYK[] = {{"C", "0 170 220"}, {"M", "220 0 140"}, {"Y", "210 190 0"}, {"K", "0 0 0"}};
constexpr Ink kRGB[] = {{"R", "220 0 0"}, {"G", "0 160 0"}, {"B", "0 0 220"}};

// One ink's tone steps: the device value (0..100) and how far the step has moved from paper
// white, as a share (0..100) of the full ink's move.
using ToneCurve = std::vector<std::pair<double, double>>;

VoString Number(double value) { return VoString().Format("%.2f", value); }

double Distance(const double* a, const double* b, bool lightnessOnly) {
  if (lightnessOnly) return std::fabs(a[0] - b[0]);
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The patches where only this ink is printed, by device value, measured from the paper (the
// patch with no ink); empty when the data hold no paper or fewer than two steps.
ToneCurve ReadToneCurve(const std::vector<VoStandInPatch>& patches, int ink, bool lightnessOnly) {
  const VoStandInPatch* paper = nullptr;
  std::vector<const VoStandInPatch*> steps;
  for (const VoStandInPatch& patch : patches) {
    bool others = false, blank = true;
    for (int c = 0; c < patch.channels; ++c) {
      if (patch.device[c] > 0) blank = false;
      if (c != ink && patch.device[c] > 0) others = true;
    }
    if (blank && !paper) paper = &patch;
    if (!others && !blank) steps.push_back(&patch);
  }
  if (!paper || steps.size() < 2) return {};
  std::sort(steps.begin(), steps.end(), [ink](auto* a, auto* b) { return a->device[ink] < b->device[ink]; });
  const double full = Distance(steps.back()->lab, paper->lab, lightnessOnly);
  if (full < 0.01) return {};
  ToneCurve curve = {{0, 0}};
  for (const VoStandInPatch* step : steps)
    curve.push_back({step->device[ink], 100 * Distance(step->lab, paper->lab, lightnessOnly) / full});
  return curve;
}

// The device value that gives the wanted share, read off the curve (made to rise first, as
// measuring noise may bend it back).
double Inverse(ToneCurve curve, double wanted) {
  for (size_t i = 1; i < curve.size(); ++i) curve[i].second = std::max(curve[i].second, curve[i - 1].second);
  for (size_t i = 1; i < curve.size(); ++i) {
    const auto [x0, y0] = curve[i - 1];
    const auto [x1, y1] = curve[i];
    if (wanted > y1) continue;
    return y1 - y0 < 1e-9 ? x0 : x0 + (x1 - x0) * (wanted - y0) / (y1 - y0);
  }
  return curve.back().first;
}

class VoStandInLinearisationTask : public VoStandInTask {
public:
  VoStandInLinearisationTask() : VoStandInTask(kMsgLinearisationTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    switch (request.id) {
    case kMsgSettingsPreset: HandlePreset(request, handle, host); return;
    case kMsgData: Load(request.text, handle, host); return;
    case kMsgOptions:
      if (request.param == kModes && request.value >= 0 && request.value < std::ssize(kModeNames))
        mode = static_cast<int>(request.value);
      else if (request.param == kSetting)
        protectLights = static_cast<int>(std::clamp<int64_t>(request.value, 0, kMaxProtectLights));
      else
        return;
      SendOptions(handle, host);
      SendCurves(handle, host);
      return;
    case kMsgSaveName: name = request.text; return;
    case kMsgSave:
      if (measurement.GetPatches().empty()) {
        SendStatus(host, handle, kKindError, "Load the measurement data first.");
        return;
      }
      if (!CheckFileName(host, handle, request.text.IsEmpty() ? name : request.text, "The linearization device link"))
        return;
      SendStatus(host, handle, kKindInfo,
                 "Linearization device link saved as " + (request.text.IsEmpty() ? name : request.text) + ".");
      return;
    default: return;
    }
  }

  // The pages ask for no lists: presets and options come with the context.
  void OnContextGiven(VoCommId handle, VoStandInTaskHost& host) override {
    for (int i = 0; i < std::ssize(kModeNames); ++i) host.Send(kMsgOptions, handle, kModes, i, kModeNames[i]);
    SendPresets(handle, host);
    host.Send(kMsgProfileSize, handle, 0, 0, VoString());
    host.Send(kMsgProfileFormat, handle, 0, 0, VoString());
    host.Send(kMsgTaskInfoText, handle, 2, 0, "Colour space");
    host.Send(kMsgTaskInfoText, handle, 3, 0, "Tone steps");
    SendSaveState(handle, host);
    SendCurves(handle, host);
  }

private:
  void SendSaveState(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgElementState, handle, kMsgSave, 0, measurement.GetPatches().empty() ? "0" : "1");
  }

  void SendPresets(VoCommId handle, VoStandInTaskHost& host) {
    presets.Send(host, handle);
    presets.SendStates(host, handle);
    host.Send(kMsgElementState, handle, kMsgSettingsPreset, VoStandInPresets::kSelect, "1");
  }

  void SendOptions(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgOptions, handle, kSetting, 0, VoString().SetNumber(mode));
    host.Send(kMsgOptions, handle, kSetting, 1, VoString().SetNumber(protectLights));
  }

  void HandlePreset(const VoStandInRequest& request, VoCommId handle, VoStandInTaskHost& host) {
    presets.Answer(host, handle, request.param, request.value, request.text);
    if (request.value != VoStandInPresets::kSelect || presets.GetChosen() != request.param) return;
    // The preset's settings take the place of the page's.
    mode = 0;
    protectLights = ProtectedLights(request.param);
    SendOptions(handle, host);
    SendCurves(handle, host);
  }

  // An empty path clears the data; a file that cannot be read leaves them as they were.
  void Load(const VoString& path, VoCommId handle, VoStandInTaskHost& host) {
    if (!LoadMeasurement(measurement, path, host, handle)) return;
    const std::vector<VoStandInPatch>& patches = measurement.GetPatches();
    host.Send(kMsgTaskFilePath, handle, 0, 0, patches.empty() ? VoString() : path);
    host.Send(kMsgPatchData, handle, VoStandInMeasurement::ChartRows(patches.size()), 0, VoStandInMeasurement::PatchHex(patches, false));
    host.Send(kMsgCompareData, handle, 1, 0, VoStandInMeasurement::PatchHex(patches, true));
    VoString count, space, steps;
    count.Format("%zu", patches.size());
    if (!patches.empty()) space = patches.front().channels == 4 ? "CMYK" : "RGB";
    for (size_t ink = 0; ink < Inks().size(); ++ink) {
      VoString step;
      step.Format("%s%s %zu", steps.IsEmpty() ? "" : ", ", Inks()[ink].name,
                  std::max<size_t>(ReadToneCurve(patches, static_cast<int>(ink), false).size(), 1) - 1);
      steps += step;
    }
    host.Send(kMsgTaskInfoText, handle, 0, 0, patches.empty() ? VoString() : VoString("1"));
    host.Send(kMsgTaskInfoText, handle, 1, 0, count);
    host.Send(kMsgTaskInfoText, handle, 4, 0, space);
    host.Send(kMsgTaskInfoText, handle, 5, 0, steps);
    if (!patches.empty()) {
      name = VoStandInMeasurement::FileStem(path) + " linearization.icc";
      host.Send(kMsgData, handle, 1, 0, name);
    }
    SendSaveState(handle, host);
    SendCurves(handle, host);
  }

  std::span<const Ink> Inks() const {
    const std::vector<VoStandInPatch>& patches = measurement.GetPatches();
    if (!patches.empty() && patches.front().channels == 3) return kRGB;
    return kCMYK;
  }

  // 0: the calculated curves; 1: the curves from data. Each starts from a clear chart.
  void SendCurves(VoCommId handle, VoStandInTaskHost& host) {
    const VoString frame = "r 0 0 100 100 grid on lw 1 c 160 160 160 m 0 0 l 100 100";
    VoString calculated = frame, data = frame;
    bool any = false;
    for (size_t ink = 0; ink < Inks().size(); ++ink) {
      const ToneCurve curve = ReadToneCurve(measurement.GetPatches(), static_cast<int>(ink), mode == 1);
      if (curve.empty()) continue;
      any = true;
      const VoString pen = VoString(" lw 2 c ") + Inks()[ink].colour;
      data += pen;
      for (size_t i = 0; i < curve.size(); ++i)
        data += (i == 0 ? " m " : " l ") + Number(curve[i].first) + " " + Number(curve[i].second);
      calculated += pen;
      for (int wanted = 0; wanted <= 100; wanted += 5) {
        double input = Inverse(curve, wanted);
        // The lights keep their tone values, easing into the correction above them.
        if (wanted < protectLights) input = wanted + (input - wanted) * wanted / protectLights;
        calculated += (wanted == 0 ? " m " : " l ") + Number(wanted) + " " + Number(input);
      }
    }
    if (!measurement.GetPatches().empty() && !any)
      SendStatus(host, handle, kKindAlert, "The data hold no tone steps of single inks to linearize.");
    for (int64_t pane : {0, 1}) {
      host.Send(kMsgGraphScript, handle, pane, 0, "clear");
      host.Send(kMsgGraphScript, handle, pane, 0, pane == 0 ? calculated : data);
    }
  }

  VoStandInPresets presets{{"Default", "Protect Lights"}};
  int mode = 0;
  int protectLights = 0;
  VoStandInMeasurement measurement;
  VoString name = "Linearization.icc";
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInLinearisationTask() {
  return std::make_unique<VoStandInLinearisationTask>();
}
