/*
 * Turns one loaded ICC profile into what can be shown of it: header texts, colorants, curve and
 * outline drawing scripts, 3D points and gamut volumes. Load has to succeed first; the methods
 * then read tags and header words from the profile or hand its LittleCMS handle to a short-lived
 * GamutTest. That helper owns the transforms between device values and Lab, and curves, points,
 * cells and outlines all get their colours through it. Volumes are counts of cells on a common Lab
 * grid, so two profiles can be compared flag by flag. HasGamut guards the gamut methods, which
 * return an empty result where it says no.
 */
#include "VoStandInProfileInfo.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace {

// The array has five elements because a literal of four characters ends in a zero. The first
// character goes into the top byte, so "desc" gives 0x64657363, the value its tag has as a number.
// The casts to uint8_t keep a negative char from spreading its sign over the other bytes.
constexpr uint32_t Sig(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
         uint32_t(uint8_t(s[3]));
}

// A colour that comes back from the device this close counts as inside the gamut: tight enough
// that the shell of near misses adds little to a volume, loose enough for the round trip of a
// table-based profile.
constexpr double kInsideDifference = 1.0;
// Directions of the a*b* outline and the lightness levels of its projection.
constexpr int kHues = 90;
// From 0 to 100 this makes 51 lightness levels, each with its own search, so a smaller step costs
// time in proportion.
constexpr int kProjectionStep = 2;
constexpr double kMaxChroma = 160;
// Device values through the profile for the gamut's cells where it has no way back.
constexpr double kSampledValues = 200000;
// Points of the 3D view: the device cube's faces up to three channels, the whole grid beyond.
constexpr int kFaceSteps = 17;
// A budget for the whole grid, not per channel: StepsFor turns it into steps, 8 for CMYK, which
// gives 8^4 = 4096 points.
constexpr double kGridValues = 5000;

// LittleCMS handles are plain void pointers, so unique_ptr needs to be told which call releases
// them; transforms and profiles have different ones.
struct TransformDeleter {
  void operator()(void* transform) const {
    if (transform) cmsDeleteTransform(transform);
  }
};
using Transform = std::unique_ptr<void, TransformDeleter>;
struct ProfileDeleter {
  void operator()(void* profile) const {
    if (profile) cmsCloseProfile(profile);
  }
};
using Profile = std::unique_ptr<void, ProfileDeleter>;

// Floating-point LittleCMS formats give inks (CMY, CMYK, "nCLR", "MCHn") in 0..100, others in 0..1.
bool IsInkSpace(uint32_t space) {
  if (space == cmsSigCmyData || space == cmsSigCmykData) return true;
  // In "4CLR" the count is the first character, a hexadecimal digit from 1 to F, and the mask
  // compares the other three. In "MCH4" it is the last, so the shift drops it and whatever stands
  // there is accepted.
  const char first = static_cast<char>(space >> 24);
  const bool count = (first >= '1' && first <= '9') || (first >= 'A' && first <= 'F');
  return (count && (space & 0xFFFFFF) == (Sig("xCLR") & 0xFFFFFF)) || (space >> 8) == (Sig("MCHx") >> 8);
}

// Spaces such as Lab or XYZ fail here, and with them a profile gets neither curves nor a gamut.
bool IsDeviceSpace(uint32_t space) {
  return space == cmsSigGrayData || space == cmsSigRgbData || IsInkSpace(space);
}

// In the order of the ICC intent numbers 0 to 3, which index it directly.
const char* const kIntentNames[] = {"Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric"};

// Volumes and outlines know two intents only: perceptual and saturation are measured as relative
// colorimetric. The result is always a valid index into kIntentNames.
int VolumeIntent(int intent) { return intent == VoStandInProfileInfo::kAbsolute ? INTENT_ABSOLUTE_COLORIMETRIC : INTENT_RELATIVE_COLORIMETRIC; }

// A number out of range becomes relative colorimetric, not the nearest intent: both -1 and 7 give
// 1.
int ClampIntent(int intent) { return intent >= 0 && intent <= 3 ? intent : INTENT_RELATIVE_COLORIMETRIC; }

// Every combination of steps values per channel (0..1), the device cube's faces only when
// facesOnly is set.
std::vector<float> DeviceGrid(int channels, int steps, bool facesOnly) {
  // Counts like an odometer with the first channel running fastest. Two channels with three steps
  // give (0,0), (0.5,0), (1,0), (0,0.5) and so on, nine sets; with facesOnly the (0.5,0.5) in the
  // middle is left out. steps must be at least 2, since the values are divided by steps - 1.
  std::vector<float> values;
  std::vector<int> index(static_cast<size_t>(channels), 0);
  for (;;) {
    bool onFace = !facesOnly;
    for (int k : index) onFace = onFace || k == 0 || k == steps - 1;
    if (onFace)
      for (int k : index) values.push_back(static_cast<float>(k) / static_cast<float>(steps - 1));
    // A channel that reaches steps goes back to 0 and carries into the next one. A carry out of
    // the last channel means that every combination has been visited.
    int c = 0;
    while (c < channels && ++index[static_cast<size_t>(c)] == steps) index[static_cast<size_t>(c++)] = 0;
    if (c == channels) return values;
  }
}

