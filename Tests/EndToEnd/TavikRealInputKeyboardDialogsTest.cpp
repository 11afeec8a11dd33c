// The program's dialogs worked with real keys: each opens centred on the main window, Return
// presses its default button and Escape cancels it. After Return the stand-in's journal holds
// the dialog's answer; after Escape it holds none of it and the dialog is gone. Tab and Shift+Tab
// go round each dialog's controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "VoRealInput.h"
#include "VoString.h"

namespace {

using namespace vo_e2e;

// The globals' own answer, then in turn the library's radio-choice request and the
// measurement-condition chooser, as the library asks for them.
const char* kDialogRequests = R"(
On = 4650
{
	Send = 1015
	{
		Param = 77
		Value = 1
		Text = "Chart Layout	Which layout should the chart have?	Random patch order	Ordered by hue	Ordered by lightness"
	}
	Send = 5900
	{
		Text = "0 =
{
	0 = \"Name = M0
Illu = A
Spec = 2\"
	1 = \"Name = M1
Illu = D50
Spec = 2\"
}
"
	}
}
)";

struct DialogCase {
  const char* name;
  std::vector<std::string> open;  // channel commands that bring the dialog up; none: it follows the one before
  const char* title;
  std::string keys;       // chords pressed before Return or Escape,
  std::string typed;      // then this text typed
  std::string message;    // the answer Return sends: its id,
  std::string text;       // a part of its text,
  int context = 0;        // and the task context whose handle it goes to (0: any target)
};

const std::vector<DialogCase> kDialogs = {
    {"preferences", {"click 25009"}, "Preferences", "", "", "1013", "PrefsViewOptions/DoShowPopups = "},
    {"configuration name",
     {"show 1", "select 10238 1", "select 10241 4", "show 2", "click 10343"},
     "Configuration Name", "ctrl+a", "Mine", "4249", "Mine", 4230},
    {"custom exceptions", {"show 11", "select 10605 0", "show 12", "click 10600"}, "Custom Exceptions", "", "", "4257", "", 4280},
    // The arrow moves the choice within the radio group.
    {"radio choice", {"click 4650"}, "Chart Layout", "Down", "", "1006", "Ordered by hue"},
    {"measurement condition", {}, "Import CxF", "Down", "", "1006", "Name = M1"},
};

std::vector<std::string> Chords(const std::string& keys) {
  std::vector<std::string> chords;
  size_t from = 0;
  while (from < keys.size()) {
    const size_t blank = keys.find(' ', from);
    const size_t to = blank == std::string::npos ? keys.size() : blank;
    if (to > from) chords.push_back(keys.substr(from, to - from));
    from = to + 1;
  }
  return chords;
}

// Whether a message sent since `before` is the dialog's answer.
bool Answered(RealInputSession& session, size_t before, const DialogCase& dialog) {
  const std::vector<Message> all = session.Received();
  const std::string handle = dialog.context ? session.Handle(dialog.context) : "";
  for (size_t i = before; i < all.size(); ++i)
    if (all[i][0] == dialog.message && all[i].at(4).find(dialog.text) != std::string::npos &&
        (handle.empty() || all[i][1] == handle))
      return true;
  return false;
}

// The dialog's centre lies on the main window's, within what the frames' decorations shift.
void ExpectCentredOn(const ScreenRect& dialog, const ScreenRect& main, const char* name) {
  EXPECT_LE(std::abs(dialog.CenterX() - main.CenterX()), 30) << name << " at x " << dialog.x << ", the main window at " << main.x;
  EXPECT_LE(std::abs(dialog.CenterY() - main.CenterY()), 30) << name << " at y " << dialog.y << ", the main window at " << main.y;
}

// The dialog brought up and in front.
void Open(RealInputSession& session, const DialogCase& dialog) {
  // A command is refused until what it needs is there (the rows of a list the library fills).
  for (const std::string& command : dialog.open) {
    ASSERT_TRUE(session.WaitFor([&] {
      const std::vector<std::string> result = session.Command(command);
      return result.size() > 1 && result[1] == "ok";
    })) << command << " refused";
  }
  XInput& hands = session.Hands();
  ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == dialog.title; }))
      << "the active window is \"" << hands.ActiveWindowTitle() << "\"";
}

