// Freezes from single library messages: the slowest one message of the stand-in's storm (seeds
// 1-10, 100 messages a tick, every page shown in turn, both editions; the stand-in times each
// call into the program and reports the slowest when it asks to quit), and the time a refill of
// 2,000 entries takes in a drop-down, a list box and a list control through the item-editing
// codes. Needs a display: without one it runs itself under xvfb-run.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/listctrl.h>
#include <wx/wx.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "VowxControlAccess.h"
#include "VowxItemEditor.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSeeds = 10;
constexpr int kPerTick = 100;
constexpr int kPages = 22;
constexpr int kEntries = 2000;
constexpr int kId = 10082;

std::string selfPath;
fs::path binFolder, scratch;

struct Message {
  double milliseconds = -1;
  std::string message;  // "id, param, bytes"
  int seed = 0;
};

// The slowest message of all, and the slowest that is no request for a modal dialog.
struct Slowest {
  Message all, outsideRequests;
};

// The program folder of an edition: the OEM edition is a copy that names the partner's library.
fs::path ProgramFolder(bool oem) {
  if (!oem) return binFolder;
  const fs::path to = scratch / "oem-program";
  if (fs::exists(to / "Tavik")) return to;
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(binFolder)) {
    const std::string name = entry.path().filename().string();
    if (name == "ApplicationStrings-UTF8.txt") continue;
    // The program finds its folder through its own path: a link would lead back here.
    std::error_code error;
    if (name == "Tavik") {
      fs::create_hard_link(entry.path(), to / name, error);
      if (error) fs::copy_file(entry.path(), to / name);
    } else {
      fs::create_symlink(entry.path(), to / name);
    }
  }
  std::ofstream(to / "CustomStrings-UTF8.txt") << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
  return to;
}

// One storm run to its end; the slowest message as the stand-in reported it, -1 when the run
// failed or reported none.
Slowest RunStorm(bool oem, int seed) {
  const fs::path folder = scratch / ((oem ? "oem-" : "maker-") + std::to_string(seed));
  fs::create_directories(folder / "icc");
  for (const char* name : {"sRGB.icc", "Gray.icc"}) {
    std::error_code ignored;
    fs::copy_file(fs::path("/usr/share/color/icc") / name, folder / "icc" / name, ignored);
  }
  const fs::path commands = folder / "commands.txt";
  {
    std::ofstream out(commands);
    for (int page = 0; page < kPages; ++page) out << "show " << page << "\nwait 1\n";
  }
  const fs::path output = folder / "output.txt";
  // As many ticks as the pages take to be shown in turn once.
  const std::string storm = std::to_string(seed) + ":" + std::to_string(kPerTick) + ":" + std::to_string(2 * kPages + 10);
  const pid_t child = fork();
  if (child == 0) {
    const std::vector<std::pair<std::string, std::string>> environment = {
        {"VO_APPLIB_STORM", storm},
        {"VO_APPLIB_JOURNAL", ""},
        {"VO_APPLIB_SCENARIO", (binFolder / "Scenarios" / "Default.txt").string()},
        {"TAVIK_COMMAND_FILE", commands.string()},
        // Modal dialogs are logged, not shown: nobody is there to close them.
        {"TAVIK_DIALOG_LOG", (folder / "dialogs.txt").string()},
        {"LC_ALL", "en_US.UTF-8"},
        {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()},
        {"HOME", folder.string()},
        {"XDG_CONFIG_HOME", (folder / "config").string()},
        {"XDG_DATA_HOME", (folder / "data").string()}};
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (!freopen(output.c_str(), "w", stderr) || !freopen(output.c_str(), "a", stdout)) _exit(126);
    if (chdir(folder.c_str()) != 0) _exit(126);
    const std::string program = (ProgramFolder(oem) / "Tavik").string();
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  Slowest slowest;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return slowest;
  std::ifstream in(output);
  const auto read = [seed](const std::string& line, const char* report, Message* into) {
    const size_t at = line.find(report);
    if (line.rfind("Storm: seed", 0) != 0 || at == std::string::npos) return;
    const char* figure = line.c_str() + at + strlen(report);
    if (!isdigit(static_cast<unsigned char>(*figure))) return;  // another report's words follow
    into->milliseconds = atof(figure);
    into->seed = seed;
    const size_t colon = line.find(": ", at);
    into->message = colon == std::string::npos ? std::string() : line.substr(colon + 2);
  };
  for (std::string line; std::getline(in, line);) {
    read(line, " slowest message ", &slowest.all);
    read(line, " slowest message outside requests ", &slowest.outsideRequests);
  }
  return slowest;
}

void BM_SlowestStormMessage(benchmark::State& state) {
  const bool oem = state.range(0) != 0;
  for (auto _ : state) {
    Slowest worst;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      const Slowest run = RunStorm(oem, seed);
      if (run.all.milliseconds < 0) {
        state.SkipWithError(("storm seed " + std::to_string(seed) + " did not end cleanly").c_str());
        return;
      }
      if (run.all.milliseconds > worst.all.milliseconds) worst.all = run.all;
      if (run.outsideRequests.milliseconds > worst.outsideRequests.milliseconds) worst.outsideRequests = run.outsideRequests;
    }
    const Message& all = worst.all;
    const Message& outside = worst.outsideRequests;
    state.SetIterationTime(all.milliseconds / 1000);
    state.counters["seed"] = all.seed;
    state.counters["outside_requests_ms"] = outside.milliseconds;
    printf("%s edition: slowest message %.1f ms (seed %d: %s); outside requests for modal dialogs %.1f ms "
           "(seed %d: %s); target 100 ms\n",
           oem ? "OEM" : "Maker's", all.milliseconds, all.seed, all.message.c_str(), outside.milliseconds,
           outside.seed, outside.message.c_str());
  }
}