// The largest whole number of steps whose power stays within total: 200000 values over four
// channels give 21, as 21^4 is 194481. Two is the minimum, so that both ends of a channel are
// there; with 15 channels and a total of 5000 this wins over the budget and gives 2^15 = 32768
// sets.
int StepsFor(int channels, double total) {
  return std::max(2, static_cast<int>(std::floor(std::pow(total, 1.0 / channels))));
}

// Device values of 0..1 to the format's range and back into it.
void ScaleDevice(std::vector<float>& values, float scale) {
  // Clamped before it is scaled: with a scale of 100, a value of 1.2 becomes 100 and not 120.
  for (float& v : values) v = std::clamp(v, 0.0f, 1.0f) * scale;
}

// The gamut's membership test: a Lab colour through the profile to the device and back. Where the
// profile has no way back, the cells its device values reach stand in for it.
class GamutTest {
public:
  // The device handle is used only while the transforms are built and stays the caller's; the Lab
  // profile belongs to this object.
  GamutTest(cmsHPROFILE device, int intent) : lab(cmsCreateLab4Profile(nullptr)) {
    space = cmsGetColorSpace(device);
    channels = static_cast<int>(cmsChannelsOf(static_cast<cmsColorSpaceSignature>(space)));
    scale = IsInkSpace(space) ? 100.0f : 1.0f;
    // Four bytes per sample as floating point, which is the layout of the float vectors passed to
    // both transforms.
    const cmsUInt32Number format = cmsFormatterForColorspaceOfProfile(device, 4, TRUE);
    toLab.reset(cmsCreateTransform(device, format, lab.get(), TYPE_Lab_FLT, intent, cmsFLAGS_NOCACHE));
    // A null transform is an expected result here, as for a profile with a table to Lab but none
    // from it. Inside then answers from sampled cells.
    toDevice.reset(cmsCreateTransform(lab.get(), TYPE_Lab_FLT, device, format, intent, cmsFLAGS_NOCACHE));
  }

  bool IsUsable() const { return toLab != nullptr; }
  bool HasWayBack() const { return toDevice != nullptr; }
  // For profiles without a way back. With one, SampleCells returns at once and the cells stay as
  // constructed.
  const VoGamutCells& GetSampledCells() const {
    SampleCells();
    return sampled;
  }

  // Lab triples in, one flag each out.
  std::vector<uint8_t> Inside(const std::vector<float>& labs) const {
    const size_t count = labs.size() / 3;
    std::vector<uint8_t> inside(count, 0);
    // Without a way to Lab nothing can be tested, so every colour counts as outside.
    if (!toLab) return inside;
    if (!toDevice) {
      SampleCells();
      for (size_t i = 0; i < count; ++i) inside[i] = InSampledCell(&labs[3 * i]);
      return inside;
    }
    // The round trip: a colour the device can print or show comes back almost unchanged, one
    // beyond it comes back as the clamped device values' colour, some distance away.
    std::vector<float> device(count * static_cast<size_t>(channels));
    cmsDoTransform(toDevice.get(), labs.data(), device.data(), static_cast<cmsUInt32Number>(count));
    // Floating-point transforms do not clip: a colour beyond the device's range must not come back.
    for (float& v : device) v = std::clamp(v, 0.0f, scale);
    std::vector<float> back(count * 3);
    cmsDoTransform(toLab.get(), device.data(), back.data(), static_cast<cmsUInt32Number>(count));
    for (size_t i = 0; i < count; ++i) {
      // The distance is the plain Euclidean one in Lab. Differences of 0.6, 0.6 and 0.5 give about
      // 0.98 and count as inside; a result that is not a number fails the comparison and counts as
      // outside.
      const double dl = back[3 * i] - labs[3 * i], da = back[3 * i + 1] - labs[3 * i + 1],
                   db = back[3 * i + 2] - labs[3 * i + 2];
      inside[i] = std::sqrt(dl * dl + da * da + db * db) <= kInsideDifference;
    }
    return inside;
  }

  // Device values of 0..1 to Lab.
  std::vector<float> ToLab(std::vector<float> device) const {
    // The vector is taken by value because it is scaled in place; the caller's grid stays in 0..1.
    const size_t count = device.size() / static_cast<size_t>(channels);
    std::vector<float> labs(count * 3);
    // The result has three floats per device set even without a transform, then all 0, so callers
    // can index it by the sets they passed.
    if (!toLab || count == 0) return labs;
    ScaleDevice(device, scale);
    cmsDoTransform(toLab.get(), device.data(), labs.data(), static_cast<cmsUInt32Number>(count));
    return labs;
  }

