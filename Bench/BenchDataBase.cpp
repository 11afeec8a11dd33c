// Data-base text on a 5 MB text shaped like a language file: parsing and writing, against
// reading the same bytes from memory in the same run. Targets: parsing at least 50 MB/s,
// writing at least 100 MB/s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "VoDataBase.h"

namespace {

const char* const kLanguages[] = {"en", "de", "fr", "it", "es", "nl", "sv", "ja", "zh", "pt"};

// Keys with one child per language code, as the language files have them.
const std::string& LanguageText() {
  // Built once, on the first call, and then shared, so every benchmark works on the same bytes and
  // the ratios compare like with like.
  static std::string text = [] {
    std::string t =
        "_DBInfo =\r\n{\r\n\tType = StringDB\r\n\tStringDBType = PostTranslate\r\n\tLanguage = auto\r\n}\r\n";
    char line[256];
    // The size is tested only between keys, so the last block is always closed and the text ends
    // slightly above 5,242,880 bytes.
    for (int key = 0; t.size() < 5u * 1024 * 1024; ++key) {
      // Key 0 becomes "Dialog 0 Caption" in quotes, key 1 becomes the bare number 10001.
      if (key % 3 == 0)
        snprintf(line, sizeof line, "\"Dialog %d Caption\" = \r\n{\r\n", key);
      else
        snprintf(line, sizeof line, "%d = \r\n{\r\n", 10000 + key);
      t += line;
      for (const char* lang : kLanguages) {
        // Keys 0, 7, 14 and so on get bare values; the others get quoted ones with escaped quotes
        // inside, so parsing meets both forms.
        if (key % 7 == 0)
          snprintf(line, sizeof line, "\t%s = Profile%d\r\n", lang, key);
        else
          snprintf(line, sizeof line, "\t%s = \"Text number %d for the \\\"%s\\\" page, with a few words\"\r\n",
                   lang, key, lang);
        t += line;
      }
      t += "}\r\n";
    }
    return t;
  }();
  return text;
}

VoString LanguageVoString() {
  const std::string& t = LanguageText();
  return VoString(t.data(), static_cast<int>(t.size()));
}

// The reference copies the text and then visits each byte to count line ends. The target string
// lives outside the loop, so later iterations reuse its buffer.
void BM_ReadFromMemory(benchmark::State& state) {
  const std::string& text = LanguageText();
  std::string copy;
  for (auto _ : state) {
    copy.assign(text);
    uint64_t lines = 0;
    for (char c : copy) lines += c == '\n';
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadFromMemory)->Unit(benchmark::kMillisecond);

void BM_ParseText(benchmark::State& state) {
  VoString text = LanguageVoString();
  for (auto _ : state) {
    // A new data base for each iteration keeps parses independent; its construction and release
    // are timed too.
    VoRef<VoDataBase> db;
    db.Attach(new VoDataBase);
    db->SetText(text);
    benchmark::DoNotOptimize(db->GetCount());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * text.GetLength());
}
BENCHMARK(BM_ParseText)->Unit(benchmark::kMillisecond);

void BM_WriteText(benchmark::State& state) {
  VoRef<VoDataBase> db;
  db.Attach(new VoDataBase);
  db->SetText(LanguageVoString());
  // Sums the length of what was written, which need not equal the length of the text parsed.
  int64_t bytes = 0;
  for (auto _ : state) {
    VoString out = db->GetText();
    bytes += out.GetLength();
    benchmark::DoNotOptimize(out.GetCString());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);

// Prints the throughputs as ratios of the memory reference next to the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // SetBytesProcessed makes the library add this counter, already as a rate per second.
      auto it = run.counters.find("bytes_per_second");
      if (it != run.counters.end()) rates[run.benchmark_name()] = it->second;
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    // A benchmark left out by a filter reads as 0 here, hence the guard before the division below.
    double reference = rates["BM_ReadFromMemory"];
    auto show = [&](const char* name, double target) {
      double rate = rates[name];
      double mb = rate / 1e6;
      // Skips "BM_" in the name. A rate of 60e6 against a reference of 3e9 prints 60.0 MB/s and
      // 0.020, and meets a target of 50.
      printf("%-14s %8.1f MB/s  %.3f of reading from memory  (target %.0f MB/s: %s)\n", name + 3, mb,
             reference > 0 ? rate / reference : 0.0, target, mb >= target ? "met" : "NOT met");
    };
    printf("reference      %8.1f MB/s\n", reference / 1e6);
    show("BM_ParseText", 50);
    show("BM_WriteText", 100);
  }
  std::map<std::string, double> rates;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the library's own flags, so whatever remains is unknown and
  // ends the run.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
