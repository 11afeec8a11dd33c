// The profile viewer's curve texts come from the application library: untrusted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "VoCurveText.h"
#include "VoString.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const std::vector<VoCurvePoint> points = VoReadCurveText(text);
  // Never more than the cap's values, the first missing value's point and the last point, each at
  // its place from 0 up to below 1.
  if (points.size() > static_cast<size_t>(kMaxCurvePoints) + 2) abort();
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i].x < 0 || points[i].x >= 1 || (i > 0 && points[i].x <= points[i - 1].x)) abort();
  return 0;
}
