// The device-link optimiser task: the device links of the machine to choose from (sample entries
// when it has none), measurement data read from the file the user loads or drops, its patches
// beside their nominal colours with the differences between them, and a save that names the
// optimised link. Nothing is optimised or written. A file that cannot be read is an error line, as
// on every task's pages; the other reports go into the page's information text (1000), above what
// the user does next.
#include "VoStandInMeasurement.h"
#include "VoStandInTask.h"

#include <lcms2.h>

#include <algorithm>

namespace {

constexpr int32_t kMsgOptimiserTask = 4270;
constexpr int32_t kMsgElementState = 3;
constexpr int32_t kMsgMeasure = 2008;
constexpr int32_t kMsgTaskInfoText = 3012;
constexpr int32_t kMsgCurrentPatch = 3013;
constexpr int32_t kMsgTaskFilePath = 3015;
constexpr int32_t kMsgChoice = 4275;
constexpr int32_t kMsgState = 4276;
constexpr int32_t kMsgSave = 4279;
constexpr int32_t kMsgDataFile = 4281;
constexpr int32_t kMsgReference = 4282;
constexpr int32_t kMsgMeasurementFile = 4283;
constexpr int32_t kMsgPatchData = 4284;
// The patch grid's columns.
constexpr int64_t kColumns = 33;

bool IsLink(const VoStandInProfile& profile) { return profile.deviceClass == cmsSigLinkClass; }

const VoStandInProfileList& LinkSamples() {
  static const VoStandInProfileList samples = {
      VoStandInTask::Sample("sRGB to ISO Coated v2", cmsSigRgbData, cmsSigLinkClass),
      VoStandInTask::Sample("ISO Coated v2 to PSO Uncoated", cmsSigCmykData, cmsSigLinkClass),
      VoStandInTask::Sample("FOGRA39 to FOGRA51", cmsSigCmykData, cmsSigLinkClass),
  };
  return samples;
}

class VoStandInOptimiserTask : public VoStandInTask {
public:
  VoStandInOptimiserTask() : VoStandInTask(kMsgOptimiserTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    switch (request.id) {
    case kMsgUpdateProfileLists: SendLinks(handle, host); return;
    case kMsgChoice:
      link = request.param >= 0 && request.param < static_cast<int64_t>(links.size())
                 ? links[static_cast<size_t>(request.param)].name
                 : VoString();
      SendLink(handle, host);
      SendGuide(handle, host);
      return;
    // The data file comes with 4283 as well, and alone when it was dropped.
    case kMsgDataFile: return;
    case kMsgMeasurementFile: Load(request.text, handle, host); return;
    case kMsgCurrentPatch: SendCurrentPatch(host, handle, request.param, measurement.GetPatches().size(), false); return;
    case kMsgMeasure:
      note = "No measuring instrument is connected.";
      SendGuide(handle, host);
      return;
    case kMsgSave:
      if (!CanSave()) {
        note = "Choose a device link and its measurement data first.";
        SendGuide(handle, host);
        return;
      }
      host.Send(kMsgInfo, handle, 0, 0, "Optimised device link saved as " + request.text);
      return;
    default: return;
    }
  }

  // The page asks for no lists: the links come with the context.
  void OnContextGiven(VoCommId handle, VoStandInTaskHost& host) override { SendLinks(handle, host); }

private:
  bool CanSave() const { return !link.IsEmpty() && !measurement.GetPatches().empty(); }

  void SendSaveState(VoCommId handle, VoStandInTaskHost& host) {
    host.Send(kMsgElementState, handle, kMsgSave, 0, CanSave() ? "1" : "0");
  }

  // The list shows the link this task holds: the one chosen before while it is still listed,
  // else the first, so that what the page shows is what a save corrects.
  void SendLinks(VoCommId handle, VoStandInTaskHost& host) {
    size_t found = 0;
    links = Choose(host.ReadProfiles(), IsLink, LinkSamples(), &found);
    if (FindLink() < 0) link = links.empty() ? VoString() : links[0].name;
    host.Send(kMsgChoice, handle, -1, 0, VoString());
    for (size_t i = 0; i < links.size(); ++i) host.Send(kMsgChoice, handle, static_cast<int64_t>(i), 0, links[i].name);
    host.Send(kMsgTaskInfoText, handle, 2, 0, "Average dE");
    host.Send(kMsgTaskInfoText, handle, 3, 0, "Largest dE");
    note = found ? VoString()
                 : VoString("No device links found in the colour profile folders; sample entries are shown.");
    SendLink(handle, host);
    SendGuide(handle, host);
  }

  int64_t FindLink() const {
    for (size_t i = 0; i < links.size(); ++i)
      if (!link.IsEmpty() && links[i].name == link) return static_cast<int64_t>(i);
    return -1;
  }

  // The held link selected (an empty text selects), the name its save proposes and whether
  // Save can go.
  void SendLink(VoCommId handle, VoStandInTaskHost& host) {
    const int64_t index = FindLink();
    if (index >= 0) {
      host.Send(kMsgChoice, handle, index, 0, VoString());
      host.Send(kMsgState, handle, 1, 0, link + " (optimised).icc");
    }
    SendSaveState(handle, host);
  }

  // An empty path clears the data; a file that cannot be read leaves them as they were.
  void Load(const VoString& path, VoCommId handle, VoStandInTaskHost& host) {
    if (!LoadMeasurement(measurement, path, host, handle)) return;
    note = VoString();
    const std::vector<VoStandInPatch>& patches = measurement.GetPatches();
    host.Send(kMsgTaskFilePath, handle, 0, 0, patches.empty() ? VoString() : path);
    host.Send(kMsgPatchData, handle, kColumns, 0, VoStandInMeasurement::PatchHex(patches, false));
    host.Send(kMsgReference, handle, 1, 0, VoStandInMeasurement::PatchHex(patches, true));
    double sum = 0, largest = 0;
    for (const VoStandInPatch& patch : patches) {
      const double difference = VoStandInMeasurement::DeltaE(patch);
      sum += difference;
      largest = std::max(largest, difference);
    }
    VoString count, average, maximum;
    count.Format("%zu", patches.size());
    average.Format("%.2f", patches.empty() ? 0.0 : sum / static_cast<double>(patches.size()));
    maximum.Format("%.2f", largest);
    host.Send(kMsgTaskInfoText, handle, 0, 0, patches.empty() ? VoString("0") : VoString("1"));
    host.Send(kMsgTaskInfoText, handle, 1, 0, count);
    host.Send(kMsgTaskInfoText, handle, 4, 0, average);
    host.Send(kMsgTaskInfoText, handle, 5, 0, maximum);
    SendSaveState(handle, host);
    SendGuide(handle, host);
  }

  // The page's information text: the last report, then what the user does next; left alone, it
  // shows the layout's placeholder.
  void SendGuide(VoCommId handle, VoStandInTaskHost& host) {
    const size_t count = measurement.GetPatches().size();
    VoString text = "Choose the device link, then load the measurements of the chart printed with it.";
    if (count > 0 && link.IsEmpty())
      text.Format("%zu patches read.\nChoose the device link they were printed with.", count);
    else if (count > 0)
      text.Format("%zu patches compared with the link's prediction.\nSave writes the corrected link.", count);
    host.Send(kMsgInfo, handle, 0, 0, note.IsEmpty() ? text : note + "\n" + text);
  }

  VoStandInProfileList links;
  VoString link;
  VoStandInMeasurement measurement;
  VoString note;  // the last report
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInOptimiserTask() { return std::make_unique<VoStandInOptimiserTask>(); }
