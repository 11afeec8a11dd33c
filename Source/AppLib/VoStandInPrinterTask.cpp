// The printer-profiling task: the measurement data the user loads or drops (read with LittleCMS)
// go to the data page as patches beside their nominal colours, with the facts of the file, and
// fill the settings pages' charts, 3D points, channels and ink limits and the reprofiler's gray
// balance and gamut from the measured colours. The reference profiles of reprofiling carry a
// made-up match. The settings presets are kept as the other tasks keep theirs. A save is
// answered in the information row; nothing is computed or written.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <lcms2.h>

#include "VoStandInMeasurement.h"
#include "VoStandInPresets.h"
#include "VoStandInProfileInfo.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgPrinterTask = 4120;
constexpr int32_t kMsgElementState = 3;
constexpr int32_t kMsgTextCommand = 1112;
constexpr int32_t kMsgRefMatchEntry = 2004;
constexpr int32_t kMsgRefMatchSelect = 2005;
constexpr int32_t kMsgMeasure = 2008;
constexpr int32_t kMsgTaskInfoText = 3012;
constexpr int32_t kMsgCurrentPatch = 3013;
constexpr int32_t kMsgClearMeasurement = 4121;
constexpr int32_t kMsgCompareData = 4122;
constexpr int32_t kMsgMeasurementFile = 4123;
constexpr int32_t kMsgPatchData = 4124;
constexpr int32_t kMsgBlackGeneration = 4125;
constexpr int32_t kMsgBlackStart = 4126;
constexpr int32_t kMsgBlackWidth = 4127;
constexpr int32_t kMsgBlackPoint = 4128;
constexpr int32_t kMsgSave = 4137;
constexpr int32_t kMsgPrinterPreset = 4142;
constexpr int32_t kMsgProfileSize = 4143;
constexpr int32_t kMsgProfileFormat = 4144;
constexpr int32_t kMsgRendering = 4145;
constexpr int32_t kMsgOutputOption = 4146;
constexpr int32_t kMsgSaveName = 4148;
constexpr int32_t kMsgRenderingOption = 4149;
constexpr int32_t kMsgIlluminant = 4151;
constexpr int32_t kMsgMaxInk = 4152;
constexpr int32_t kMsgMaxBlackInk = 4153;
constexpr int32_t kMsgPreview = 4154;
constexpr int32_t kMsgGraphScript = 4155;
constexpr int32_t kMsgFirstPrintedTone = 4156;
constexpr int32_t kMsgSeparationMode = 4157;
constexpr int32_t kMsgRefMatchPercent = 5463;
constexpr int32_t kMsgGrayBalanceChart = 5474;
constexpr int32_t kMsgRefMatch = 5477;
constexpr int32_t kMsgGamutScript = 11143;

// Output option params and element-state values.
constexpr int64_t kOptionCalculateCMYK = 4, kOptionChannel = 10, kOptionsReprofiler = 6;
// Preview params and element-state values: curves, status, 3D view.
constexpr int64_t kPreviewCurves = 0, kPreviewStatus = 1, kPreview3D = 3;
constexpr int64_t kPlainInfo = 999;
constexpr int64_t kCMYKSignature = 0x434D594B, kRGBSignature = 0x52474220;

// Save flags the program sends, with what each asks for.
struct FollowUp {
  int64_t flag;
  const char* what;
};
constexpr FollowUp kFollowUps[] = {{4, "preview profile"},     {8, "profile report"}, {16, "CMYK profile"},
                                   {128, "reprofiler report"}, {512, "reprofiler device link"}};

struct Channel {
  const char* colour;
  const char* name;
};
constexpr Channel kCMYK[] = {{"0 160 224", "Cyan"}, {"224 0 128", "Magenta"}, {"255 230 0", "Yellow"}, {"0 0 0", "Black"}};
constexpr Channel kRGB[] = {{"230 0 0", "Red"}, {"0 170 0", "Green"}, {"0 0 230", "Blue"}};