  int GetChannels() const { return channels; }

private:
  // Rounds to the nearest grid point and so undoes the l * kStep and a * kStep - 128 of
  // GetGamutCells: with low at -128, a value of -128 gives cell 0 and -128 + kStep gives cell 1.
  static int CellOf(float value, float low) {
    return static_cast<int>(std::lround((value - low) / VoGamutCells::kStep));
  }

  // SampleCells must have run before, as Inside sees to: the flags are indexed here without a look
  // at whether they exist.
  bool InSampledCell(const float* lab) const {
    const int l = CellOf(lab[0], 0), a = CellOf(lab[1], -128), b = CellOf(lab[2], -128);
    if (l < 0 || l >= VoGamutCells::kLightness || a < 0 || a >= VoGamutCells::kChroma || b < 0 ||
        b >= VoGamutCells::kChroma)
      return false;
    return sampled.inside[static_cast<size_t>(VoGamutCells::Index(l, a, b))] != 0;
  }

  // Sampled when first asked for: whether a profile has a gamut, and its points, need none of
  // the couple of hundred thousand device values.
  void SampleCells() const {
    // Returns when there is nothing to sample with, when the round trip makes sampling needless,
    // or when it was done before. Filled flags are the mark of that, even if no cell was reached.
    if (!toLab || toDevice || !sampled.inside.empty()) return;
    sampled.inside.assign(VoGamutCells::kCount, 0);
    const std::vector<float> labs = ToLab(DeviceGrid(channels, StepsFor(channels, kSampledValues), false));
    for (size_t i = 0; i + 2 < labs.size(); i += 3) {
      const int l = CellOf(labs[i], 0), a = CellOf(labs[i + 1], -128), b = CellOf(labs[i + 2], -128);
      // A colour off the grid is dropped. Moving it to the nearest edge cell would add volume
      // where the device has none.
      if (l >= 0 && l < VoGamutCells::kLightness && a >= 0 && a < VoGamutCells::kChroma && b >= 0 &&
          b < VoGamutCells::kChroma)
        sampled.inside[static_cast<size_t>(VoGamutCells::Index(l, a, b))] = 1;
    }
  }

  Profile lab;
  Transform toLab, toDevice;
  uint32_t space = 0;
  int channels = 0;
  float scale = 1;
  // Mutable because the const queries fill it on first use.
  mutable VoGamutCells sampled;
};

VoString Number(double value) { return VoString().Format("%.4f", value); }

// The outline's radius per hue at one lightness: the largest chroma found inside, or -1 where
// even the neutral is outside.
std::vector<double> OutlineRadii(const GamutTest& test, double lightness) {
  // A bisection for each hue: low is the largest chroma known to be inside, high the smallest
  // taken to be outside. With the edge at 47 the tries are 80 (out), 40 (in), 60 (out), 50 (out),
  // 45 (in). Ten halvings of 160 leave a span of about 0.16. It relies on the gamut being unbroken
  // from the neutral outwards; beyond a gap it may settle on either edge.
  std::vector<double> low(kHues, 0), high(kHues, kMaxChroma);
  std::vector<float> labs;
  for (int h = 0; h < kHues; ++h) labs.insert(labs.end(), {static_cast<float>(lightness), 0, 0});
  std::vector<uint8_t> neutral = test.Inside(labs);
  // All hues advance together, so that a round is one call of Inside with 90 colours instead of 90
  // calls.
  for (int step = 0; step < 10; ++step) {
    labs.clear();
    for (int h = 0; h < kHues; ++h) {
      const double angle = 2 * M_PI * h / kHues, chroma = (low[h] + high[h]) / 2;
      labs.insert(labs.end(), {static_cast<float>(lightness), static_cast<float>(chroma * std::cos(angle)),
                               static_cast<float>(chroma * std::sin(angle))});
    }
    const std::vector<uint8_t> inside = test.Inside(labs);
    // The flag picks which end moves to the middle: low when the colour was inside, high when it
    // was not.
    for (int h = 0; h < kHues; ++h) (inside[h] ? low[h] : high[h]) = (low[h] + high[h]) / 2;
  }
  // The search starts from low = 0 without testing it, so an outside neutral has to be marked
  // afterwards.
  for (int h = 0; h < kHues; ++h)
    if (!neutral[h]) low[h] = -1;
  return low;
}

