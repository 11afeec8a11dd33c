// Decoding the hex text of a 1,617-patch chart (77,616 digits), against copying the same text
// into a std::string as the reference measured in the same run.
#include "VoPatchGrid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int ChartPatches = 1617;

const std::string& ChartHex() {
  static const std::string hex = [] {
    std::string out;
    char buf[9];
    for (int i = 0; i < ChartPatches; ++i) {
      const float values[6] = {float(i % 256), float(i * 7 % 256), float(i * 13 % 256), 0.5f, 0.25f, 1.0f};
      for (float v : values) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 4; ++b) {
          std::snprintf(buf, sizeof buf, "%02X", (bits >> (8 * b)) & 0xFF);
          out += buf;
        }
      }
    }
    return out;
  }();
  return hex;
}

void BM_CopyHexText(benchmark::State& state) {
  const std::string& hex = ChartHex();
  for (auto _ : state) {
    std::string copy(hex);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyHexText);

void BM_DecodePatchData(benchmark::State& state) {
  const std::string& hex = ChartHex();
  std::vector<uint8_t> colours;
  for (auto _ : state) {
    int count = 0;
    VoPatchGrid::DecodePatchData(hex, colours, count);
    benchmark::DoNotOptimize(colours.data());
  }
}
BENCHMARK(BM_DecodePatchData);

void BM_SetPatchDataSameText(benchmark::State& state) {
  const std::string& hex = ChartHex();
  VoPatchGrid grid;
  grid.SetPatchData(hex, -49);
  for (auto _ : state) {
    benchmark::DoNotOptimize(grid.SetPatchData(hex, -49));
  }
}
BENCHMARK(BM_SetPatchDataSameText);

} // namespace

BENCHMARK_MAIN();
