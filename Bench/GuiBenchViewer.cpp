// The profile viewer showing a whole hex dump: ITULab.icc's A2B0 tag (215,698 bytes, about 1 MB
// of dump text). Timed from the tag's selection (the stand-in making the dump) through the message
// reaching the viewer's hex panel (which shows the dump's start at once), and on until the field
// holds the whole text, the toolkit has laid it out and nothing is pending; beside it the longest single stretch in which the window
// could not have handled input (a 1 ms timer, at the priority of input, notes each gap). A second
// thread stays alive throughout, as in the program. Targets: at most 500 ms in all, no stretch
// over 100 ms; beside the wall times, the main thread's processor time in all and in the longest
// stretch. Run under a display (xvfb-run with a 24-bit screen).
#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "BenchGuiFixtureMain.h"
#include "VoStandInIccProfile.h"
#include "VowxUIReceiver.h"
#include "VowxViewICCDialog.h"
#include "VowxViewICC_wdr.h"
#include "wxVoViewICCPanel.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kProfile = "/usr/share/color/icc/ITULab.icc";
constexpr VoCommId kViewer = 0x02000010;
constexpr VoCommId kHexPanel = 0x02000011;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// This thread's processor time: on a loaded machine a stretch's wall time is mostly waiting for
// a processor, which says little about the program.
double ThreadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Notes the longest time between two of its ticks: a tick waits for whatever the loop is doing.
class GapProbe : public wxTimer {
public:
  void Begin() {
    last = Clock::now();
    lastCpu = ThreadCpuMilliseconds();
    longest = longestCpu = 0;
    Start(1);
  }
  void Notify() override {
    const Clock::time_point now = Clock::now();
    const double cpu = ThreadCpuMilliseconds();
    longest = std::max(longest, Milliseconds(now - last));
    longestCpu = std::max(longestCpu, cpu - lastCpu);
    last = now;
    lastCpu = cpu;
  }
  Clock::time_point last;
  double lastCpu = 0;
  double longest = 0, longestCpu = 0;
};

struct Fixture {
  VowxViewICCDialog* viewer = nullptr;
  wxTextCtrl* field = nullptr;
  VoStandInIccProfile profile;
  int tag = -1;
};

Fixture* gFixture = nullptr;

void Deliver(int32_t id, const char* text, VoCommId target, int64_t param = 0) {
  UIReceiver(id, 0, text, param, target);
}

// Runs the loop until nothing is pending, the toolkit's layout of the text included.
void Settle() {
  for (int i = 0; i < 3; ++i) wxTheApp->Yield(true);
}

void BM_ViewerWholeHexDumpOfITULabA2B0(benchmark::State& state) {
  Fixture& f = *gFixture;
  GapProbe probe;
  double toMessage = 0, longest = 0, worstTotal = 0, longestCpu = 0, totalCpu = 0;
  size_t bytes = 0;
  for (auto _ : state) {
    Deliver(MsgViewerHexDump, "", kHexPanel);
    Settle();
    const Clock::time_point start = Clock::now();
    const double startCpu = ThreadCpuMilliseconds();
    const VoString dump = f.profile.GetHexDump(f.tag);
    Deliver(MsgViewerHexDump, dump.GetCString(), kHexPanel);
    const Clock::time_point handled = Clock::now();
    const double handledCpu = ThreadCpuMilliseconds();
    probe.Begin();
    wxTheApp->Yield(true);
    const Clock::time_point done = Clock::now();
    probe.Stop();
    longestCpu = std::max({longestCpu, probe.longestCpu, handledCpu - startCpu});
    totalCpu += ThreadCpuMilliseconds() - startCpu;
    bytes = static_cast<size_t>(dump.GetLength());
    if (f.field->GetLastPosition() != static_cast<long>(bytes)) state.SkipWithError("the field does not hold the dump");
    const double total = Milliseconds(done - start);
    state.SetIterationTime(total / 1000);
    toMessage += Milliseconds(handled - start);
    longest = std::max({longest, probe.longest, Milliseconds(handled - start)});
    worstTotal = std::max(worstTotal, total);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["message_ms"] = benchmark::Counter(toMessage / n);
  state.counters["worst_total_ms"] = benchmark::Counter(worstTotal);
  state.counters["longest_event_ms"] = benchmark::Counter(longest);
  state.counters["longest_event_cpu_ms"] = benchmark::Counter(longestCpu);
  state.counters["total_cpu_ms"] = benchmark::Counter(totalCpu / n);
  state.counters["text_bytes"] = benchmark::Counter(static_cast<double>(bytes));
}
BENCHMARK(BM_ViewerWholeHexDumpOfITULabA2B0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

bool SetUp(Fixture& f) {
  VoString error;
  if (!f.profile.Load(kProfile, &error)) return false;
  for (size_t i = 0; i < f.profile.GetTags().size(); ++i)
    if (VoStandInIccProfile::SignatureText(f.profile.GetTags()[i].signature) == "A2B0") f.tag = static_cast<int>(i);
  if (f.tag < 0) return false;
  // The viewer as the program opens it, with the hex panel the library adds.
  f.viewer = new VowxViewICCDialog(nullptr, kViewer);
  f.viewer->Show();
  Deliver(MsgViewerAddHexPanel, "", kViewer, static_cast<int64_t>(kHexPanel));
  if (f.viewer->GetPanelCount() != 1) return false;
  f.field = wxDynamicCast(f.viewer->GetPanel(0)->FindWindow(IdViewICCText), wxTextCtrl);
  Settle();
  return f.field != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Fixture fixture;
  gFixture = &fixture;
  return RunGuiFixtureBenchmarks(
      argc, argv, "GuiBenchViewer", kProfile, "icc-profiles-free", [&fixture] { return SetUp(fixture); },
      [&fixture] {
        if (fixture.viewer) fixture.viewer->Destroy();
      });
}