VoString OutlineScript(const std::vector<double>& radii, const char* colour) {
  VoString script;
  bool any = false;
  // Radii of -1 and 0 enclose nothing. Without a positive one the script stays empty instead of
  // drawing a dot at the centre.
  for (double r : radii) any = any || r > 0;
  if (!any) return script;
  script = VoString("lw 2 c ") + colour;
  // Runs one past the last hue, and the modulo brings it back to hue 0, which closes the outline.
  // A radius of -1 is drawn as 0, at the centre.
  for (int h = 0; h <= kHues; ++h) {
    const double angle = 2 * M_PI * (h % kHues) / kHues, r = std::max(0.0, radii[h % kHues]);
    script += (h == 0 ? " m " : " l ") + Number(r * std::cos(angle)) + " " + Number(r * std::sin(angle));
  }
  return script;
}

// Both pointers lead to string literals, so a look can be copied and kept freely. The colour is
// red, green and blue in 0..255, as the scripts take it.
struct ChannelLook {
  const char* name;
  const char* colour;
};

// The order is that of the device values, and for the spaces with curves the size is the number of
// channels: GetCurveScript uses an index into this list as the channel's place in a device set.
std::vector<ChannelLook> Channels(uint32_t space) {
  switch (space) {
  case cmsSigGrayData: return {{"Gray", "80 80 80"}};
  case cmsSigRgbData: return {{"Red", "220 0 0"}, {"Green", "0 160 0"}, {"Blue", "0 0 220"}};
  case cmsSigCmyData: return {{"Cyan", "0 170 220"}, {"Magenta", "220 0 140"}, {"Yellow", "210 190 0"}};
  case cmsSigCmykData:
    return {{"Cyan", "0 170 220"}, {"Magenta", "220 0 140"}, {"Yellow", "210 190 0"}, {"Black", "0 0 0"}};
  default: {
    if (!IsInkSpace(space)) return {};
    static const char* const kNames[] = {"Channel 1",  "Channel 2",  "Channel 3",  "Channel 4",  "Channel 5",
                                         "Channel 6",  "Channel 7",  "Channel 8",  "Channel 9",  "Channel 10",
                                         "Channel 11", "Channel 12", "Channel 13", "Channel 14", "Channel 15"};
    static const char* const kColours[] = {"0 170 220", "220 0 140", "210 190 0", "0 0 0", "240 110 20",
                                           "20 160 70", "90 60 170", "150 150 150"};
    std::vector<ChannelLook> looks;
    const int n = static_cast<int>(cmsChannelsOf(static_cast<cmsColorSpaceSignature>(space)));
    // Colours repeat after eight, so "Channel 9" looks like "Channel 1". Names end at 15, the
    // highest count a single hexadecimal digit can give.
    for (int i = 0; i < n && i < 15; ++i) looks.push_back({kNames[i], kColours[i % 8]});
    return looks;
  }
  }
}

}  // namespace

// Counts flags equal to 1, not just nonzero ones, so whoever fills the cells must write 0 or 1, as
// GamutTest does.
int VoGamutCells::Count() const { return static_cast<int>(std::count(inside.begin(), inside.end(), 1)); }

double VoGamutCells::IntersectionVolume(const VoGamutCells& a, const VoGamutCells& b) {
  // Sets of different size, as when one profile has no gamut, cannot be compared by position and
  // share nothing.
  if (a.inside.size() != b.inside.size()) return 0;
  int n = 0;
  for (size_t i = 0; i < a.inside.size(); ++i) n += a.inside[i] && b.inside[i];
  return n * CellVolume();
}

double VoGamutCells::UnionVolume(const VoGamutCells& a, const VoGamutCells& b) {
  // With one set empty the sum is simply the other's volume, which is the right union.
  if (a.inside.size() != b.inside.size()) return a.Volume() + b.Volume();
  int n = 0;
  for (size_t i = 0; i < a.inside.size(); ++i) n += a.inside[i] || b.inside[i];
  return n * CellVolume();
}

bool VoStandInProfileInfo::Load(const std::string& file, VoString* error) {
  // Kept before the file is read, so GetFileName has an answer after a failed load too.
  path = file;
  return profile.Load(file, error);
}

VoString VoStandInProfileInfo::GetFileName() const {
  return std::filesystem::path(path).filename().string().c_str();
}

VoString VoStandInProfileInfo::GetDescription(bool* cut) const {
  uint64_t leftOut = 0;
  const VoString text =
      profile.GetText(profile.FindTag(Sig("desc")), VoStandInIccProfile::kListedTextBytes, &leftOut).Trim(" \t\r\n");
  // The caller may pass null when it does not care whether the text was shortened.
  if (cut) *cut = leftOut > 0;
  return text;
}

VoString VoStandInProfileInfo::GetCopyright() const {
  return profile.GetText(profile.FindTag(Sig("cprt")), VoStandInIccProfile::kListedTextBytes).Trim(" \t\r\n");
}

