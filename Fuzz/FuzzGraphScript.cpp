// The graph script from the library or any pane: every input draws something bounded or
// nothing, never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "VoGraphRecorder.h"
#include "VoGraphScript.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  VoGraphScript chart;
  chart.SetPixelBox(320, 200);
  VoGraphRecorder canvas;
  chart.Paint(canvas, script);
  // A second paint starts from the state the first one left.
  canvas.calls.clear();
  chart.Paint(canvas, script);
  chart.DataX(17);
  chart.DataY(-3);
  return 0;
}
