// VoGamutComparison: the library's results of a gamut comparison (the text of message 11148) and
// what the comparison dialog shows of them: the volumes in Lab units and in percent of the
// sample's and of the reference's volume, and the verdict on how the two gamuts relate.
#pragma once

#include <utility>
#include <vector>

#include "VoString.h"

struct VoGamutComparison {
  VoString name1;      // the sample profile
  VoString name2;      // the reference profile
  VoString rendering;  // the rendering intent, a translation key
  double volume1 = 0;  // the sample's gamut
  double volume2 = 0;  // the reference's gamut
  double intersection = 0;
  double unionVolume = 0;

  // TAB-separated fields read as key and value pairs: the first field equal to a key is followed by
  // its value. A missing key, or a key in the last field, leaves its text empty or its number 0.
  static VoGamutComparison Parse(const VoString& text);

  // Whether the four volumes are finite and above 0, so that their ratios mean something.
  bool HasVolumes() const;
  // The verdict's translation key; empty without volumes.
  VoString GetVerdictKey() const;
  // The value cells of the dialog's table (ids 10107-10121 but the row labels), in id order.
  std::vector<std::pair<int, VoString>> GetCells() const;
};

// A volume as "%.0f"; "-" for a value that is not finite.
VoString FormatGamutVolume(double volume);
// A share in percent as "%.0f%%"; "-" for a value that is not finite.
VoString FormatGamutPercent(double percent);
