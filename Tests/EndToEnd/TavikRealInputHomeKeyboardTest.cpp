// The maker's home page worked with the keyboard alone from the program's start, no click first:
// the keyboard starts on the task slider's first task with its focus ring shown, Tab goes round
// every control of the slider (its links included), the main window's menu keys work from inside
// the slider, and Escape gives the keyboard back to the main window, from where Tab comes back.
// A window the program opens over the slider stays above it, wherever the pointer goes then, and
// the slider stays right above its main window when the user brings that window to the front.
// After each gesture the keyboard settles in one window, under any window manager, and the main
// window minimised stays so, with its slider.
#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <set>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kFirstTask = 10203, kSecondTask = 10205;
constexpr int kHomeLink = 25008, kPrefsLink = 25009;
// The ten task buttons, in the order they are shown.
const std::set<int> kTasks = {10203, 10205, 10208, 10210, 10212, 10219, 10221, 10223, 10214, 10217};
// A control each of the pages the keys below lead to: colour match, the printer task's first page.
constexpr int kColorMatchControl = 10630, kPrinterControl = 10445;
constexpr int kStatusLine = 10231;

// The pixels of the control (in the slider) that differ between two pictures of it, counted apart
// on its ring (the band 1 to 5 pixels inside its edge, where the focus mark is drawn) and inside.
struct Difference {
  int ring = 0, inside = 0;
};
Difference Compare(const ScreenPixels& a, const ScreenPixels& b) {
  Difference difference;
  if (a.width != b.width || a.height != b.height) return {-1, -1};
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.At(x, y) == b.At(x, y)) continue;
      const int edge = std::min({x, y, a.width - 1 - x, a.height - 1 - y});
      (edge >= 1 && edge <= 5 ? difference.ring : difference.inside)++;
    }
  }
  return difference;
}

bool InSlider(const Stop& stop) { return stop.window == "TaskSlider"; }

// Until the slider is the active window, with the keyboard in it.
bool WaitForSliderKeyboard(RealInputSession& session) {
  return session.WaitFor([&] {
    const Stop now = Focus(session);
    return InSlider(now) && now.active;
  });
}

TEST(TavikRealInputHomeKeyboard, TheKeyboardStartsInTheSliderAndWorksItAndTheMainWindow) {
  RealInputSession session("RealInputHomeKeyboard", {"Maker", false});
  ASSERT_TRUE(session.Start());

  // No click: where the program puts the keyboard at start.
  Stop start;
  EXPECT_TRUE(session.WaitFor([&] {
    start = Focus(session);
    return InSlider(start) && start.control.id == kFirstTask;
  })) << "the keyboard starts on " << start.Name();
  ASSERT_TRUE(InSlider(start));
  // The window manager has made the slider the active window: the keys below go to it. An empty
  // active title alone is also what a loaded machine shows before anything is active.
  ASSERT_TRUE(session.WaitFor([&] {
    const Stop now = Focus(session);
    return InSlider(now) && now.active && session.Hands().ActiveWindowTitle().empty();
  })) << "the active window is \"" << session.Hands().ActiveWindowTitle() << "\"";
  // The home page as the user sees it at start, the slider over it.
  session.Command("screenshot " + (session.Folder() / "home-start-focus.png").string());
  // The focus ring: the first task's picture with the keyboard on it, and once Tab moved it on.
  session.Command("window TaskSlider");
  const std::optional<ScreenRect> first = session.Locate(kFirstTask);
  ASSERT_TRUE(first);
  session.Settle();
  const ScreenPixels focused = session.Hands().Capture(*first);
  Stop next = Press(session, "Tab", start);
  EXPECT_EQ(next.control.id, kSecondTask) << next.Name();
  session.Settle();
  const Difference ring = Compare(focused, session.Hands().Capture(*first));
  EXPECT_GT(ring.ring, 20) << "no focus ring shows on the first task";
  EXPECT_LT(ring.inside, ring.ring) << "the task's picture changes, not its ring";

  // Tab goes round the slider: every task and both links, then the first task again.
  std::vector<Stop> stops = {start, next};
  for (int i = 0; i < 20 && stops.size() > 1 && !(stops.back() == start); ++i)
    stops.push_back(Press(session, "Tab", stops.back()));
  const std::string order = Describe(stops);
  ASSERT_EQ(stops.back(), start) << "Tab never comes back to the first task:" << order;
  stops.pop_back();
  std::set<int> visited;
  for (const Stop& stop : stops) {
    EXPECT_TRUE(InSlider(stop) && stop.shown && stop.enabled) << stop.Name() << order;
    visited.insert(stop.control.id);
  }
  std::set<int> expected = kTasks;
  expected.insert({kHomeLink, kPrefsLink});
  EXPECT_EQ(visited, expected) << order;
  EXPECT_EQ(visited.size(), stops.size()) << "a stop twice:" << order;
  EXPECT_EQ(Press(session, "shift+Tab", start).Name(), stops.back().Name()) << "Shift+Tab from the first task";
  Press(session, "Tab", stops.back());

  // Escape: the main window has the keyboard, on a control it shows; Tab comes back to the slider.
  session.Command("window");
  Stop back = Press(session, "Escape", start);
  EXPECT_FALSE(InSlider(back)) << "Escape leaves the keyboard on " << back.Name();
  EXPECT_FALSE(back.window.empty());
  std::vector<Stop> round = {back};
  for (int i = 0; i < 6 && !InSlider(round.back()); ++i) {
    EXPECT_TRUE(round.back().shown) << round.back().Name() << " has the keyboard, not shown";
    round.push_back(Press(session, "Tab", round.back()));
  }
  EXPECT_TRUE(InSlider(round.back())) << "Tab from the main window never reaches the slider:" << Describe(round);

  // A shortcut from inside the slider: Ctrl+8 opens the colour match as in the main window.
  ASSERT_TRUE(session.WaitFor([&] { return InSlider(Focus(session)); }));
  session.Hands().Key("ctrl+8");
  EXPECT_TRUE(session.WaitFor([&] { return session.Shown(kColorMatchControl); })) << "Ctrl+8 in the slider";
  EXPECT_TRUE(session.WaitFor([&] { return !InSlider(Focus(session)) && Focus(session).shown; }))
      << "the page's control has the keyboard: " << Focus(session).Name();

  // Back home by the same keys: Ctrl+0, and the keyboard is on the first task again.
  session.Hands().Key("ctrl+0");
  Stop home;
  EXPECT_TRUE(session.WaitFor([&] {
    home = Focus(session);
    return InSlider(home) && home.control.id == kFirstTask;
  })) << "back on the home page the keyboard is on " << home.Name();

  // F10 from inside the slider opens the main window's menu bar: its first menu's second entry
  // (after the home page) is the printer task.
  session.Hands().Key("F10");
  session.Settle();
  session.Hands().Key("Down");
  session.Hands().Key("Down");
  session.Hands().Key("Return");
  EXPECT_TRUE(session.WaitFor([&] { return session.Shown(kPrinterControl); })) << "F10 opened no menu to choose from";
  session.Quit();
}

