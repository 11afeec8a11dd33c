// Arrays and the message broadcast, each measured beside a reference in the same run.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "VoArray.h"
#include "VoCommObject.h"

namespace {

constexpr int kAppendCount = 1000000;

void BM_StdVectorAppendInts(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<int> v;
    for (int i = 0; i < kAppendCount; ++i) v.push_back(i);
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * kAppendCount);
}
BENCHMARK(BM_StdVectorAppendInts)->Unit(benchmark::kMillisecond);

void BM_VoArrayAppendInts(benchmark::State& state) {
  for (auto _ : state) {
    VoArray<int> a;
    for (int i = 0; i < kAppendCount; ++i) a.InsertAt(a.GetCount(), i);
    benchmark::DoNotOptimize(a.GetData());
  }
  state.SetItemsProcessed(state.iterations() * kAppendCount);
}
BENCHMARK(BM_VoArrayAppendInts)->Unit(benchmark::kMillisecond);

// A window-like listener: a comm id of its own and a cheap handler.
class BenchListener : public VoCommObject {
public:
  explicit BenchListener(VoCommId id) : VoCommObject(id, true) {}
  void HandleMessage(const VoCommMessage& message) override { handled += message.GetId(); }
  int64_t handled = 0;
};

// 100 registered objects; the messages are unaddressed (every object handles them) or addressed
// to one object (the others only decline), as library messages are.
void BM_Broadcast100(benchmark::State& state) {
  std::vector<BenchListener*> listeners;
  for (int i = 0; i < 100; ++i) listeners.push_back(new BenchListener(1000 + i));
  const VoCommMessage everybody(4230, 0, 7, "text", 2);
  const VoCommMessage addressed(4230, 1050, 7, "text", 2);
  const bool toAll = state.range(0) == 0;
  for (auto _ : state) VoCommObject::Broadcast(toAll ? everybody : addressed);
  state.SetItemsProcessed(state.iterations());
  for (BenchListener* l : listeners) l->Release();
}
BENCHMARK(BM_Broadcast100)->Arg(0)->Arg(1)->ArgName("addressed");

// Reference counts take locked operations once a process has a second thread, as the program
// has (the toolkit starts its own): the same broadcasts after a thread was started. Registered
// last, so that the benchmarks above still see a single-threaded process.
void BM_Broadcast100AfterThreadStart(benchmark::State& state) {
  static bool started = [] {
    std::thread([] {}).join();
    return true;
  }();
  benchmark::DoNotOptimize(started);
  BM_Broadcast100(state);
}
BENCHMARK(BM_Broadcast100AfterThreadStart)->Arg(0)->Arg(1)->ArgName("addressed");

}  // namespace

BENCHMARK_MAIN();