// The globals brought to the front by a click on the first tab of their notebook.
void ClickGlobalsTab(RealInputSession& session) {
  ASSERT_EQ(session.Command("window GlobalsDlg").at(1), "ok");
  const std::optional<ScreenRect> tab = session.Locate(10000, 0);
  ASSERT_TRUE(tab);
  session.Hands().Click(*tab);
  ASSERT_TRUE(session.WaitFor([&] { return session.Hands().ActiveWindowTitle() == "Globals"; }))
      << "the active window is \"" << session.Hands().ActiveWindowTitle() << "\"";
}

// The main window dragged by its title bar off the screen's centre, where a dialog centred on the
// screen would seem centred on it too; its place once it has moved.
ScreenRect MoveMainWindowAside(RealInputSession& session) {
  XInput& hands = session.Hands();
  const ScreenRect opened = hands.ActiveWindowRect();
  hands.Drag(opened.CenterX(), opened.y - 8, opened.CenterX() + 150, opened.y + 112);
  EXPECT_TRUE(session.WaitFor([&] { return hands.ActiveWindowRect().x > opened.x + 100; }))
      << "the main window was not moved: it is at " << hands.ActiveWindowRect().x;
  return hands.ActiveWindowRect();
}

class TavikRealInputKeyboardDialogs : public ::testing::TestWithParam<std::string> {};

TEST_P(TavikRealInputKeyboardDialogs, ReturnAcceptsEscapeCancelsAndEachOpensCentred) {
  const std::string key = GetParam();
  const bool accept = key == "Return";
  RealInputSession session("RealInputKeyboardDialogs" + key, RealInputEdition{"Maker", false},
                           ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt") + kDialogRequests);
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, RealInputEdition{"Maker", false}));
  const ScreenRect main = MoveMainWindowAside(session);
  ASSERT_FALSE(HasFailure());
  const std::string mainTitle = hands.ActiveWindowTitle();

  for (const DialogCase& dialog : kDialogs) {
    SCOPED_TRACE(dialog.name);
    const size_t before = session.Received().size();
    ASSERT_NO_FATAL_FAILURE(Open(session, dialog));
    ExpectCentredOn(hands.ActiveWindowRect(), main, dialog.name);
    for (const std::string& chord : Chords(dialog.keys)) hands.Key(chord);
    if (!dialog.typed.empty()) hands.Type(dialog.typed);
    hands.Key(key);
    session.Settle();
    EXPECT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() != dialog.title; }))
        << key << " left the dialog open";
    if (accept) {
      if (!session.WaitFor([&] { return Answered(session, before, dialog); })) {
        const std::vector<Message> all = session.Received();
        ADD_FAILURE() << "no " << dialog.message << " \"" << dialog.text << "\"; the journal shows:"
                      << Show(std::vector<Message>(all.begin() + static_cast<long>(before), all.end()));
      }
    } else {
      session.Settle();
      EXPECT_FALSE(Answered(session, before, dialog)) << "Escape sent the answer";
    }
  }

  // The globals open with the chooser, behind it; a click on their first tab brings them to the
  // front. They have no Cancel button: Return in a page's field applies the text, Escape closes
  // the dialog as its close box does.
  ASSERT_NO_FATAL_FAILURE(ClickGlobalsTab(session));
  ExpectCentredOn(hands.ActiveWindowRect(), main, "globals");
  const std::string handle = session.Handle(4650);
  if (accept) {
    ASSERT_EQ(session.Command("set 10000 1").at(1), "ok");
    const std::optional<ScreenRect> field = session.Locate(10012);
    ASSERT_TRUE(field);
    hands.Click(*field);
    session.Settle();
    const size_t before = session.Received().size();
    hands.Key("ctrl+a");
    hands.Type("7");
    hands.Key("Return");
    session.Settle();
    EXPECT_TRUE(session.WaitFor([&] {
      const std::vector<Message> all = session.Received();
      for (size_t i = before; i < all.size(); ++i)
        if (all[i][0] == "4652" && all[i][1] == handle && all[i][4].find("BreakCondition = 7") != std::string::npos) return true;
      return false;
    })) << "Return in the field applied nothing";
  }
  const size_t before = session.Received().size();
  hands.Key("Escape");
  session.Settle();
  EXPECT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == mainTitle; }))
      << "Escape left \"" << hands.ActiveWindowTitle() << "\" active";
  bool asked = false;
  const std::vector<Message> all = session.Received();
  for (size_t i = before; i < all.size(); ++i) asked = asked || (all[i][0] == "1101" && all[i][1] == handle);
  EXPECT_TRUE(asked) << "the library was not asked to close the globals";
  session.Command("window");
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Keys, TavikRealInputKeyboardDialogs, ::testing::Values("Return", "Escape"),
                         [](const auto& info) { return info.param; });

