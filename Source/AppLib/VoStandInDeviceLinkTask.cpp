// The device-link task: the source and destination profile choices of its first page, and its
// mode and save pages: presets, the settings the library would hold, the rendering, exception and
// black-generation charts, the exception patches and the save.
#include <cmath>
#include <cstring>

#include "VoStandInPresets.h"
#include "VoStandInProfileChoice.h"
#include "VoStandInTask.h"

namespace {

constexpr int32_t kMsgDeviceLinkTask = 4230;
constexpr int32_t kMsgSourceProfile = 4231;
constexpr int32_t kMsgDestinationProfile = 4233;

// Keeps a source and a destination profile choice for a task whose message numbers are given at
// construction. It answers the list update and the two choice messages and ignores the rest, so a
// derived class can handle its own messages and pass the list update on.
class VoStandInProfilePairTask : public VoStandInTask {
public:
  // The choices are declared before the id members and so are built first. Their initialisers read
  // the parameters of the same names, not the members, which have no value yet at that point.
  VoStandInProfilePairTask(int32_t contextId, int32_t sourceId, int32_t destinationId,
                           const VoString& leading = VoString())
      : VoStandInTask(contextId), source(sourceId, leading), destination(destinationId, leading),
        sourceId(sourceId), destinationId(destinationId) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    if (request.id == kMsgUpdateProfileLists) {
      size_t found = 0;
      VoStandInProfileList devices = Choose(host.ReadProfiles(), IsDevice, DeviceSamples(), &found);
      source.Fill(host, request.target, devices);
      destination.Fill(host, request.target, devices);
      SendListStatus(host, request.target, found, "ICC profile");
    } else if (request.id == sourceId || request.id == destinationId) {
      // The choice message carries the same number the choice was built with, so the number alone
      // tells which of the two is meant.
      VoStandInProfileChoice& choice = request.id == sourceId ? source : destination;
      choice.Take(host, request.target, request.param, request.text);
    }
  }

protected:
  VoStandInProfileChoice source;
  VoStandInProfileChoice destination;
  int32_t sourceId;
  int32_t destinationId;
};

constexpr int32_t kMsgElementState = 3;
constexpr int32_t kMsgTaskPageShown = 12151;
constexpr int32_t kMsgBlackGeneration = 4125;
constexpr int32_t kMsgBlackStart = 4126;
constexpr int32_t kMsgBlackWidth = 4127;
constexpr int32_t kMsgOutputOption = 4146;
constexpr int32_t kMsgPreviewChoice = 4154;
constexpr int32_t kMsgCorrectionProfile = 4234;
constexpr int32_t kMsgProfileSize = 4235;
constexpr int32_t kMsgBlackStrategy = 4236;
constexpr int32_t kMsgDeviceLinkSave = 4238;
constexpr int32_t kMsgRenderingMode = 4241;
constexpr int32_t kMsgAdvancedRendering = 4242;
constexpr int32_t kMsgExceptions = 4243;
constexpr int32_t kMsgInkLimitLock = 4244;
constexpr int32_t kMsgInkSaving = 4245;
constexpr int32_t kMsgBlackControl = 4248;
constexpr int32_t kMsgTotalInkLimit = 4250;
constexpr int32_t kMsgBlackInkLimit = 4251;
constexpr int32_t kMsgProfileFormat = 4252;
constexpr int32_t kMsgExceptionRange = 4253;
constexpr int32_t kMsgSaveName = 4254;
constexpr int32_t kMsgPatchData = 4258;
constexpr int32_t kMsgGraphScript = 4259;
constexpr int32_t kMsgMultiColorMode = 4260;
constexpr int32_t kMsgHighlights = 4262;
constexpr int32_t kMsgTextCommand = 1112;

// Exceptions the stand-in offers (every switch of the tab) and those on at first: 100% black,
// gray, pure primaries, automatic.
constexpr int64_t kOfferedExceptions = 0x4FF557F7;
// Bit 2 is the one SendPatches tests, so the first patch chart includes the gray ramp.
constexpr int64_t kFirstExceptions = (1 << 0) | (1 << 2) | (1 << 5) | (1 << 19) | (1 << 28) | (1 << 29);

// Six floats of a patch as the program reads them: little-endian IEEE singles in hex.
VoString PatchHex(const float (&values)[6]) {
  static const char kDigits[] = "0123456789ABCDEF";
  VoString hex;
  for (float v : values) {
    unsigned char bytes[4];
    // The bytes are taken in memory order, which gives the little-endian form on a little-endian
    // machine. 1.0 is 3F800000 as a number and comes out as "0000803F"; a patch takes 48 digits.
    std::memcpy(bytes, &v, 4);
    for (unsigned char b : bytes) {
      // High half first, then low half; the closing zero makes the pair a C string that can be
      // appended.
      const char pair[3] = {kDigits[b >> 4], kDigits[b & 15], 0};
      hex += pair;
    }
  }
  return hex;
}

