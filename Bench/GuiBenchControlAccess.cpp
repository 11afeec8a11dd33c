// Reading a control through an accessor built for the one use, beside finding it by id and
// reading it directly: the accessor adds its kind tests and the text conversion.
#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <cstdio>

#include "VowxControlAccess.h"

namespace {

constexpr int kFirstId = 10000;
constexpr int kControls = 200;

// A page as the program builds them: texts, choices and labels under one panel.
wxFrame* MakePage() {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bench");
  wxPanel* panel = new wxPanel(frame);
  for (int i = 0; i < kControls; ++i) {
    const int id = kFirstId + i;
    if (i % 3 == 0)
      new wxTextCtrl(panel, id, "1234");
    else if (i % 3 == 1)
      new wxStaticText(panel, id, "Label text");
    else
      new wxCheckBox(panel, id, "Option");
  }
  return frame;
}

void BM_FindAndReadDirectly(benchmark::State& state) {
  wxFrame* page = MakePage();
  int i = 0;
  for (auto _ : state) {
    wxWindow* window = page->FindWindow(kFirstId + (i++ % kControls));
    benchmark::DoNotOptimize(window->GetLabel().utf8_str());
  }
  page->Destroy();
}
BENCHMARK(BM_FindAndReadDirectly);

void BM_AccessorGetString(benchmark::State& state) {
  wxFrame* page = MakePage();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(VowxControlAccess(page, kFirstId + (i++ % kControls)).GetString());
  page->Destroy();
}
BENCHMARK(BM_AccessorGetString);

void BM_AccessorSetInt(benchmark::State& state) {
  wxFrame* page = MakePage();
  int i = 0;
  for (auto _ : state) {
    VowxControlAccess(page, kFirstId + (i % kControls)).SetInt(i & 1);
    ++i;
  }
  page->Destroy();
}
BENCHMARK(BM_AccessorSetInt);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "GuiBenchControlAccess: no display, skipped\n");
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
