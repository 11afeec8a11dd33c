// VoString against std::string in one run; the closing table gives the ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "VoString.h"

namespace {

// The fixed seed gives the same letters in each run. They stay within a to z, so the text holds no
// zero byte and can go through c_str() whole.
std::string RandomLetters(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string s(n, ' ');
  for (char& c : s) c = char('a' + gen() % 26);
  return s;
}

// The cast keeps the low 8 bits of each number, so zero bytes do occur and callers must pass the
// length along with the data.
std::string RandomBytes(size_t n) {
  std::mt19937 gen(7);
  std::string s(n, '\0');
  for (char& c : s) c = char(gen());
  return s;
}

const std::string kText = RandomLetters(1024, 1);
// Taken from positions 1000 to 1007 of 1024, so a search has to pass about a thousand letters
// before it matches. kText must stay defined above, as this initialiser reads it.
const std::string kNeedle = kText.substr(1000, 8);

void CopyStdString1K(benchmark::State& state) {
  std::string src = kText;
  for (auto _ : state) {
    std::string copy(src);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(CopyStdString1K);

void CopyVoString1K(benchmark::State& state) {
  VoString src(kText.c_str());
  for (auto _ : state) {
    VoString copy(src);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(CopyVoString1K);

void FindStdString(benchmark::State& state) {
  std::string text = kText, needle = kNeedle;
  for (auto _ : state) {
    // Makes the compiler assume that text may have changed; otherwise it could do the search once
    // and reuse the answer in later iterations.
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(text.find(needle));
  }
}
BENCHMARK(FindStdString);

void FindVoString(benchmark::State& state) {
  VoString text(kText.c_str()), needle(kNeedle.c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(text.Find(needle));
  }
}
BENCHMARK(FindVoString);

void FindCharStdString(benchmark::State& state) {
  // '#' is not among the random letters, so the only match is the last byte, at index 1024.
  std::string text = kText + "#";
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(text.find('#'));
  }
}
BENCHMARK(FindCharStdString);

void FindCharVoString(benchmark::State& state) {
  VoString text((kText + "#").c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(text.FindChar('#'));
  }
}
BENCHMARK(FindCharVoString);

// Equal contents in distinct buffers, so every byte is compared.
void CompareStdString(benchmark::State& state) {
  std::string a = kText, b = kText;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a.compare(b));
    benchmark::DoNotOptimize(a == b);
  }
}
BENCHMARK(CompareStdString);

void CompareVoString(benchmark::State& state) {
  // Both are built from the characters; making b a copy of a could leave the two on one buffer.
  VoString a(kText.c_str()), b(kText.c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a.Compare(b));
    benchmark::DoNotOptimize(a == b);
  }
}
BENCHMARK(CompareVoString);

// Counts raw bytes, not hex digits, and both directions report their speed against it.
constexpr int kHexBytes = 64 * 1024;

void ToHex(benchmark::State& state) {
  std::string raw = RandomBytes(kHexBytes);
  // The explicit length keeps the zero bytes from ending the string early.
  VoString bytes(raw.data(), kHexBytes);
  for (auto _ : state) benchmark::DoNotOptimize(bytes.ToHex());
  state.SetBytesProcessed(int64_t(state.iterations()) * kHexBytes);
}
BENCHMARK(ToHex);

void HexToBytes(benchmark::State& state) {
  std::string raw = RandomBytes(kHexBytes);
  VoString hex = VoString(raw.data(), kHexBytes).ToHex();
  // HexToBytes gets only a pointer, so the buffer must already have room for all the decoded
  // bytes. Allocating it here also keeps that cost out of the loop.
  std::vector<unsigned char> out(kHexBytes);
  for (auto _ : state) {
    hex.HexToBytes(out.data());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kHexBytes);
}
BENCHMARK(HexToBytes);

// The same copies once the process has had a second thread: the counters are then changed with
// locked operations, as in the program, whose toolkit starts threads of its own.
void StartSecondThread() {
  // A static initialiser runs once per process, so the repeated calls the library makes to a
  // benchmark start no further threads.
  static bool started = [] {
    std::thread([] {}).join();
    return true;
  }();
  (void)started;
}

void CopyStdString1KThreaded(benchmark::State& state) {
  StartSecondThread();
  CopyStdString1K(state);
}
// Benchmarks run in the order of registration by default, and the effect of the thread lasts.
// Moved up, this would turn the plain copies into threaded ones too.
BENCHMARK(CopyStdString1KThreaded);

void CopyVoString1KThreaded(benchmark::State& state) {
  StartSecondThread();
  CopyVoString1K(state);
}
BENCHMARK(CopyVoString1KThreaded);

// Console output as usual, plus the CPU time per iteration of every benchmark for the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // A later run under the same name replaces the earlier time; runs without iterations leave no
    // entry.
    for (const Run& run : runs)
      if (run.iterations > 0) seconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& t = reporter.seconds;
  // Times of 50 and 10 give 5.0. A benchmark left out by a filter gives 0.0, which means not
  // measured. The count tests come first because operator[] would insert the missing name.
  auto ratio = [&](const char* a, const char* b) { return t.count(a) && t.count(b) && t[b] > 0 ? t[a] / t[b] : 0.0; };
  // GetAdjustedCPUTime is in the run's time unit (ns by default) per iteration.
  auto mbps = [&](const char* name) { return t.count(name) && t[name] > 0 ? kHexBytes / t[name] * 1e3 : 0.0; };
  std::printf("\n%-44s %10s %10s\n", "ratio", "measured", "target");
  // Here std::string is on top, so larger is better for VoString; the find and compare rows are
  // the other way up.
  std::printf("%-44s %9.1fx %10s\n", "copy 1 KB: std::string time / VoString time",
              ratio("CopyStdString1K", "CopyVoString1K"), ">= 5x");
  std::printf("%-44s %9.1fx %10s\n", "  the same, process with a second thread",
              ratio("CopyStdString1KThreaded", "CopyVoString1KThreaded"), "");
  std::printf("%-44s %9.2fx %10s\n", "find: VoString time / std::string time",
              ratio("FindVoString", "FindStdString"), "<= 1.5x");
  std::printf("%-44s %9.2fx %10s\n", "find byte: VoString time / std::string time",
              ratio("FindCharVoString", "FindCharStdString"), "<= 1.5x");
  std::printf("%-44s %9.2fx %10s\n", "compare: VoString time / std::string time",
              ratio("CompareVoString", "CompareStdString"), "<= 1.5x");
  // With 131,072 ns per iteration, 65,536 bytes make 0.5 bytes per ns, printed as 500 MB/s.
  std::printf("%-44s %8.0f MB/s %7s\n", "ToHex (binary bytes)", mbps("ToHex"), ">= 500");
  std::printf("%-44s %8.0f MB/s %7s\n", "HexToBytes (binary bytes)", mbps("HexToBytes"), ">= 500");
  benchmark::Shutdown();
  return 0;
}