// Adds the mode and save pages to the profile pair. The first page shown triggers Fill, which
// sends the starting values; later messages update a member and redraw the chart that depends on
// it. Save reads the format, size and name collected on the way.
class VoStandInDeviceLinkTask : public VoStandInProfilePairTask {
public:
  VoStandInDeviceLinkTask()
      : VoStandInProfilePairTask(kMsgDeviceLinkTask, kMsgSourceProfile, kMsgDestinationProfile),
        presets({"Default", "Default - MultiColor", "Newspaper", "Maximum Ink Saving"}) {}

  void HandleMessage(const VoStandInRequest& request, VoStandInTaskHost& host) override {
    const VoCommId handle = request.target;
    switch (request.id) {
    case kMsgTaskPageShown:
      // Filled once only: showing a page again must not put the starting values over what the user
      // has changed.
      if (!filled) Fill(host, handle);
      return;
    case kMsgUpdateProfileLists:
      // The base class refills both profile choices; the correction list belongs to this task
      // alone and is sent after them.
      VoStandInProfilePairTask::HandleMessage(request, host);
      FillCorrection(host, handle);
      return;
    case kMsgSourceProfile:
    case kMsgDestinationProfile: {
      VoStandInProfileChoice& choice = request.id == kMsgSourceProfile ? source : destination;
      // A new name is proposed only when Take returns true. It replaces the name held, even one
      // the user typed.
      if (choice.Take(host, handle, request.param, request.text)) NameTheLink(host, handle);
      return;
    }
    case VoStandInPresets::kMsgSettingsPreset:
      presets.Take(host, handle, request.param, request.value, request.text);
      return;
    case kMsgBlackStrategy:
      strategy = request.param;
      SendPreview(host, handle);
      return;
    case kMsgExceptions:
      // The mask is not stored: the patches are drawn straight from the message, which is why Fill
      // has to pass the first mask itself.
      SendPatches(host, handle, request.param);
      return;
    case kMsgRenderingMode:
      rendering = request.param;
      SendRenderingChart(host, handle);
      return;
    // Held as 2 or 4 only, since Save prints it as the ICC version; any value other than 4 counts
    // as 2.
    case kMsgProfileFormat: format = request.param == 4 ? 4 : 2; return;
    // Stored as it comes; Save checks the range before using it as an index.
    case kMsgProfileSize: size = request.param; return;
    case kMsgSaveName: name = request.text; return;
    case kMsgDeviceLinkSave: Save(host, handle, request); return;
    default: return;
    }
  }

private:
  // What the pages show before the user changes anything.
  void Fill(VoStandInTaskHost& host, VoCommId handle) {
    // Set before the first send, so a page-shown message that comes in during the sends cannot
    // start a second fill.
    filled = true;
    presets.Send(host, handle);
    // The value picks one option within an element, as for the output options below; elements
    // without options leave it at 0.
    auto state = [&](int32_t element, bool on, int64_t value = 0) {
      host.Send(kMsgElementState, handle, element, value, on ? "1" : "0");
    };
    state(kMsgBlackStrategy, true, 1);
    // Here the state text is the mask of the switches offered, not the "1" or "0" other elements
    // get.
    host.Send(kMsgElementState, handle, kMsgExceptions, 0, VoString().SetInt(kOfferedExceptions));
    for (int32_t element : {kMsgRenderingMode, kMsgAdvancedRendering, kMsgBlackStart, kMsgBlackWidth, kMsgInkSaving,
                            kMsgBlackControl, kMsgTotalInkLimit, kMsgBlackInkLimit, kMsgExceptionRange,
                            kMsgInkLimitLock})
      state(element, true);
    // The save page offers embedding the profiles and the preview profile; no reprofiler report.
    state(kMsgOutputOption, true, 3);
    state(kMsgOutputOption, true, 4);
    state(kMsgOutputOption, false, 6);
    // Sent from the member, as the strategy is below, so the page shows the same mode the chart is
    // drawn for.
    host.Send(kMsgRenderingMode, handle, rendering, 0, VoString());
    host.Send(kMsgAdvancedRendering, handle, 14, 0, "50");
    host.Send(kMsgExceptions, handle, kFirstExceptions, 0, VoString());
    host.Send(kMsgExceptionRange, handle, 10, 0, VoString());
    host.Send(kMsgHighlights, handle, 3, 0, VoString());
    host.Send(kMsgMultiColorMode, handle, 0, 0, VoString());
    host.Send(kMsgBlackStrategy, handle, strategy, 0, VoString());
    host.Send(kMsgBlackGeneration, handle, 0, 1, "GCR2");
    host.Send(kMsgBlackStart, handle, 20, 0, VoString());
    host.Send(kMsgBlackWidth, handle, 80, 0, VoString());
    host.Send(kMsgInkSaving, handle, 0, 0, VoString());
    host.Send(kMsgTotalInkLimit, handle, 0, 0, "320");
    host.Send(kMsgBlackInkLimit, handle, 0, 0, "280");
    SendInks(host, handle);
    host.Send(kMsgInkLimitLock, handle, 0, 0, "0 0 0 95 Auto");
    host.Send(kMsgBlackControl, handle, -1, 0, VoString());
    // Format 2 and size 0 are also what the members start with. Change them together, or the page
    // would show something other than what Save reports.
    host.Send(kMsgProfileFormat, handle, 2, 0, VoString());
    host.Send(kMsgProfileSize, handle, 0, 0, VoString());
    SendRenderingChart(host, handle);
    SendPatches(host, handle, kFirstExceptions);
    SendPreview(host, handle);
    // Does nothing unless both profiles are already chosen; it covers choices made before the page
    // was first shown.
    NameTheLink(host, handle);
  }

