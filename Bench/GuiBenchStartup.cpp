// Whole-process figures of the real program against the floor of a minimal wx program that
// shows one 800 x 600 frame and quits at its first timer tick (same 250 ms period), both timed in
// the same run: time until the main window is mapped on the display, start to exit and peak
// resident memory (ratios of medians; the memory also of a run left until every page is built),
// and the time a switch between two task pages takes in the running program (median, through the
// test command channel), beside the time the page book alone takes to turn between the same two
// pages. Needs a display: without one it runs itself under xvfb-run.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr const char* kFloorArgument = "--minimal-wx-program";
// Top-level windows narrower than this (a splash screen, a tool tip) are not the main window.
constexpr int kMainWindowMinWidth = 640;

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

struct RunFigures {
  double seconds = -1;        // start to exit; -1 when the run failed
  double mappedSeconds = -1;  // start until a main-window-sized top-level window was mapped
  long peakKilobytes = 0;     // peak resident memory
};

struct Series {
  std::vector<double> seconds, mappedSeconds, peakKilobytes;
  void Add(const RunFigures& run) {
    seconds.push_back(run.seconds);
    if (run.mappedSeconds >= 0) mappedSeconds.push_back(run.mappedSeconds);
    peakKilobytes.push_back(static_cast<double>(run.peakKilobytes));
  }
};

std::string selfPath, programPath, scenarioPath, everyPageScenarioPath, commandPath;
Series floorRuns, programRuns, everyPageRuns;
std::vector<double> switchMilliseconds;
std::vector<double> turnMilliseconds;

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// Runs the command to its end, watching the display for the first main-window-sized top-level
// window to be mapped.
RunFigures Run(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  RunFigures figures;
  Display* display = XOpenDisplay(nullptr);
  if (display) {
    XSetErrorHandler(IgnoreXErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
  }
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    for (const std::string& variable : environment) putenv(strdup(variable.c_str()));
    std::vector<char*> argv;
    std::vector<std::string> copy = command;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  for (;;) {
    pid_t done = wait4(child, &status, WNOHANG, &usage);
    if (done == child) break;
    if (!display) {
      usleep(2000);
      continue;
    }
    pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
    poll(&descriptor, 1, 5);
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || figures.mappedSeconds >= 0) continue;
      XWindowAttributes attributes{};
      if (XGetWindowAttributes(display, event.xmap.window, &attributes) &&
          attributes.width >= kMainWindowMinWidth) {
        std::chrono::duration<double> mapped = std::chrono::steady_clock::now() - start;
        figures.mappedSeconds = mapped.count();
      }
    }
  }
  std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  if (display) XCloseDisplay(display);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) figures.seconds = taken.count();
  figures.peakKilobytes = usage.ru_maxrss;
  return figures;
}

void Measure(benchmark::State& state, const std::vector<std::string>& command,
             const std::vector<std::string>& environment, Series& series) {
  for (auto _ : state) {
    RunFigures figures = Run(command, environment);
    if (figures.seconds < 0) {
      state.SkipWithError("the program did not end cleanly");
      return;
    }
    series.Add(figures);
    state.SetIterationTime(figures.seconds);
  }
}

void BM_MinimalWxProgram(benchmark::State& state) {
  Measure(state, {selfPath, kFloorArgument}, {}, floorRuns);
}

void BM_TavikStartToExit(benchmark::State& state) {
  Measure(state, {programPath}, {"VO_APPLIB_SCENARIO=" + scenarioPath}, programRuns);
}