// A window of the program that opens while the slider shows on the home page.
struct WindowOverSlider {
  const char* name;
  std::vector<std::string> arguments;  // the program's command line
  std::vector<std::string> keys;       // pressed once the slider has the keyboard
  const char* title;
  // Bottom to top, once the user brought the main window to the front (the slider untitled).
  std::vector<std::string> mainInFront;
};

void PrintTo(const WindowOverSlider& window, std::ostream* out) { *out << window.name; }

// How the user brings the main window to the front while the other window is.
enum class ToMainWindow { ClickIntoStatusLine, AltTab };

const WindowOverSlider kWindowsOverSlider[] = {
    // Tools > Globals... by the menu keys from inside the slider: a window beside the main window
    // that does not hold it up; it floats over the main window, as the slider does.
    {"Globals", {}, {"F10", "Right", "Up", "Return"}, "Globals", {"Tavik 5", "", "Globals"}},
    // The viewer of a profile named on the command line, a window of its own: the main window
    // comes over it.
    {"Viewer", {"/usr/share/color/icc/sRGB.icc"}, {}, "sRGB.icc", {"sRGB.icc", "Tavik 5", ""}},
};

std::string Listed(const std::vector<std::string>& titles) {
  std::string text;
  for (const std::string& title : titles) text += " \"" + title + "\"";
  return text;
}

std::string CaseName(const WindowOverSlider& window, ToMainWindow way) {
  return window.name + std::string(way == ToMainWindow::AltTab ? "AltTab" : "Click");
}

void PrintTo(ToMainWindow way, std::ostream* out) { *out << (way == ToMainWindow::AltTab ? "Alt+Tab" : "click"); }

class TavikRealInputSliderBelow : public ::testing::TestWithParam<std::tuple<WindowOverSlider, ToMainWindow>> {};

