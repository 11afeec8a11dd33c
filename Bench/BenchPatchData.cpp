// Decoding the hex text of a 1,617-patch chart (77,616 digits), against copying the same text
// into a std::string as the reference measured in the same run.
#include "VoPatchGrid.h"
#include "BenchPatchChart.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string& ChartText() {
  static const std::string hex = ChartHex();
  return hex;
}

void BM_CopyHexText(benchmark::State& state) {
  const std::string& hex = ChartText();
  for (auto _ : state) {
    std::string copy(hex);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyHexText);

void BM_DecodePatchData(benchmark::State& state) {
  const std::string& hex = ChartText();
  std::vector<uint8_t> colours;
  for (auto _ : state) {
    int count = 0;
    VoPatchGrid::DecodePatchData(hex, colours, count);
    benchmark::DoNotOptimize(colours.data());
  }
}
BENCHMARK(BM_DecodePatchData);

void BM_SetPatchDataSameText(benchmark::State& state) {
  const std::string& hex = ChartText();
  VoPatchGrid grid;
  grid.SetPatchData(hex, -49);
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.SetPatchData(hex, -49));
  }
}
BENCHMARK(BM_SetPatchDataSameText);

} // namespace

BENCHMARK_MAIN();