// The program left running until every page is built (from idle time after its start), so that
// its memory is that of the whole window.
void BM_TavikEveryPageBuilt(benchmark::State& state) {
  Measure(state, {programPath}, {"VO_APPLIB_SCENARIO=" + everyPageScenarioPath}, everyPageRuns);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// The program switches between the first pages of the device-link and ink-saving tasks (after
// a first visit of each has opened their contexts), then turns only its page book between them
// (no page flow: what the toolkit alone takes to show and paint the page); the command channel
// logs how long each took.
void MeasurePageSwitches() {
  constexpr int kSwitches = 40;
  std::ofstream commands(commandPath);
  commands << "show 1\nshow 11\n";
  for (int i = 0; i < kSwitches; ++i) commands << (i % 2 ? "show 11\n" : "show 1\n");
  for (int i = 0; i < kSwitches; ++i) commands << (i % 2 ? "turn 11\n" : "turn 1\n");
  commands << "quit\n";
  commands.close();
  std::string log = commandPath + ".log";
  remove(log.c_str());
  // The default scenario, with its profile lists and presets.
  RunFigures run = Run({programPath}, {"TAVIK_COMMAND_FILE=" + commandPath});
  if (run.seconds < 0) {
    fprintf(stderr, "Page switching: the program did not end cleanly\n");
    return;
  }
  std::ifstream in(log);
  int line = 0;
  for (std::string entry; std::getline(in, entry);) {
    // <n> TAB show <page> TAB ok TAB <page> TAB <count> TAB <milliseconds>
    std::vector<std::string> fields;
    std::istringstream split(entry);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (++line <= 2 || fields.size() < 6 || fields[2] != "ok") continue;
    if (fields[1].rfind("show", 0) == 0) switchMilliseconds.push_back(atof(fields[5].c_str()));
    if (fields[1].rfind("turn", 0) == 0) turnMilliseconds.push_back(atof(fields[5].c_str()));
  }
}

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
  std::string scratch = "/tmp/startup-bench-" + std::to_string(getpid());
  scenarioPath = scratch + "-scenario.txt";
  commandPath = scratch + "-commands.txt";
  std::ofstream(scenarioPath) << "Tick = 0\n{\n\tSend = 12\n}\n";
  everyPageScenarioPath = scratch + "-every-page.txt";
  std::ofstream(everyPageScenarioPath) << "Tick = 16\n{\n\tSend = 12\n}\n";
  setenv("XDG_CONFIG_HOME", "/tmp/startup-bench-config", 1);

  // Alternating the two keeps a slow phase of the machine from favouring either.
  for (int round = 0; round < 2; ++round) {
    benchmark::RegisterBenchmark("MinimalWxProgram", BM_MinimalWxProgram)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TavikStartToExit", BM_TavikStartToExit)
        ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("TavikEveryPageBuilt", BM_TavikEveryPageBuilt)
      ->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  MeasurePageSwitches();
  remove(scenarioPath.c_str());
  remove(everyPageScenarioPath.c_str());
  remove(commandPath.c_str());
  remove((commandPath + ".log").c_str());

  auto ratio = [](const char* what, double program, double floor, const char* unit, double scale,
                  double target) {
    if (floor > 0 && program > 0)
      printf("%s: program %.0f %s, minimal wx program %.0f %s, ratio %.2f (target %.1f)\n", what,
             program * scale, unit, floor * scale, unit, program / floor, target);
    else
      printf("%s: not measured\n", what);
  };
  ratio("Main window mapped", Median(programRuns.mappedSeconds), Median(floorRuns.mappedSeconds),
        "ms", 1000, 2.3);
  ratio("Start to exit", Median(programRuns.seconds), Median(floorRuns.seconds), "ms", 1000, 1.5);
  ratio("Peak resident memory", Median(programRuns.peakKilobytes),
        Median(floorRuns.peakKilobytes), "MiB", 1.0 / 1024, 1.5);
  ratio("Peak resident memory, every page built", Median(everyPageRuns.peakKilobytes),
        Median(floorRuns.peakKilobytes), "MiB", 1.0 / 1024, 1.5);
  if (!switchMilliseconds.empty())
    printf("Page switch (1 <-> 11): median %.2f ms over %zu switches (target 5)\n",
           Median(switchMilliseconds), switchMilliseconds.size());
  else
    printf("Page switch: not measured\n");
  if (!turnMilliseconds.empty())
    printf("Page book alone turning (1 <-> 11): median %.2f ms over %zu turns\n",
           Median(turnMilliseconds), turnMilliseconds.size());
  return 0;
}
