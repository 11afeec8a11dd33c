// Chart and 3D view drawing. Run under a display (xvfb-run with a 24-bit screen); each figure
// comes with its empty-frame reference measured in the same run.
#include <benchmark/benchmark.h>
#include <wx/graphics.h>
#include <wx/wx.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "VoGraphScript.h"
#include "Vowx3DColorPane.h"
#include "VowxGLSphereSprites.h"
#include "VowxGraphCanvas.h"

namespace {

void Frame3D(benchmark::State& state, size_t points, int style = 0, int mode = 0);

// The 10,000-point frame first in the process, as when it runs alone: a heap that has not grown
// yet is trimmed and regrown around the driver's buffers in every frame, which made the polygon
// spheres several times slower than after the others. The same frame runs again below.
void BM_Frame3D10000PointsFirst(benchmark::State& state) { Frame3D(state, 10000); }
BENCHMARK(BM_Frame3D10000PointsFirst)->Unit(benchmark::kMillisecond);

// A chart as the library sends them: curves of short segments (five of 320 segments across the
// width), with colours, dots, bars and labels between them.
std::string ChartScript(int commands) {
  std::string s = "r 0 0 1 1 gridrange 0 0 1 1";
  for (int i = 0; i < commands; ++i) {
    const int curve = i / 400, step = i % 400;
    const double x = step / 400.0, y = 0.5 + 0.4 * std::sin(6.2832 * x * (curve + 1) + curve);
    char buf[96];
    switch (step % 20) {
      case 0: snprintf(buf, sizeof buf, " c %d %d %d", (curve * 60) % 256, (step * 7) % 256, 128); break;
      case 1: snprintf(buf, sizeof buf, " m %f %f", x, y); break;
      case 5: snprintf(buf, sizeof buf, " p %f %f", x, y); break;
      case 9: snprintf(buf, sizeof buf, " f %f %f %f %f", x, 0.0, x + 0.01, y * 0.2); break;
      case 19: snprintf(buf, sizeof buf, " t \"L%d\" %f %f", i, x, y); break;
      default: snprintf(buf, sizeof buf, " l %f %f", x, y); break;
    }
    s += buf;
  }
  return s;
}

void PaintChart(benchmark::State& state, const std::string& script) {
  wxBitmap bitmap(800, 600, 24);
  wxMemoryDC dc(bitmap);
  wxFont font = *wxNORMAL_FONT;
  font.SetPointSize(6);
  VoGraphScript chart;
  chart.SetPixelBox(800, 600);
  for (auto _ : state) {
    wxGraphicsContext* gc = wxGraphicsContext::Create(dc);
    {
      VowxGraphCanvas canvas(gc, font);
      chart.Paint(canvas, script);
    }
    delete gc;  // flushes the drawing into the bitmap
  }
}

void BM_ChartEmpty(benchmark::State& state) { PaintChart(state, ""); }
void BM_Chart2000Commands(benchmark::State& state) { PaintChart(state, ChartScript(2000)); }
BENCHMARK(BM_ChartEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Chart2000Commands)->Unit(benchmark::kMillisecond);

// The 3D view on screen; a frame is a full paint finished by the renderer.
struct View3D {
  wxFrame* frame = nullptr;
  Vowx3DColorPane* pane = nullptr;
  View3D(size_t points) {
    frame = new wxFrame(nullptr, wxID_ANY, "3D", wxDefaultPosition, wxSize(450, 450));
    pane = new Vowx3DColorPane(frame, wxID_ANY, wxSize(386, 386), 0);
    frame->Show();
    wxYield();
    std::vector<uint8_t> bytes(points * 24);
    for (size_t i = 0; i < points; ++i) {
      const float f[6] = {float(i % 256), float((i / 256) % 256), 128.0f, (i % 22) / 21.0f,
                          ((i / 22) % 22) / 21.0f, (i / 484) / 21.0f};
      std::memcpy(&bytes[i * 24], f, sizeof f);
    }
    pane->SetPointBytes(bytes.data(), bytes.size());
    pane->SetDrawFlags(1 | 4, 0);
  }
  ~View3D() { frame->Destroy(); }
};

void Frame3D(benchmark::State& state, size_t points, int style, int mode) {
  View3D view(points);
  if (style) view.pane->GetModel().SetPointStyle(style);
  if (mode) view.pane->GetModel().SetColourMode(mode);
  view.pane->BuildDisplayList();
  if (!view.pane->Render()) {
    state.SkipWithError("no OpenGL context");
    return;
  }
  glFinish();
  for (auto _ : state) {
    view.pane->Render();
    view.pane->SwapBuffers();
    glFinish();
  }
  state.counters["points"] = static_cast<double>(points);
  state.counters["sprites"] = view.pane->UsesSprites() ? 1 : 0;
}

void BM_Frame3DEmpty(benchmark::State& state) { Frame3D(state, 0); }
void BM_Frame3D10000Points(benchmark::State& state) { Frame3D(state, 10000); }
BENCHMARK(BM_Frame3DEmpty)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame3D10000Points)->Unit(benchmark::kMillisecond);
// The spheres as polygons, where the context has no sprites.
void BM_Frame3D10000PointsPolygons(benchmark::State& state) {
  VowxGLSphereSprites::SetForcePolygons(true);
  Frame3D(state, 10000);
  VowxGLSphereSprites::SetForcePolygons(false);
}
BENCHMARK(BM_Frame3D10000PointsPolygons)->Unit(benchmark::kMillisecond);
// The same points in the other styles: cubes (automatic above 10,000 points) and dots.
void BM_Frame3D10000Cubes(benchmark::State& state) { Frame3D(state, 10000, 2); }
void BM_Frame3D10000Dots(benchmark::State& state) { Frame3D(state, 10000, 1); }
BENCHMARK(BM_Frame3D10000Cubes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame3D10000Dots)->Unit(benchmark::kMillisecond);

}  // namespace

class BenchApp : public wxApp {
public:
  bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
  if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
    fprintf(stderr, "no display: run under xvfb-run\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