std::string Lines(int count, const char* stem) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::string(stem) + " " + std::to_string(i) + "\n";
  return text;
}

// A page with one control of the kind, shown, and its first fill done (a refill replaces a
// full list).
wxFrame* ShowControl(int kind) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 500));
  auto* panel = new wxPanel(frame);
  if (kind == 0) {
    new wxChoice(panel, kId);
  } else if (kind == 1) {
    new wxListBox(panel, kId, wxDefaultPosition, wxSize(300, 300));
  } else {
    auto* list = new wxListCtrl(panel, kId, wxDefaultPosition, wxSize(300, 300), wxLC_REPORT);
    list->AppendColumn("Name");
  }
  frame->Show();
  wxYield();
  return frame;
}

// A list control has no refill code: the library empties it and sends the rows one by one.
void Refill(wxWindow* frame, int kind, const VoString& lines, int round) {
  VowxControlAccess access(frame, kId);
  if (kind != 2) {
    access.SetItemString(VowxItemEditor::ReplaceAll, lines);
    return;
  }
  access.SetItemString(VowxItemEditor::ClearAll, VoString());
  for (int i = 0; i < kEntries; ++i) access.SetItemString(i, round % 2 ? "row" : "line");
}

void BM_ReplaceAll2000(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  wxFrame* frame = ShowControl(kind);
  const VoString texts[2] = {VoString(Lines(kEntries, "entry").c_str()), VoString(Lines(kEntries, "other").c_str())};
  Refill(frame, kind, texts[0], 0);
  wxYield();
  int round = 1;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Refill(frame, kind, texts[round % 2], round);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++round;
    // What the toolkit does with the new list afterwards is no part of the message.
    state.PauseTiming();
    wxYield();
    state.ResumeTiming();
  }
  if (VowxControlAccess(frame, kId).GetCount() != kEntries) state.SkipWithError("the refill lost entries");
  frame->Destroy();
  wxYield();
}

}  // namespace

int main(int argc, char** argv) {
  char buffer[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  selfPath.assign(buffer, length > 0 ? length : 0);
  const char* display = getenv("DISPLAY");
  if (!display || !*display) {
    std::vector<char*> again = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1600x1200x24 -nolisten tcp"), selfPath.data()};
    for (int i = 1; i < argc; ++i) again.push_back(argv[i]);
    again.push_back(nullptr);
    execvp("xvfb-run", again.data());
    fprintf(stderr, "No display and no xvfb-run: not measured.\n");
    return 0;
  }
  // The benchmark programs sit in bench/, the program and its library in bin/.
  binFolder = fs::path(selfPath).parent_path().parent_path() / "bin";
  scratch = fs::temp_directory_path() / ("storm-bench-" + std::to_string(getpid()));
  fs::create_directories(scratch);
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) {
    fprintf(stderr, "No display: not measured.\n");
    return 1;
  }
  benchmark::RegisterBenchmark("ReplaceAll2000/DropDown", BM_ReplaceAll2000)->Arg(0)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ReplaceAll2000/ListBox", BM_ReplaceAll2000)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("ReplaceAll2000/ListControl", BM_ReplaceAll2000)->Arg(2)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SlowestStormMessage/Maker", BM_SlowestStormMessage)->Arg(0)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("SlowestStormMessage/OEM", BM_SlowestStormMessage)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  printf("Targets: slowest message at most 100 ms; a refill of 2,000 entries at most 50 ms.\n");
  return 0;
}