  // The inks of a CMYK destination for the channel and black-point widgets, all of them in use.
  void SendInks(VoStandInTaskHost& host, VoCommId handle) {
    static const char* const kInks[] = {"0 174 239\tCyan", "236 0 140\tMagenta", "255 242 0\tYellow", "35 31 32\tBlack"};
    // The value is the ink's position, and the text holds its red, green and blue, then its name
    // after a tab. The mask 0xF below has one bit for each of these four inks.
    for (int i = 0; i < 4; ++i) host.Send(kMsgOutputOption, handle, 10, i, kInks[i]);
    host.Send(kMsgTextCommand, handle, 0xF, 1, "ChannelsActive");
  }

  void FillCorrection(VoStandInTaskHost& host, VoCommId handle) {
    // "None" is the only entry named, whatever profiles the two main choices were filled with.
    host.Send(kMsgCorrectionProfile, handle, -1, 0, VoString());
    host.Send(kMsgCorrectionProfile, handle, 0, 0, "None");
    host.Send(kMsgCorrectionProfile, handle, 0, 0, VoString());
  }

  // The link's name proposed from its two profiles; saving is possible once both are chosen.
  void NameTheLink(VoStandInTaskHost& host, VoCommId handle) {
    const VoStandInProfile* from = source.GetSelected();
    const VoStandInProfile* to = destination.GetSelected();
    // With a profile missing, the name stays as it was and saving is not enabled. Nothing in this
    // task turns saving off again once it is on.
    if (!from || !to) return;
    name = from->name + " to " + to->name;
    host.Send(kMsgSaveName, handle, 0, 0, name);
    host.Send(kMsgElementState, handle, kMsgDeviceLinkSave, 0, "1");
  }

  // Input against output of the rendering: the compression of the mode chosen bends the curve.
  void SendRenderingChart(VoStandInTaskHost& host, VoCommId handle) {
    // Modes 1 and 3 give a straight line, 2 the strongest bend, and the others, including the
    // starting mode 0, a mild one.
    const double bend = rendering == 1 || rendering == 3 ? 0.0 : rendering == 2 ? 0.35 : 0.2;
    // The gray diagonal is drawn first as the reference for no change. The script ends with the
    // pen at 0 0 in the curve's colour, so the loop starts at 5 and only adds line ends.
    VoString script = "clear r 0 0 100 100 grid on c 160 160 160 lw 1 m 0 0 l 100 100 c 30 90 200 lw 2 m 0 0";
    for (int x = 5; x <= 100; x += 5) {
      const double t = x / 100.0;
      // The added term is zero at both ends, so the curve always runs from 0 to 100. With a bend
      // of 0.2, input 50 gives 100 * (0.5 + 0.2 * 0.25) = 55.0. A bend below 1 keeps the curve
      // rising all the way.
      script += VoString().Format(" l %d %.1f", x, 100 * (t + bend * t * (1 - t)));
    }
    script += " c 0 0 0 t \"Input\" 50 3 t \"Output\" 3 50";
    host.Send(kMsgGraphScript, handle, 0, 0, script);
  }

