// The real program on a private X display, driven by real pointer and key events while it runs:
// the test finds controls through the command channel's `locate`, acts with XInput, and checks
// the stand-in's journal and the channel's `report` of what the page shows. Nothing is timed:
// every wait is for a condition, with a generous deadline.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>
#include <utility>

#include "VoProgramRun.h"
#include "VoXInput.h"

namespace vo_e2e {

// The stand-in's journal line "Received id target param value text", without time and kind.
using Message = std::vector<std::string>;

struct RealInputEdition {
  const char* name;
  bool oem;
  WindowManager windowManager = WindowManager::Openbox;
};

// The edition's name, with the window manager's unless it is openbox.
inline std::string EditionName(const RealInputEdition& edition, const char* withoutManager = "NoWindowManager") {
  switch (edition.windowManager) {
    case WindowManager::NoManager: return std::string(edition.name) + withoutManager;
    case WindowManager::Matchbox: return std::string(edition.name) + "Matchbox";
    case WindowManager::Metacity: return std::string(edition.name) + "Metacity";
    case WindowManager::Icewm: return std::string(edition.name) + "Icewm";
    case WindowManager::Openbox: break;
  }
  return edition.name;
}
inline std::string EditionTestName(const ::testing::TestParamInfo<RealInputEdition>& info) { return EditionName(info.param); }
inline void PrintTo(const RealInputEdition& edition, std::ostream* out) { *out << EditionName(edition); }

// One task's walk in one edition: the parameter of the walks run in both editions.
template <class Task>
struct EditionWalk {
  Task task;
  RealInputEdition edition;
};

template <class Task>
void PrintTo(const EditionWalk<Task>& walk, std::ostream* out) {
  *out << walk.task.name << " " << EditionName(walk.edition);
}

// Every task in the Maker edition, then every task in the OEM edition.
template <class Tasks>
auto InBothEditions(const Tasks& tasks) {
  std::vector<EditionWalk<std::decay_t<decltype(*std::begin(tasks))>>> walks;
  for (const RealInputEdition& edition : {RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}})
    for (const auto& task : tasks) walks.push_back({task, edition});
  return walks;
}

// The test name of an edition walk: the task's name, then the edition's.
inline constexpr auto EditionWalkName = [](const auto& info) {
  return std::string(info.param.task.name) + info.param.edition.name;
};

