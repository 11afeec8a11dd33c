// The profile viewer's curve text, as the library sends it for one curve: a point count, then
// that many values, separated by blanks, TABs or line ends. Point i lies at x = i / count with
// the i-th value as y (a comma counts as decimal point). The count comes from the library: never
// more points are read than the text holds values, and a count below 1 reads none.
#pragma once

#include <vector>

#include "VoString.h"

struct VoCurvePoint {
  double x = 0;
  double y = 0;
};

std::vector<VoCurvePoint> VoReadCurveText(const VoString& text);