// The same limit, trimming and fallback as in VoStandInProfileFolders::Read, so that a profile has
// one name in the choices and here.
VoString VoStandInProfileInfo::GetName() const {
  const VoString description = GetDescription();
  return description.IsEmpty() ? GetFileName() : description;
}

VoString VoStandInProfileInfo::ClassName(uint32_t deviceClass) {
  switch (deviceClass) {
  case cmsSigInputClass: return "Input";
  case cmsSigDisplayClass: return "Display";
  case cmsSigOutputClass: return "Output";
  case cmsSigLinkClass: return "Device Link";
  case cmsSigAbstractClass: return "Abstract";
  case cmsSigColorSpaceClass: return "Color Space";
  case cmsSigNamedColorClass: return "Named Color";
  default: return VoStandInIccProfile::SignatureText(deviceClass);
  }
}

VoString VoStandInProfileInfo::SpaceName(uint32_t colorSpace) {
  switch (colorSpace) {
  case cmsSigGrayData: return "Gray";
  case cmsSigRgbData: return "RGB";
  case cmsSigCmyData: return "CMY";
  case cmsSigCmykData: return "CMYK";
  case cmsSigLabData: return "Lab";
  case cmsSigXYZData: return "XYZ";
  default: return VoStandInIccProfile::SignatureText(colorSpace).Trim(" ");
  }
}

// Tabs part the cells of a row and line breaks would end it, so each of them becomes one blank.
VoString VoStandInProfileInfo::RowCell(const VoString& text) {
  return text.ReplaceChar('\t', ' ').ReplaceChar('\n', ' ').ReplaceChar('\r', ' ');
}

VoString VoStandInProfileInfo::GetRow() const {
  // The name is free text from the file or the file system, which is why it goes through RowCell.
  return RowCell(GetName()) + "\t" + ClassName(GetDeviceClass()) + "\t" + SpaceName(GetColorSpace()) +
         "\t" + SpaceName(GetConnectionSpace());
}

// The number in each pair identifies the field and is not its position: 7 is followed by 9.
std::vector<std::pair<int, VoString>> VoStandInProfileInfo::GetHeaderFields() const {
  std::vector<std::pair<int, VoString>> fields;
  if (!IsLoaded()) return fields;
  // The header is unpacked into bytes, highest byte of a word first, so 0x6D6E7472 becomes 6D 6E
  // 74 72. The 16-bit date fields and the profile ID are read from these.
  const std::vector<uint8_t> header = [&] {
    std::vector<uint8_t> bytes(128);
    for (uint32_t i = 0; i < 128; i += 4) {
      const uint32_t word = profile.ReadUInt32(i);
      for (int k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (24 - 8 * k));
    }
    return bytes;
  }();
  auto u16 = [&](int offset) { return unsigned(header[offset]) << 8 | header[offset + 1]; };
  auto sig = [&](uint32_t offset) {
    const VoString text = VoStandInIccProfile::SignatureText(profile.ReadUInt32(offset));
    return text.IsEmpty() ? VoString("-") : text;
  };
  // Signed 16.16 fixed point. The cast to a signed type comes before the division: 0x0000F6D6
  // gives 0.9642, and 0xFFFF8000 gives -0.5 instead of a number near 65536.
  auto fixed = [&](uint32_t offset) { return static_cast<int32_t>(profile.ReadUInt32(offset)) / 65536.0; };
  VoString text;
  fields.push_back({1, text.Format("%u bytes", profile.ReadUInt32(0))});
  fields.push_back({2, sig(4)});
  fields.push_back({3, profile.GetVersion()});
  fields.push_back({4, ClassName(GetDeviceClass())});
  fields.push_back({5, SpaceName(GetColorSpace())});
  fields.push_back({6, SpaceName(GetConnectionSpace())});
  fields.push_back({7, text.Format("%04u-%02u-%02u %02u:%02u:%02u", u16(24), u16(26), u16(28), u16(30), u16(32),
                                   u16(34))});
  fields.push_back({9, sig(40)});
  const uint32_t flags = profile.ReadUInt32(44);
  fields.push_back({10, text.Format("%s, %s", flags & 1 ? "embedded" : "not embedded",
                                    flags & 2 ? "not independent" : "independent")});
  fields.push_back({11, sig(48)});
  fields.push_back({12, sig(52)});
  // The attributes take eight bytes from offset 56; the four bits shown are in the second word. A
  // value of 5 reads "transparency, glossy, negative, colour".
  const uint32_t attributes = profile.ReadUInt32(60);
  fields.push_back({13, text.Format("%s, %s, %s, %s", attributes & 1 ? "transparency" : "reflective",
                                    attributes & 2 ? "matte" : "glossy", attributes & 4 ? "negative" : "positive",
                                    attributes & 8 ? "black and white" : "colour")});
  const uint32_t intent = profile.ReadUInt32(64);
  // There are names for 0 to 3 only; a larger number is shown as it is.
  fields.push_back({14, intent < 4 ? VoString(kIntentNames[intent]) : text.Format("%u", intent)});
  fields.push_back({15, text.Format("X %.4f, Y %.4f, Z %.4f", fixed(68), fixed(72), fixed(76))});
  fields.push_back({16, sig(80)});
  bool identified = false;
  // One byte other than 0 is enough to show all 16 as hexadecimal; otherwise the field is a dash.
  for (int i = 84; i < 100; ++i) identified = identified || header[i] != 0;
  fields.push_back({17, identified ? VoString().AssignHex(&header[84], 16) : VoString("-")});
  return fields;
}