class RealInputSession {
public:
  // A scratch folder of that name, the program folder of the edition, the default scenario unless
  // another is given.
  RealInputSession(const std::string& name, const RealInputEdition& edition, std::string scenario = {})
      : edition(edition),
        folder(ScratchFolder(name + EditionName(edition, "NoWm"))),
        scenario(scenario.empty() ? ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt") : scenario),
        log(folder / "commands.txt.log", &ended, std::chrono::seconds(kCaseDeadlineOnly)) {}

  ~RealInputSession() {
    if (running.valid()) Quit();
  }

  // Modal dialogs wait for the hands instead of being answered at once by the dialog log; call
  // before Start.
  void LeaveDialogsToTheHands() { dialogsByHand = true; }
  // The display's screen, "<width>x<height>", for a Start after.
  void SetScreen(std::string size) { screen = std::move(size); }
  // A variable of the program's environment (the stand-in's switches), for a Start after.
  void SetVariable(std::string name, std::string value) { variables.emplace_back(std::move(name), std::move(value)); }

  // The program runs as that user where the test runs as root (as the test's own user otherwise),
  // in a home of its own; the run's folder is the user's. For a Start after.
  void RunAsUser(uid_t user, gid_t group) { runAs = std::make_pair(user, group); }

  // The display, the hands and the program (given those arguments), up to the main window
  // carrying out commands; false (with a failure reported) when any of them is missing.
  bool Start(const std::vector<std::string>& arguments = {}) {
    if (!Launch(arguments)) return false;
    if (Command("wait 0").empty()) {
      ADD_FAILURE() << "the program carries out no commands";
      return false;
    }
    return true;
  }

  // The same without waiting for the program: what it shows before its main loop runs (a box
  // opened while it starts) holds its commands up.
  bool Launch(const std::vector<std::string>& arguments = {}) {
    display = std::make_unique<PrivateDisplay>(edition.windowManager, screen);
    if (!display->Ok()) {
      ADD_FAILURE() << display->Error();
      return false;
    }
    input = std::make_unique<XInput>(display->Name());
    if (!input->Ok()) {
      ADD_FAILURE() << "no XTest on " << display->Name();
      return false;
    }
    fs::path program = VO_BIN_DIR;
    // The OEM edition with its strings: without them every caption shows as its key, and the
    // longer keys squeeze the pages into a layout no user sees.
    if (edition.oem) {
      program = folder / "program";
      if (!MakeOEMProgramFolder(program)) {
        ADD_FAILURE() << "scripts/oem-strings failed";
        return false;
      }
    }
    // Debian's own profiles, as a user without printer profiles has them: the printer lists show
    // the library's sample entries.
    fs::create_directories(folder / "icc");
    for (const auto& entry : fs::directory_iterator("/usr/share/color/icc"))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), folder / "icc" / entry.path().filename());
    std::ofstream(folder / "commands.txt").flush();
    Environment environment = {{"DISPLAY", display->Name()},
                                     {"GDK_BACKEND", "x11"},
                                     {"NO_AT_BRIDGE", "1"},
                                     {"TAVIK_COMMAND_FILE", (folder / "commands.txt").string()},
                                     {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()}};
    if (dialogsByHand) environment.emplace_back("TAVIK_DIALOG_LOG", "");
    environment.insert(environment.end(), variables.begin(), variables.end());
    if (runAs) {
      const Environment home = HomeIn(folder / "home");
      environment.insert(environment.end(), home.begin(), home.end());
      program = UserProgramFolder(folder, program, runAs->first, runAs->second);
      // What the user writes: the run's folder, the home, the configuration and the commands.
      std::vector<fs::path> owned = {folder, folder / "home", folder / "commands.txt"};
      fs::create_directories(folder / "home");
      fs::create_directories(folder / "config");
      for (const auto& entry : fs::recursive_directory_iterator(folder / "config")) owned.push_back(entry.path());
      owned.push_back(folder / "config");
      for (const fs::path& path : owned)
        if (chown(path.c_str(), runAs->first, runAs->second) != 0) ADD_FAILURE() << "chown " << path;
    }
    ended = false;
    running = std::async(std::launch::async, [this, program, environment, arguments] {
      // A walk beside a CPU hog took over 590 s: the case's deadline alone bounds it.
      ProgramRun run = RunProgram(folder, program, scenario, arguments, kCaseDeadlineOnly, environment, &pid);
      ended = true;
      return run;
    });
    return true;
  }

  XInput& Hands() { return *input; }
  // The program's process id while it runs (0 before and after), as its windows name it.
  pid_t ProgramId() const { return pid; }
  // The display's name, for hands of another thread (an X connection serves one thread).
  const std::string& DisplayName() const { return display->Name(); }

  // Writes the command and waits for its log entry: the fields after the line number (the
  // command first), empty when the program is gone.
  std::vector<std::string> Command(const std::string& command) {
    std::ofstream(folder / "commands.txt", std::ios::app) << command << "\n";
    {
      std::lock_guard lock(commandMutex);
      ++written;
      lastCommand = command;
      lastWritten = Clock::now();
    }
    const Waiting waiting("command " + std::to_string(written) + " \"" + command + "\"");
    // A loaded machine may take minutes to start the sanitized program: the wait ends early only
    // when the program is gone or the case stalled.
    return log.Wait(written);
  }

  // Lets the program handle what the hands did: the X events reach it before the later ticks
  // that carry out these commands.
  void Settle() {
    Command("wait 1");
    Command("wait 0");
  }

  // Where the control's client area (or its item in view) lies on the screen, and the item's text.
  std::optional<ScreenRect> Locate(int id, int item = -1, std::string* text = nullptr) {
    const std::vector<std::string> result =
        Command("locate " + std::to_string(id) + (item >= 0 ? " " + std::to_string(item) : ""));
    if (result.size() < 6 || result[1] != "ok") return std::nullopt;
    if (text) *text = result.size() > 6 ? result[6] : "";
    return ScreenRect{std::stoi(result[2]), std::stoi(result[3]), std::stoi(result[4]), std::stoi(result[5])};
  }

  // Until the condition holds, asked again at every tick of the program, for up to four minutes.
  // The program's ticks keep their pace on a loaded machine while what it waits for does not (the
  // sanitized program beside a CPU hog takes ten times as long): a count of ticks is no deadline.
  template <typename Condition>
  bool WaitFor(Condition condition) {
    const Waiting waiting("a condition asked again at every tick");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(4);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline || Command("wait 0").empty()) return condition();
    }
    return true;
  }

  // The report's fields: found, enabled, shown, text, count, items.
  std::vector<std::string> Report(int id) {
    std::vector<std::string> result = Command("report " + std::to_string(id));
    if (!result.empty()) result.erase(result.begin());
    return result;
  }
  std::string Text(int id) {
    const std::vector<std::string> report = Report(id);
    return report.size() > 3 ? report[3] : "";
  }
  bool Enabled(int id) {
    const std::vector<std::string> report = Report(id);
    return report.size() > 1 && report[1] == "1";
  }
  // Whether the control is on the screen (its page shown).
  bool Shown(int id) { return Locate(id).has_value(); }

  // The messages the program sent the stand-in, in order.
  std::vector<Message> Received() const {
    std::vector<Message> lines;
    for (const std::string& line : SplitLines(ReadFile(folder / "journal.txt"))) {
      std::vector<std::string> fields = SplitTabs(line);
      if (fields.size() >= 7 && fields[1] == "Received") lines.emplace_back(fields.begin() + 2, fields.end());
    }
    return lines;
  }
  // The handle the library gave the task context (its answer to "<context> 0"); empty without one.
  std::string Handle(int context) const {
    std::string handle;
    for (const std::string& line : SplitLines(ReadFile(folder / "journal.txt"))) {
      std::vector<std::string> f = SplitTabs(line);
      if (f.size() >= 5 && f[1] == "Sent" && f[2] == std::to_string(context) && f[3] == "0") handle = f[4];
    }
    return handle;
  }

  // Sends the signal to the program while it runs; false when it is gone.
  bool Signal(int signal) {
    const pid_t running = pid;
    return running > 0 && kill(running, signal) == 0;
  }

  // Ends the program and checks it ended cleanly (RunProgram fails the test on a toolkit
  // complaint).
  ProgramRun Quit() {
    Command("quit");
    return Ended();
  }
  // Waits for the program's end and checks it ended cleanly.
  ProgramRun Ended() {
    const Waiting waiting("the program's end");
    ProgramRun run = running.get();
    if (!run.exited || run.exitCode != 0) ADD_FAILURE() << "the program did not end cleanly: " << Describe(run);
    return run;
  }

  const fs::path& Folder() const { return folder; }

