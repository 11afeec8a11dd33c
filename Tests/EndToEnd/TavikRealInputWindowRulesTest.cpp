// The rules of the program's windows, read from what the X server shows (its own tree of windows,
// not a window manager's lists), after every gesture of one walk from the program's start on the
// maker's home page, under four window managers: the window with the keyboard is shown on top, and
// while the program is active the keyboard is in one of its windows; no modal window of the
// program is covered, even partly; a minimised main window leaves nothing of the program on the
// screen; and the active window and the keyboard settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kFirstTask = 10203;
const std::string kMainTitle = "Tavik 5";
// The About box is a message box of that title.
const std::string kAboutTitle = "Information";
const std::string kGlobalsTitle = "Globals";

struct ManagerRow {
  const char* name;
  WindowManager manager;
};

void PrintTo(const ManagerRow& row, std::ostream* out) { *out << row.name; }

// The walk's session, and what the gestures learn on the way: the slider's information panel (the
// window that shows once the pointer rests on a task), and where the Help and Tools menus drop
// down while the keys have them open, so that the pointer finds their titles on the menu bar right
// above.
struct Walk {
  RealInputSession& session;
  XInput& hands;
  unsigned long panel = 0;
  std::optional<ScreenRect> helpMenu, toolsMenu;
};

std::string Names(const std::vector<ShownWindow>& windows) {
  std::string text;
  for (const ShownWindow& window : windows) text += (text.empty() ? "" : ", ") + window.Name();
  return text.empty() ? "nothing" : text;
}

std::vector<ShownWindow> ProgramWindows(Walk& walk) { return walk.hands.WindowsOf(walk.session.ProgramId()); }

// The program's shown window of that title; none while it shows none.
ShownWindow ProgramWindow(Walk& walk, const std::string& title) {
  for (const ShownWindow& window : ProgramWindows(walk))
    if (window.title == title) return window;
  return {};
}

std::optional<ScreenRect> FirstTask(Walk& walk) {
  walk.session.Command("window TaskSlider");
  const std::optional<ScreenRect> task = walk.session.Locate(kFirstTask);
  walk.session.Command("window");
  return task;
}

// The slider's information panel only informs, beside the slider and over the main window; where
// it lies depends on the window manager (matchbox puts it over the slider), so it is known by its
// showing up.
bool IsInformationPanel(const Walk& walk, const ShownWindow& window) {
  return walk.panel != 0 && window.client == walk.panel;
}

// Why the keys would go nowhere: the keyboard is in no window of the program; empty when it is in one.
std::string KeysGoNowhere(Walk& walk) {
  const ShownWindow keyboard = walk.hands.KeyboardWindow();
  return keyboard.process == static_cast<unsigned long>(walk.session.ProgramId())
             ? std::string()
             : "the keys go nowhere: the keyboard is in " + keyboard.Name();
}

// Each gesture's steps say why they could not be carried out, or where the expected outcome was not
// seen; empty once done.

// The pointer comes to rest on the slider's first task: the slider's information panel shows.
// Where Return opened the task the slider's keyboard was on, the user goes back home first.
std::string RestOnFirstTask(Walk& walk) {
  std::optional<ScreenRect> task = FirstTask(walk);
  if (!task) walk.session.Command("show 0");
  if (!walk.session.WaitFor([&] { return (task = FirstTask(walk)).has_value(); })) return "the slider shows no task";
  // Where the main window hides the slider (matchbox shows one window at a time), the user brings
  // the slider forward first.
  if (walk.hands.ShownAt(task->CenterX(), task->CenterY()).title == kMainTitle) {
    walk.hands.Key("alt+Tab");
    if (!walk.session.WaitFor([&] { return walk.hands.ShownAt(task->CenterX(), task->CenterY()).title != kMainTitle; }))
      return "Alt+Tab does not bring the slider over the main window";
  }
  std::vector<unsigned long> before;
  for (const ShownWindow& window : ProgramWindows(walk)) before.push_back(window.client);
  walk.hands.MoveTo(task->x + 2, task->y + 2);
  walk.hands.MoveTo(task->CenterX(), task->CenterY());
  if (!walk.session.WaitFor([&] {
        for (const ShownWindow& window : ProgramWindows(walk)) {
          if (std::find(before.begin(), before.end(), window.client) == before.end()) walk.panel = window.client;
          if (IsInformationPanel(walk, window)) return true;
        }
        return false;
      }))
    return "no information panel shows; the program shows " + Names(ProgramWindows(walk));
  return {};
}

