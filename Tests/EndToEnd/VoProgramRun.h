// Runs the real program from a program folder with the stand-in library, a scenario, a journal
// and the dialog log, and collects what they recorded. A run in which the program printed a
// complaint of the toolkit's libraries fails the running test.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "VoCaseWatch.h"
#include "VoToolkitComplaints.h"

namespace vo_e2e {

namespace fs = std::filesystem;

struct JournalLine {
  int64_t ms = 0;
  std::vector<std::string> fields;  // kind first
};

struct ProgramRun {
  bool exited = false;    // ended on its own before the deadline (its own, or the case's)
  int exitCode = -1;      // when it exited normally
  int signal = 0;         // when a signal ended it
  std::vector<JournalLine> journal;
  std::vector<std::string> dialogs;  // "<title> TAB <message>"
  std::string output;                // stdout and stderr
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

// The test command channel's log: one entry per command line number, its fields after the line
// number.
inline std::map<int, std::vector<std::string>> ReadCommandLog(const fs::path& file) {
  std::map<int, std::vector<std::string>> log;
  for (const std::string& line : SplitLines(ReadFile(file))) {
    std::vector<std::string> fields = SplitTabs(line);
    log[std::stoi(fields[0])] = std::vector<std::string>(fields.begin() + 1, fields.end());
  }
  return log;
}

// A scratch folder of the test inside the build tree (the program's copy must lie on the same
// file system as the original to be hard-linked).
inline fs::path ScratchFolder(const std::string& name) {
  fs::path folder = fs::path(VO_BIN_DIR).parent_path() / "e2e-scratch" / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// A program folder of its own: the program linked or copied (so that it finds its folder
// there), everything else but the language files linked; `skip` names files left out.
inline fs::path CopyProgramFolder(const fs::path& to, const std::vector<std::string>& skip,
                                  bool withLanguageFiles) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(VO_BIN_DIR)) {
    std::string name = entry.path().filename().string();
    bool skipped = false;
    for (const std::string& s : skip) skipped = skipped || s == name;
    if (!withLanguageFiles && name.find("-UTF8.txt") != std::string::npos) skipped = true;
    if (skipped) continue;
    if (name == "Tavik") {
      std::error_code error;
      fs::create_hard_link(entry.path(), to / name, error);
      if (error) fs::copy_file(entry.path(), to / name);
    } else {
      fs::create_symlink(entry.path(), to / name);
    }
  }
  return to;
}

// The OEM edition's program folder as it is shipped: the program's own strings under the
// partner's internal name, written by scripts/oem-strings. False when the script fails.
inline bool MakeOEMProgramFolder(const fs::path& to) {
  CopyProgramFolder(to, {"ApplicationStrings-UTF8.txt"}, true);
  const std::string write = std::string(VO_SOURCE_DIR) + "/scripts/oem-strings '" + VO_BIN_DIR + "' > '" +
                            (to / "CustomStrings-UTF8.txt").string() + "'";
  return std::system(write.c_str()) == 0;
}

using Environment = std::vector<std::pair<std::string, std::string>>;

// A program folder `bin` in the folder whose Tavik runs the one of `programFolder` as that user
// where it is started by root: root hands the user a copy of the display's key, then becomes the
// user for good. Started by anyone else, it runs the program as they are.
inline fs::path UserProgramFolder(const fs::path& folder, const fs::path& programFolder, uid_t user, gid_t group) {
  const fs::path wrapper = folder / "bin" / "Tavik", key = folder / "xauth";
  fs::create_directories(wrapper.parent_path());
  std::ofstream(wrapper) << "#!/bin/sh\n"
                            "if [ \"$(id -u)\" = 0 ]; then\n"
                            "  if [ -n \"${XAUTHORITY:-}\" ]; then\n"
                            "    cp \"$XAUTHORITY\" '" << key.string() << "' && chown " << user << " '" << key.string()
                         << "' && export XAUTHORITY='" << key.string() << "'\n"
                            "  fi\n"
                            "  exec setpriv --reuid=" << user << " --regid=" << group << " --clear-groups -- '"
                         << (programFolder / "Tavik").string() << "' \"$@\"\n"
                            "fi\n"
                            "exec '" << (programFolder / "Tavik").string() << "' \"$@\"\n";
  fs::permissions(wrapper, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  return wrapper.parent_path();
}

// The variables that give the program's user a home of its own in the folder.
inline Environment HomeIn(const fs::path& home) {
  return {{"HOME", home.string()},
          {"XDG_DATA_HOME", (home / ".local" / "share").string()},
          {"XDG_CACHE_HOME", (home / ".cache").string()},
          {"XDG_STATE_HOME", (home / ".local" / "state").string()}};
}

// The least time a program run gets before it counts as hung.
constexpr int kMinDeadlineSeconds = 480;
// A bound far beyond any case's deadline: a wait that keeps the case's deadline alone.
constexpr int kCaseDeadlineOnly = 365 * 24 * 3600;

// Fails the running test on each complaint of the toolkit the program printed.
inline void ExpectNoToolkitComplaints(const std::string& output) {
  for (const std::string& line : VoToolkitComplaints(output))
    if (!VoIsUnshownChooserComplaint(line)) ADD_FAILURE() << "the program printed: " << line;
}

// Starts <programFolder>/Tavik with the arguments, in `folder` as the current directory, and
// waits for it to end (it is killed after the deadline). `environment` adds or replaces
// variables of the program's environment. `started`, when given, takes the program's process id
// while it runs.
inline ProgramRun RunProgram(const fs::path& folder, const fs::path& programFolder,
                             const std::string& scenario, const std::vector<std::string>& args,
                             int deadlineSeconds = 90, const Environment& environment = {},
                             std::atomic<pid_t>* started = nullptr) {
  fs::path scenarioFile = folder / "scenario.txt";
  std::ofstream(scenarioFile) << scenario;
  fs::path journal = folder / "journal.txt", dialogs = folder / "dialogs.txt",
           output = folder / "output.txt";
  fs::remove(journal);
  fs::remove(dialogs);
  fs::create_directories(folder / "config");

  ProgramRun run;
  pid_t child = fork();
  if (child == 0) {
    setenv("VO_APPLIB_SCENARIO", scenarioFile.c_str(), 1);
    setenv("VO_APPLIB_JOURNAL", journal.c_str(), 1);
    setenv("TAVIK_DIALOG_LOG", dialogs.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    // A test run opens no folder on the desktop.
    setenv("VO_APPLIB_NO_LAUNCH", "1", 1);
    // A stalled case's SIGABRT prints the sanitized program's stack.
    const char* sanitizer = getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(sanitizer ? sanitizer : "") + ":handle_abort=1").c_str(), 1);
    // The texts the tests compare are the English ones.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    if (chdir(folder.c_str()) != 0) _exit(126);
    std::string program = (programFolder / "Tavik").string();
    std::vector<char*> argv = {program.data()};
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  if (started) *started = child;
  // A stalled case shows where the program is: its stack, printed into its output by the
  // sanitizer on SIGABRT to its main thread (a stopped program is continued to take it); killed
  // where that does not end it (a report begun inside the loader's lock never ends).
  std::atomic<bool> reaped = false, stalled = false;
  const StallWitness witness(
      StallWitness::Part::Program,
      [child] { return "the program (pid " + std::to_string(child) + "): " + ProcessState(child); },
      [child, &reaped, &stalled] {
        stalled = true;
        syscall(SYS_tgkill, child, child, SIGABRT);
        kill(child, SIGCONT);
        for (const auto& [signal, patience] : {std::pair{0, 45}, std::pair{SIGKILL, 10}}) {
          if (signal) kill(child, signal);
          const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(patience);
          while (!reaped && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          if (reaped) return;
        }
      });
  const Waiting waiting("the program's end");
  // The deadline only ends a program that hangs: the sanitized program beside a CPU hog takes
  // many times what the caller's figure allows on an idle machine.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(std::max(deadlineSeconds, kMinDeadlineSeconds));
  int status = 0;
  bool killed = false;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      killed = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  reaped = true;
  if (started) *started = 0;
  killed = killed || stalled;
  // A killed program's journal and dialogs tell where it hung.
  run.exited = !killed;
  if (!killed && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (!killed && WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  for (const std::string& line : SplitLines(ReadFile(journal))) {
    std::vector<std::string> fields = SplitTabs(line);
    JournalLine entry;
    // The last line of a killed program may have been cut anywhere.
    if (fields.front().empty() || fields.front().find_first_not_of("0123456789") != std::string::npos) continue;
    entry.ms = std::stoll(fields.front());
    entry.fields.assign(fields.begin() + 1, fields.end());
    run.journal.push_back(entry);
  }
  run.dialogs = SplitLines(ReadFile(dialogs));
  run.output = ReadFile(output);
  ExpectNoToolkitComplaints(run.output);
  return run;
}

// The index of the first journal line of that kind (and fields, when given) from `from` on;
// -1 when there is none.
inline int Find(const ProgramRun& run, const std::vector<std::string>& fields, int from = 0) {
  for (int i = from; i < static_cast<int>(run.journal.size()); ++i) {
    const auto& line = run.journal[i].fields;
    if (line.size() >= fields.size() && std::equal(fields.begin(), fields.end(), line.begin()))
      return i;
  }
  return -1;
}

// The dialogs of that title the run showed, as "<title> TAB <message>".
inline std::vector<std::string> DialogsTitled(const ProgramRun& run, const std::string& title) {
  std::vector<std::string> found;
  for (const std::string& dialog : run.dialogs)
    if (dialog.rfind(title + "\t", 0) == 0) found.push_back(dialog);
  return found;
}

inline std::string Describe(const ProgramRun& run) {
  std::string text = "exited " + std::to_string(run.exited) + " code " +
                     std::to_string(run.exitCode) + " signal " + std::to_string(run.signal) +
                     "\njournal:\n";
  for (const auto& line : run.journal) {
    text += std::to_string(line.ms);
    for (const auto& f : line.fields) text += " | " + f;
    text += "\n";
  }
  text += "dialogs:\n";
  for (const auto& d : run.dialogs) text += d + "\n";
  return text + "output:\n" + run.output;
}

// The command channel's log while the program runs, so that a test can read what the program
// shows and add the commands that follow.
class CommandLog {
public:
  // `ended`, when given, tells that the program has ended: a wait for a line ends with it, and
  // with the case's deadline.
  explicit CommandLog(fs::path file, const std::atomic<bool>* ended = nullptr,
                      std::chrono::seconds patience = std::chrono::minutes(5))
      : file(std::move(file)), ended(ended), patience(patience) {}
  // The fields after the line number of that command line, waiting for it up to the patience
  // given: the sanitized program on a loaded machine may take minutes to start and build its pages.
  std::vector<std::string> Wait(int number) const {
    const Waiting waiting("line " + std::to_string(number) + " of " + file.filename().string());
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
      // Read before the end is noted: the program's last lines are written before it ends.
      const bool over = (ended && *ended) || std::chrono::steady_clock::now() > deadline || CaseStalled();
      for (const std::string& line : SplitLines(ReadFile(file))) {
        std::vector<std::string> fields = SplitTabs(line);
        if (std::stoi(fields[0]) == number) return std::vector<std::string>(fields.begin() + 1, fields.end());
      }
      if (over) return {};
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

private:
  fs::path file;
  const std::atomic<bool>* ended;
  std::chrono::seconds patience;
};

// A walk of the maker's edition through test commands with the default scenario and the
// profiles of the folder's "icc" folder: the run, and the channel's log by command line number.
struct CommandWalk {
  ProgramRun run;
  std::map<int, std::vector<std::string>> log;
  std::string logText;
};

inline CommandWalk WalkCommands(const fs::path& folder, const std::vector<std::string>& commands) {
  const fs::path commandFile = folder / "commands.txt";
  {
    std::ofstream out(commandFile);
    for (const std::string& c : commands) out << c << "\n";
  }
  CommandWalk walk;
  walk.run = RunProgram(folder, VO_BIN_DIR, ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt"), {}, 120,
                        {{"TAVIK_COMMAND_FILE", commandFile.string()},
                         {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()}});
  walk.logText = ReadFile(folder / "commands.txt.log");
  walk.log = ReadCommandLog(folder / "commands.txt.log");
  return walk;
}

// The program ended on its own without a dialog, and carried out every command (a report found
// its control).
inline void ExpectWholeWalk(const CommandWalk& walk, size_t commands) {
  ASSERT_TRUE(walk.run.exited) << Describe(walk.run);
  EXPECT_EQ(walk.run.exitCode, 0) << Describe(walk.run);
  EXPECT_TRUE(walk.run.dialogs.empty()) << Describe(walk.run);
  ASSERT_EQ(walk.log.size(), commands) << walk.logText;
  for (const auto& [number, fields] : walk.log)
    ASSERT_EQ(fields.at(1), fields.at(0).rfind("report", 0) == 0 ? "1" : "ok") << fields.at(0) << "\n" << walk.logText;
}

// The rows of a list as the report gives them: its items, each "cell\tcell..." unescaped.
inline std::vector<std::vector<std::string>> Rows(const std::vector<std::string>& report) {
  std::vector<std::vector<std::string>> rows;
  if (report.size() < 7 || report[6].empty()) return rows;
  std::string items = report[6];
  for (size_t start = 0;;) {
    const size_t bar = items.find(" | ", start);
    std::string item = items.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    std::vector<std::string> cells;
    for (size_t at = 0;;) {
      const size_t tab = item.find("\\t", at);
      cells.push_back(item.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
      if (tab == std::string::npos) break;
      at = tab + 2;
    }
    rows.push_back(cells);
    if (bar == std::string::npos) break;
    start = bar + 3;
  }
  return rows;
}

// The first row whose cell in that column holds the text; -1 when none does.
inline int RowNamed(const std::vector<std::vector<std::string>>& rows, const std::string& name,
                    size_t column = 0) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].size() > column && rows[i][column] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace vo_e2e