std::vector<VoStandInProfileInfo::Colorant> VoStandInProfileInfo::GetColorants(bool output) const {
  std::vector<Colorant> colorants;
  auto* handle = static_cast<cmsHPROFILE>(profile.GetHandle());
  if (!handle) return colorants;
  // The list belongs to the open profile and must not be freed here.
  const auto* list = static_cast<const cmsNAMEDCOLORLIST*>(
      cmsReadTag(handle, output ? cmsSigColorantTableOutTag : cmsSigColorantTableTag));
  if (!list) return colorants;
  const bool xyz = GetConnectionSpace() == cmsSigXYZData;
  for (cmsUInt32Number i = 0; i < cmsNamedColorCount(list); ++i) {
    // cmsNamedColorInfo is given no buffer size, so the array has the full length LittleCMS
    // expects for a name.
    char name[cmsMAX_PATH] = {};
    cmsUInt16Number pcs[3] = {};
    if (!cmsNamedColorInfo(list, i, name, nullptr, nullptr, pcs, nullptr)) continue;
    cmsCIELab lab;
    // The three encoded values are in the profile's connection space. XYZ is turned into Lab
    // against D50, the connection space's white, so that callers get Lab either way.
    if (xyz) {
      cmsCIEXYZ value;
      cmsXYZEncoded2Float(&value, pcs);
      cmsXYZ2Lab(cmsD50_XYZ(), &lab, &value);
    } else {
      cmsLabEncoded2Float(&lab, pcs);
    }
    colorants.push_back({VoString(name).Trim(" "), lab.L, lab.a, lab.b});
  }
  return colorants;
}

std::vector<VoString> VoStandInProfileInfo::GetCurveNames() const {
  std::vector<VoString> names;
  if (!IsLoaded() || !IsDeviceSpace(GetColorSpace())) return names;
  const std::vector<ChannelLook> channels = Channels(GetColorSpace());
  // The extra first entry moves each channel down by one; GetCurveScript takes this shift back, so
  // the two must change together. Gray has one channel and no such entry.
  if (channels.size() > 1) names.push_back("All Channels");
  for (const ChannelLook& channel : channels) names.push_back(channel.name);
  return names;
}

VoString VoStandInProfileInfo::GetCurveScript(int entry) const {
  const std::vector<VoString> names = GetCurveNames();
  // The names are empty for a profile that is not loaded or has no device space, so this also
  // keeps everything below from working without a handle.
  if (entry < 0 || entry >= static_cast<int>(names.size())) return VoString();
  auto* handle = static_cast<cmsHPROFILE>(profile.GetHandle());
  const uint32_t space = GetColorSpace();
  const std::vector<ChannelLook> channels = Channels(space);
  const int count = static_cast<int>(channels.size());
  // -1 stands for all channels. For CMYK, entry 0 gives -1 and entry 2 gives 1, Magenta; for Gray,
  // entry 0 is the channel itself.
  const int first = count > 1 ? entry - 1 : entry;
  constexpr int kPoints = 64;
  const cmsTagSignature kTrcTags[] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
  GamutTest ramp(handle, INTENT_RELATIVE_COLORIMETRIC);
  VoString script = "r 0 0 1 1 grid on";
  for (int c = first < 0 ? 0 : first; c < (first < 0 ? count : first + 1); ++c) {
    // The curve tag where the profile has one; else the lightness of the channel alone.
    const cmsToneCurve* trc = nullptr;
    if (space == cmsSigGrayData) trc = static_cast<const cmsToneCurve*>(cmsReadTag(handle, cmsSigGrayTRCTag));
    // Only RGB profiles built from a matrix and curves are read by tag; a table-based one goes by
    // lightness below.
    if (space == cmsSigRgbData && cmsIsMatrixShaper(handle))
      trc = static_cast<const cmsToneCurve*>(cmsReadTag(handle, kTrcTags[c]));
    std::vector<double> y(kPoints + 1);
    if (trc) {
      for (int i = 0; i <= kPoints; ++i) y[i] = cmsEvalToneCurveFloat(trc, static_cast<float>(i) / kPoints);
    } else {
      // One device set per point, with all channels at 0 except c, which rises from 0 to 1. For
      // Magenta in CMYK, point 32 sets element 32 * 4 + 1 to 0.5.
      std::vector<float> device(static_cast<size_t>(count) * (kPoints + 1), 0.0f);
      for (int i = 0; i <= kPoints; ++i) device[static_cast<size_t>(i * count + c)] = static_cast<float>(i) / kPoints;
      const std::vector<float> labs = ramp.ToLab(device);
      // The lightness at both ends of the ramp. With paper 95 and full 45, a lightness of 70 gives
      // (95 - 70) / 50 = 0.5. An ink that hardly changes the lightness would mean a division by
      // almost 0, so it gets 1 - lightness / 100 instead.
      const double paper = labs[0], full = labs[3 * kPoints];
      for (int i = 0; i <= kPoints; ++i) {
        const double lightness = labs[static_cast<size_t>(3 * i)];
        // Inks darken: their curve is the share of the darkening they reach.
        y[i] = !IsInkSpace(space)           ? lightness / 100
               : std::fabs(paper - full) > 0.01 ? (paper - lightness) / (paper - full)
                                                : 1 - lightness / 100;
      }
    }
    script += VoString(" lw 2 c ") + channels[static_cast<size_t>(c)].colour;
    for (int i = 0; i <= kPoints; ++i)
      script += (i == 0 ? " m " : " l ") + Number(static_cast<double>(i) / kPoints) + " " +
                Number(std::clamp(y[i], 0.0, 1.0));
  }
  return script;
}

