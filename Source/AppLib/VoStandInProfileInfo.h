// VoStandInProfileInfo: one ICC profile as the stand-in's profile manager shows it: its list row,
// header fields and texts, colorant tables, tone curves as graph scripts, and its gamut as 3D
// points, Lab cells and a*b* outlines, all read and computed with LittleCMS. The file is checked
// first (VoStandInIccProfile), so a damaged one is refused as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "VoStandInIccProfile.h"
#include "VoString.h"

// Which cells of a Lab grid lie inside a gamut: cells of kStep units over L* 0..100 and a*, b*
// -128..128, a cell counting as inside when its centre does.
struct VoGamutCells {
  static constexpr int kStep = 4;
  static constexpr int kLightness = 100 / kStep + 1;  // L* 0, 4, ..., 100
  static constexpr int kChroma = 256 / kStep + 1;     // a*, b* -128, -124, ..., 128
  static constexpr int kCount = kLightness * kChroma * kChroma;

  std::vector<uint8_t> inside;  // kCount flags; empty for no gamut

  static int Index(int l, int a, int b) { return (l * kChroma + a) * kChroma + b; }
  static double CellVolume() { return double(kStep) * kStep * kStep; }
  int Count() const;
  // In cubic Lab units.
  double Volume() const { return Count() * CellVolume(); }
  static double IntersectionVolume(const VoGamutCells& a, const VoGamutCells& b);
  static double UnionVolume(const VoGamutCells& a, const VoGamutCells& b);
};

class VoStandInProfileInfo {
public:
  // Rendering intents as LittleCMS and the program number them.
  static constexpr int kPerceptual = 0, kRelative = 1, kSaturation = 2, kAbsolute = 3;

  struct Colorant {
    VoString name;
    double lightness = 0, a = 0, b = 0;
  };

  // False with the reason (a sentence without the file's name) for a file that cannot be read or
  // is no sound ICC profile.
  bool Load(const std::string& path, VoString* error);
  bool IsLoaded() const { return profile.GetHandle() != nullptr; }
  const std::string& GetPath() const { return path; }

  // The description, else the file name.
  VoString GetName() const;
  VoString GetFileName() const;
  // As far as a one-line field shows it; cut: whether the profile's is longer.
  VoString GetDescription(bool* cut = nullptr) const;
  VoString GetCopyright() const;
  uint32_t GetDeviceClass() const { return profile.ReadUInt32(12); }
  uint32_t GetColorSpace() const { return profile.ReadUInt32(16); }
  uint32_t GetConnectionSpace() const { return profile.ReadUInt32(20); }
  int GetMajorVersion() const { return static_cast<int>(profile.ReadUInt32(8) >> 24); }
  VoString GetManufacturer() const { return VoStandInIccProfile::SignatureText(profile.ReadUInt32(48)); }
  VoString GetCreator() const { return VoStandInIccProfile::SignatureText(profile.ReadUInt32(80)); }

  // "Display", "Output", ...; "RGB", "CMYK", ...: the names the profile list shows.
  static VoString ClassName(uint32_t deviceClass);
  static VoString SpaceName(uint32_t colorSpace);
  // The list row: name, class, data colour space and connection space, TAB-separated.
  VoString GetRow() const;
  // A text as one cell of a row: a TAB would shift the other cells, a line break start a row of its own.
  static VoString RowCell(const VoString& text);
  // The header list's fields, by the param of the header message (1-17, 8 not used).
  std::vector<std::pair<int, VoString>> GetHeaderFields() const;

  // The input ('clrt') or output ('clot') colorant table; empty without one.
  std::vector<Colorant> GetColorants(bool output) const;

  // "All Channels" and one entry per channel; empty for a profile without device channels.
  std::vector<VoString> GetCurveNames() const;
  // The graph script of the curve entry (0: all channels) over 0..1 on both axes; empty for an
  // entry the profile does not have.
  VoString GetCurveScript(int entry) const;

  // Whether the profile describes a device whose colours have a gamut to show.
  bool HasGamut() const;
  // Records of six floats (display red, green, blue in 0..255; a*, L*, b* placed in 0..1) for a
  // grid of device values through the profile to Lab.
  std::vector<float> GetGamutPoints(int intent) const;
  // The gamut as Lab cells: a cell is inside when its colour comes back from the device within a
  // small difference (relative or, for the absolute intent, absolute colorimetric); for a profile
  // without the way back, the cells its device values reach.
  VoGamutCells GetGamutCells(int intent) const;
  // Graph script lines of the gamut's outline in the a*b* plane, at the lightness, or of the whole
  // gamut projected for a lightness below 0, in the colour ("r g b"); empty without a gamut.
  VoString GetGamutOutline(int intent, int lightness, const char* colour) const;

  // The colour as an sRGB display shows it, "r g b" in 0..255.
  static VoString ScreenColour(double lightness, double a, double b);
  // The 3D view's axes for the points: L* upwards, a* and b* across.
  static VoString GetGamutAxesScript();
  // The translation key of the intent the gamut volumes are computed with.
  static const char* VolumeIntentName(int intent);

private:
  std::string path;
  VoStandInIccProfile profile;
};

// The comparison text of the two gamuts: the names, the intent, both volumes, their intersection
// and union, TAB-separated keys and values.
VoString CompareGamuts(const VoStandInProfileInfo& sample, const VoStandInProfileInfo& reference, int intent);