// The menu keys: F10 opens the menu bar's first menu, `toMenu` moves to its neighbour on that side
// (round the bar), Up picks that menu's last entry and Return chooses it. `seen` learns where that
// menu dropped down.
std::string LastEntryByKeys(Walk& walk, const std::string& toMenu, std::optional<ScreenRect>& seen) {
  if (std::string why = KeysGoNowhere(walk); !why.empty()) return why;
  walk.hands.Key("F10");
  std::optional<ScreenRect> first;
  if (!walk.session.WaitFor([&] { return (first = walk.hands.PopupMenuRect()).has_value(); }))
    return "F10 opened no menu";
  walk.hands.Key(toMenu);
  if (!walk.session.WaitFor([&] { return (seen = walk.hands.PopupMenuRect()).has_value() && *seen != *first; }))
    return toMenu + " opened no other menu";
  walk.hands.Key("Up");
  walk.hands.Key("Return");
  return {};
}

// The same menu's last entry chosen with the pointer: a click on its title in the menu bar, just
// above where it dropped down, then one on its last entry.
std::string LastEntryByPointer(Walk& walk, const std::optional<ScreenRect>& seen) {
  if (!seen) return "the menu was never seen open";
  const int x = seen->x + 12, y = seen->y - 10;
  // Where the slider hides the menu bar (matchbox shows it alone, filling the screen), the user
  // leaves it for the main window with Escape first.
  if (walk.hands.ShownAt(x, y).title != kMainTitle && walk.hands.KeyboardWindow().title != kMainTitle) {
    walk.hands.Key("Escape");
    walk.session.WaitFor([&] { return walk.hands.ShownAt(x, y).title == kMainTitle; });
  }
  if (const ShownWindow there = walk.hands.ShownAt(x, y); there.title != kMainTitle)
    return "the menu bar's title at " + std::to_string(x) + "," + std::to_string(y) + " lies under " + there.Name();
  walk.hands.Click(x, y);
  std::optional<ScreenRect> menu;
  if (!walk.session.WaitFor([&] { return (menu = walk.hands.PopupMenuRect()).has_value(); }))
    return "a click on the menu bar opened no menu";
  walk.hands.Click(menu->x + 30, menu->Bottom() - 14);
  return {};
}

std::string WaitForShown(Walk& walk, const std::string& title) {
  if (!walk.session.WaitFor([&] { return ProgramWindow(walk, title).Exists(); }))
    return "\"" + title + "\" never shows; the program shows " + Names(ProgramWindows(walk));
  return {};
}

std::string WaitForGone(Walk& walk, const std::string& title) {
  if (!walk.session.WaitFor([&] { return !ProgramWindow(walk, title).Exists(); }))
    return "\"" + title + "\" stays on the screen";
  return {};
}

// A key where the keyboard is, then what it is expected to show.
std::string KeyThen(Walk& walk, const std::string& key, std::string (*expected)(Walk&, const std::string&),
                    const std::string& title) {
  if (std::string why = KeysGoNowhere(walk); !why.empty()) return why;
  walk.hands.Key(key);
  return expected(walk, title);
}

struct Gesture {
  const char* name;
  std::string (*act)(Walk& walk);
};

