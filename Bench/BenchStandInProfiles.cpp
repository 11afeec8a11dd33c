// The stand-in's profile manager reading 1,000 profiles (copies of Debian's free ones) into its
// list, beside reading the same files' bytes: their ratio is the cost of checking and reading the
// profiles with LittleCMS over the cost of the disk.
// Then profiles of a hundred megabytes (sRGB with a 100 MB copyright text, and with a 100 MB
// private tag): a list refresh of Debian's free profiles with and without the two beside them
// (targets: at most 50 ms and 50 MB more), and the viewer opening each and showing its huge tag
// as contents and as hex dump (target: 1 s), each alone and with a second thread alive.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Tests/AppLib/VoHugeProfile.h"
#include "BenchOtherThread.h"
#include "VoStandInIccProfile.h"
#include "VoStandInProfileMgrTask.h"
#include "VoStandInProfiles.h"

namespace fs = std::filesystem;

namespace {

constexpr int kProfiles = 1000;
constexpr VoCommId kHandle = 0x010014B4;

fs::path gFolder;
std::vector<fs::path> gFiles;

bool MakeCopies() {
  std::vector<fs::path> originals;
  for (const auto& entry : fs::directory_iterator("/usr/share/color/icc")) {
    const std::string extension = entry.path().extension().string();
    if (VoEqualNoCase(extension, ".icc") || VoEqualNoCase(extension, ".icm")) originals.push_back(entry.path());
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

fs::path gSmall, gHuge;  // Debian's free profiles; the same and the two huge ones
std::vector<std::string> gHugeFiles;

bool MakeHugeProfiles() {
  const fs::path base = fs::temp_directory_path() / ("bench-huge-profiles-" + std::to_string(getpid()));
  gSmall = base / "small";
  gHuge = base / "huge";
  fs::create_directories(gSmall);
  fs::create_directories(gHuge);
  for (const auto& entry : fs::directory_iterator("/usr/share/color/icc")) {
    const std::string extension = entry.path().extension().string();
    if (!VoEqualNoCase(extension, ".icc") && !VoEqualNoCase(extension, ".icm")) continue;
    fs::copy_file(entry.path(), gSmall / entry.path().filename());
    fs::copy_file(entry.path(), gHuge / entry.path().filename());
  }
  constexpr uint64_t kPayload = uint64_t(100) << 20;
  gHugeFiles = {(gHuge / "huge text.icc").string(), (gHuge / "huge private.icc").string()};
  return WriteHugeProfile(gHugeFiles[0], "cprt", HugeTextStart(), kPayload, "Copyright ") &&
         WriteHugeProfile(gHugeFiles[1], "zzzz", std::string("zzzz\0\0\0\0", 8), kPayload, "private ");
}

// The resident memory now, and its peak since the last ResetPeak, in megabytes.
double MemoryMegabytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(strlen(key))) / 1024;
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A list refresh of the folder (0: Debian's free profiles; 1: those and the two huge ones), as the
// profile manager does on every switch to its page; the peak memory above the start beside.
void BM_ListRefresh(benchmark::State& state) {
  std::unique_ptr<BenchOtherThread> other(state.range(1) ? new BenchOtherThread : nullptr);
  setenv("VO_APPLIB_PROFILE_FOLDERS", (state.range(0) ? gHuge : gSmall).c_str(), 1);
  CountingHost host;
  double peak = 0;
  for (auto _ : state) {
    const double before = MemoryMegabytes("VmRSS:");
    ResetPeak();
    VoStandInProfileMgrTask task;
    task.HandleMessage({VoStandInTask::kMsgUpdateProfileLists, kHandle, 0, 0, VoString()}, host);
    benchmark::DoNotOptimize(task.GetListed().size());
    peak = std::max(peak, MemoryMegabytes("VmHWM:") - before);
  }
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_ListRefresh)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"huge", "thread"})
    ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The viewer opened on a huge profile (0: the text, 1: the private tag), its huge tag shown, then
// as hex dump.
void BM_ViewerOpensHugeProfile(benchmark::State& state) {
  std::unique_ptr<BenchOtherThread> other(state.range(1) ? new BenchOtherThread : nullptr);
  const std::string& path = gHugeFiles[static_cast<size_t>(state.range(0))];
  VoStandInIccProfile read;
  VoString error;
  // 'cprt', 'zzzz'
  const int tag = read.Load(path, &error) ? read.FindTag(state.range(0) ? 0x7A7A7A7A : 0x63707274) : -1;
  if (tag < 0) {
    state.SkipWithError("the huge profile does not read");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    VoCommId viewer = 0;
    VoStandInProfiles profiles([&](int32_t id, VoCommId, int64_t param, const VoString& text) {
      if (id == 4985) viewer = param;
      bytes += static_cast<size_t>(text.GetLength());
    });
    profiles.Handle(6, path.c_str(), 0, 0);
    profiles.Handle(4987, "", tag, viewer);
    profiles.Handle(4994, "", 1, viewer);
  }
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_ViewerOpensHugeProfile)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"private", "thread"})
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(1)->ReportAggregatesOnly(true);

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
  if (!MakeHugeProfiles()) {
    fprintf(stderr, "BenchStandInProfiles: the huge profiles cannot be written\n");
    return 1;
  }
  setenv("VO_APPLIB_PROFILE_FOLDERS", gFolder.c_str(), 1);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  fs::remove_all(gSmall.parent_path());
  const double bytes = reporter.medians["BM_ReadTheirBytes"], listed = reporter.medians["BM_StandInListsThem"];
  if (bytes > 0 && listed > 0)
    printf("Reading %d profiles for the list takes %.1f times as long as reading their bytes (%.1f ms, %.1f ms).\n",
           kProfiles, listed / bytes, listed, bytes);
  fs::remove_all(gFolder);
  return 0;
}