// The dialog in front walked with real Tab keys from where its focus is: every shown, enabled
// control of the dialog visited once, in the order the dialog lays them out (the order it lists
// them), nothing else, and never a control outside it; Shift+Tab visits them again backwards.
void CheckDialogWalk(RealInputSession& session, const std::string& where) {
  SCOPED_TRACE(where);
  // The window manager makes the dialog active before the program hears of it, and until then the
  // program names the main window's focus: the walk starts from the dialog's own.
  Stop start;
  ASSERT_TRUE(session.WaitFor([&] {
    start = Focus(session);
    return start.active && start.window != "TavikDlg";
  })) << "the keyboard is not in the dialog: " << start.Name();
  ASSERT_EQ(session.Command("window " + start.window).at(1), "ok");
  std::vector<Control> expected;
  // A loaded machine shows the dialog's controls a while after the dialog has the keyboard: the
  // list is read once the one with the keyboard is on it.
  session.WaitFor([&] {
    expected.clear();
    for (const Control& control : ShownControls(session))
      if (kKeyboardClasses.count(control.kind) && control.enabled && control.takesKeys) expected.push_back(control);
    return std::find(expected.begin(), expected.end(), start.control) != expected.end();
  });
  session.Command("window");

  std::vector<Stop> stops = {start};
  for (size_t i = 0; i < expected.size() + 4; ++i) {
    const Stop next = Press(session, "Tab", stops.back());
    if (next == stops.front()) break;
    stops.push_back(next);
  }
  const std::string order = Describe(stops);
  for (const Stop& stop : stops) {
    EXPECT_EQ(stop.window, start.window) << "Tab leaves the dialog:" << order;
    EXPECT_TRUE(stop.shown && stop.enabled) << "Tab visits " << stop.Name() << ", hidden or disabled:" << order;
  }
  // Of a group of radio buttons Tab reaches the chosen one only, the arrows the others.
  std::vector<Control> visitedOrder;
  for (const Stop& stop : stops) visitedOrder.push_back(stop.control);
  std::erase_if(expected, [&](const Control& control) {
    return control.kind == "wxRadioButton" &&
           std::find(visitedOrder.begin(), visitedOrder.end(), control) == visitedOrder.end();
  });
  // The round from the dialog's first control, as it lists them.
  const auto first = std::find(visitedOrder.begin(), visitedOrder.end(), expected.empty() ? Control{} : expected.front());
  if (first != visitedOrder.end()) std::rotate(visitedOrder.begin(), first, visitedOrder.end());
  std::string listed;
  for (const Control& control : expected) listed += "\n  " + control.Name();
  EXPECT_TRUE(visitedOrder == expected) << "Tab visits:" << order << "\nthe dialog shows:" << listed;

  // Shift+Tab retraces the round, across its start too.
  Stop back = stops.front();
  for (size_t i = stops.size(); i-- > 0;) {
    back = Press(session, "shift+Tab", back);
    EXPECT_EQ(back.Name(), stops[i].Name()) << "Shift+Tab, " << stops.size() - i << " back:" << order;
  }
}

