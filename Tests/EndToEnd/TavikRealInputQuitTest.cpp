// What the program saves only as it ends survives the ways it is ended: SIGTERM or SIGHUP (a
// logout, `kill`) end it as the user's quit does, a modal dialog open then included, and a window
// quit maximised comes back maximised, with its normal place kept for when it is restored. Events
// that never stop coming hold the end up for a few seconds at most.
#include <csignal>
#include <optional>
#include <regex>
#include <thread>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

const RealInputEdition kMaker{"Maker", false};

fs::path PrefsFile(const fs::path& folder, const RealInputEdition& edition = kMaker) {
  return folder / "config" / "Tavik" / (edition.oem ? "ForvaApp-Preferences.txt" : "VoAppLib-Preferences.txt");
}
// The main window's place among the preferences.
std::string WindowPlaceKey(const RealInputEdition& edition) { return edition.oem ? "GUI/ForvaDlg" : "GUI/TavikDlg"; }

// The stored value of the key in the preferences file ("" when it holds none).
std::string Stored(const fs::path& folder, const std::string& key, const RealInputEdition& edition = kMaker) {
  const std::string text = ReadFile(PrefsFile(folder, edition));
  const std::regex entry("(^|\n)" + key + "\\s*=\\s*\"?([^\"\r\n]*)\"?");
  std::smatch found;
  return std::regex_search(text, found, entry) ? found[2].str() : "";
}

// The window a signal finds open, brought up with the user's keys and pointer in the edition; the
// title it shows once it is the active window ("" leaves the main window in front).
struct OpenWindow {
  const char* name;
  void (*open)(RealInputSession& session, const RealInputEdition& edition);
  const char* title;
  bool bothEditions;
  // The pointer moves over the main window without rest from before the window is opened until
  // the program is gone: events never stop coming.
  bool eventsKeepComing = false;
};

void ClickOn(RealInputSession& session, int id) {
  std::optional<ScreenRect> at;
  ASSERT_TRUE(session.WaitFor([&] { return (at = session.Locate(id)).has_value(); })) << id << " is not shown";
  session.Hands().Click(*at);
}

void OpenPreferences(RealInputSession& session, const RealInputEdition& = kMaker) {
  for (const char* chord : {"F10", "Up", "Return"}) {
    session.Hands().Key(chord);
    session.Settle();
  }
  ASSERT_TRUE(session.WaitFor([&] { return session.Hands().ActiveWindowTitle() == "Preferences"; }))
      << "the active window is \"" << session.Hands().ActiveWindowTitle() << "\"";
}

const OpenWindow kOpenWindows[] = {
    {"Plain", [](RealInputSession&, const RealInputEdition&) {}, "", false},
    {"Preferences", OpenPreferences, "Preferences", false},
    // The toolkit's own file chooser, opened by a task page.
    {"PrinterLoad",
     [](RealInputSession& session, const RealInputEdition&) {
       session.Hands().Key("ctrl+1");
       ClickOn(session, 10443);
     },
     "Select a file", true},
    {"SaveSupportData",
     [](RealInputSession& session, const RealInputEdition& edition) {
       // The last entry of the Help menu in the partner's edition, above About in the maker's.
       std::vector<std::string> keys = {"F10", "Right", "Right", "Up", "Up", "Return"};
       if (edition.oem) keys.erase(keys.begin() + 3);
       for (const std::string& chord : keys) {
         session.Hands().Key(chord);
         session.Settle();
       }
     },
     "Save support data...", true},
    // A folder chooser over a dialog of the program's own: two modal windows, one inside the other.
    {"PreferencesFolderChooser",
     [](RealInputSession& session, const RealInputEdition&) {
       ASSERT_NO_FATAL_FAILURE(OpenPreferences(session));
       ClickOn(session, 10672);
     },
     "Choose the folder for profile reports", false},
    // The toolkit's message box: no help is installed.
    {"MessageBox", [](RealInputSession& session, const RealInputEdition&) { session.Hands().Key("F1"); }, "Error", false},
    // The keyboard away to another program and back, while events keep coming: the main window's
    // activation leaves work for the program's idle time, which the events never let come.
    {"EventsKeepComing",
     [](RealInputSession& session, const RealInputEdition&) {
       XInput& hands = session.Hands();
       const std::optional<ScreenRect> frame = hands.ActiveWindowFrame();
       ASSERT_TRUE(frame);
       ASSERT_TRUE(hands.OpenWindow("Another program", BesideFrame(hands, *frame))) << "the other program's window never showed";
       // As the program sees it: away, then back.
       ASSERT_TRUE(session.WaitFor([&] { return !Focus(session).active; })) << "the main window stays active";
       hands.Key("alt+Tab");
       ASSERT_TRUE(session.WaitFor([&] { return Focus(session).active; })) << "the main window never came back";
     },
     "Tavik 5", false, true},
};

