// Decoding the hex text of a 1,617-patch chart (77,616 digits), against copying the same text
// into a std::string as the reference measured in the same run; and the same text with every
// float not a number, infinite or denormal, which the grid reads as 0 or 255 as fast.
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

void BM_DecodeSpecialFloats(benchmark::State& state) {
  static const char* const kFloats[] = {"0000c07f", "0000807f", "01000000", "0000803f"};
  static const char* const kNames[] = {"NaN", "infinity", "denormal", "1.0"};
  std::string hex = ChartText();
  for (size_t i = 0; i + 8 <= hex.size(); i += 8) hex.replace(i, 8, kFloats[state.range(0)]);
  std::vector<uint8_t> colours;
  for (auto _ : state) {
    int count = 0;
    VoPatchGrid::DecodePatchData(hex, colours, count);
    benchmark::DoNotOptimize(colours.data());
  }
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_DecodeSpecialFloats)->DenseRange(0, 3);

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