bool VoStandInProfileInfo::HasGamut() const {
  if (!IsLoaded() || !IsDeviceSpace(GetColorSpace())) return false;
  const uint32_t deviceClass = GetDeviceClass();
  // The same four classes as in VoStandInProfile::IsDevice; links, abstract and named colour
  // profiles have no gamut of their own.
  if (deviceClass != cmsSigInputClass && deviceClass != cmsSigDisplayClass && deviceClass != cmsSigOutputClass &&
      deviceClass != cmsSigColorSpaceClass)
    return false;
  // Builds the transforms only to see whether the one to Lab exists; no cells are sampled for it.
  return GamutTest(static_cast<cmsHPROFILE>(profile.GetHandle()), INTENT_RELATIVE_COLORIMETRIC).IsUsable();
}

std::vector<float> VoStandInProfileInfo::GetGamutPoints(int intent) const {
  std::vector<float> records;
  if (!HasGamut()) return records;
  // The points follow the intent asked for, perceptual and saturation included, unlike cells and
  // outlines, which go through VolumeIntent.
  const GamutTest test(static_cast<cmsHPROFILE>(profile.GetHandle()), ClampIntent(intent));
  const int channels = test.GetChannels();
  // A gray ramp is all face; a cube's inside adds nothing to see.
  const bool faces = channels == 2 || channels == 3;
  // Three channels give the 17^3 - 15^3 = 1538 points of the cube's faces, one channel 17 points,
  // and four the full grid of 8^4 = 4096.
  const int steps = channels <= 3 ? kFaceSteps : StepsFor(channels, kGridValues);
  const std::vector<float> labs = test.ToLab(DeviceGrid(channels, steps, faces));
  const size_t count = labs.size() / 3;
  // The colours the view shows: the Lab values on an sRGB display.
  const Profile lab(cmsCreateLab4Profile(nullptr)), srgb(cmsCreate_sRGBProfile());
  const Transform toScreen(
      cmsCreateTransform(lab.get(), TYPE_Lab_FLT, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0));
  // Starts as black, which the points keep if the display transform cannot be made.
  std::vector<uint8_t> rgb(count * 3, 0);
  if (toScreen) cmsDoTransform(toScreen.get(), labs.data(), rgb.data(), static_cast<cmsUInt32Number>(count));
  records.reserve(count * 6);
  for (size_t i = 0; i < count; ++i) {
    // A damaged table may give a device value no number: it has no place to be drawn.
    if (!std::isfinite(labs[3 * i]) || !std::isfinite(labs[3 * i + 1]) || !std::isfinite(labs[3 * i + 2])) continue;
    // Six floats per point: red, green and blue in 0..255, then a*, L* and b* as a place in 0..1.
    // Lab 50, 0, 0 is placed at 0.5, 0.5, 0.5.
    records.insert(records.end(), {float(rgb[3 * i]), float(rgb[3 * i + 1]), float(rgb[3 * i + 2]),
                                   std::clamp((labs[3 * i + 1] + 128) / 256, 0.0f, 1.0f),
                                   std::clamp(labs[3 * i] / 100, 0.0f, 1.0f),
                                   std::clamp((labs[3 * i + 2] + 128) / 256, 0.0f, 1.0f)});
  }
  return records;
}

