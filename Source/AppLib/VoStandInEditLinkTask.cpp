// The edit-link task: the link's source and target profile choices (sample entries where the
// machine has no device profiles), the edited chart read from the file the user loads or drops
// (measurement data: each patch as edited beside its nominal colour), the exceptions and the
// save settings the page sends, and a save that names the edited link. Nothing is edited or
// written.
#include <algorithm>
#include <string>

#include "VoStandInMeasurement.h"
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"
#include "VoSystem.h"

namespace {

enum : int32_t {
  kMsgElementState = 3,
  kMsgAskOpenFile = 1008,
  kMsgReply = 1006,
  kMsgViewData = 3011,
  kMsgTaskInfoText = 3012,
  kMsgCurrentPatch = 3013,
  kMsgViewCompareData = 3021,
  kMsgEditChart = 3023,
  kMsgEditLinkTask = 4040,
  kMsgSave = 4041,
  kMsgProfileSize = 4044,
  kMsgProfileFormat = 4045,
  kMsgExceptions = 4046,
  kMsgExceptionRange = 4047,
  kMsgSaveName = 4049,
  kMsgSource = 4050,
  kMsgDestination = 4051,
  kMsgOutputOption = 4146,
};

// Every exception the page offers (the bits of its eight boxes), and those on at first: 100%
// Black and Gray.
constexpr int kAllExceptions = 0x1375;
constexpr int kFirstExceptions = 0x0005;
constexpr int kFirstRange = 10;

VoString Text(const char* format, double a, double b, double c) { return VoString().Format(format, a, b, c); }

class VoStandInEditLinkTask : public VoStandInTask {
public:
  VoStandInEditLinkTask() : VoStandInTask(kMsgEditLinkTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    switch (request.id) {
    case kMsgUpdateProfileLists: {
      size_t found = 0;
      VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
      source.Fill(host, handle, devices);
      destination.Fill(host, handle, devices);
      SendListStatus(host, handle, found, "ICC profile");
      SendProfileNames(handle, host);
      return;
    }
    case kMsgSource:
    case kMsgDestination:
      (request.id == kMsgSource ? source : destination).Take(host, handle, request.param, request.text);
      SendProfileNames(handle, host);
      return;
    case kMsgEditChart:
      // Without a path the library asks for the file; the answer comes back as a reply.
      if (request.text.IsEmpty())
        host.Send(kMsgAskOpenFile, 0, handle, 0,
                  VoString("Select the edited chart\t\t\t") + GetChooserStartFolder(chartFolder).c_str());
      else
        Load(request.text, handle, host);
      return;
    case kMsgReply:
      if (request.param == 1 && !request.text.IsEmpty()) Load(request.text.GetToken(0, false, ";"), handle, host);
      return;
    case kMsgExceptions: exceptions = static_cast<int>(request.param); return;
    case kMsgExceptionRange: range = static_cast<int>(std::clamp<int64_t>(request.param, 0, 100)); return;
    case kMsgSaveName: name = request.text; return;
    case kMsgCurrentPatch: SendCurrentPatch(host, handle, request.param, chart.GetPatches().size(), true); return;
    case kMsgSave: Save(request, handle, host); return;
    default: return;
    }
  }

  void OnContextGiven(VoCommId handle, VoStandInTaskHost& host) override {
    host.Send(kMsgElementState, handle, kMsgExceptions, 0, VoString().SetNumber(kAllExceptions));
    host.Send(kMsgExceptions, handle, exceptions, 0, VoString());
    host.Send(kMsgElementState, handle, kMsgExceptionRange, 0, "1");
    host.Send(kMsgExceptionRange, handle, range, 0, VoString());
    host.Send(kMsgProfileSize, handle, 0, 0, VoString());
    host.Send(kMsgProfileFormat, handle, 0, 0, VoString());
    // The save page offers embedding the profiles and the reprofiler report.
    host.Send(kMsgElementState, handle, kMsgOutputOption, 3, "1");
    host.Send(kMsgElementState, handle, kMsgOutputOption, 6, "1");
    SendSaveState(handle, host);
  }

private:
  bool CanSave() const { return !chart.GetPatches().empty(); }