private:
  std::string ChannelFacts() {
    std::string facts;
    {
      std::lock_guard lock(commandMutex);
      if (written == 0) return "no command written";
      facts = "the last command written: " + std::to_string(written) + " \"" + lastCommand + "\" (" +
              std::to_string(std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - lastWritten).count()) +
              " s ago)";
    }
    const fs::path file = folder / "commands.txt.log";
    const std::vector<std::string> lines = SplitLines(ReadFile(file));
    if (lines.empty()) return facts + "; nothing logged";
    // A report may list a whole table: the line's start tells which command it was.
    std::string last = lines.back().size() > 300 ? lines.back().substr(0, 300) + "..." : lines.back();
    for (char& c : last)
      if (c == '\t') c = ' ';
    std::error_code error;
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(file, error);
    return facts + "; the last line logged: \"" + last + "\" (" +
           (error ? std::string("when unknown") :
                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(age).count()) + " s ago") + ")";
  }

  RealInputEdition edition;
  fs::path folder;
  std::string scenario;
  std::atomic<bool> ended = false;
  std::atomic<pid_t> pid = 0;
  CommandLog log;
  std::mutex commandMutex;  // what the channel's witness reads
  int written = 0;
  std::string lastCommand;
  Clock::time_point lastWritten;
  // A stalled case is told the last command written and the last line the program logged.
  const StallWitness channel{StallWitness::Part::Channel, [this] { return ChannelFacts(); }};
  bool dialogsByHand = false;
  std::string screen = "1600x1200";
  Environment variables;
  std::optional<std::pair<uid_t, gid_t>> runAs;
  std::unique_ptr<PrivateDisplay> display;
  std::unique_ptr<XInput> input;
  std::future<ProgramRun> running;
};

// Where another program's window goes beside the window of that frame, not over it: right of it
// where the screen has room, else below it.
inline ScreenRect BesideFrame(XInput& hands, const ScreenRect& frame) {
  const ScreenRect screen = hands.Screen();
  return frame.x + frame.width + 220 < screen.width ? ScreenRect{frame.x + frame.width + 10, 100, 200, 200}
                                                    : ScreenRect{100, frame.y + frame.height + 10, 200, 150};
}