// Hands of their own move the pointer to and fro across the rectangle as fast as the X server
// takes the moves, until the program is gone or the object ends: the program falls behind and its
// idle time never comes.
class PointerThatNeverRests {
public:
  PointerThatNeverRests(RealInputSession& session, const ScreenRect& over)
      : mover([&session, over](std::stop_token stop) {
          XInput hands(session.DisplayName());
          for (int i = 0; hands.Ok() && !stop.stop_requested() && session.Signal(0); ++i)
            hands.MoveTo(over.x + 10 + (i % 2) * (over.width - 20), over.y + 10 + (i / 2 % 8) * (over.height - 20) / 7);
        }) {}

private:
  std::jthread mover;
};

struct QuitCase {
  int signal;
  OpenWindow window;
  RealInputEdition edition;
  std::string Name() const {
    return std::string(signal == SIGTERM ? "SIGTERM" : "SIGHUP") + window.name + (edition.oem ? "OEM" : "");
  }
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.Name(); }

// Every window in the maker's edition; the toolkit's file choosers in the partner's too.
std::vector<QuitCase> EverySignalWithEveryWindow() {
  std::vector<QuitCase> cases;
  for (int signal : {SIGTERM, SIGHUP}) {
    for (const OpenWindow& window : kOpenWindows) cases.push_back({signal, window, kMaker});
    for (const OpenWindow& window : kOpenWindows)
      if (window.bothEditions) cases.push_back({signal, window, RealInputEdition{"OEM", true}});
  }
  return cases;
}

// The library heard of the end, as the main window's close tells it.
bool QuitHeard(RealInputSession& session) {
  for (const Message& message : session.Received())
    if (message[0] == "12") return true;
  return false;
}

class TavikRealInputQuit : public ::testing::TestWithParam<QuitCase> {};

// A view tick, the place of the main window: written at the end, they are in the file after the
// signal. A modal window open at the signal, the toolkit's choosers included, is cancelled and the
// code that opened it finishes before the main window goes; a second signal while the program
// quits loses nothing either.
TEST_P(TavikRealInputQuit, ASignalSavesWhatAQuitSaves) {
  const QuitCase c = GetParam();
  RealInputSession session("RealInputQuit" + c.Name(), c.edition);
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, c.edition));
  ASSERT_EQ(session.Command("show 4").at(1), "ok");
  ASSERT_EQ(session.Command("set 10400 1").at(1), "ok");
  session.Settle();
  std::optional<PointerThatNeverRests> pointer;
  if (c.window.eventsKeepComing) pointer.emplace(session, hands.ActiveWindowRect());
  ASSERT_NO_FATAL_FAILURE(c.window.open(session, c.edition));
  if (*c.window.title) {
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == c.window.title; }))
        << "the active window is \"" << hands.ActiveWindowTitle() << "\"";
  }
  ASSERT_EQ(Stored(session.Folder(), "PrefsViewOptions/ELFitWidthCheck", c.edition), "") << "not saved before the end";
  ASSERT_EQ(Stored(session.Folder(), WindowPlaceKey(c.edition), c.edition), "") << "not saved before the end";
  ASSERT_TRUE(session.Signal(c.signal));
  // A second one, as a logout's, while the window is being ended.
  if (*c.window.title) session.Signal(c.signal);
  // The program ends by itself; where it does not, the user closes what it left open, as the
  // chooser's Escape does, and the pointer rests.
  const bool endedAlone = session.WaitFor([&] { return session.Command("wait 0").empty(); });
  pointer.reset();
  std::string left;
  if (!endedAlone) {
    left = hands.ActiveWindowTitle();
    hands.Key("Escape");
    // The events it took meanwhile would keep it busy for many minutes more.
    if (c.window.eventsKeepComing) session.Signal(SIGKILL);
  }
  const ProgramRun run = session.Ended();
  EXPECT_TRUE(endedAlone) << "still running after the signal, \"" << left << "\" open; the library heard "
                          << (QuitHeard(session) ? "" : "nothing of ") << "the end";
  EXPECT_EQ(run.signal, 0) << "ended by a signal";
  EXPECT_EQ(Stored(session.Folder(), "PrefsViewOptions/ELFitWidthCheck", c.edition), "true")
      << ReadFile(PrefsFile(session.Folder(), c.edition));
  EXPECT_NE(Stored(session.Folder(), WindowPlaceKey(c.edition), c.edition), "") << "the window's place";
  const int quit = Find(run, {"Received", "12"});
  ASSERT_GE(quit, 0) << "the library heard of the end as at a quit";
  // After the end, what a quit tells: the window's place and the columns, the commit, idle ticks.
  for (size_t i = static_cast<size_t>(quit) + 1; i < run.journal.size(); ++i) {
    const std::vector<std::string>& line = run.journal[i].fields;
    if (line.size() > 1 && line[0] == "Received") {
      EXPECT_TRUE(line[1] == "1013" || line[1] == "1012" || line[1] == "0")
          << "sent after the end: " << line[1] << " " << line.back();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, TavikRealInputQuit, ::testing::ValuesIn(EverySignalWithEveryWindow()),
                         [](const ::testing::TestParamInfo<QuitCase>& info) { return info.param.Name(); });

class TavikRealInputQuitUnsaved : public ::testing::TestWithParam<int> {};

// The preferences cannot be written at the end (a folder took the file's place after the start):
// the box that says so is the quit's last window, and a further signal ends it as its OK does.
TEST_P(TavikRealInputQuitUnsaved, ASignalEndsTheBoxThatThePreferencesCouldNotBeSaved) {
  const int signal = GetParam();
  RealInputSession session(std::string("RealInputQuitUnsaved") + (signal == SIGTERM ? "TERM" : "HUP"), kMaker);
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, kMaker));
  const fs::path file = PrefsFile(session.Folder());
  ASSERT_TRUE(session.WaitFor([&] { return fs::exists(file); })) << "the start's preferences were never written";
  fs::remove(file);
  fs::create_directories(file / "inside");
  ASSERT_TRUE(session.Signal(signal));

  // The command channel ends with the main window: from here on only the screen and the process
  // tell. Each wait only catches a hang.
  auto running = [&] { return session.Signal(0); };
  ASSERT_TRUE(WaitUntil([&] { return hands.ActiveWindowTitle() == "Error" || !running(); }, std::chrono::minutes(4),
                        "the box that the preferences could not be saved, or the program's end"));
  ASSERT_TRUE(running()) << "the program ended without telling that the preferences could not be saved";
  ASSERT_TRUE(session.Signal(signal));
  const bool endedAlone = WaitUntil([&] { return !running(); }, std::chrono::minutes(4), "the program's end");
  // Where it does not end, the user's OK does.
  std::string left;
  if (!endedAlone) {
    left = hands.ActiveWindowTitle();
    hands.Key("Return");
  }
  const ProgramRun run = session.Ended();
  EXPECT_TRUE(endedAlone) << "still running after the second signal, \"" << left << "\" open";
  EXPECT_GE(Find(run, {"Received", "12"}), 0) << "the library heard of the end as at a quit";
  EXPECT_GE(Find(run, {"AppDeInit"}), 0) << Describe(run);
  EXPECT_TRUE(fs::is_directory(file / "inside")) << "the folder in the file's place is left alone";
}