  // The colours the exceptions keep, a patch each: the inks, their overprints and a gray ramp.
  void SendPatches(VoStandInTaskHost& host, VoCommId handle, int64_t mask) {
    static const float kColours[][3] = {{0, 174, 239}, {236, 0, 140}, {255, 242, 0}, {35, 31, 32},
                                        {0, 166, 81},  {46, 49, 146}, {237, 28, 36}, {255, 255, 255}};
    VoString hex;
    int count = 0;
    for (const auto& c : kColours) {
      // Each patch holds its colour twice, first from 0 to 255 and then scaled from 0 to 1; 255
      // becomes 1.
      const float patch[6] = {c[0], c[1], c[2], c[0] / 255, c[1] / 255, c[2] / 255};
      hex += PatchHex(patch);
      ++count;
    }
    // Only the gray switch changes the chart. It adds 16 steps of 17, from 0 to 255, which makes
    // 24 patches instead of 8.
    if (mask & (1 << 2)) {
      for (int g = 0; g < 16; ++g) {
        const float v = 255.0f * g / 15;
        const float patch[6] = {v, v, v, v / 255, v / 255, v / 255};
        hex += PatchHex(patch);
        ++count;
      }
    }
    host.Send(kMsgPatchData, handle, 8, 0, hex);
    host.Send(kMsgPatchData, handle, 0, 2, VoString().Format("%d colours kept exactly", count));
  }

  // The black generation of the strategy: cyan, magenta, yellow and black against gray.
  void SendPreview(VoStandInTaskHost& host, VoCommId handle) {
    // The gray level at which black sets in. The starting strategy 6 takes the last case, 0.2.
    const double start = strategy == 13 || strategy == 2 ? 0.0 : strategy == 3 ? 0.6 : 0.2;
    VoString script = "show clear r 0 0 100 100 lw 2";
    // Cyan runs a little above magenta and yellow, as gray balance asks.
    const struct {
      int r, g, b;
      double share;  // of the chromatic amount; 0 for black
    } inks[] = {{0, 160, 230, 1.0}, {230, 0, 130, 0.86}, {230, 200, 0, 0.84}, {0, 0, 0, 0}};
    for (const auto& ink : inks) {
      // Each ink begins a new line at the origin in its own colour, so the steps start at 10.
      script += VoString().Format(" c %d %d %d m 0 0", ink.r, ink.g, ink.b);
      for (int x = 10; x <= 100; x += 10) {
        const double t = x / 100.0;
        // Black's share of its range: 0 up to the start, then rising evenly to 1 at full gray. The
        // start is at most 0.6, so the divisor cannot be zero.
        const double k = t <= start ? 0 : (t - start) / (1 - start);
        // The coloured inks give way as black grows, by up to 45 percent, while black follows the
        // square of k for a soft onset. With a start of 0.2 and gray 60, k is 0.5: cyan is 100 *
        // 0.6 * 0.775 = 46.5 and black is 25.
        const double y = ink.share > 0 ? 100 * ink.share * t * (1 - 0.45 * k) : 100 * k * k;
        script += VoString().Format(" l %d %.1f", x, y);
      }
    }
    host.Send(kMsgPreviewChoice, handle, 0, 0, script);
  }

  void Save(VoStandInTaskHost& host, VoCommId handle, const VoStandInRequest& request) {
    // A name sent with the save request wins over the one held, but does not replace it for later
    // saves.
    const VoString linkName = request.text.IsEmpty() ? name : request.text;
    if (!CheckFileName(host, handle, linkName, "The device link")) return;
    // The page sends 0 for both "Auto" and "Medium"; the library makes 0 a medium link.
    static const char* const kSizes[] = {"Very Large", "Large", "Small"};
    // Sizes -3, -2 and -1 map to entries 0, 1 and 2. The range test guards the index, and every
    // other value reads as "Medium".
    const char* sizeName = size >= -3 && size <= -1 ? kSizes[size + 3] : "Medium";
    SendStatus(host, handle, kKindInfo,
               VoString().Format("Device link \"%s\" saved (ICC v%d, %s).", linkName.GetCString(), format, sizeName));
  }

  VoStandInPresets presets;
  bool filled = false;
  int64_t strategy = 6;
  int64_t rendering = 0;
  int format = 2;
  int64_t size = 0;
  // Written by both NameTheLink and the page's name message; the later one counts.
  VoString name;
};

}  // namespace

std::unique_ptr<VoStandInTask> CreateStandInDeviceLinkTask() {
  return std::make_unique<VoStandInDeviceLinkTask>();
}