VoGamutCells VoStandInProfileInfo::GetGamutCells(int intent) const {
  VoGamutCells cells;
  if (!HasGamut()) return cells;
  const GamutTest test(static_cast<cmsHPROFILE>(profile.GetHandle()), VolumeIntent(intent));
  // Without a way back the cells were marked from the device side, so there is no grid of colours
  // to test.
  if (!test.HasWayBack()) return test.GetSampledCells();
  std::vector<float> labs;
  labs.reserve(VoGamutCells::kCount * 3);
  // The flags are taken over by position, so these loops, with b running fastest, must visit the
  // cells in the order VoGamutCells::Index numbers them.
  for (int l = 0; l < VoGamutCells::kLightness; ++l)
    for (int a = 0; a < VoGamutCells::kChroma; ++a)
      for (int b = 0; b < VoGamutCells::kChroma; ++b)
        labs.insert(labs.end(), {float(l * VoGamutCells::kStep), float(a * VoGamutCells::kStep - 128),
                                 float(b * VoGamutCells::kStep - 128)});
  cells.inside = test.Inside(labs);
  return cells;
}

VoString VoStandInProfileInfo::GetGamutOutline(int intent, int lightness, const char* colour) const {
  if (!HasGamut()) return VoString();
  const GamutTest test(static_cast<cmsHPROFILE>(profile.GetHandle()), VolumeIntent(intent));
  // A lightness of 0 or more asks for one cut, with values above 100 taken as 100; a negative one
  // asks for the projection over all levels.
  if (lightness >= 0) return OutlineScript(OutlineRadii(test, std::min(lightness, 100)), colour);
  // Starts at -1, so that a hue found at no level stays without a radius. Each hue keeps its
  // widest chroma, whatever lightness it came from.
  std::vector<double> widest(kHues, -1);
  for (int l = 0; l <= 100; l += kProjectionStep) {
    const std::vector<double> radii = OutlineRadii(test, l);
    for (int h = 0; h < kHues; ++h) widest[h] = std::max(widest[h], radii[h]);
  }
  return OutlineScript(widest, colour);
}

VoString VoStandInProfileInfo::ScreenColour(double lightness, double a, double b) {
  const Profile lab(cmsCreateLab4Profile(nullptr)), srgb(cmsCreate_sRGBProfile());
  const Transform toScreen(
      cmsCreateTransform(lab.get(), TYPE_Lab_DBL, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0));
  const cmsCIELab colour{lightness, a, b};
  // White is what remains when the transform cannot be made.
  uint8_t rgb[3] = {255, 255, 255};
  if (toScreen) cmsDoTransform(toScreen.get(), &colour, rgb, 1);
  return VoString().Format("%d %d %d", rgb[0], rgb[1], rgb[2]);
}

// The box spans -128..128, 0..100 and -128..128, the same ranges GetGamutPoints maps to 0..1, so
// axes and points fit only while both keep them.
VoString VoStandInProfileInfo::GetGamutAxesScript() {
  // a* across, L* up, b* in depth, as the points are placed.
  return "r -128 0 -128 128 100 128 c 60 60 60 m 0 0 0 l 0 100 0 c 200 40 40 m -128 50 0 l 128 50 0 "
         "c 40 160 40 m 0 50 -128 l 0 50 128";
}

// Names the intent the volumes are really computed with: asked for perceptual, it answers
// "Relative Colorimetric".
const char* VoStandInProfileInfo::VolumeIntentName(int intent) { return kIntentNames[VolumeIntent(intent)]; }

VoString CompareGamuts(const VoStandInProfileInfo& sample, const VoStandInProfileInfo& reference, int intent) {
  // Both sets come from the same intent and grid, which is what makes the comparison by position
  // valid.
  const VoGamutCells first = sample.GetGamutCells(intent), second = reference.GetGamutCells(intent);
  VoString text;
  // Keys and values alternate with tabs between them, hence the blanks put for tabs in the names.
  // For two filled sets the union equals both volumes less the intersection: 800 and 600 sharing
  // 500 give 900.
  text.Format("Name1\t%s\tName2\t%s\tRendering\t%s\tVolume1\t%.0f\tVolume2\t%.0f\tIntersection\t%.0f\tUnion\t%.0f",
              sample.GetName().ReplaceChar('\t', ' ').GetCString(),
              reference.GetName().ReplaceChar('\t', ' ').GetCString(), VoStandInProfileInfo::VolumeIntentName(intent),
              first.Volume(), second.Volume(), VoGamutCells::IntersectionVolume(first, second),
              VoGamutCells::UnionVolume(first, second));
  return text;
}