TEST_P(TavikRealInputSliderBelow, TheWindowStaysAboveTheSliderWhenThePointerPassesOverIt) {
  const WindowOverSlider& window = std::get<0>(GetParam());
  const ToMainWindow way = std::get<1>(GetParam());
  RealInputSession session("RealInputSliderBelow" + CaseName(window, way), {"Maker", false});
  ASSERT_TRUE(session.Start(window.arguments));
  XInput& hands = session.Hands();
  // Where the slider's tasks lie, asked before the window opens.
  std::vector<ScreenRect> tasks;
  ASSERT_TRUE(session.WaitFor([&] {
    tasks.clear();
    for (int task : kTasks)
      if (const std::optional<ScreenRect> at = session.Locate(task)) tasks.push_back(*at);
    return tasks.size() == kTasks.size();
  })) << "the slider shows " << tasks.size() << " tasks";
  if (!window.keys.empty()) {
    ASSERT_TRUE(WaitForSliderKeyboard(session)) << "the keyboard is on " << Focus(session).Name();
    for (const std::string& key : window.keys) {
      hands.Key(key);
      session.Settle();
    }
  }
  ASSERT_TRUE(session.WaitFor([&] {
    const std::vector<std::string> stacked = hands.StackedTitles();
    return !stacked.empty() && stacked.back() == window.title;
  })) << window.title << " is not in front:" << Listed(hands.StackedTitles());

  // The pointer passes over every task of the slider, and rests on the last.
  auto passOverTasks = [&] {
    for (const ScreenRect& task : tasks) {
      hands.MoveTo(task.x + 2, task.CenterY());
      hands.MoveTo(task.CenterX(), task.CenterY());
      session.Settle();
    }
    session.Settle();
  };
  passOverTasks();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  std::vector<std::string> stacked = hands.StackedTitles();
  EXPECT_TRUE(!stacked.empty() && stacked.back() == window.title)
      << "the slider came over " << window.title << "; bottom to top:" << Listed(stacked);

  // The user brings the main window to the front: the slider comes with it, right above it.
  if (way == ToMainWindow::AltTab) {
    hands.Key("alt+Tab");
  } else {
    const std::optional<ScreenRect> status = session.Locate(kStatusLine);
    ASSERT_TRUE(status) << "the status line is not shown";
    hands.Click(status->x + 4, status->CenterY());
  }
  ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == "Tavik 5"; }))
      << "the main window is not active: \"" << hands.ActiveWindowTitle() << "\"";
  session.Settle();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  EXPECT_EQ(Listed(hands.StackedTitles()), Listed(window.mainInFront)) << "the main window in front, bottom to top";
  passOverTasks();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  EXPECT_EQ(Listed(hands.StackedTitles()), Listed(window.mainInFront)) << "once the pointer passed over the slider";

  // Alt+Tab back to the other window: it comes over the slider, which stays above the main window.
  hands.Key("alt+Tab");
  ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == window.title; }))
      << "Alt+Tab went to \"" << hands.ActiveWindowTitle() << "\"";
  session.Settle();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  EXPECT_EQ(Listed(hands.StackedTitles()), Listed({"Tavik 5", "", window.title})) << "the other window in front again";

  // Away to a task and back home: the slider shows again, below the window.
  session.Command("show 14");
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(kColorMatchControl) && !session.Shown(*kTasks.begin()); }));
  session.Command("show 0");
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(*kTasks.begin()); })) << "the slider did not come back";
  session.Settle();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  stacked = hands.StackedTitles();
  EXPECT_TRUE(!stacked.empty() && stacked.back() == window.title)
      << "back home, the slider came over " << window.title << "; bottom to top:" << Listed(stacked);
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Windows, TavikRealInputSliderBelow,
                         ::testing::Combine(::testing::ValuesIn(kWindowsOverSlider),
                                            ::testing::Values(ToMainWindow::ClickIntoStatusLine, ToMainWindow::AltTab)),
                         [](const auto& info) { return CaseName(std::get<0>(info.param), std::get<1>(info.param)); });

// A gesture on the home page under matchbox, which gives a transient window the keyboard when its
// parent comes forward: the pointer rests on the slider's first task while the hands act.
struct SettlingGesture {
  const char* name;
  void (*act)(RealInputSession& session);
};

void PrintTo(const SettlingGesture& gesture, std::ostream* out) { *out << gesture.name; }

void WaitForActive(RealInputSession& session, const std::string& title) {
  ASSERT_TRUE(session.WaitFor([&] { return session.Hands().ActiveWindowTitle() == title; }))
      << "the active window is \"" << session.Hands().ActiveWindowTitle() << "\", not \"" << title << "\"";
}

const SettlingGesture kSettlingGestures[] = {
    {"Escape", [](RealInputSession& session) { session.Hands().Key("Escape"); }},
    // The slider's Preferences link (matchbox shows the slider's information panel over it), the
    // dialog closed with Escape, then Escape in the slider.
    {"EscapeAfterPreferencesLink",
     [](RealInputSession& session) {
       ASSERT_EQ(session.Command("click " + std::to_string(kPrefsLink)).at(1), "ok");
       ASSERT_NO_FATAL_FAILURE(WaitForActive(session, "Preferences"));
       session.Hands().Key("Escape");
       ASSERT_TRUE(WaitForSliderKeyboard(session)) << "the keyboard is on " << Focus(session).Name();
       session.Hands().Key("Escape");
     }},
};

