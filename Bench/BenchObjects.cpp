// Arrays and the message broadcast, each measured beside a reference in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "VoArray.h"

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

}  // namespace

BENCHMARK_MAIN();
