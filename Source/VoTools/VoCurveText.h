// The profile viewer's curve text, as the library sends it for one curve: a point count, then
// that many values, separated by blanks, TABs or line ends. Point i lies at x = i / count with
// the i-th value as y (a comma counts as decimal point, a missing value is 0), so the curve ends
// at (count - 1) / count. A count below 1 reads none. At most kMaxCurvePoints of the values given
// are drawn, evenly spaced with the first and the last among them; past kMaxCurvePoints the
// missing values' points are left out but the last, which draws the same line.
#pragma once

#include <vector>

#include "VoString.h"

struct VoCurvePoint {
  double x = 0;
  double y = 0;
};

constexpr int kMaxCurvePoints = 1024;

std::vector<VoCurvePoint> VoReadCurveText(const VoString& text);