// Cancel and OK of the dialogs, and the chooser's only button.
constexpr int kCancel = 5101, kOk = 5100, kChooserOk = 10000;

TEST(TavikRealInputKeyboardDialogTabs, TabAndShiftTabVisitEveryControlOfEachDialogInOrder) {
  RealInputSession session("RealInputKeyboardDialogTabs", RealInputEdition{"Maker", false},
                           ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt") + kDialogRequests);
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  // The dialogs open over whatever window has the keyboard at start.
  ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowRect().width > 0; }));
  for (const DialogCase& dialog : kDialogs) {
    ASSERT_NO_FATAL_FAILURE(Open(session, dialog));
    CheckDialogWalk(session, dialog.name);
    // Closed with a click on Cancel (OK in the chooser): Escape and Return are the other test's.
    std::optional<ScreenRect> close;
    for (int button : {kCancel, kOk, kChooserOk})
      if ((close = session.Locate(button))) break;
    ASSERT_TRUE(close) << "no Cancel or OK button";
    hands.Click(*close);
    session.Settle();
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() != dialog.title; })) << dialog.name;
  }
  // Each tab of the globals, shown by a click on it.
  ASSERT_NO_FATAL_FAILURE(ClickGlobalsTab(session));
  for (int tab = 0; std::optional<ScreenRect> at = session.Locate(10000, tab); ++tab) {
    hands.Click(*at);
    session.Settle();
    CheckDialogWalk(session, "globals tab " + std::to_string(tab));
    session.Command("window GlobalsDlg");
  }
  session.Command("window");
  session.Quit();
}

// The ink-saving page's custom exceptions opened and closed again and again, each time another way:
// each time over the main window, where the first one was.
TEST(TavikRealInputCustomExceptions, OpensOverTheMainWindowEveryTime) {
  RealInputSession session("RealInputCustomExceptionsPlace", RealInputEdition{"Maker", false});
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, RealInputEdition{"Maker", false}));
  const ScreenRect main = MoveMainWindowAside(session);
  const std::string mainTitle = hands.ActiveWindowTitle();
  const DialogCase& dialog = *std::find_if(kDialogs.begin(), kDialogs.end(), [](const DialogCase& each) {
    return std::string(each.name) == "custom exceptions";
  });
  // How each time closes it: a key, or a click on a button.
  const struct {
    const char* name;
    const char* key;
    int button;
  } kCloses[] = {{"Escape", "Escape", 0}, {"OK", nullptr, kOk}, {"Cancel", nullptr, kCancel}, {"Return", "Return", 0}};
  std::vector<ScreenRect> places;
  for (const auto& close : kCloses) {
    SCOPED_TRACE(std::to_string(places.size() + 1) + ". time, closed with " + close.name);
    if (places.empty()) {
      ASSERT_NO_FATAL_FAILURE(Open(session, dialog));
    } else {
      // Opened again as a user does: a click on Edit.
      const std::optional<ScreenRect> edit = session.Locate(10600);
      ASSERT_TRUE(edit);
      hands.Click(*edit);
      ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == dialog.title; }))
          << "the active window is \"" << hands.ActiveWindowTitle() << "\"";
    }
    session.Settle();
    places.push_back(hands.ActiveWindowRect());
    ExpectCentredOn(places.back(), main, "the dialog");
    // Within a pixel or two: the frame's decorations round.
    EXPECT_LE(std::abs(places.back().x - places.front().x), 2) << "at x " << places.back().x << ", first at " << places.front().x;
    EXPECT_LE(std::abs(places.back().y - places.front().y), 2) << "at y " << places.back().y << ", first at " << places.front().y;
    if (close.key) {
      hands.Key(close.key);
    } else {
      // The open modal dialog is where the channel looks first.
      const std::optional<ScreenRect> button = session.Locate(close.button);
      ASSERT_TRUE(button);
      hands.Click(*button);
    }
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == mainTitle; }))
        << close.name << " left \"" << hands.ActiveWindowTitle() << "\" active";
  }
  session.Quit();
}

