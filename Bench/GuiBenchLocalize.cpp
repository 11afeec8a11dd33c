// Localising the whole main window, both editions, with the shipped texts (English and German in
// turn, so that every text changes), against the floor of setting as many labels directly (one
// static text each, no look-up). Each iteration times the floor and then the localisation, so the
// counter "ratio" (localisation over floor) comes from one run. The benchmark's own time is the localisation's; run with
// --benchmark_repetitions for its median. Run under a display (xvfb-run with a 24-bit screen).
#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "VoDataBase.h"
#include "VoLanguage.h"
#include "VowxApp.h"
#include "VowxTavik3Dlg.h"

namespace {

using Clock = std::chrono::steady_clock;

// The text rows of the localisation: 405 in the OEM edition, 13 fewer (its headlines and task
// captions) in the maker's.
constexpr int kTextRows = 405 + 392;

VowxTavik3Dlg* gMaker = nullptr;
VowxTavik3Dlg* gOEM = nullptr;
std::vector<wxStaticText*> gLabels;

void SetEdition(bool oem) { VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem); }

// As the application builds it; the localisation runs before the window is first shown.
VowxTavik3Dlg* BuildWindow(bool oem) {
  SetEdition(oem);
  return new VowxTavik3Dlg(nullptr, 0, "bench", true);
}

void BM_LocalizeBothEditions(benchmark::State& state) {
  double floorSeconds = 0;
  double localizeSeconds = 0;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    const wxString text = flip ? "Label text" : "Other text";
    auto start = Clock::now();
    for (wxStaticText* label : gLabels) label->SetLabel(text);
    floorSeconds += std::chrono::duration<double>(Clock::now() - start).count();

    // Each run changes every text: German and English take turns.
    VoLanguage::Instance()->ChooseLanguage(flip ? "eng" : "ger");
    start = Clock::now();
    SetEdition(false);
    gMaker->LocalizeMainWindow();
    SetEdition(true);
    gOEM->LocalizeMainWindow();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    localizeSeconds += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1e3 / state.iterations());
  state.counters["ratio"] = benchmark::Counter(floorSeconds > 0 ? localizeSeconds / floorSeconds : 0);
  state.counters["rows"] = benchmark::Counter(kTextRows);
}

BENCHMARK(BM_LocalizeBothEditions)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new VowxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "GuiBenchLocalize: no display, skipped\n");
    return 0;
  }
  // As in the program: the layouts keep sizer flags the toolkit's checks dislike.
  wxSizerFlags::DisableConsistencyChecks();
  VoLanguage* language = VoLanguage::Instance();
  for (const char* name : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
    language->LoadStringDB(VoString(VO_LANGUAGE_DIR "/") + name, true);
  language->SetTextEncoding(VoLanguage::EncodingUTF8);
  language->ChooseLanguage("ger");

  gMaker = BuildWindow(false);
  gOEM = BuildWindow(true);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "floor");
  auto* panel = new wxPanel(frame);
  for (int i = 0; i < kTextRows; ++i) gLabels.push_back(new wxStaticText(panel, wxID_ANY, "Label text"));
  frame->Show();

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (wxWindow* window : {static_cast<wxWindow*>(gMaker), static_cast<wxWindow*>(gOEM), static_cast<wxWindow*>(frame)})
    window->Destroy();
  wxTheApp->ProcessPendingEvents();
  VoLanguage::DeleteInstance();
  wxEntryCleanup();
  return 0;
}
