// The stand-in's profile manager reading 1,000 profiles (copies of Debian's free ones) into its
// list, beside reading the same files' bytes: their ratio is the cost of checking and reading the
// profiles with LittleCMS over the cost of the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "VoStandInProfileMgrTask.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProfiles = 1000;
constexpr VoCommId kHandle = 0x010014B4;

fs::path gFolder;
std::vector<fs::path> gFiles;

bool MakeCopies() {
  std::vector<fs::path> originals;
  for (const auto& entry : fs::directory_iterator("/usr/share/color/icc")) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    if (extension == ".icc" || extension == ".icm") originals.push_back(entry.path());
  }
  if (originals.empty()) return false;
  std::sort(originals.begin(), originals.end());
  gFolder = fs::temp_directory_path() / ("bench-profiles-" + std::to_string(getpid()));
  fs::create_directories(gFolder);
  for (int i = 0; i < kProfiles; ++i) {
    const fs::path& original = originals[static_cast<size_t>(i) % originals.size()];
    const fs::path copy = gFolder / (std::to_string(i) + "-" + original.filename().string());
    fs::copy_file(original, copy, fs::copy_options::overwrite_existing);
    gFiles.push_back(copy);
  }
  return true;
}

// The program's side: what the task sends is counted, not shown.
class CountingHost : public VoStandInTaskHost {
public:
  void Send(int32_t, VoCommId, int64_t, int64_t, const VoString&) override { ++sent; }
  VoStandInProfileList ReadProfiles() override { return {}; }
  long sent = 0;
};

void BM_ReadTheirBytes(benchmark::State& state) {
  for (auto _ : state) {
    size_t bytes = 0;
    for (const fs::path& file : gFiles) {
      std::ifstream in(file, std::ios::binary | std::ios::ate);
      std::string content(static_cast<size_t>(in.tellg()), '\0');
      in.seekg(0);
      in.read(content.data(), static_cast<std::streamsize>(content.size()));
      bytes += static_cast<size_t>(in.gcount());
    }
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_ReadTheirBytes)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// A list update: every file found, checked, read with LittleCMS, sorted, filtered and sent.
void BM_StandInListsThem(benchmark::State& state) {
  CountingHost host;
  for (auto _ : state) {
    VoStandInProfileMgrTask task;
    task.HandleMessage({VoStandInTask::kMsgUpdateProfileLists, kHandle, 0, 0, VoString()}, host);
    benchmark::DoNotOptimize(task.GetListed().size());
    if (task.GetListed().size() != static_cast<size_t>(kProfiles)) state.SkipWithError("not every profile listed");
  }
}
BENCHMARK(BM_StandInListsThem)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// Keeps the medians for the ratio.
class MedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.aggregate_name == "median") medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!MakeCopies()) {
    fprintf(stderr, "BenchStandInProfiles: no ICC profiles in /usr/share/color/icc, skipped\n");
    return 0;
  }
  setenv("VO_APPLIB_PROFILE_FOLDERS", gFolder.c_str(), 1);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double bytes = reporter.medians["BM_ReadTheirBytes"], listed = reporter.medians["BM_StandInListsThem"];
  if (bytes > 0 && listed > 0)
    printf("Reading %d profiles for the list takes %.1f times as long as reading their bytes (%.1f ms, %.1f ms).\n",
           kProfiles, listed / bytes, listed, bytes);
  fs::remove_all(gFolder);
  return 0;
}
