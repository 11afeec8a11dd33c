// The profile viewer's curve texts come from the application library: untrusted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "VoCurveText.h"
#include "VoString.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const std::vector<VoCurvePoint> points = VoReadCurveText(text);
  // Never more points than the text has values or the cap allows, each at its place from 0 up to
  // below 1.
  if (static_cast<int>(points.size()) > std::max(text.CountTokens(), kMaxCurvePoints) + 1) abort();
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i].x < 0 || points[i].x >= 1 || (i > 0 && points[i].x <= points[i - 1].x)) abort();
  return 0;
}
