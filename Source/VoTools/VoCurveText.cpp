#include "VoCurveText.h"

#include <algorithm>

std::vector<VoCurvePoint> VoReadCurveText(const VoString& text) {
  int position = 0;
  const int count = std::max(0, text.GetNextToken(&position).ToInt());
  const int given = std::min(count, std::max(0, text.CountTokens() - 1));
  // The count comes from the library: past the values given, the points lie on one flat line at
  // 0, which the last of them draws as well as a point for each would.
  const int drawn = std::min(count, std::max(given + 1, kMaxCurvePoints));
  std::vector<VoCurvePoint> points;
  points.reserve(static_cast<size_t>(drawn) + 1);
  for (int i = 0; i < drawn; ++i)
    points.push_back({static_cast<double>(i) / count, i < given ? text.GetNextToken(&position).ToDouble() : 0.0});
  if (drawn < count) points.push_back({static_cast<double>(count - 1) / count, 0.0});
  return points;
}
