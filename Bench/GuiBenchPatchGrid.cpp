// Full repaint of a 1,617-patch grid (49 x 33 cells of 24 pixels) into a 1200 x 800 memory
// bitmap, against filling the same bitmap with one colour, measured in the same run. Needs a
// display: run under xvfb-run.
#include "VowxColorPatchesExPane.h"
#include "BenchPatchChart.h"

#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <cstring>
#include <string>

namespace {


struct Fixture {
  wxFrame* frame = nullptr;
  VowxColorPatchesPane* pane = nullptr;
  VowxColorPatchesExPane* extended = nullptr;
  wxBitmap bitmap{1200, 800, 24};

  Fixture() {
    frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1300, 900));
    auto* panel = new wxPanel(frame);
    pane = new VowxColorPatchesPane(panel, wxID_ANY, wxSize(1200, 800), 0);
    pane->SetDisplayMode(2);
    pane->SetPatchData(ChartHex(), -49);
    auto* panel2 = new wxPanel(frame);
    extended = new VowxColorPatchesExPane(panel2, wxID_ANY, wxSize(1200, 800), 0, 0);
    extended->SetDisplayMode(2);
    extended->SetPatchData(ChartHex(), -49);
    std::string marks = "255 0 0";
    for (int i = 0; i < ChartPatches; i += 16) {
      marks += ' ';
      marks += std::to_string(i);
    }
    extended->SetMarks(marks);
    extended->SetCurrentPatch(100);
  }
};

Fixture& Get() {
  static Fixture fixture;
  return fixture;
}

void BM_FillBitmapOneColour(benchmark::State& state) {
  Fixture& f = Get();
  wxMemoryDC dc(f.bitmap);
  for (auto _ : state) {
    dc.SetBackground(wxBrush(wxColour(242, 242, 242)));
    dc.Clear();
  }
}
BENCHMARK(BM_FillBitmapOneColour)->Unit(benchmark::kMicrosecond);

void BM_RepaintPatchGrid(benchmark::State& state) {
  Fixture& f = Get();
  if (f.pane->GetVirtualSize() != wxSize(1200, 800) || f.pane->GetPatchCount() != ChartPatches) {
    state.SkipWithError("pane not set up");
    return;
  }
  wxMemoryDC dc(f.bitmap);
  for (auto _ : state) {
    f.pane->Draw(dc);
  }
}
BENCHMARK(BM_RepaintPatchGrid)->Unit(benchmark::kMicrosecond);

// The interactive grid with a current patch and about a hundred marked patches.
void BM_RepaintExtendedGridWithMarks(benchmark::State& state) {
  Fixture& f = Get();
  wxMemoryDC dc(f.bitmap);
  for (auto _ : state) {
    f.extended->Draw(dc);
  }
}
BENCHMARK(BM_RepaintExtendedGridWithMarks)->Unit(benchmark::kMicrosecond);

// What a first version would do: a pen and a brush of the patch colour for every cell.
void BM_RepaintPenAndBrushPerPatch(benchmark::State& state) {
  Fixture& f = Get();
  wxMemoryDC dc(f.bitmap);
  for (auto _ : state) {
    dc.SetBackground(wxBrush(wxColour(242, 242, 242)));
    dc.Clear();
    for (int i = 0; i < ChartPatches; ++i) {
      wxColour c;
      f.pane->GetPatchColour(i, c);
      int x = 0;
      int y = 0;
      f.pane->GetPatchOrigin(i, x, y);
      dc.SetPen(wxPen(c));
      dc.SetBrush(wxBrush(c));
      dc.DrawRectangle(x, y, 24, 24);
    }
  }
}
BENCHMARK(BM_RepaintPenAndBrushPerPatch)->Unit(benchmark::kMicrosecond);

} // namespace

class VoBenchApp : public wxApp {
public:
  bool OnInit() override { return true; }
};
wxIMPLEMENT_APP_NO_MAIN(VoBenchApp);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  Get().frame->Destroy();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