const Gesture kGestures[] = {
    {"start",
     [](Walk& walk) -> std::string {
       // The home page as the program starts: the keyboard in a window of the program (the slider,
       // or the main window where the slider was not yet shown on top when the window came
       // forward), which the window manager made the active window.
       if (!walk.session.WaitFor([&] {
             const Stop now = Focus(walk.session);
             return !now.window.empty() && now.active && walk.hands.ActiveWindow().Exists();
           }))
         return "the keyboard is on " + Focus(walk.session).Name();
       return {};
     }},
    {"Escape",
     [](Walk& walk) -> std::string {
       walk.hands.Key("Escape");
       if (!walk.session.WaitFor([&] { return Focus(walk.session).window != "TaskSlider"; }))
         return "the keyboard stays in the slider";
       return {};
     }},
    {"Alt+Tab",
     [](Walk& walk) {
       walk.hands.Key("alt+Tab");
       return std::string();
     }},
    {"Return",
     [](Walk& walk) {
       walk.hands.Key("Return");
       return std::string();
     }},
    {"Tab",
     [](Walk& walk) {
       walk.hands.Key("Tab");
       return std::string();
     }},
    {"the pointer resting on the slider's first task", RestOnFirstTask},
    {"Help > About by the menu keys",
     [](Walk& walk) {
       std::string why = LastEntryByKeys(walk, "Left", walk.helpMenu);
       return why.empty() ? WaitForShown(walk, kAboutTitle) : why;
     }},
    {"a click on the slider with the About box open",
     [](Walk& walk) -> std::string {
       const std::optional<ScreenRect> task = FirstTask(walk);
       if (!task) return "the slider shows no task";
       walk.hands.Click(task->CenterX(), task->CenterY());
       return {};
     }},
    {"Return in the About box", [](Walk& walk) { return KeyThen(walk, "Return", WaitForGone, kAboutTitle); }},
    {"Help > About by the pointer",
     [](Walk& walk) {
       std::string why = LastEntryByPointer(walk, walk.helpMenu);
       return why.empty() ? WaitForShown(walk, kAboutTitle) : why;
     }},
    {"Escape in the About box", [](Walk& walk) { return KeyThen(walk, "Escape", WaitForGone, kAboutTitle); }},
    {"Tools > Globals... by the menu keys",
     [](Walk& walk) {
       std::string why = LastEntryByKeys(walk, "Right", walk.toolsMenu);
       return why.empty() ? WaitForShown(walk, kGlobalsTitle) : why;
     }},
    // Closed as its title bar's close button does, wherever the keyboard is.
    {"closing Globals",
     [](Walk& walk) {
       walk.hands.CloseWindow(kGlobalsTitle);
       return WaitForGone(walk, kGlobalsTitle);
     }},
    {"Tools > Globals... by the pointer",
     [](Walk& walk) {
       std::string why = LastEntryByPointer(walk, walk.toolsMenu);
       return why.empty() ? WaitForShown(walk, kGlobalsTitle) : why;
     }},
    {"closing Globals again",
     [](Walk& walk) {
       walk.hands.CloseWindow(kGlobalsTitle);
       return WaitForGone(walk, kGlobalsTitle);
     }},
    {"the pointer resting on a task again", RestOnFirstTask},
    {"minimising the main window",
     [](Walk& walk) -> std::string {
       walk.hands.MinimiseWindow(kMainTitle);
       if (!walk.session.WaitFor([&] { return walk.hands.IsMinimised(kMainTitle); }))
         return "the main window is not minimised";
       return {};
     }},
    {"restoring the main window",
     [](Walk& walk) -> std::string {
       walk.hands.ActivateWindow(kMainTitle);
       if (!walk.session.WaitFor([&] {
             return !walk.hands.IsMinimised(kMainTitle) && ProgramWindow(walk, kMainTitle).Exists();
           }))
         return "the main window is not shown again";
       return {};
     }},
};

// What breaks the rules on the screen now, each as a line; empty while they hold.
std::vector<std::string> BrokenRules(Walk& walk) {
  XInput& hands = walk.hands;
  const unsigned long program = static_cast<unsigned long>(walk.session.ProgramId());
  std::vector<std::string> broken;
  // The window with the keyboard is on top at its own centre (the main window may have the
  // slider's information panel there), and nothing lies over any part of it but over the main
  // window, which its slider floats over, or the information panel, a pop-up beside the pointer
  // (over the slider where matchbox makes that fill the screen); while the program is active, one
  // of its windows has the keyboard.
  const ShownWindow keyboard = hands.KeyboardWindow();
  if (keyboard.process == program) {
    const bool main = keyboard.title == kMainTitle;
    const ShownWindow top = hands.ShownAtCentreOf(keyboard.client);
    std::vector<ShownWindow> over = main ? std::vector<ShownWindow>() : hands.WindowsOver(keyboard);
    std::erase_if(over, [&](const ShownWindow& window) { return IsInformationPanel(walk, window); });
    if (!top.Exists())
      broken.push_back("the keyboard is in " + keyboard.Name() + ", which is not shown");
    else if (top.client != keyboard.client && !(main && IsInformationPanel(walk, top)))
      broken.push_back("the keyboard is in " + keyboard.Name() + ", which is covered by " + top.Name());
    else if (!over.empty())
      broken.push_back("the keyboard is in " + keyboard.Name() + ", which is partly covered by " + Names(over));
  }
  // The program is in front where the window manager names one of its windows active, or names
  // none while the program's window shows at the screen's centre (matchbox, its window closed).
  const ShownWindow active = hands.ActiveWindow();
  const ScreenRect screen = hands.Screen();
  const ShownWindow front = active.Exists() ? active : hands.ShownAt(screen.CenterX(), screen.CenterY());
  if (front.process == program && keyboard.process != program)
    broken.push_back(std::string(active.Exists() ? "" : "no window is active, ") + front.Name() +
                     (active.Exists() ? " is active" : " is in front") + ", but the keyboard is in " + keyboard.Name());
  // No modal window is covered, even partly.
  for (const ShownWindow& window : ProgramWindows(walk)) {
    if (!hands.HasState(window.client, "_NET_WM_STATE_MODAL")) continue;
    const std::vector<ShownWindow> over = hands.WindowsOver(window);
    if (!over.empty()) broken.push_back("the modal " + window.Name() + " is covered by " + Names(over));
  }
  // Minimised, the main window leaves nothing of the program on the screen.
  if (hands.IsMinimised(kMainTitle)) {
    const std::vector<ShownWindow> shown = ProgramWindows(walk);
    if (!shown.empty()) broken.push_back("the main window is minimised, yet the screen shows " + Names(shown));
  }
  return broken;
}