// Help > Check for update... where the version server cannot be reached: the warning, up and in
// front.
void OpenUpdateWarning(RealInputSession& session, std::string& mainTitle) {
  // The language file in the current folder, read first, names a port where nobody listens.
  VoString base("http://127.0.0.1:1/");
  base.Scramble();
  std::ofstream(session.Folder() / "ApplicationStrings-UTF8.txt")
      << ReadFile(fs::path(VO_BIN_DIR) / "ApplicationStrings-UTF8.txt") << "\nVersionInfoURL =\n{\n\teng = "
      << base.Quote().GetCString() << "\n}\n";
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, RealInputEdition{"Maker", false}));
  mainTitle = hands.ActiveWindowTitle();
  ASSERT_EQ(session.Command("click 25003").at(1), "ok");
  ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == "Warning"; }))
      << "the active window is \"" << hands.ActiveWindowTitle() << "\"";
  session.Settle();
}

// Escape closes the warning as its title bar's close button does.
TEST(TavikRealInputUpdateWarning, EscapeClosesIt) {
  RealInputSession session("RealInputUpdateWarning", RealInputEdition{"Maker", false});
  std::string mainTitle;
  ASSERT_NO_FATAL_FAILURE(OpenUpdateWarning(session, mainTitle));
  XInput& hands = session.Hands();
  hands.Key("Escape");
  EXPECT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == mainTitle; }))
      << "Escape left \"" << hands.ActiveWindowTitle() << "\" open";
  session.Quit();
}

// The keyboard starts on the warning's OK button, its default: Return closes it.
TEST(TavikRealInputUpdateWarning, TheKeyboardStartsOnOkAndReturnClosesIt) {
  RealInputSession session("RealInputUpdateWarningReturn", RealInputEdition{"Maker", false});
  std::string mainTitle;
  ASSERT_NO_FATAL_FAILURE(OpenUpdateWarning(session, mainTitle));
  XInput& hands = session.Hands();
  Stop start;
  EXPECT_TRUE(session.WaitFor([&] {
    start = Focus(session);
    return start.active && start.window != "TavikDlg";
  })) << "the keyboard is not in the warning: " << start.Name();
  EXPECT_EQ(start.control.Name(), "wxButton " + std::to_string(kOk)) << "the keyboard starts on " << start.Name();
  hands.Key("Return");
  EXPECT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == mainTitle; }))
      << "Return left \"" << hands.ActiveWindowTitle() << "\" open";
  session.Quit();
}

// Help (F1) where no program opens web pages: the user reads that the help could not be opened,
// why, and where it is.
TEST(TavikRealInputHelpKey, WithoutAnOpenerTheUserIsToldWhy) {
  RealInputSession session("RealInputHelpKey", RealInputEdition{"Maker", false});
  // No xdg-open on the program's path.
  fs::create_directories(session.Folder() / "bin");
  session.SetVariable("PATH", (session.Folder() / "bin").string());
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, RealInputEdition{"Maker", false}));
  const fs::path dialogs = session.Folder() / "dialogs.txt";
  session.Hands().Key("F1");
  EXPECT_TRUE(session.WaitFor([&] { return ReadFile(dialogs).find("Error\t") != std::string::npos; }))
      << "F1 told nothing; the dialogs shown: " << ReadFile(dialogs);
  const ProgramRun run = session.Quit();
  const std::vector<std::string> told = DialogsTitled(run, "Error");
  ASSERT_EQ(told.size(), 1u) << Describe(run);
  const std::string why = "Error\tThe help could not be opened. No program to open web pages is installed "
                          "(\"xdg-open\" was not found). The help is at https://";
  EXPECT_EQ(told[0].rfind(why, 0), 0u) << told[0];
}

}  // namespace
