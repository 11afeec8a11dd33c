// Whole-process start-up: the program from start to exit, with a scenario that quits at the
// first tick, against the floor of a minimal wx program that shows one frame and quits at its
// first timer tick (same 250 ms period). Both are timed in the same run; the figure is the
// ratio of their medians. Needs a display: without one it runs itself under xvfb-run.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kFloorArgument = "--minimal-wx-program";

// The floor: one frame, quit at the first tick.
class MinimalApp : public wxApp {
public:
  bool OnInit() override {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Minimal", wxDefaultPosition, wxSize(800, 600));
    frame->Show();
    timer.Bind(wxEVT_TIMER, [frame](wxTimerEvent&) { frame->Close(true); });
    timer.Start(250);
    return true;
  }
  int OnExit() override {
    timer.Stop();
    return wxApp::OnExit();
  }

private:
  wxTimer timer;
};

std::string selfPath;
std::string programPath;
std::string scenarioPath;
std::vector<double> floorSeconds, programSeconds;

// Runs the command to its end; seconds taken, or -1 when it failed.
double TimeRun(const std::vector<std::string>& command, bool withScenario) {
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (withScenario) setenv("VO_APPLIB_SCENARIO", scenarioPath.c_str(), 1);
    std::vector<char*> argv;
    std::vector<std::string> copy = command;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? taken.count() : -1;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command, bool scenario,
             std::vector<double>& seconds) {
  for (auto _ : state) {
    double taken = TimeRun(command, scenario);
    if (taken < 0) {
      state.SkipWithError("the program did not end cleanly");
      return;
    }
    seconds.push_back(taken);
    state.SetIterationTime(taken);
  }
}

void BM_MinimalWxProgram(benchmark::State& state) {
  Measure(state, {selfPath, kFloorArgument}, false, floorSeconds);
}

void BM_TavikStartToExit(benchmark::State& state) {
  Measure(state, {programPath}, true, programSeconds);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && strcmp(argv[1], kFloorArgument) == 0) {
    wxApp::SetInstance(new MinimalApp);
    return wxEntry(argc, argv);
  }
  char buffer[4096] = {};
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  selfPath.assign(buffer, length > 0 ? length : 0);
  if (!getenv("DISPLAY")) {
    std::vector<char*> again = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1600x1200x24 -nolisten tcp"),
                                selfPath.data()};
    for (int i = 1; i < argc; ++i) again.push_back(argv[i]);
    again.push_back(nullptr);
    execvp("xvfb-run", again.data());
    fprintf(stderr, "No display and no xvfb-run: start-up not measured.\n");
    return 0;
  }
  // The benchmark programs sit in bench/, the program and its library in bin/.
  programPath = FolderOf(FolderOf(selfPath)) + "/bin/Tavik";
  scenarioPath = "/tmp/startup-bench-scenario-" + std::to_string(getpid()) + ".txt";
  std::ofstream(scenarioPath) << "Tick = 0\n{\n\tSend = 12\n}\n";
  setenv("XDG_CONFIG_HOME", "/tmp/startup-bench-config", 1);

  // Alternating the two keeps a slow phase of the machine from favouring either.
  for (int round = 0; round < 2; ++round) {
    benchmark::RegisterBenchmark("MinimalWxProgram", BM_MinimalWxProgram)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TavikStartToExit", BM_TavikStartToExit)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  remove(scenarioPath.c_str());

  double floor = Median(floorSeconds), program = Median(programSeconds);
  if (floor > 0 && program > 0) {
    printf("Start to exit: program %.0f ms, minimal wx program %.0f ms, ratio %.2f (target 1.5)\n",
           program * 1000, floor * 1000, program / floor);
  }
  return 0;
}
