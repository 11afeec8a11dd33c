#include "VoCurveText.h"

#include <algorithm>

std::vector<VoCurvePoint> VoReadCurveText(const VoString& text) {
  int position = 0;
  int count = text.GetNextToken(&position).ToInt();
  count = std::clamp(count, 0, std::max(0, text.CountTokens() - 1));
  std::vector<VoCurvePoint> points(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
    points[i] = {static_cast<double>(i) / count, text.GetNextToken(&position).ToDouble()};
  return points;
}