// The filter typed into a focused profile box as a user does: its first letter, a pause until the
// list drops down by itself, the rest typed into the dropped list. False (with the reason) when
// the list does not drop or loses what was typed.
inline bool TypeFilter(RealInputSession& session, int box, const std::string& filter, std::string* why) {
  session.Hands().Type(filter.substr(0, 1));
  if (!session.WaitFor([&] { return session.Locate(box, 0).has_value(); })) {
    *why = "the list never dropped down after a pause in typing";
    return false;
  }
  session.Hands().Type(filter.substr(1), 150);
  session.Settle();
  if (!session.WaitFor([&] { return session.Text(box) == filter; })) {
    *why = "what was typed into the dropped-down list is lost: the box shows \"" + session.Text(box) + "\"";
    return false;
  }
  return true;
}

// A list's row in view: where it lies and its text.
struct ListRow {
  ScreenRect at;
  std::string text;
  bool operator==(const ListRow&) const = default;
};

// The first rows in view of a list (at most `limit`), read again until two readings agree: the
// page is still laid out while the library's answers come in, and a row located before it is
// done may lie under another row when clicked. Empty when no row is shown.
inline std::vector<ListRow> SettledRows(RealInputSession& session, int list, int limit) {
  auto read = [&] {
    std::vector<ListRow> rows;
    for (int row = 0; row < limit; ++row) {
      std::string text;
      const std::optional<ScreenRect> at = session.Locate(list, row, &text);
      if (!at) break;
      rows.push_back({*at, text});
    }
    return rows;
  };
  std::vector<ListRow> rows = read();
  session.WaitFor([&] {
    session.Settle();
    std::vector<ListRow> again = read();
    const bool same = again == rows;
    rows = std::move(again);
    return same && !rows.empty();
  });
  return rows;
}

// The row of the dropped-down list that shows the entry: its number among the rows and where it
// lies; none (with the reason) when no row shows it.
inline std::optional<std::pair<int, ScreenRect>> DroppedRow(RealInputSession& session, int box, const std::string& entry,
                                                            std::string* why) {
  int rows = 0;
  for (; rows < 200; ++rows) {
    std::string text;
    const std::optional<ScreenRect> at = session.Locate(box, rows, &text);
    if (!at) break;
    if (text == entry) return std::make_pair(rows, *at);
  }
  *why = "the dropped list shows no \"" + entry + "\" among " + std::to_string(rows) + " rows";
  return std::nullopt;
}

// A filtered profile box worked as a user does: a click into its text, the filter typed, and a
// click on the entry of that name. False (with the reason) when a step finds nothing.
inline bool ChooseInFilteredBox(RealInputSession& session, int box, const std::string& filter,
                                const std::string& entry, std::string* why) {
  const std::optional<ScreenRect> field = session.Locate(box);
  if (!field) {
    *why = "the box is not shown";
    return false;
  }
  // Into the text, left of the button.
  session.Hands().Click(field->x + std::min(40, field->width / 3), field->CenterY());
  session.Settle();
  if (!TypeFilter(session, box, filter, why)) return false;
  const std::optional<std::pair<int, ScreenRect>> row = DroppedRow(session, box, entry, why);
  if (!row) return false;
  session.Hands().Click(row->second);
  session.Settle();
  return true;
}

// The index in the box's whole list of the entry it shows; -1 when none.
inline int ShownEntryIndex(RealInputSession& session, int box) {
  const std::vector<std::string> report = session.Report(box);
  if (report.size() < 6) return -1;
  return RowNamed(Rows({"", "", "", "", "", "", report[5]}), report[3]);
}

// The messages of that id among `all` from `from` on.
inline std::vector<Message> Since(const std::vector<Message>& all, size_t from, const std::string& id) {
  std::vector<Message> found;
  for (size_t i = from; i < all.size(); ++i)
    if (all[i][0] == id) found.push_back(all[i]);
  return found;
}

inline std::string Show(const std::vector<Message>& messages) {
  std::string text;
  for (const Message& message : messages) {
    text += "\n ";
    for (const std::string& field : message) text += " " + field;
  }
  return text.empty() ? " nothing" : text;
}

