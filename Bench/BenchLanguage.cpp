// Loading the program's three language files, as the start-up does, against reading the same
// bytes from disk. Target: a load takes under 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "VoLanguage.h"

namespace {

const std::string kFolder = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/')) + "/../Resources/Languages/";
const char* const kFiles[] = {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"};

size_t ReadBytes() {
  size_t total = 0;
  char buffer[65536];
  for (const char* name : kFiles) {
    FILE* file = fopen((kFolder + name).c_str(), "rb");
    if (file == nullptr) continue;
    std::string text;
    for (size_t n; (n = fread(buffer, 1, sizeof(buffer), file)) > 0;) text.append(buffer, n);
    fclose(file);
    total += text.size();
  }
  return total;
}

void LoadFiles() {
  VoLanguage language;
  for (const char* name : kFiles) language.LoadStringDB((kFolder + name).c_str(), true);
  language.SelectLanguage();
  benchmark::DoNotOptimize(language.GetString("Error", "Error", false));
}

template <typename F>
double SecondsPerCall(F call, int rounds) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) call();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_ReadLanguageBytes(benchmark::State& state) {
  size_t bytes = 0;
  for (auto _ : state) bytes = ReadBytes();
  state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}
BENCHMARK(BM_ReadLanguageBytes);

void BM_LoadLanguageFiles(benchmark::State& state) {
  for (auto _ : state) LoadFiles();
  // Reference and load measured back to back, so the ratio holds on a noisy machine.
  double read = SecondsPerCall(ReadBytes, 200);
  double load = SecondsPerCall(LoadFiles, 200);
  state.counters["load_ms"] = load * 1e3;
  state.counters["ratio_to_read"] = load / read;
  state.counters["bytes"] = static_cast<double>(ReadBytes());
}
BENCHMARK(BM_LoadLanguageFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
