// The ink-saving task: the one printer-profile choice of its first page, which the page sends
// both as source (4231) and as destination (4233); drops arrive as 4233. It also plays the mode
// and save pages: presets, the settings the library would hold, the custom exceptions and the
// save.
#include "VoStandInPresets.h"
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

// These ids do more than one job: some select a case in HandleMessage, most go out as messages to
// the page, and several are also the param of kMsgElementState, naming the element whose state is
// set.
constexpr int32_t kMsgInkSavingTask = 4280;
constexpr int32_t kMsgElementState = 3;
constexpr int32_t kMsgTaskPageShown = 12151;
constexpr int32_t kMsgBlackStart = 4126;
constexpr int32_t kMsgBlackWidth = 4127;
constexpr int32_t kMsgDestinationProfile = 4233;
constexpr int32_t kMsgProfileSize = 4235;
constexpr int32_t kMsgDeviceLinkSave = 4238;
constexpr int32_t kMsgInkLimitLock = 4244;
constexpr int32_t kMsgInkSaving = 4245;
constexpr int32_t kMsgTotalInkLimit = 4250;
constexpr int32_t kMsgProfileFormat = 4252;
constexpr int32_t kMsgSaveName = 4254;
constexpr int32_t kMsgCustomExceptions = 4257;
constexpr int32_t kMsgInkSavingMethod = 4281;
constexpr int32_t kMsgPreserveOptions = 4282;
constexpr int32_t kMsgTolerance = 4283;

// Messages change a little state here, and the replies go back through the host to the handle that
// asked. The printer choice drives the link name: NameTheLink derives it from the selection,
// kMsgSaveName overwrites it with typed text, and the save falls back on it. Nothing is named
// until the page has been shown once, because filled holds NameTheLink back.
class VoStandInInkSavingTask : public VoStandInTask {
public:
  VoStandInInkSavingTask() : VoStandInTask(kMsgInkSavingTask) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    switch (request.id) {
    case kMsgUpdateProfileLists: {
      size_t found = 0;
      VoStandInProfileList printers =
          Choose(host.ReadProfiles(), IsPrinter, PrinterSamples(), &found);
      const VoStandInProfile* before = printer.GetSelected();
      // Copied before Fill takes the new list, so the comparison below does not rest on a pointer
      // into the old one. An empty name stands for no selection.
      const VoString chosen = before ? before->name : VoString();
      printer.Fill(host, handle, printers);
      SendListStatus(host, handle, found, "printer profile");
      // A list update alone keeps the name the user may have typed; another printer renames.
      const VoStandInProfile* after = printer.GetSelected();
      if (!after || after->name != chosen) NameTheLink(host, handle);
      return;
    }
    case kMsgDestinationProfile:
      // Take must come first, as NameTheLink reads the selection it leaves. Unlike a list update,
      // this replaces a typed name even when the same printer is chosen again.
      printer.Take(host, handle, request.param, request.text);
      NameTheLink(host, handle);
      return;
    case kMsgTaskPageShown:
      // Only the first showing fills the page; a later one would put the starting values back over
      // the user's settings.
      if (!filled) Fill(host, handle);
      return;
    case VoStandInPresets::kMsgSettingsPreset:
      presets.Take(host, handle, request.param, request.value, request.text);
      return;
    case kMsgTotalInkLimit:
      // The limit comes back as the library keeps it, with the mode word the page sent.
      host.Send(kMsgTotalInkLimit, handle, 0, 0, request.text);
      return;
    // Any param other than 4 falls back to 2, so 3 gives 2.
    case kMsgProfileFormat: format = request.param == 4 ? 4 : 2; return;
    case kMsgSaveName: name = request.text; return;
    case kMsgCustomExceptions:
      if (request.param == 1) exceptions = request.text;
      return;
    case kMsgDeviceLinkSave: {
      // A name sent with the save wins over the stored one but does not replace it.
      const VoString linkName = request.text.IsEmpty() ? name : request.text;
      if (!CheckFileName(host, handle, linkName, "The ink-saving link")) return;
      SendStatus(host, handle, kKindInfo,
                 VoString().Format("Ink-saving link \"%s\" saved (ICC v%d).", linkName.GetCString(), format));
      return;
    }
    default: return;
    }
  }

private:
  // Sets filled before anything else, because the closing NameTheLink call returns early without
  // it. A printer chosen before the page was shown therefore gets its link name here.
  void Fill(VoStandInTaskHost& host, VoCommId handle) {
    filled = true;
    presets.Send(host, handle);
    for (int32_t element : {kMsgBlackStart, kMsgBlackWidth, kMsgInkSaving, kMsgTotalInkLimit, kMsgTolerance,
                            kMsgCustomExceptions})
      host.Send(kMsgElementState, handle, element, 0, "1");
    host.Send(kMsgElementState, handle, kMsgPreserveOptions, 7, "1");
    host.Send(kMsgInkSavingMethod, handle, 0, 0, VoString());
    host.Send(kMsgTotalInkLimit, handle, 0, 0, "300 Auto");
    host.Send(kMsgInkLimitLock, handle, 1, 0, "Black point: 0 0 0 96");
    host.Send(kMsgInkSaving, handle, 40, 0, VoString());
    host.Send(kMsgBlackStart, handle, 20, 0, VoString());
    host.Send(kMsgBlackWidth, handle, 80, 0, VoString());
    host.Send(kMsgTolerance, handle, 0, 0, "1.5");
    host.Send(kMsgPreserveOptions, handle, 1, 0, VoString());
    // Sends the member rather than a literal, so exceptions received before the first showing are
    // kept.
    host.Send(kMsgCustomExceptions, handle, 1, 0, exceptions);
    host.Send(kMsgProfileFormat, handle, 2, 0, VoString());
    host.Send(kMsgProfileSize, handle, 0, 0, VoString());
    NameTheLink(host, handle);
  }

  // With a printer "Press A" selected, the name becomes "Press A (ink saving)" and the save
  // element is switched on. With no selection, the earlier name and the save element's state stay
  // as they were.
  void NameTheLink(VoStandInTaskHost& host, VoCommId handle) {
    const VoStandInProfile* chosen = printer.GetSelected();
    if (!chosen || !filled) return;
    name = chosen->name + " (ink saving)";
    host.Send(kMsgSaveName, handle, 0, 0, name);
    host.Send(kMsgElementState, handle, kMsgDeviceLinkSave, 0, "1");
  }

  VoStandInProfileChoice printer{kMsgDestinationProfile};
  VoStandInPresets presets{{"Default", "Light Savings", "Strong Savings"}};
  // Set once by Fill and never cleared.
  bool filled = false;
  int format = 2;
  // Empty until a printer names the link or the page sends a name.
  VoString name;
  // Skin tones kept as they are, the sample the library starts with.
  VoString exceptions = "Skin\t10 40 50 0\t1";
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInInkSavingTask() {
  return std::make_unique<VoStandInInkSavingTask>();
}
