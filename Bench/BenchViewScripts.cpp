// The view script interpreters alone, drawing into nothing; the reference is one pass over the
// same text that only counts its words.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Vo3DRenderer.h"
#include "Vo3DScript.h"
#include "VoGraphCanvas.h"
#include "VoGraphScript.h"

namespace {

// Drawing costs next to nothing here, so the time measured is the interpreter's own. The shape and
// text calls are counted to give the benchmark a result to read.
class NullCanvas : public VoGraphCanvas {
public:
  void SetColour(const VoRGBA&) override {}
  void SetPenWidth(int) override {}
  void SetFont(int, VoFontWeight, const VoRGBA&) override {}
  void DrawLine(int, int, int, int) override { ++calls; }
  void DrawRectangle(int, int, int, int) override { ++calls; }
  void DrawEllipse(int, int, int, int) override { ++calls; }
  void DrawPolygon(const std::vector<VoGraphPoint>&) override { ++calls; }
  // Text measures 5 units per byte and 10 high, so "1234" is 20 by 10, with no font involved.
  void GetTextExtent(std::string_view text, double* w, double* h) override {
    *w = 5.0 * static_cast<double>(text.size());
    *h = 10;
  }
  void DrawText(std::string_view, int, int, double) override { ++calls; }
  void Clip(int, int, int, int) override {}
  void ResetClip() override {}
  void DrawImage(int, int, int, int) override {}
  size_t calls = 0;
};

class NullRenderer : public Vo3DRenderer {
public:
  void Color3f(float, float, float) override {}
  void Color4f(float, float, float, float) override {}
  void Begin(Vo3DPrimitive) override {}
  void End() override {}
  void Vertex3f(float, float, float) override { ++vertices; }
  void Normal3f(float, float, float) override {}
  void PointSize(float) override {}
  void SetLighting(bool) override {}
  void Clear() override {}
  void LoadIdentity() override {}
  void Translatef(float, float, float) override {}
  void Rotatef(float, float, float, float) override {}
  size_t vertices = 0;
};

// Of the 2000 steps, 100 write a "c" command and 1900 an "l". Step 20 gives "c 20 0 0", step 21
// gives "l 0.052500 0.216495". With the opening "r" that makes 6105 words.
std::string GraphScript() {
  std::string s = "r 0 0 1 1";
  char buf[64];
  for (int i = 0; i < 2000; ++i) {
    if (i % 20 == 0)
      snprintf(buf, sizeof buf, " c %d 0 0", i % 256);
    else
      snprintf(buf, sizeof buf, " l %.6f %.6f", (i % 400) / 400.0, (i % 97) / 97.0);
    s += buf;
  }
  return s;
}

// Each "t" takes 18 numbers in three groups of six, with the value a in a different place in each
// group. Steps of 1/2000 are 0.0005, so four decimals keep all the triangles distinct.
std::string HullScript() {
  std::string s = "r 0 0 0 1 1 1";
  char buf[160];
  for (int i = 0; i < 2000; ++i) {
    const double a = i / 2000.0;
    snprintf(buf, sizeof buf, " t 255 0 0 %.4f 0 0 0 255 0 0 %.4f 0 0 0 255 0 0 %.4f", a, a, a);
    s += buf;
  }
  return s;
}

// A word counts at its first character, when the one before was a separator or there was none;
// runs of blanks add nothing, and an empty text gives 0.
size_t CountWords(const std::string& s) {
  size_t words = 0;
  bool in = false;
  for (char c : s) {
    const bool sep = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (!sep && !in) ++words;
    in = !sep;
  }
  return words;
}

void BM_CountWordsGraph(benchmark::State& state) {
  const std::string s = GraphScript();
  for (auto _ : state) benchmark::DoNotOptimize(CountWords(s));
}
void BM_GraphScript2000(benchmark::State& state) {
  const std::string s = GraphScript();
  VoGraphScript chart;
  // The script text, the chart and its size are set up before the loop, so only Paint is timed.
  chart.SetPixelBox(800, 600);
  NullCanvas canvas;
  for (auto _ : state) chart.Paint(canvas, s);
  benchmark::DoNotOptimize(canvas.calls);
}
void BM_CountWordsHull(benchmark::State& state) {
  const std::string s = HullScript();
  for (auto _ : state) benchmark::DoNotOptimize(CountWords(s));
}
void BM_3DScript2000Triangles(benchmark::State& state) {
  const std::string s = HullScript();
  NullRenderer gl;
  // Declared after gl, so it is destroyed before the renderer it was given.
  Vo3DScript script(gl);
  for (auto _ : state) script.Run(s);
  benchmark::DoNotOptimize(gl.vertices);
}
// Each word count is registered just before its interpreter and in the same unit, so the two lines
// can be compared directly.
BENCHMARK(BM_CountWordsGraph)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GraphScript2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountWordsHull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_3DScript2000Triangles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