// Empty while the active window and the keyboard stay where they are as the program runs on for
// several ticks; else where one of them went.
std::string Unsettled(Walk& walk) {
  const unsigned long active = walk.hands.ActiveWindow().client, keyboard = walk.hands.KeyboardWindow().client;
  for (int round = 0; round < 6; ++round) {
    for (int read = 0; read < 4; ++read) {
      const ShownWindow activeNow = walk.hands.ActiveWindow(), keyboardNow = walk.hands.KeyboardWindow();
      if (activeNow.client != active)
        return "the active window passes on by itself, now to " + activeNow.Name();
      if (keyboardNow.client != keyboard) return "the keyboard passes on by itself, now to " + keyboardNow.Name();
    }
    walk.session.Settle();
  }
  return {};
}

class TavikRealInputWindowRules : public ::testing::TestWithParam<ManagerRow> {};

TEST_P(TavikRealInputWindowRules, HoldAfterEveryGestureOfAWalkFromTheStart) {
  const ManagerRow& row = GetParam();
  RealInputSession session("RealInputWindowRules", RealInputEdition{"Maker", false, row.manager});
  session.SetScreen("1600x1000");
  session.LeaveDialogsToTheHands();
  // An opener of web pages that shows nothing, as a desktop has one: where Escape leaves the
  // keyboard on the help button, Return opens the help instead of a box about the missing opener.
  const fs::path opener = session.Folder() / "opener";
  fs::create_directories(opener);
  std::ofstream(opener / "xdg-open") << "#!/bin/sh\nexit 0\n";
  fs::permissions(opener / "xdg-open", fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec,
                  fs::perm_options::add);
  const char* path = getenv("PATH");
  session.SetVariable("PATH", opener.string() + ":" + (path ? path : "/usr/bin:/bin"));
  ASSERT_TRUE(session.Start());
  Walk walk{session, session.Hands(), 0, {}, {}};
  // A gesture that cannot be carried out fails, and the walk goes on: what comes after still shows
  // the rules held or broken.
  for (const Gesture& gesture : kGestures) {
    const std::string after = std::string("after ") + gesture.name + " under " + row.name + ": ";
    if (const std::string why = gesture.act(walk); !why.empty()) ADD_FAILURE() << after << why;
    // Gone, the program's windows could not be told from the window manager's own.
    ASSERT_NE(session.ProgramId(), 0) << after << "the program is gone";
    session.Settle();
    ASSERT_TRUE(walk.hands.SyncWithWindowManager()) << after << "the window manager does not answer";
    for (const std::string& broken : BrokenRules(walk)) ADD_FAILURE() << after << broken;
    if (const std::string unsettled = Unsettled(walk); !unsettled.empty()) ADD_FAILURE() << after << unsettled;
  }
  // Brought back, the main window is shown; the program's top-most window, but for the slider's
  // information panel, is the main window or the one with the keyboard, and on top at its centre.
  const std::string restored = std::string("after restoring under ") + row.name + ": ";
  ASSERT_TRUE(ProgramWindow(walk, kMainTitle).Exists()) << restored << "the main window is not shown";
  const ShownWindow keyboard = walk.hands.KeyboardWindow();
  ShownWindow top;
  for (const ShownWindow& window : ProgramWindows(walk))
    if (!top.Exists() && !IsInformationPanel(walk, window)) top = window;
  EXPECT_TRUE(top.title == kMainTitle || top.client == keyboard.client)
      << restored << top.Name() << " is on top, the keyboard is in " << keyboard.Name();
  const ShownWindow atCentre = walk.hands.ShownAtCentreOf(top.client);
  EXPECT_TRUE(atCentre.client == top.client || (top.title == kMainTitle && IsInformationPanel(walk, atCentre)))
      << restored << top.Name() << " is on top of the program's windows, but covered by " << atCentre.Name();
  // A modal box that a failed gesture left open holds the channel's quit up; a signal ends the
  // program as a logout does, the box cancelled.
  const std::vector<ShownWindow> left = ProgramWindows(walk);
  const auto modal = [&](const ShownWindow& window) {
    return walk.hands.HasState(window.client, "_NET_WM_STATE_MODAL");
  };
  if (std::any_of(left.begin(), left.end(), modal)) {
    session.Signal(SIGTERM);
    session.Ended();
  } else {
    session.Quit();
  }
}

const ManagerRow kManagers[] = {{"openbox", WindowManager::Openbox},
                                {"matchbox", WindowManager::Matchbox},
                                {"metacity", WindowManager::Metacity},
                                {"icewm", WindowManager::Icewm}};

INSTANTIATE_TEST_SUITE_P(Managers, TavikRealInputWindowRules, ::testing::ValuesIn(kManagers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