  void SendSaveState(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgElementState, handle, kMsgSave, 0, CanSave() ? "1" : "0");
  }

  static VoString ChoiceName(const VoStandInProfileChoice& choice) {
    const VoStandInProfile* profile = choice.GetSelected();
    return profile ? profile->name : VoString("Unknown");
  }

  void SendProfileNames(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgTaskInfoText, handle, 1, 0, ChoiceName(source));
    host.Send(kMsgTaskInfoText, handle, 2, 0, ChoiceName(destination));
  }

  // A chart that cannot be read leaves the one held as it was.
  void Load(const VoString& path, VoCommId handle, VoStandInTaskHost& host) {
    if (path.IsEmpty() || !LoadMeasurement(chart, path, host, handle)) return;
    if (const int slash = path.ReverseFindChar('/'); slash >= 0) chartFolder = slash ? path.Left(slash).GetCString() : "/";
    const std::vector<VoStandInPatch>& patches = chart.GetPatches();
    host.Send(kMsgEditChart, handle, 0, 0, path);
    host.Send(kMsgViewData, handle, VoStandInMeasurement::ChartRows(patches.size()), 0, VoStandInMeasurement::PatchHex(patches, false));
    host.Send(kMsgViewCompareData, handle, 1, 0, VoStandInMeasurement::PatchHex(patches, true));

    // The lightest and darkest patches as edited.
    const auto byLightness = [](const VoStandInPatch& a, const VoStandInPatch& b) { return a.lab[0] < b.lab[0]; };
    const VoStandInPatch& white = *std::max_element(patches.begin(), patches.end(), byLightness);
    const VoStandInPatch& black = *std::min_element(patches.begin(), patches.end(), byLightness);
    VoString count;
    count.Format("1 / %zu", patches.size());
    host.Send(kMsgTaskInfoText, handle, 0, 0, count);
    host.Send(kMsgTaskInfoText, handle, 5, 0, Text("L %.1f  a %.1f  b %.1f", white.lab[0], white.lab[1], white.lab[2]));
    host.Send(kMsgTaskInfoText, handle, 7, 0, Text("L %.1f  a %.1f  b %.1f", black.lab[0], black.lab[1], black.lab[2]));
    // Checking the edit is the real library's work.
    host.Send(kMsgTaskInfoText, handle, 8, 0, "None");

    // The name the page proposes: the chart's, as a link.
    name = VoStandInMeasurement::FileStem(path) + " (edited).icc";
    host.Send(kMsgSaveName, handle, 0, 0, name);
    SendSaveState(handle, host);
  }

  void Save(const VoStandInRequest& request, VoCommId handle, VoStandInTaskHost& host) {
    if (!CanSave()) {
      SendStatus(host, handle, kKindError, "Load the edited chart first.");
      return;
    }
    const VoString saved = request.text.IsEmpty() ? name : request.text;
    if (!CheckFileName(host, handle, saved, "The edited device link")) return;
    VoString text;
    text.Format("Edited device link saved as %s (exceptions 0x%X, range %d).", saved.GetCString(),
                static_cast<unsigned>(exceptions), range);
    SendStatus(host, handle, kKindInfo, text);
  }

  VoStandInProfileChoice source{kMsgSource, "Unknown"};
  VoStandInProfileChoice destination{kMsgDestination, "Unknown"};
  VoStandInMeasurement chart;
  // Where the last chart was read from: the next request for one opens there.
  std::string chartFolder;
  int exceptions = kFirstExceptions;
  int range = kFirstRange;
  VoString name;
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInEditLinkTask() { return std::make_unique<VoStandInEditLinkTask>(); }
