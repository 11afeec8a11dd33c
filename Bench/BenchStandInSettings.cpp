// Settings and strings files of hostile size, read as the program reads them at start-up: a 50 MB
// preferences file of 870,000 keys, loaded by the stand-in and asked for the keys the program asks
// for, then saved with a few keys changed; and a 50 MB strings file (a 10 MB AppName, 350,000
// keys), loaded by the language manager and asked for the program's texts, half of them missing
// and recorded as such. Each runs alone and with a second thread alive, as in the program.
// Target: each read (the load with its look-ups) at most 2 s. Strings files of gigabytes of NUL
// bytes (sparse, so they take no room), which the language manager refuses: target at most 1 s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "BenchOtherThread.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VoStandInPrefs.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kBig = 50u << 20;
constexpr int kLookups = 3000;

// The size of a file that once kept the window from showing for most of a minute, and one past
// what a 32-bit count of bytes holds.
constexpr uint64_t kSparseSmaller = uint64_t(1900) << 20, kSparseLarger = uint64_t(4) << 30;

fs::path gFolder, gPrefs, gStrings, gSparseSmaller, gSparseLarger;
int gPrefsKeys = 0, gStringKeys = 0;

std::string PrefsKey(int i) { return "Task" + std::to_string(i % 40) + "/Setting" + std::to_string(i); }
std::string StringKey(int i) { return "Text" + std::to_string(i); }

bool MakeFiles() {
  gFolder = fs::temp_directory_path() / ("bench-standin-settings-" + std::to_string(getpid()));
  fs::create_directories(gFolder);
  std::string prefs = "# Written by hand: kept across saves\r\n";
  for (; prefs.size() < kBig; ++gPrefsKeys)
    prefs += PrefsKey(gPrefsKeys) + " = \"C:/Users/someone/Documents/Profiles/Printer " +
             std::to_string(gPrefsKeys) + ".icc\"\r\n";
  std::ofstream(gPrefs = gFolder / "VoAppLib-Preferences.txt", std::ios::binary) << prefs;

  std::string strings = "_DBInfo =\r\n{\r\n\tType = StringDB\r\n}\r\nAppName =\r\n{\r\n\teng = \"" +
                        std::string(10u << 20, 'T') + "\"\r\n}\r\n";
  for (; strings.size() < kBig; ++gStringKeys) {
    const std::string n = std::to_string(gStringKeys);
    strings += StringKey(gStringKeys) + " =\r\n{\r\n\teng = \"The text number " + n +
               " of the program\"\r\n\tger = \"Der Text Nummer " + n + "\"\r\n}\r\n";
  }
  std::ofstream(gStrings = gFolder / "ApplicationStrings-UTF8.txt", std::ios::binary) << strings;
  for (const auto& [size, path] : {std::pair{kSparseSmaller, &gSparseSmaller}, std::pair{kSparseLarger, &gSparseLarger}}) {
    *path = gFolder / ("Sparse" + std::to_string(size >> 20) + "MB-UTF8.txt");
    std::ofstream(*path, std::ios::binary).close();
    if (truncate(path->c_str(), static_cast<off_t>(size)) != 0) return false;
  }
  return gPrefsKeys > 0 && gStringKeys > 0;
}

// The program asks for keys from all over the file, and for some it never wrote.
VoString AskedKey(int i, int keys, std::string (*key)(int)) {
  const std::string name = i % 2 ? key(static_cast<int>(static_cast<int64_t>(i) * keys / kLookups))
                                 : "Missing" + std::to_string(i);
  return VoString(name.c_str());
}

void ReadPreferences(benchmark::State& state) {
  std::unique_ptr<BenchOtherThread> other(state.range(0) ? new BenchOtherThread : nullptr);
  for (auto _ : state) {
    VoStandInPrefs prefs(gPrefs.string());
    prefs.Load();
    int found = 0;
    for (int i = 0; i < kLookups; ++i) found += !prefs.Get(AskedKey(i, gPrefsKeys, PrefsKey)).IsEmpty();
    if (found != kLookups / 2) state.SkipWithError("unexpected answer");
  }
}
BENCHMARK(ReadPreferences)->Name("BM_PreferencesFileOf50MB")->ArgName("otherThread")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void SavePreferences(benchmark::State& state) {
  std::unique_ptr<BenchOtherThread> other(state.range(0) ? new BenchOtherThread : nullptr);
  const fs::path copy = gFolder / "saved" / gPrefs.filename();
  fs::create_directories(copy.parent_path());
  for (auto _ : state) {
    state.PauseTiming();
    fs::copy_file(gPrefs, copy, fs::copy_options::overwrite_existing);
    VoStandInPrefs prefs(copy.string());
    prefs.Load();
    state.ResumeTiming();
    for (int i = 0; i < 200; ++i) prefs.Set(AskedKey(i, gPrefsKeys, PrefsKey), "changed");
    if (!prefs.Save()) state.SkipWithError(prefs.GetError().c_str());
  }
}
BENCHMARK(SavePreferences)->Name("BM_PreferencesFileOf50MBSaved")->ArgName("otherThread")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void ReadStrings(benchmark::State& state) {
  std::unique_ptr<BenchOtherThread> other(state.range(0) ? new BenchOtherThread : nullptr);
  for (auto _ : state) {
    VoLanguage texts;
    texts.LoadStringDB(gStrings.string().c_str(), true);
    texts.SetTextEncoding(VoLanguage::EncodingUTF8);
    texts.ChooseLanguage("eng");
    int found = texts.GetString("AppName", "Tavik").GetLength() > 1000;
    for (int i = 0; i < kLookups; ++i)
      found += texts.GetString(AskedKey(i, gStringKeys, StringKey), "") != "";
    if (found != 1 + kLookups / 2) state.SkipWithError("unexpected answer");
  }
}
BENCHMARK(ReadStrings)->Name("BM_StringsFileOf50MB")->ArgName("otherThread")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

void ReadSparseStrings(benchmark::State& state) {
  std::unique_ptr<BenchOtherThread> other(state.range(1) ? new BenchOtherThread : nullptr);
  const fs::path& path = state.range(0) ? gSparseLarger : gSparseSmaller;
  for (auto _ : state) {
    VoLanguage texts;
    bool refused = false;
    try {
      texts.LoadStringDB(path.string().c_str(), true);
    } catch (const VoError&) {
      refused = true;
    }
    if (!refused) state.SkipWithError("the file was read");
  }
}
BENCHMARK(ReadSparseStrings)->Name("BM_SparseStringsFileRefused")->ArgNames({"size4GB", "otherThread"})->ArgsProduct({{0, 1}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!MakeFiles()) {
    std::fprintf(stderr, "could not write the files\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove_all(gFolder, ignored);
  return 0;
}
