/*
 * Turns the library's tab-separated comparison text into the volumes, the verdict key and the
 * table cells the dialog shows. Parse fills the struct once and judges nothing; the verdict and
 * the cells are worked out from it on each call. Both ask HasVolumes before they divide, so a
 * missing or zero volume leads to an empty verdict and "-" cells, not to a meaningless ratio.
 */
#include "VoGamutComparison.h"

#include <cmath>
#include <vector>

namespace {

// The field after the first one equal to key; empty when there is none.
VoString ValueOf(const std::vector<VoString>& fields, const char* key) {
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i] == key) return i + 1 < fields.size() ? fields[i + 1] : VoString();
  return VoString();
}

// Infinity is above 0 too, so finiteness needs its own test.
bool Positive(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

VoGamutComparison VoGamutComparison::Parse(const VoString& text) {
  // A comparison names a handful of values: the fields of a huge text past the first few hundred
  // are not read.
  constexpr size_t kMaxFields = 256;
  std::vector<VoString> fields;
  text.Split(fields, '\t', kMaxFields);
  VoGamutComparison result;
  result.name1 = ValueOf(fields, "Name1");
  result.name2 = ValueOf(fields, "Name2");
  result.rendering = ValueOf(fields, "Rendering");
  result.volume1 = ValueOf(fields, "Volume1").ToDouble();
  result.volume2 = ValueOf(fields, "Volume2").ToDouble();
  result.intersection = ValueOf(fields, "Intersection").ToDouble();
  result.unionVolume = ValueOf(fields, "Union").ToDouble();
  return result;
}

bool VoGamutComparison::HasVolumes() const {
  return Positive(volume1) && Positive(volume2) && Positive(intersection) && Positive(unionVolume);
}

VoString VoGamutComparison::GetVerdictKey() const {
  if (!HasVolumes()) return VoString();
  const double s = volume1 / unionVolume;
  const double r = volume2 / unionVolume;
  // Strict limits come before loose ones. Shares of 0.9995 and 0.99995 fail here but pass the next
  // line as an approximate match; a one-sided verdict needs the other share below 0.999.
  if (s >= 0.9999 && r >= 0.9999) return "GamutsCoincide";
  if (s >= 0.999 && r >= 0.999) return "GamutsApproximatelyCoincide";
  if (s >= 0.9999) return "SampleCoversReference";
  if (r >= 0.9999) return "ReferenceCoversSample";
  if (s >= 0.999) return "SampleApproximatelyCoversReference";
  if (r >= 0.999) return "ReferenceApproximatelyCoversSample";
  return "GamutsOverlap";
}

std::vector<std::pair<int, VoString>> VoGamutComparison::GetCells() const {
  // These two cells are filled even without usable volumes: a missing sample volume shows as 0.
  std::vector<std::pair<int, VoString>> cells = {{10107, FormatGamutVolume(volume1)}, {10108, "100%"}};
  if (!HasVolumes()) {
    for (int id : {10109, 10111, 10112, 10113, 10115, 10116, 10117, 10119, 10120, 10121}) cells.push_back({id, "-"});
    return cells;
  }
  const double v1 = volume1, v2 = volume2;
  cells.push_back({10109, FormatGamutPercent(v1 * 100 / v2)});
  // One row each for the reference, the intersection and the union: the volume and its share of
  // both gamuts.
  const struct {
    int id;
    double volume;
  } kRows[] = {{10111, v2}, {10115, intersection}, {10119, unionVolume}};
  // With volumes 500 and 400, an intersection of 300 gives 60% in cell 10116 and 75% in 10117.
  for (const auto& row : kRows) {
    cells.push_back({row.id, FormatGamutVolume(row.volume)});
    cells.push_back({row.id + 1, FormatGamutPercent(row.volume * 100 / v1)});
    cells.push_back({row.id + 2, row.id == 10111 ? VoString("100%") : FormatGamutPercent(row.volume * 100 / v2)});
  }
  return cells;
}

VoString FormatGamutVolume(double volume) {
  if (!std::isfinite(volume)) return "-";
  return VoString().Format("%.0f", volume);
}

VoString FormatGamutPercent(double percent) {
  // Finite volumes can still overflow to infinity here when the divisor is tiny.
  if (!std::isfinite(percent)) return "-";
  return VoString().Format("%.0f%%", percent);
}
