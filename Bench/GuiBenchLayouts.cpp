// Building the main layouts with all their pages, and each page on its own, against the floor of
// building as many plain panels holding one static text each. Each iteration builds the floor
// and then the layout, both timed, so the counter "ratio" (layout time over floor time) comes
// from one run. The benchmark's own time is the layout's. Run under a display (xvfb-run with a
// 24-bit screen).
#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "VowxTavik_wdr.h"

namespace {

using Builder = wxSizer* (*)(wxWindow*, bool, bool);
using Clock = std::chrono::steady_clock;

constexpr int kMainPages = 18;

wxFrame* gFrame = nullptr;

// The floor: n plain panels under parent, one static text in each.
void BuildPlainPanels(wxWindow* parent, int n) {
  for (int i = 0; i < n; ++i) {
    auto* panel = new wxPanel(parent);
    new wxStaticText(panel, wxID_ANY, "Label text");
  }
}

// A main layout as the main window builds it: its two banners first.
void BuildMain(wxWindow* parent, Builder builder) {
  new wxPanel(parent, 10200, wxDefaultPosition, wxSize(-1, 102));
  new wxPanel(parent, 10234, wxDefaultPosition, wxSize(-1, 22));
  parent->SetSizer(builder(parent, false, false));
}

// Times build(host) against the floor of `panels` plain panels, each in a fresh host panel of
// the shown frame; hosts are destroyed outside the timing.
template <class Build>
void RunAgainstFloor(benchmark::State& state, int panels, Build build) {
  double floorSeconds = 0;
  double layoutSeconds = 0;
  for (auto _ : state) {
    auto* floorHost = new wxPanel(gFrame);
    auto start = Clock::now();
    BuildPlainPanels(floorHost, panels);
    floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();

    auto* host = new wxPanel(gFrame);
    start = Clock::now();
    build(host);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    layoutSeconds += seconds;
    state.SetIterationTime(seconds);

    floorHost->Destroy();
    host->Destroy();
    wxTheApp->ProcessPendingEvents();
  }
  state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1e3 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(floorSeconds > 0 ? layoutSeconds / floorSeconds : 0);
  state.counters["panels"] = benchmark::Counter(panels);
}

void BM_MakerMainLayout(benchmark::State& state) {
  RunAgainstFloor(state, kMainPages, [](wxWindow* host) { BuildMain(host, TavikMainDialogFunc); });
}

void BM_OemMainLayout(benchmark::State& state) {
  RunAgainstFloor(state, kMainPages, [](wxWindow* host) { BuildMain(host, ForvaMainDialogFunc); });
}

// Both editions' layouts, one after the other: the total.
void BM_BothMainLayouts(benchmark::State& state) {
  RunAgainstFloor(state, 2 * kMainPages, [](wxWindow* host) {
    auto* maker = new wxPanel(host);
    auto* oem = new wxPanel(host);
    BuildMain(maker, TavikMainDialogFunc);
    BuildMain(oem, ForvaMainDialogFunc);
  });
}

BENCHMARK(BM_MakerMainLayout)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OemMainLayout)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BothMainLayouts)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each page's builder into one page panel, against one plain panel.
struct PageBuilder {
  const char* name;
  Builder builder;
};

const PageBuilder kPages[] = {
    {"TavikHomeDialogFunc", TavikHomeDialogFunc},
    {"TavikDLProfilesDialogFunc", TavikDLProfilesDialogFunc},
    {"TavikDLCustomModeDialogFunc", TavikDLCustomModeDialogFunc},
    {"TavikDLSaveDialogFunc", TavikDLSaveDialogFunc},
    {"TavikELSelectDialogFunc", TavikELSelectDialogFunc},
    {"TavikELSaveDialogFunc", TavikELSaveDialogFunc},
    {"TavikICCDataDialogFunc", TavikICCDataDialogFunc},
    {"TavikICCSettingsDialogFunc", TavikICCSettingsDialogFunc},
    {"TavikICCRGBSettingsDialogFunc", TavikICCRGBSettingsDialogFunc},
    {"TavikICCReprofilerDialogFunc", TavikICCReprofilerDialogFunc},
    {"TavikICCSaveDialogFunc", TavikICCSaveDialogFunc},
    {"TavikSIProfilesDialogFunc", TavikSIProfilesDialogFunc},
    {"TavikSIModeDialogFunc", TavikSIModeDialogFunc},
    {"TavikSISaveDialogFunc", TavikSISaveDialogFunc},
    {"TavikColorMatchDialogFunc", TavikColorMatchDialogFunc},
    {"TavikLINSelectDialogFunc", TavikLINSelectDialogFunc},
    {"TavikLINSettingsDialogFunc", TavikLINSettingsDialogFunc},
    {"TavikLINSaveDialogFunc", TavikLINSaveDialogFunc},
};

void RegisterPageBenchmarks() {
  for (const PageBuilder& page : kPages) {
    benchmark::RegisterBenchmark(("BM_Page/" + std::string(page.name)).c_str(),
                                 [builder = page.builder](benchmark::State& state) {
                                   RunAgainstFloor(state, 1, [builder](wxWindow* host) {
                                     auto* panel = new wxPanel(host, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                               wxTAB_TRAVERSAL | wxBORDER_NONE);
                                     builder(panel, false, true);
                                   });
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "GuiBenchLayouts: no display, skipped\n");
    return 0;
  }
  // As in the program: the layouts keep sizer flags the toolkit's checks dislike.
  wxSizerFlags::DisableConsistencyChecks();
  gFrame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1190, 850));
  gFrame->Show();
  // One build of each layout first: the toolkit's first controls of a kind load their theme.
  for (Builder builder : {TavikMainDialogFunc, ForvaMainDialogFunc}) {
    auto* host = new wxPanel(gFrame);
    BuildMain(host, builder);
    BuildPlainPanels(host, kMainPages);
    host->Destroy();
  }
  RegisterPageBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gFrame->Destroy();
  wxEntryCleanup();
  return 0;
}