INSTANTIATE_TEST_SUITE_P(Signals, TavikRealInputQuitUnsaved, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// Maximised, quit, started again: maximised, and restored to the place it had before.
TEST(TavikRealInputWindowPlace, AWindowQuitMaximisedComesBackMaximised) {
  fs::path prefs;
  ScreenRect normal;
  {
    RealInputSession session("RealInputWindowPlaceFirst", kMaker);
    ASSERT_TRUE(session.Start());
    XInput& hands = session.Hands();
    ASSERT_TRUE(WaitForMainWindowKeyboard(session, kMaker));
    normal = hands.ActiveWindowRect();
    hands.MaximizeActiveWindow(true);
    ASSERT_TRUE(session.WaitFor([&] {
      return hands.IsActiveWindowMaximized() && hands.ActiveWindowRect().width > normal.width;
    })) << "not maximised";
    session.Settle();
    session.Quit();
    prefs = session.Folder() / "kept-preferences.txt";
    fs::copy_file(PrefsFile(session.Folder()), prefs);
  }
  RealInputSession session("RealInputWindowPlaceAgain", kMaker);
  fs::create_directories(PrefsFile(session.Folder()).parent_path());
  fs::copy_file(prefs, PrefsFile(session.Folder()));
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, kMaker));
  EXPECT_TRUE(session.WaitFor([&] { return hands.IsActiveWindowMaximized(); }))
      << "started at " << hands.ActiveWindowRect().x << " " << hands.ActiveWindowRect().y << " "
      << hands.ActiveWindowRect().width << " x " << hands.ActiveWindowRect().height << "; stored "
      << Stored(session.Folder(), "GUI/TavikDlg");
  hands.MaximizeActiveWindow(false);
  EXPECT_TRUE(session.WaitFor([&] { return !hands.IsActiveWindowMaximized() && hands.ActiveWindowRect() == normal; }))
      << "restored to " << hands.ActiveWindowRect().x << " " << hands.ActiveWindowRect().y << " "
      << hands.ActiveWindowRect().width << " x " << hands.ActiveWindowRect().height << ", not to " << normal.x << " "
      << normal.y << " " << normal.width << " x " << normal.height;
  session.Quit();
}

}  // namespace