class TavikRealInputKeyboardSettles : public ::testing::TestWithParam<SettlingGesture> {};

// The keyboard settles in one window: the window manager's answer to the program's requests starts
// no other round. And a signal then ends the program as a quit does, its preferences written.
TEST_P(TavikRealInputKeyboardSettles, AfterTheGestureUnderMatchboxAndASignalEndsTheProgram) {
  const SettlingGesture& gesture = GetParam();
  RealInputSession session(std::string("RealInputKeyboardSettles") + gesture.name,
                           {"Maker", false, WindowManager::Matchbox});
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForSliderKeyboard(session)) << "the keyboard is on " << Focus(session).Name();
  session.Command("window TaskSlider");
  std::optional<ScreenRect> firstTask;
  ASSERT_TRUE(session.WaitFor([&] { return (firstTask = session.Locate(kFirstTask)).has_value(); }));
  session.Command("window");
  hands.MoveTo(firstTask->CenterX(), firstTask->CenterY());
  session.Settle();
  ASSERT_NO_FATAL_FAILURE(gesture.act(session));

  // Settled: a window has the keyboard, and it keeps it while the program runs on.
  ASSERT_TRUE(session.WaitFor([&] {
    const Stop now = Focus(session);
    return now.active && !now.window.empty();
  })) << "no window of the program has the keyboard";
  session.Settle();
  const std::string active = hands.ActiveWindowTitle();
  const Stop held = Focus(session);
  std::vector<std::string> seen;
  for (int round = 0; round < 8; ++round) {
    for (int read = 0; read < 8; ++read) seen.push_back(hands.ActiveWindowTitle());
    session.Settle();
  }
  const auto other = std::find_if(seen.begin(), seen.end(), [&](const std::string& title) { return title != active; });
  EXPECT_TRUE(other == seen.end()) << "the active window passes between \"" << active << "\" and \"" << *other << "\"";
  EXPECT_EQ(Focus(session).Name(), held.Name()) << "the keyboard moved on by itself";

  ASSERT_TRUE(session.Signal(SIGTERM));
  session.Ended();
  const std::string prefs = ReadFile(session.Folder() / "config" / "Tavik" / "VoAppLib-Preferences.txt");
  EXPECT_NE(prefs.find("GUI/TavikDlg"), std::string::npos) << "the window's place is not saved:\n" << prefs;
}

INSTANTIATE_TEST_SUITE_P(Gestures, TavikRealInputKeyboardSettles, ::testing::ValuesIn(kSettlingGestures),
                         [](const auto& info) { return std::string(info.param.name); });

// A quick click on the minimise button of the main window's title bar (openbox's default theme:
// the third button from the right), whose press activates the window: the window and its slider go, and stay gone while the program runs
// on; brought back, the window shows the slider again.
TEST(TavikRealInputHomeKeyboard, AMinimisedMainWindowStaysMinimisedWithItsSlider) {
  RealInputSession session("RealInputHomeMinimised", {"Maker", false});
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForSliderKeyboard(session)) << "the keyboard is on " << Focus(session).Name();
  const std::optional<ScreenRect> frame = hands.WindowFrame("Tavik 5");
  ASSERT_TRUE(frame) << "no main window";
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  const std::vector<std::string> shown = hands.StackedTitles();
  hands.QuickClick(frame->x + frame->width - 43, frame->y + 10);
  auto minimised = [&] {
    const std::vector<std::string> stacked = hands.StackedTitles();
    return std::find(stacked.begin(), stacked.end(), "Tavik 5") == stacked.end();
  };
  ASSERT_TRUE(session.WaitFor(minimised)) << "the window is not minimised after the click on its minimise button; bottom "
                                             "to top:" << Listed(hands.StackedTitles()) << "; active: \""
                                          << hands.ActiveWindowTitle() << "\"";
  // Whatever the program does with the activation the click's press gave is done by now.
  for (int i = 0; i < 4; ++i) session.Settle();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  EXPECT_EQ(Listed(hands.StackedTitles()), "") << "bottom to top, once minimised; active: \""
                                               << hands.ActiveWindowTitle() << "\"";

  hands.ActivateWindow("Tavik 5");
  ASSERT_TRUE(session.WaitFor([&] { return !minimised(); })) << "the window did not come back";
  session.Settle();
  ASSERT_TRUE(hands.SyncWithWindowManager()) << "the window manager does not answer";
  EXPECT_EQ(Listed(hands.StackedTitles()), Listed(shown)) << "brought back, bottom to top";
  EXPECT_TRUE(session.WaitFor([&] { return session.Shown(kFirstTask); })) << "the slider does not show";
  session.Quit();
}

}  // namespace
