// The printer data page taking a measurement file: from the patch records arriving (the
// messages the stand-in library sends for ECI2002R.ti2, 1,485 patches, delivered through the UI
// receiver to the real main window showing page 6) to the patch grid painted on the screen.
// Beside it, in the same run: the reference, a plain panel of the grid's size cleared and
// painted, and the whole burst of a load (the settings pages' charts and 3D points too). A second
// thread stays alive throughout, as in the program. Target: the records to the painted grid in
// at most 20 ms, whatever values their floats hold. Run under a display (xvfb-run with a 24-bit screen); run it alone with
// --benchmark_filter=PatchRecords and in full, where it runs after the others.
#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchGuiFixtureMain.h"
#include "VoStandInTask.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxTavik3Dlg.h"
#include "VowxUIReceiver.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
constexpr int kPrinterTask = 4120;
constexpr int kPatchGrid = 10458;
constexpr int kShowReference = 10457;
constexpr VoCommId kHandle = 0x01000000 + kPrinterTask;

struct Message {
  int32_t id;
  int64_t param, value;
  std::string text;
};

// What the library sends, kept in place of the program.
class Recorder : public VoStandInTaskHost {
public:
  void Send(int32_t id, VoCommId, int64_t param, int64_t value, const VoString& text) override {
    sent.push_back({id, param, value, text.GetCString()});
  }
  VoStandInProfileList ReadProfiles() override { return {}; }
  std::vector<Message> sent;
};

// The data page's share of a load: the file, its colour space, the patch records with their
// nominal colours and the information texts.
bool IsDataPageMessage(const Message& m) {
  return m.id == 4123 || m.id == 4124 || m.id == 4122 || m.id == 3012 ||
         (m.id == 1112 && m.text == "TavikPrinterColorSpace");
}

struct Fixture {
  VowxTavik3Dlg* window = nullptr;
  VowxCmpColorPatchesPane* grid = nullptr;
  wxFrame* referenceFrame = nullptr;
  wxPanel* reference = nullptr;
  std::vector<Message> load, records;
  int gridPaints = 0, referencePaints = 0;
  std::string error;
};

Fixture* gFixture = nullptr;

void Deliver(const Message& m) { UIReceiver(m.id, m.value, m.text.c_str(), m.param, kHandle); }

// Paints what is pending and waits until the window has been painted after `before` paints.
bool PaintNow(wxWindow* window, const int& paints, int before) {
  if (paints != before) return true;
  window->Update();
  const auto deadline = Clock::now() + std::chrono::seconds(2);
  while (paints == before && Clock::now() < deadline) wxTheApp->Yield(true);
  return paints != before;
}

// The grid emptied and painted so, outside the measured time: each run draws all patches anew.
void EmptyGrid(Fixture& f) {
  Deliver({4124, 33, 0, ""});
  PaintNow(f.grid, f.gridPaints, f.gridPaints);
}

// Delivers the messages; the grid counts as painted by a paint after its data arrived (a handler
// of a later message may already have let it paint).
// handled: when the last message had been handled.
bool DeliverAndPaint(Fixture& f, const std::vector<Message>& messages, Clock::time_point* handled = nullptr) {
  int withData = f.gridPaints;
  for (const Message& m : messages) {
    Deliver(m);
    if (m.id == 4122) withData = f.gridPaints;
  }
  if (handled) *handled = Clock::now();
  return PaintNow(f.grid, f.gridPaints, withData);
}

void BM_ReferencePanelPainted(benchmark::State& state) {
  Fixture& f = *gFixture;
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    f.reference->SetBackgroundColour(flip ? wxColour(242, 242, 242) : wxColour(230, 230, 230));
    f.reference->Refresh();
    if (!PaintNow(f.reference, f.referencePaints, f.referencePaints))
      state.SkipWithError("the panel was not painted");
  }
}
BENCHMARK(BM_ReferencePanelPainted)->UseRealTime()->Unit(benchmark::kMillisecond);

// Everything a load sends while the data page is shown, the other pages' charts and 3D points
// included.
void BM_WholeLoadToGridPainted(benchmark::State& state) {
  Fixture& f = *gFixture;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyGrid(f);
    state.ResumeTiming();
    if (!DeliverAndPaint(f, f.load)) state.SkipWithError("the grid was not painted");
  }
  state.counters["messages"] = benchmark::Counter(static_cast<double>(f.load.size()));
}
BENCHMARK(BM_WholeLoadToGridPainted)->UseRealTime()->Unit(benchmark::kMillisecond);