std::string Fixed(double value) {
  char text[32];
  snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string FileName(const VoString& path) {
  const std::string text = path.GetCString();
  const size_t slash = text.rfind('/');
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

std::string Stem(const std::string& name) {
  const size_t dot = name.rfind('.');
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The patch whose device values lie closest to the wanted ones.
const VoStandInPatch& Nearest(const std::vector<VoStandInPatch>& patches, const double (&wanted)[4]) {
  auto distance = [&wanted](const VoStandInPatch& patch) {
    double sum = 0;
    for (int i = 0; i < patch.channels; ++i) sum += (patch.device[i] - wanted[i]) * (patch.device[i] - wanted[i]);
    return sum;
  };
  return *std::min_element(patches.begin(), patches.end(),
                           [&](const VoStandInPatch& a, const VoStandInPatch& b) { return distance(a) < distance(b); });
}

// Device values of paper white and of a mid gray, CMYK and RGB.
constexpr double kPaperCMYK[4] = {0, 0, 0, 0}, kPaperRGB[4] = {100, 100, 100, 0};
constexpr double kGrayCMYK[4] = {50, 40, 40, 0}, kGrayRGB[4] = {50, 50, 50, 0};

const VoStandInPatch& Paper(const std::vector<VoStandInPatch>& patches) {
  return Nearest(patches, patches.front().channels == 3 ? kPaperRGB : kPaperCMYK);
}

// The a*b* outline of the measured colours: their convex hull, counter-clockwise.
std::vector<std::pair<double, double>> Hull(const std::vector<VoStandInPatch>& patches) {
  std::vector<std::pair<double, double>> points;
  points.reserve(patches.size());
  for (const VoStandInPatch& patch : patches) points.emplace_back(patch.lab[1], patch.lab[2]);
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  auto cross = [](const auto& o, const auto& a, const auto& b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
  };
  std::vector<std::pair<double, double>> hull(2 * points.size());
  size_t k = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

// Graph script of the outline as a closed line in the colour ("r g b").
std::string OutlineScript(const std::vector<std::pair<double, double>>& hull, const char* colour) {
  if (hull.empty()) return std::string();
  std::string script = std::string("lw 2 c ") + colour + " m " + Fixed(hull.back().first) + " " + Fixed(hull.back().second);
  for (const auto& [a, b] : hull) script += " l " + Fixed(a) + " " + Fixed(b);
  return script + " lw 1";
}

class VoStandInPrinterTask : public VoStandInTask {
public:
  VoStandInPrinterTask() : VoStandInTask(kMsgPrinterTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    switch (request.id) {
    case kMsgUpdateProfileLists: SendReferences(handle, host); return;
    case kMsgRefMatchSelect: SelectReference(request.param, request.value != 0, handle, host); return;
    case kMsgRefMatch:
      if (!references.empty()) host.Send(kMsgRefMatch, handle, 0, Match(0), VoString());
      return;
    case kMsgMeasurementFile: Load(request.text, handle, host); return;
    case kMsgCurrentPatch: SendCurrentPatch(host, handle, request.param, measurement.GetPatches().size(), false); return;
    case kMsgClearMeasurement: Clear(handle, host); return;
    case kMsgMeasure: SendStatus(host, handle, kKindAlert, "No measuring instrument is connected."); return;
    case kMsgTextCommand:
      if (request.text == "ChannelsActive") activeChannels = request.param;
      return;
    case kMsgBlackGeneration: generation = request.text.GetCString(); SendCurves(handle, host); return;
    case kMsgBlackStart: blackStart = static_cast<int>(request.param); SendCurves(handle, host); return;
    case kMsgBlackWidth: blackWidth = static_cast<int>(request.param); SendCurves(handle, host); return;
    // Settings the pages show in more than one place come back, as the library keeps them.
    case kMsgIlluminant: host.Send(kMsgIlluminant, handle, 0, 0, request.text); return;
    case kMsgMaxInk:
      maxInk = request.text.ToInt();
      host.Send(kMsgMaxInk, handle, 0, 0, std::to_string(maxInk).c_str());
      SendCurves(handle, host);
      return;
    case kMsgMaxBlackInk:
      maxBlackInk = request.text.ToInt();
      host.Send(kMsgMaxBlackInk, handle, 0, 0, std::to_string(maxBlackInk).c_str());
      SendCurves(handle, host);
      return;
    case kMsgBlackPoint:
      if (request.param == 0) {
        blackPoint = request.text.GetCString();
        host.Send(kMsgBlackPoint, handle, 0, 0, request.text);
        SendCurves(handle, host);
      }
      return;
    case kMsgOutputOption:
      if (request.param == kOptionCalculateCMYK) calculateCMYK = request.text == "CMYK";
      return;
    case kMsgSave: Save(request.text, request.value, handle, host); return;
    // The data and settings pages list the same presets: every answer reaches all their lists.
    case kMsgPrinterPreset: presets.Answer(host, handle, request.param, request.value, request.text); return;
    default: return;
    }
  }

  // The settings pages start from the library's defaults.
  void OnContextGiven(VoCommId handle, VoStandInTaskHost& host) override {
    presets.Send(host, handle);
    presets.SendStates(host, handle);
    // The first entry of each list chosen: a text names an entry, an empty one selects it.
    host.Send(kMsgSeparationMode, handle, 0, 0, "Strong");
    host.Send(kMsgSeparationMode, handle, 0, 0, VoString());
    host.Send(kMsgRendering, handle, 14, 0, VoString());
    host.Send(kMsgRenderingOption, handle, 0, 0, VoString());
    host.Send(kMsgFirstPrintedTone, handle, 0, 0, VoString());
    host.Send(kMsgIlluminant, handle, 0, 0, "D50");
    host.Send(kMsgProfileSize, handle, 0, 0, VoString());
    host.Send(kMsgProfileFormat, handle, 2, 0, VoString());
    host.Send(kMsgBlackGeneration, handle, 0, 1, generation.c_str());
    host.Send(kMsgBlackStart, handle, blackStart, 0, VoString());
    host.Send(kMsgBlackWidth, handle, blackWidth, 0, VoString());
    SendCMYKOnlyState(handle, host);
    host.Send(kMsgElementState, handle, kMsgOutputOption, kOptionsReprofiler, "0");
    SendSaveState(handle, host);
  }

private:
  bool HasData() const { return !measurement.GetPatches().empty(); }
  bool IsCMYK() const { return HasData() && measurement.GetPatches().front().channels == 4; }
  // A CMYK-only profile is made from ink data: RGB data have no inks to leave out.
  bool OffersCMYKOnly() const { return !HasData() || IsCMYK(); }

  void SendSaveState(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgElementState, handle, kMsgSave, 0, HasData() ? "1" : "0");
  }

  void SendCMYKOnlyState(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgElementState, handle, kMsgOutputOption, kOptionCalculateCMYK, OffersCMYKOnly() ? "1" : "0");
  }

  // The program asks again whenever its window comes back to the front: a list that has not
  // changed is not sent again, so the user's choice and the information row stay as they are.
  // A changed one keeps the chosen reference where it is still listed.
  void SendReferences(VoCommId handle, VoStandInTaskHost& host) {
    size_t found = 0;
    VoStandInProfileList fresh = Choose(host.ReadProfiles(), IsPrinter, PrinterSamples(), &found);
    auto same = [](const VoStandInProfile& a, const VoStandInProfile& b) { return a.name == b.name && a.path == b.path; };
    if (listed && std::equal(fresh.begin(), fresh.end(), references.begin(), references.end(), same)) return;
    const bool wasChosen = reference < references.size();
    const VoStandInProfile chosen = wasChosen ? references[reference] : VoStandInProfile();
    references = std::move(fresh);
    listed = true;
    reference = static_cast<size_t>(-1);
    host.Send(kMsgRefMatchEntry, handle, -1, 0, VoString());
    for (size_t i = 0; i < references.size(); ++i) {
      host.Send(kMsgRefMatchEntry, handle, static_cast<int64_t>(i), Match(i), references[i].name);
      if (wasChosen && same(references[i], chosen)) reference = i;
    }
    if (reference < references.size())
      host.Send(kMsgRefMatchSelect, handle, static_cast<int64_t>(reference), 0, VoString());
    SendListStatus(host, handle, found, "printer profile");
  }

  void SelectReference(int64_t index, bool reprofiling, VoCommId handle, VoStandInTaskHost& host) {
    if (index < 0 || index >= static_cast<int64_t>(references.size())) return;
    reference = static_cast<size_t>(index);
    host.Send(kMsgRefMatchPercent, handle, 0, Match(reference), VoString());
    host.Send(kMsgElementState, handle, kMsgOutputOption, kOptionsReprofiler, reprofiling ? "1" : "0");
    SendStatus(host, handle, kKindInfo, "Reference profile: " + references[reference].name);
    SendGrayBalance(handle, host);
  }

  // Best first, as a search for the closest reference would list them.
  static int64_t Match(size_t index) { return index < 9 ? 96 - 7 * static_cast<int64_t>(index) : 30; }

  // An empty path clears the data; a file that cannot be read leaves the loaded data as it is.
  void Load(const VoString& path, VoCommId handle, VoStandInTaskHost& host) {
    if (!LoadMeasurement(measurement, path, host, handle)) return;
    file = path;
    SendData(handle, host);
  }

  void Clear(VoCommId handle, VoStandInTaskHost& host) {
    measurement = VoStandInMeasurement();
    file = VoString();
    SendData(handle, host);
  }

  void SendData(VoCommId handle, VoStandInTaskHost& host) {
    const std::vector<VoStandInPatch>& patches = measurement.GetPatches();
    const size_t count = patches.size();
    host.Send(kMsgMeasurementFile, handle, 0, 0, file);
    if (HasData())
      host.Send(kMsgTextCommand, handle, IsCMYK() ? kCMYKSignature : kRGBSignature, 0, "TavikPrinterColorSpace");
    host.Send(kMsgPatchData, handle, Layout(), 0, VoStandInMeasurement::PatchHex(patches, false));
    host.Send(kMsgCompareData, handle, 1, 0, VoStandInMeasurement::PatchHex(patches, true));
    host.Send(kMsgTaskInfoText, handle, 0, 0, HasData() ? "1" : "0");
    host.Send(kMsgTaskInfoText, handle, 1, 0, std::to_string(count).c_str());
    host.Send(kMsgTaskInfoText, handle, 2, 0, "Data");
    host.Send(kMsgTaskInfoText, handle, 3, 0, "Paper white");
    if (HasData()) {
      const VoStandInPatch& paper = Paper(patches);
      host.Send(kMsgTaskInfoText, handle, 4, 0,
                (std::to_string(count) + " patches, " + (IsCMYK() ? "CMYK" : "RGB") + ", " + FileName(file)).c_str());
      host.Send(kMsgTaskInfoText, handle, 5, 0,
                ("L* " + Fixed(paper.lab[0]) + "  a* " + Fixed(paper.lab[1]) + "  b* " + Fixed(paper.lab[2])).c_str());
      SendChannels(handle, host);
      host.Send(kMsgSaveName, handle, 0, 0, Stem(FileName(file)).c_str());
    } else {
      host.Send(kMsgTaskInfoText, handle, 4, 0, "-");
      host.Send(kMsgTaskInfoText, handle, 5, 0, "-");
    }
    SendCharts(handle, host);
    SendCMYKOnlyState(handle, host);
    SendSaveState(handle, host);
    if (HasData())
      SendStatus(host, handle, kKindInfo,
                 VoString().Format("%zu patches read from %s.", count, FileName(file).c_str()));
  }

  // The file's strips are the grid's columns where it names them; else a grid about as wide as
  // high.
  int64_t Layout() const {
    if (measurement.GetStepsInPass() > 0) return measurement.GetStepsInPass();
    const size_t count = measurement.GetPatches().size();
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(count)))));
  }

  // The ink channels with their colours, all active, and for CMYK the ink limits the data allow.
  void SendChannels(VoCommId handle, VoStandInTaskHost& host) {
    const bool cmyk = IsCMYK();
    const Channel* channels = cmyk ? kCMYK : kRGB;
    const int n = cmyk ? 4 : 3;
    if (cmyk) {
      double most = 0;
      for (const VoStandInPatch& patch : measurement.GetPatches())
        most = std::max(most, patch.device[0] + patch.device[1] + patch.device[2] + patch.device[3]);
      maxInk = std::min(300, static_cast<int>(most));
      maxBlackInk = std::max(0, maxInk - 20);
      host.Send(kMsgMaxInk, handle, 0, 0, std::to_string(maxInk).c_str());
      host.Send(kMsgMaxBlackInk, handle, 0, 0, std::to_string(maxBlackInk).c_str());
      host.Send(kMsgBlackPoint, handle, 0, 0, blackPoint.c_str());
    }
    for (int i = 0; i < n; ++i)
      host.Send(kMsgOutputOption, handle, kOptionChannel, i,
                (std::string(channels[i].colour) + "\t" + channels[i].name).c_str());
    activeChannels = (1 << n) - 1;
    host.Send(kMsgTextCommand, handle, activeChannels, n * 100, "ChannelsActive");
  }

  // The reprofiler's chart shows the gamuts until a reference is chosen, then its gray balance.
  void SendCharts(VoCommId handle, VoStandInTaskHost& host) {
    SendSettingsChart(handle, host);
    SendCurves(handle, host);
    Send3D(handle, host);
    SendGamut(handle, host);
  }

  // The settings pages' chart: the measured colours in the a*b* plane inside their outline.
  void SendSettingsChart(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgGraphScript, handle, 0, 0, "clear");
    if (!HasData()) {
      host.Send(kMsgGraphScript, handle, 0, 0, "show");
      return;
    }
    std::string script = "r -160 -96 160 96 gridrange -150 -90 150 90 ps 1.5";
    for (const VoStandInPatch& patch : measurement.GetPatches()) {
      float rgb[3];
      VoStandInMeasurement::MeasuredRGB(patch, rgb);
      script += " c " + std::to_string(static_cast<int>(rgb[0])) + " " + std::to_string(static_cast<int>(rgb[1])) + " " +
                std::to_string(static_cast<int>(rgb[2])) + " p " + Fixed(patch.lab[1]) + " " + Fixed(patch.lab[2]);
    }
    script += " " + OutlineScript(Hull(measurement.GetPatches()), "40 40 40");
    host.Send(kMsgGraphScript, handle, 0, 0, script.c_str());
    host.Send(kMsgGraphScript, handle, 0, 0, "show");
  }

  // Black generation over the gray axis: black from its start up to the black point's black,
  // the chromatic inks up to theirs and held back as black takes over. Only its shape follows the
  // settings; nothing is separated.
  void SendCurves(VoCommId handle, VoStandInTaskHost& host) {
    if (!IsCMYK()) {
      host.Send(kMsgElementState, handle, kMsgPreview, kPreviewCurves, "0");
      return;
    }
    VoString point(blackPoint.c_str());
    double target[4] = {80, 70, 70, 95};
    for (int i = 0; i < 4; ++i) {
      const VoString token = point.GetToken(i);
      if (!token.IsEmpty() && token.ToDouble() > 0) target[i] = std::min(100.0, token.ToDouble());
    }
    const double start = std::clamp(blackStart, 0, 99), width = std::clamp(blackWidth, 1, 100);
    const double replace = generation == "MinK" ? 0.1 : generation == "MaxK" ? 0.9 : generation == "UCRSmooth" ? 0.3 : 0.6;
    std::string script = "clear";
    host.Send(kMsgPreview, handle, kPreviewCurves, 0, script.c_str());
    script = "r -4 -4 104 104 gridrange 0 0 100 100";
    static const char* const kColours[] = {"0 160 224", "224 0 128", "230 200 0", "0 0 0"};
    for (int channel = 3; channel >= 0; --channel) {
      if (!(activeChannels & (int64_t{1} << channel))) continue;
      script += std::string(" lw 2 c ") + kColours[channel];
      for (int gray = 0; gray <= 100; gray += 2) {
        const double k = gray <= start ? 0 : std::pow((gray - start) / (100 - start), 100.0 / (width + 25));
        const double ink = channel == 3 ? k * target[3] : target[channel] * gray / 100 * (1 - replace * k * (1 - gray / 100.0));
        script += (gray == 0 ? " m " : " l ") + std::to_string(gray) + " " + Fixed(ink);
      }
    }
    host.Send(kMsgPreview, handle, kPreviewCurves, 0, (script + " lw 1").c_str());
    host.Send(kMsgPreview, handle, kPreviewCurves, 0, "show");
    host.Send(kMsgElementState, handle, kMsgPreview, kPreviewCurves, "1");
  }

  // The measured colours as points of the 3D view: a* across, L* up, b* in depth.
  void Send3D(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgElementState, handle, kMsgPreview, kPreview3D, HasData() ? "1" : "0");
    if (!HasData()) return;
    std::string script = VoStandInProfileInfo::GetGamutAxesScript().GetCString();
    for (const VoStandInPatch& patch : measurement.GetPatches()) {
      float rgb[3];
      VoStandInMeasurement::MeasuredRGB(patch, rgb);
      script += " c " + std::to_string(static_cast<int>(rgb[0])) + " " + std::to_string(static_cast<int>(rgb[1])) + " " +
                std::to_string(static_cast<int>(rgb[2])) + " p " + Fixed(patch.lab[1]) + " " + Fixed(patch.lab[0]) + " " +
                Fixed(patch.lab[2]);
    }
    host.Send(kMsgPreview, handle, kPreview3D, 0, script.c_str());
    host.Send(kMsgPreview, handle, kPreviewStatus, kPlainInfo,
              VoString().Format("The measured colours of %zu patches.", measurement.GetPatches().size()));
  }

  // Paper, the measured mid gray and the reference's gray for the same device values, each as
  // L* a* b*: the chart shows the measured gray (red) beside the reference's (green). A reference
  // without a profile to read (or of other channels) aims at the paper's tint.
  void SendGrayBalance(VoCommId handle, VoStandInTaskHost& host) {
    if (!HasData()) return;
    const std::vector<VoStandInPatch>& patches = measurement.GetPatches();
    const VoStandInPatch& paper = Paper(patches);
    const VoStandInPatch& gray = Nearest(patches, IsCMYK() ? kGrayCMYK : kGrayRGB);
    double aim[3] = {gray.lab[0], paper.lab[1], paper.lab[2]};
    if (reference < references.size()) ReferenceLab(references[reference].path, gray, aim);
    const std::string text = Fixed(paper.lab[0]) + " " + Fixed(paper.lab[1]) + " " + Fixed(paper.lab[2]) + "  " +
                             Fixed(gray.lab[0]) + " " + Fixed(gray.lab[1]) + " " + Fixed(gray.lab[2]) + "  " +
                             Fixed(aim[0]) + " " + Fixed(aim[1]) + " " + Fixed(aim[2]);
    host.Send(kMsgGrayBalanceChart, handle, 0, 0, text.c_str());
    // The chart's own grid would cover one quarter of the plane only; the chart has its frame.
    host.Send(kMsgGamutScript, handle, -2, 0, "grid off");
  }

  // The colour the profile gives the patch's device values; false (lab unchanged) when the
  // profile cannot be read or has other channels.
  static bool ReferenceLab(const VoString& path, const VoStandInPatch& patch, double lab[3]) {
    if (path.IsEmpty()) return false;
    cmsHPROFILE profile = VoStandInIccProfile::OpenForLittleCms(path.GetCString());
    if (!profile) return false;
    const cmsColorSpaceSignature space = cmsGetColorSpace(profile);
    cmsHTRANSFORM transform = nullptr;
    if ((patch.channels == 4 && space == cmsSigCmykData) || (patch.channels == 3 && space == cmsSigRgbData)) {
      cmsHPROFILE labProfile = cmsCreateLab4Profile(nullptr);
      transform = cmsCreateTransform(profile, patch.channels == 4 ? TYPE_CMYK_DBL : TYPE_RGB_DBL, labProfile,
                                     TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
      cmsCloseProfile(labProfile);
    }
    cmsCloseProfile(profile);
    if (!transform) return false;
    // LittleCMS takes CMYK in 0..100 and RGB in 0..1.
    double device[4];
    for (int i = 0; i < patch.channels; ++i) device[i] = patch.channels == 4 ? patch.device[i] : patch.device[i] / 100;
    cmsCIELab colour;
    cmsDoTransform(transform, device, &colour, 1);
    cmsDeleteTransform(transform);
    lab[0] = colour.L, lab[1] = colour.a, lab[2] = colour.b;
    return true;
  }

  // The reprofiler's gamut chart: the reference profile's outline (red) under the measured one.
  void SendGamut(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgGamutScript, handle, -1, 0, VoString());
    host.Send(kMsgGamutScript, handle, -2, 0, "grid off lw 1 c 140 140 140 m -120 0 l 120 0 m 0 -120 l 0 120");
    if (reference < references.size() && !references[reference].path.IsEmpty()) {
      VoStandInProfileInfo info;
      VoString error;
      if (info.Load(references[reference].path.GetCString(), &error)) {
        const VoString outline = info.GetGamutOutline(VoStandInProfileInfo::kRelative, -1, "200 40 40");
        if (!outline.IsEmpty()) host.Send(kMsgGamutScript, handle, -2, 0, outline);
      }
    }
    if (HasData())
      host.Send(kMsgGamutScript, handle, -2, 0, OutlineScript(Hull(measurement.GetPatches()), "30 30 30").c_str());
  }

  void Save(const VoString& name, int64_t flags, VoCommId handle, VoStandInTaskHost& host) {
    if (!HasData()) {
      SendStatus(host, handle, kKindError, "Load the measurement data before saving the profile.");
      return;
    }
    if (name.IsEmpty()) {
      SendStatus(host, handle, kKindError, "Name the profile before saving it.");
      return;
    }
    if (!CheckFileName(host, handle, name, "The printer profile")) return;
    std::string text = std::string("Printer profile saved as ") + name.GetCString() + ".icc";
    std::string also;
    for (const FollowUp& followUp : kFollowUps) {
      const bool asked =
          followUp.flag == 16 ? calculateCMYK && OffersCMYKOnly() && (flags & 16) : (flags & followUp.flag) != 0;
      if (asked) also += (also.empty() ? "" : ", ") + std::string(followUp.what);
    }
    if (!also.empty()) text += ", with " + also;
    if (IsCMYK()) text += " (total ink " + std::to_string(maxInk) + "%, black ink " + std::to_string(maxBlackInk) + "%)";
    SendStatus(host, handle, kKindInfo, (text + ".").c_str());
  }

  VoStandInPresets presets{{"Default", "Default - MultiColor", "Proof Printer"}, kMsgPrinterPreset};
  VoStandInProfileList references;
  bool listed = false;
  size_t reference = static_cast<size_t>(-1);
  VoStandInMeasurement measurement;
  VoString file;
  int64_t activeChannels = 0;
  std::string generation = "GCR2";
  std::string blackPoint = "80 70 70 95 Auto";
  int blackStart = 20, blackWidth = 70;
  int maxInk = 300, maxBlackInk = 280;
  bool calculateCMYK = false;
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInPrinterTask() {
  return std::make_unique<VoStandInPrinterTask>();
}
