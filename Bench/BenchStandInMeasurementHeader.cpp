// The stand-in's measurement reader given header keywords by the thousand: N declared keywords
// (`KEYWORD "K<n>"` and `K<n> "<60 characters>"`) before NUMBER_OF_FIELDS, then twelve real sets,
// from 2,000 keywords (168 KB) up to a 50 MB file. The library reads inside the program's call on
// the UI thread, so the read is one step of the main loop. Each size runs alone and with a second
// thread alive, as in the program. Targets: the 50 MB file answered in at most 1 s, and in one step
// of at most 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchOtherThread.h"
#include "VoStandInMeasurement.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kPatches = 12;
constexpr int64_t k50MB = -1;  // the count of keywords that fills 50 MB

fs::path gFolder;
std::map<int64_t, fs::path> gFiles;

std::string Keyword(int64_t n) {
  const std::string name = std::to_string(n);
  std::string lines = "KEYWORD \"K";
  lines.append(name).append("\"\nK").append(name).append(" \"").append(60, 'v').append("\"\n");
  return lines;
}

fs::path MakeFile(int64_t keywords) {
  const auto known = gFiles.find(keywords);
  if (known != gFiles.end()) return known->second;
  std::string text = "CGATS.17\nORIGINATOR \"Tavik benchmarks\"\n";
  if (keywords == k50MB) {
    for (int64_t n = 0; text.size() < (50u << 20); ++n) text += Keyword(n);
  } else {
    for (int64_t n = 0; n < keywords; ++n) text += Keyword(n);
  }
  text += "NUMBER_OF_FIELDS 8\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
          "END_DATA_FORMAT\nNUMBER_OF_SETS " + std::to_string(kPatches) + "\nBEGIN_DATA\n";
  for (size_t i = 0; i < kPatches; ++i)
    text += std::to_string(i + 1) + " " + std::to_string(i * 8) + " 20 30 5 " + std::to_string(90 - i * 6) +
            " -12.25 30.75\n";
  text += "END_DATA\n";
  const fs::path path = gFolder / ("keywords-" + std::to_string(keywords) + ".txt");
  std::ofstream(path, std::ios::binary) << text;
  return gFiles[keywords] = path;
}

// Answered: read whole, or refused with a reason.
void ReadHeader(benchmark::State& state, bool otherThread) {
  const fs::path path = MakeFile(state.range(0));
  std::unique_ptr<BenchOtherThread> other;
  if (otherThread) other = std::make_unique<BenchOtherThread>();
  for (auto _ : state) {
    VoStandInMeasurement data;
    VoString error;
    if (!data.Read(path.string(), &error) && error.IsEmpty()) state.SkipWithError("refused without a reason");
    if (data.GetPatches().size() != kPatches && error.IsEmpty()) state.SkipWithError("unexpected answer");
  }
  state.counters["MB"] = static_cast<double>(fs::file_size(path)) / (1 << 20);
}
void BM_HeaderKeywords(benchmark::State& state) { ReadHeader(state, false); }
void BM_HeaderKeywordsOtherThread(benchmark::State& state) { ReadHeader(state, true); }

// Today's main takes minutes past 40,000 keywords: run the large ones with --benchmark_filter.
#define VO_SIZES ->Arg(2000)->Arg(10000)->Arg(40000)->Arg(k50MB)
BENCHMARK(BM_HeaderKeywords) VO_SIZES->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_HeaderKeywordsOtherThread) VO_SIZES->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median") medians[run.run_name.str()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  gFolder = fs::temp_directory_path() / ("bench-standin-header-" + std::to_string(getpid()));
  fs::create_directories(gFolder);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const char* name : {"BM_HeaderKeywords", "BM_HeaderKeywordsOtherThread"}) {
    const auto found = reporter.medians.find(std::string(name) + "/-1/iterations:1/repeats:3/real_time");
    if (found != reporter.medians.end())
      printf("%s, 50 MB: %.1f ms in one step (targets <= 1000, one step <= 100).\n", name, found->second);
  }
  fs::remove_all(gFolder);
  return 0;
}