// The records to the painted grid; the handler's share and the painting's as counters.
void RecordsToGridPainted(benchmark::State& state, const std::vector<Message>& records) {
  Fixture& f = *gFixture;
  double delivered = 0, painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyGrid(f);
    state.ResumeTiming();
    const auto start = Clock::now();
    Clock::time_point handled;
    if (!DeliverAndPaint(f, records, &handled)) state.SkipWithError("the grid was not painted");
    delivered += std::chrono::duration<double, std::milli>(handled - start).count();
    painted += std::chrono::duration<double, std::milli>(Clock::now() - handled).count();
  }
  state.counters["handled_ms"] = benchmark::Counter(delivered / static_cast<double>(state.iterations()));
  state.counters["painted_ms"] = benchmark::Counter(painted / static_cast<double>(state.iterations()));
  if (f.grid->GetPatchCount() != 1485) state.SkipWithError("the grid does not hold the chart's patches");
  state.counters["patches"] = benchmark::Counter(f.grid->GetPatchCount());
}

void BM_PatchRecordsToGridPainted(benchmark::State& state) { RecordsToGridPainted(state, gFixture->records); }
BENCHMARK(BM_PatchRecordsToGridPainted)->UseRealTime()->Unit(benchmark::kMillisecond);

// The chart's records with every float of its patch data one value the grid reads as 0 or 255:
// not a number, infinite, the smallest denormal, and 1.0 as the plain case beside them.
void BM_SpecialFloatRecordsToGridPainted(benchmark::State& state) {
  static const char* const kFloats[] = {"0000c07f", "0000807f", "01000000", "0000803f"};
  static const char* const kNames[] = {"NaN", "infinity", "denormal", "1.0"};
  std::vector<Message> records = gFixture->records;
  for (Message& m : records)
    if (m.id == 4124)
      for (size_t i = 0; i + 8 <= m.text.size(); i += 8) m.text.replace(i, 8, kFloats[state.range(0)]);
  state.SetLabel(kNames[state.range(0)]);
  RecordsToGridPainted(state, records);
}
BENCHMARK(BM_SpecialFloatRecordsToGridPainted)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same with "Show reference" checked: each cell split between the measured and the nominal
// colour.
void BM_PatchRecordsWithReferenceToGridPainted(benchmark::State& state) {
  Fixture& f = *gFixture;
  auto* reference = dynamic_cast<wxCheckBox*>(f.window->FindWindow(kShowReference));
  if (!reference) {
    state.SkipWithError("no reference check box");
    return;
  }
  reference->SetValue(true);
  BM_PatchRecordsToGridPainted(state);
  reference->SetValue(false);
}
BENCHMARK(BM_PatchRecordsWithReferenceToGridPainted)->UseRealTime()->Unit(benchmark::kMillisecond);

bool SetUp(Fixture& f) {
  auto task = CreateStandInPrinterTask();
  Recorder recorder;
  task->HandleMessage(VoStandInRequest{4123, kHandle, 0, 0, VoString(kChart)}, recorder);
  f.load = recorder.sent;
  for (const Message& m : f.load)
    if (IsDataPageMessage(m)) f.records.push_back(m);

  // The main window as the program shows it, on the data page with the printer context known.
  f.window = new VowxTavik3Dlg(nullptr, 0, "bench", true);
  f.window->Show();
  f.window->ShowPage(6, 0);
  UIReceiver(kPrinterTask, 0, "", static_cast<int64_t>(kHandle), 0);
  f.grid = dynamic_cast<VowxCmpColorPatchesPane*>(f.window->FindWindow(kPatchGrid));
  if (!f.grid || f.window->GetTaskHandle(VowxTavik3Dlg::PrinterTask) != kHandle) return false;
  f.grid->Bind(wxEVT_PAINT, [&f](wxPaintEvent& event) {
    ++f.gridPaints;
    event.Skip();
  });

  f.referenceFrame = new wxFrame(nullptr, wxID_ANY, "reference", wxDefaultPosition, wxSize(1190, 850));
  f.reference = new wxPanel(f.referenceFrame, wxID_ANY, wxDefaultPosition, f.grid->GetSize());
  f.reference->Bind(wxEVT_PAINT, [&f](wxPaintEvent&) {
    wxPaintDC dc(f.reference);
    dc.SetBackground(wxBrush(f.reference->GetBackgroundColour()));
    dc.Clear();
    ++f.referencePaints;
  });
  f.referenceFrame->Show();
  for (int i = 0; i < 20; ++i) wxTheApp->Yield(true);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Fixture fixture;
  gFixture = &fixture;
  return RunGuiFixtureBenchmarks(
      argc, argv, "GuiBenchPrinterData", kChart, "argyll-ref",
      [&fixture] {
        if (!SetUp(fixture)) return false;
        fprintf(stderr, "grid %dx%d, %zu messages of a load, %zu of them for the data page\n", fixture.grid->GetSize().x,
                fixture.grid->GetSize().y, fixture.load.size(), fixture.records.size());
        return true;
      },
      [&fixture] {
        for (wxWindow* window : {static_cast<wxWindow*>(fixture.window), static_cast<wxWindow*>(fixture.referenceFrame)})
          if (window) window->Destroy();
      });
}
