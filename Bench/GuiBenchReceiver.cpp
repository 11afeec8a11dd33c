// A library call broadcast by the UI receiver to 50 registered windows, beside the same
// broadcast to 50 plain message objects.
#include <benchmark/benchmark.h>
#include <wx/wx.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "VoCommObject.h"
#include "VowxApp.h"
#include "VowxFrame.h"
#include "VowxUIReceiver.h"

namespace {

constexpr int kReceivers = 50;
constexpr int kMessageId = 4444;  // handled by nobody: the cost is the delivery itself

class PlainObject : public VoCommObject {
public:
  explicit PlainObject(VoCommId id) : VoCommObject(id, true) {}
  // Taken out here so that no later broadcast reaches a destroyed object; the benchmark function
  // may be called several times, each time with new objects under the same ids.
  ~PlainObject() override { Unregister(this); }
};

void Broadcast(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(UIReceiver(kMessageId, 2, "text of the message", 7, VoCommId()));
  // Counts deliveries, not calls: 1,000 iterations give 50,000 items, so the rate is per receiver.
  state.SetItemsProcessed(state.iterations() * kReceivers);
}

void BM_ReceiverToPlainObjects(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainObject>> objects;
  for (int i = 0; i < kReceivers; ++i)
    objects.push_back(std::make_unique<PlainObject>(static_cast<VoCommId>(5000 + i)));
  Broadcast(state);
}
BENCHMARK(BM_ReceiverToPlainObjects);

void BM_ReceiverToWindows(benchmark::State& state) {
  std::vector<VowxFrame*> frames;
  for (int i = 0; i < kReceivers; ++i)
    frames.push_back(new VowxFrame(static_cast<VoCommId>(5000 + i), nullptr, wxID_ANY, "bench"));
  Broadcast(state);
  // Deleted directly because Destroy() would leave top-level windows to idle time, and no event
  // loop runs here.
  for (VowxFrame* frame : frames) delete frame;
}
BENCHMARK(BM_ReceiverToWindows);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Set before wxEntryStart, which then uses this instance; OnInit is not called.
  wxApp::SetInstance(new VowxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "GuiBenchReceiver: no display, skipped\n");
    // Exit code 0, so a run without a display does not count as failed.
    return 0;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