// The classes a user works with the keyboard. Texts, pictures, group boxes, rules, the page
// books and the drawn panes are no stops.
inline const std::set<std::string> kKeyboardClasses = {
    "wxButton",       "wxBitmapButton", "wxToggleButton", "wxCheckBox",     "wxRadioButton",
    "wxRadioBox",     "wxChoice",       "wxComboBox",     "wxComboCtrl",    "wxOwnerDrawnComboBox",
    "VowxFilteredComboBox", "VowxComboBox", "wxTextCtrl", "wxSlider",       "wxSpinCtrl",     "wxSpinCtrlDouble", "wxSpinButton",
    "wxNotebook",     "wxListCtrl",     "wxListView",     "wxListBox",      "wxCheckListBox",
    "wxGridWindow",   "wxGrid",   "wxHyperlinkCtrl", "VowxSliderLink", "wxTreeCtrl",     "wxSearchCtrl",   "VowxCustomButton",
    "VowxBitmapButtonBase", "VowxBitmapButton", "VowxCustomToggleButton", "VowxColorButton"};

struct Control {
  int id = 0;
  std::string kind;
  bool enabled = false;
  bool inPage = false;
  bool takesKeys = false;
  std::string Name() const { return kind + " " + std::to_string(id); }
  bool operator<(const Control& other) const { return std::tie(id, kind) < std::tie(other.id, other.kind); }
  bool operator==(const Control& other) const { return id == other.id && kind == other.kind; }
};

// The shown windows of the main window (or of the window chosen with `window`), as the command channel lists them.
inline std::vector<Control> ShownControls(RealInputSession& session) {
  const std::vector<std::string> result = session.Command("controls");
  std::vector<Control> controls;
  if (result.size() < 3 || result[1] != "ok") return controls;
  std::istringstream entries(result[2]);
  for (std::string entry; entries >> entry;) {
    std::vector<std::string> f;
    std::istringstream fields(entry);
    for (std::string field; std::getline(fields, field, ',');) f.push_back(field);
    if (f.size() == 5) controls.push_back({std::stoi(f[0]), f[1], f[2] == "1", f[3] == "1", f[4] == "1"});
  }
  return controls;
}

struct Stop {
  Control control;
  std::string window;  // the top-level window's name; empty without focus
  bool shown = false, enabled = false;
  bool active = false;  // whether that window is the active one: the toolkit names a focus before the window has it
  bool operator==(const Stop& other) const { return control == other.control && window == other.window; }
  std::string Name() const { return window.empty() ? "nothing" : control.Name() + " in " + window; }
};

inline Stop Focus(RealInputSession& session) {
  const std::vector<std::string> f = session.Command("focus");
  Stop stop;
  if (f.size() < 7 || f[1] != "ok") return stop;
  stop.control.id = std::stoi(f[2]);
  stop.control.kind = f[3];
  stop.shown = f[4] == "1";
  stop.enabled = f[5] == "1";
  stop.window = f[6];
  stop.active = f.size() > 8 && f[8] == "1";
  return stop;
}

// The program's start state as a user finds it, no click first: the maker's home page has given the
// keyboard to its task slider, a window of its own, and Escape hands it to the main window; the OEM
// edition's main window has it from the start. True once the main window is the active one and
// holds the keyboard. A loaded window manager may carry out the program's requests to bring the
// slider forward late, after an Escape (or the Escape reaches the main window before the slider is
// active): as a user would, Escape again while the slider has the keyboard.
inline bool WaitForMainWindowKeyboard(RealInputSession& session, const RealInputEdition& edition) {
  XInput& hands = session.Hands();
  if (!edition.oem && !session.WaitFor([&] {
        const Stop stop = Focus(session);
        return stop.window == "TaskSlider" && stop.active;
      }))
    return false;
  return session.WaitFor([&] {
    const Stop stop = Focus(session);
    if (stop.window == "TaskSlider" && stop.active) {
      hands.Key("Escape");
      session.Settle();
      return false;
    }
    return stop.active && !stop.window.empty() && !hands.ActiveWindowTitle().empty();
  });
}

// The stop a key leads to from `from`; asked again once the program has surely handled the key
// when the focus seems not to have moved, or seems to be nowhere: a loaded window system may hold
// the window inactive for a moment while the focus moves, and a keyboard truly left nowhere still
// reads so then.
inline Stop Press(RealInputSession& session, const std::string& key, const Stop& from) {
  session.Hands().Key(key);
  Stop now = Focus(session);
  if (now == from || now.window.empty()) {
    session.Settle();
    now = Focus(session);
  }
  return now;
}

inline std::string Describe(const std::vector<Stop>& stops) {
  std::string text;
  for (const Stop& stop : stops) text += "\n  " + stop.Name() + (stop.control.inPage ? " (page)" : "");
  return text;
}

}  // namespace vo_e2e
