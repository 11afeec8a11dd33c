// VoStandInMeasurement: a measurement data file (CGATS / IT8 text, as measuring software and
// chart references write it) read with LittleCMS: each patch's device values and its measured
// colour as Lab. The stand-in shows the truth of the files a user has; it computes nothing more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VoString.h"

struct VoStandInPatch {
  double device[4] = {};  // 0..100 per channel
  int channels = 0;       // 3 RGB, 4 CMYK
  double lab[3] = {};     // measured, D50
};

class VoStandInMeasurement {
public:
  // The bound on what one file may hold.
  static constexpr int kMaxPatches = 20000;
  // No real data row comes near this (a spectral row of 401 bands is about 5 KB); comment lines
  // may be longer, they are left out before parsing.
  static constexpr size_t kMaxLineLength = 64 << 10;

  // False, with the reason, for a file that is no measurement data this reader understands:
  // unreadable, UTF-16, without device values (CMYK or RGB) or colours (Lab or XYZ), with a value
  // that is no finite number or out of its range, with counts its data do not keep, or too large.
  // Only the first table is read.
  bool Read(const std::string& path, VoString* error);
  // The same for a path from the program, where an empty one clears the data; a file that
  // cannot be read leaves the data as they were (it is read into a temporary first).
  bool Load(const VoString& path, VoString* error);

  const std::vector<VoStandInPatch>& GetPatches() const { return patches; }
  // The patches of one strip of the printed chart (a column of its grid, as the file lists
  // them); 0 when the file does not say.
  int GetStepsInPass() const { return stepsInPass; }
  // The patch's display colour: measured (its Lab) or nominal (its device values taken as they
  // are), in sRGB 0..255.
  static void MeasuredRGB(const VoStandInPatch& patch, float rgb[3]);
  static void NominalRGB(const VoStandInPatch& patch, float rgb[3]);
  // The colour difference (CIE76) between the measured and the nominal colour.
  static double DeltaE(const VoStandInPatch& patch);
  // Patch records as the program takes them: six floats per patch (display RGB 0..255, then
  // L*, a*, b* scaled into 0..1), as hex text.
  static VoString PatchHex(const std::vector<VoStandInPatch>& patches, bool nominal);
  // The rows of a patch grid about half again as wide as high (the program's layout param).
  static int64_t ChartRows(size_t patches);
  // The file's name without its folder and extension, to propose a name after.
  static VoString FileStem(const VoString& path);

private:
  std::vector<VoStandInPatch> patches;
  int stepsInPass = 0;
};
