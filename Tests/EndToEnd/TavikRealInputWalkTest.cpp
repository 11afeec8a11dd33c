// Every task walked with a user's real keys and pointer, in both editions: the task entered by its
// menu shortcut, then each kind of control the task has touched once (a slider dragged, a spin's
// arrows and typed value, a range field left with Tab in and out of its range, check and radio
// buttons, tabs, choices, list rows, the settings page's Edit, Back and Next). After each gesture the stand-in's journal
// must show its message sent to the task's handle with each value once, and the page must show
// the value the library was told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

const std::string kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

enum class Act {
  Keys,     // the chords in `arg`, blank-separated, wherever the focus is
  Tab,      // a click on the notebook's tab number `arg`
  Click,    // a click in the middle of the control
  ClickAt,  // a click at "fx,fy", fractions of the control's width and height (a radio box's button)
  Drag,     // the slider dragged from "fa,fb" fractions of its width
  Spin,     // a click into the spin's text, then the chords in `arg`
  Field,    // a click into the field, all of it selected, `arg` typed, then Tab
  Choice,   // a click on the choice and the chords in `arg` in the list it opens
  Row,      // a click on the list's row number `arg`
  Menu,     // a right click on the control's row number `arg`, then Escape closes the menu
  Box,      // a filtered box: "filter|entry" typed slowly and the entry clicked
  Channel,  // `arg` through the command channel: what no hand can do here (a file dropped)
};

// How the page shows a value.
enum class Shown { None, Value, Text, Entry };

struct Gesture {
  Act act = Act::Keys;
  int id = 0;
  std::string arg{};
  // The message the gesture sends, to the task's handle, each value once: "id" or "id param";
  // "" for none checked.
  std::string message{};
  // Afterwards the control `shows` (by its value, its text or, for a box, the whole-list index
  // of its entry) what field `field` (2 param, 3 value, 4 text) of the last such message holds;
  // when `lo` <= `hi`, that lies within them.
  int shows = 0;
  Shown how = Shown::None;
  int field = 2;
  double lo = 1, hi = 0;
  // Afterwards this control is shown (the page the gesture leads to).
  int page = 0;
  // Afterwards the text `hasText` is part of what control `textOf` shows.
  int textOf = 0;
  std::string hasText{};
  // Controls whose text the gesture must leave as it was.
  std::vector<int> keeps{};
  // A value the field refuses: it goes back to the one the library holds, which is sent again
  // or not as the toolkit's pace has it (whether the program idled while the field was empty).
  bool refused = false;
  // Afterwards this control is enabled, and the row of this list or grid is shown.
  int enabled = 0;
  int rowOf = 0;
  // The notebook whose tab scrolls the control: the wheel brings it into view first.
  int scrolledIn = 0;
};

struct Task {
  const char* name;
  int context;  // the task context whose handle the messages go to
  std::vector<Gesture> gestures;
};

Gesture Enter(const std::string& chord, int shownControl) { return {.act = Act::Keys, .arg = chord, .page = shownControl}; }
// The window takes keys once a control of it has been clicked; keys before any click are the
// start-keys test's: here a first page is shown and its source box clicked.
const Gesture kShowFirstPage = {.act = Act::Channel, .arg = "show 1"};
const Gesture kFirstClick = {.act = Act::ClickAt, .id = 10238, .arg = "0.1,0.5"};
Gesture Next(int shownControl) { return {.act = Act::Click, .id = 10233, .page = shownControl}; }
Gesture Back(int shownControl) { return {.act = Act::Click, .id = 10232, .page = shownControl}; }
Gesture TabOf(int book, int tab, int shownControl) {
  return {.act = Act::Tab, .id = book, .arg = std::to_string(tab), .page = shownControl};
}

const std::vector<Task> kTasks = {
    {"DeviceLink", 4230,
     {kShowFirstPage, kFirstClick, Enter("ctrl+3", 10238),
      {.act = Act::Box, .id = 10241, .arg = "sRG|sRGB", .message = "4233", .shows = 10241, .how = Shown::Entry},
      {.act = Act::Choice, .id = 10244, .arg = "Down Return", .message = "4249"},
      {.act = Act::Click, .id = 10245, .page = 10347},
      TabOf(10347, 0, 10255),
      {.act = Act::Drag, .id = 10255, .arg = "0.2,0.7", .message = "4242", .shows = 10255, .how = Shown::Value, .field = 4, .scrolledIn = 10347},
      {.act = Act::Field, .id = 10256, .arg = "30", .message = "4242", .shows = 10256, .how = Shown::Text, .field = 4, .lo = 30, .hi = 30, .scrolledIn = 10347},
      {.act = Act::Field, .id = 10256, .arg = "150", .message = "4242", .shows = 10256, .how = Shown::Text, .field = 4, .lo = 0, .hi = 100, .scrolledIn = 10347},
      {.act = Act::Choice, .id = 10252, .arg = "Down Return", .message = "4241", .scrolledIn = 10347},
      TabOf(10347, 1, 10291),
      {.act = Act::Click, .id = 10291, .message = "4243", .scrolledIn = 10347},
      // The highlights' spin opens once a handling other than the default is chosen.
      {.act = Act::Choice, .id = 10297, .arg = "Down Return", .message = "4262", .scrolledIn = 10347},
      {.act = Act::Spin, .id = 10298, .arg = "Up Up", .message = "4262", .shows = 10298, .how = Shown::Value, .scrolledIn = 10347},
      {.act = Act::Spin, .id = 10298, .arg = "ctrl+a 1 7 Tab", .message = "4262", .shows = 10298, .how = Shown::Value, .lo = 17, .hi = 17, .scrolledIn = 10347},
      TabOf(10347, 2, 10318),
      {.act = Act::Click, .id = 10318, .message = "4255", .shows = 10318, .how = Shown::Value, .scrolledIn = 10347},
      // Inside the page's notebook Back first steps back through its tabs.
      Back(10291),
      Back(10255),
      Back(10238),
      Next(10349)}},
    {"EditLink", 4040,
     {kShowFirstPage, kFirstClick, Enter("ctrl+4", 10403),
      {.act = Act::Click, .id = 10423, .message = "4046"},
      {.act = Act::Drag, .id = 10431, .arg = "0.2,0.6", .message = "4047", .shows = 10431, .how = Shown::Value},
      {.act = Act::Field, .id = 10432, .arg = "30", .message = "4047", .shows = 10432, .how = Shown::Text, .lo = 30, .hi = 30},
      {.act = Act::Field, .id = 10432, .arg = "250", .message = "4047", .shows = 10432, .how = Shown::Text, .lo = 0, .hi = 100},
      {.act = Act::Channel, .arg = "drop 10406 " + kChart, .message = "3023"},
      Next(10434),
      Back(10403)}},
    {"PrinterProfiling", 4120,
     {kShowFirstPage, kFirstClick, Enter("ctrl+1", 10458),
      {.act = Act::Channel, .arg = "drop 10458 " + kChart, .message = "4123"},
      {.act = Act::Choice, .id = 10446, .arg = "Down Return", .message = "4142"},
      {.act = Act::Click, .id = 10447, .page = 10552},
      TabOf(10552, 0, 10498),
      {.act = Act::Drag, .id = 10498, .arg = "0.3,0.8", .message = "4149", .shows = 10498, .how = Shown::Value},
      {.act = Act::Field, .id = 10499, .arg = "-4", .message = "4149", .shows = 10499, .how = Shown::Text, .lo = -4, .hi = -4},
      {.act = Act::Field, .id = 10499, .arg = "-50", .message = "4149", .shows = 10499, .how = Shown::Text, .lo = -20, .hi = 20},
      {.act = Act::Choice, .id = 10495, .arg = "Down Return", .message = "4145"},
      {.act = Act::Click, .id = 10506, .message = "4150"},
      // The printed tone's spin opens once a tone is chosen in its list.
      {.act = Act::Choice, .id = 10510, .arg = "Down Return", .message = "4156"},
      {.act = Act::Spin, .id = 10511, .arg = "Up Up", .message = "4156", .shows = 10511, .how = Shown::Value},
      {.act = Act::Spin, .id = 10511, .arg = "ctrl+a 1 7 Tab", .message = "4156", .shows = 10511, .how = Shown::Value, .lo = 17, .hi = 17},
      TabOf(10552, 1, 10517),
      Back(10498),
      Back(10458),
      Next(10554)}},
    {"InkSaving", 4280,
     {kShowFirstPage, kFirstClick, Enter("ctrl+5", 10605),
      {.act = Act::Box, .id = 10605, .arg = "300|ISO Coated v2 300% (ECI)", .message = "4231", .shows = 10605, .how = Shown::Entry},
      {.act = Act::Click, .id = 10608, .page = 10575},
      // The method's first button clicked (it is chosen already). In the toolkit's radio box the
      // arrow keys move the focus from button to button and Space chooses the focused one: the
      // choice goes out once, with nothing sent for the arrow.
      {.act = Act::ClickAt, .id = 10575, .arg = "0.03,0.7"},
      {.act = Act::Keys, .arg = "Right space", .message = "4281", .shows = 10575, .how = Shown::Value, .lo = 1, .hi = 1},
      {.act = Act::Keys, .arg = "Left space", .message = "4281", .shows = 10575, .how = Shown::Value, .lo = 0, .hi = 0},
      {.act = Act::Drag, .id = 10583, .arg = "0.2,0.6", .message = "4245", .shows = 10583, .how = Shown::Value},
      {.act = Act::Field, .id = 10584, .arg = "20", .message = "4245", .shows = 10584, .how = Shown::Text, .lo = 20, .hi = 20},
      {.act = Act::Field, .id = 10595, .arg = "2.5", .message = "4283", .shows = 10595, .how = Shown::Text, .field = 4, .lo = 2.5, .hi = 2.5},
      {.act = Act::Field, .id = 10595, .arg = "9", .message = "4283", .shows = 10595, .how = Shown::Text, .field = 4, .lo = 2.5, .hi = 2.5, .refused = true},
      {.act = Act::Click, .id = 10596, .message = "4282"},
      Back(10605),
      // The choice made before holds after the page changes and the lists are refreshed.
      {.act = Act::Keys, .textOf = 10605, .hasText = "ISO Coated v2 300% (ECI)"},
      Next(10610)}},
    {"Linearisation", 4720,
     {kShowFirstPage, kFirstClick, Enter("ctrl+7", 10376),
      {.act = Act::Channel, .arg = "drop 10376 " + kChart, .message = "4721"},
      {.act = Act::Click, .id = 10365, .page = 10382},
      {.act = Act::Choice, .id = 10382, .arg = "Down Return", .message = "4725"},
      {.act = Act::Drag, .id = 10384, .arg = "0.2,0.7", .message = "4725", .shows = 10384, .how = Shown::Value, .field = 3},
      {.act = Act::Field, .id = 10385, .arg = "5", .message = "4725", .shows = 10385, .how = Shown::Text, .field = 3, .lo = 5, .hi = 5},
      {.act = Act::Field, .id = 10385, .arg = "25", .message = "4725", .shows = 10385, .how = Shown::Text, .field = 3, .lo = 0, .hi = 20},
      {.act = Act::Click, .id = 10387, .shows = 10387, .how = Shown::Value, .lo = 1, .hi = 1},
      Back(10376),
      Next(10393)}},
    {"ColorMatch", 12300,
     {kShowFirstPage, kFirstClick, Enter("ctrl+8", 10635),
      {.act = Act::Box, .id = 10635, .arg = "Knee|CineonLog M Knee 20", .message = "12304", .shows = 10635, .how = Shown::Entry}}},
    {"Batch", 6100, {kShowFirstPage, kFirstClick, Enter("ctrl+b", 10103), {.act = Act::Row, .id = 10103, .arg = "0", .message = "6101"}}},
    {"ProfileManager", 5300,
     {kShowFirstPage, kFirstClick, Enter("ctrl+9", 10036),
      // After the library chose a row, a plain click on another selects that one alone.
      {.act = Act::Row, .id = 10036, .arg = "1", .message = "5303", .shows = 10036, .how = Shown::Value,
       .textOf = 10037, .hasText = ", 1 selected"},
      // A class filter chosen and then all classes again.
      {.act = Act::Choice, .id = 10023, .arg = "Down Return", .message = "5307"},
      {.act = Act::Choice, .id = 10023, .arg = "Up Return", .message = "5307"},
      {.act = Act::Row, .id = 10036, .arg = "0", .message = "5303", .shows = 10036, .how = Shown::Value,
       .textOf = 10037, .hasText = ", 1 selected"}}},
    {"Updater", 9180,
     {kShowFirstPage, kFirstClick, Enter("ctrl+6", 10040),
      {.act = Act::Box, .id = 10025, .arg = "FOGRA39|Coated FOGRA39 (ISO 12647-2:2004)", .message = "9184 2", .shows = 10025, .how = Shown::Entry, .field = 4},
      {.act = Act::Box, .id = 10027, .arg = "300|ISO Coated v2 300% (ECI)", .message = "9184 3", .shows = 10027, .how = Shown::Entry, .field = 4},
      // The grid's context menu opened and closed leaves both profiles chosen.
      {.act = Act::Menu, .id = 10040, .arg = "0", .keeps = {10025, 10027}, .enabled = 10043, .rowOf = 10040}}},
};

bool Background(const std::string& id) {
  return id == "0" || id == "3" || id == "1011" || id == "1012" || id == "1013" || id == "12151" || id == "12152" ||
         id == "3013";
}

std::vector<std::string> Words(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + separator) {
    if (c != separator) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// Whether the message is the one named "id" or "id param".
bool Is(const Message& message, const std::string& name) {
  const std::vector<std::string> words = Words(name, ' ');
  return !words.empty() && message[0] == words[0] && (words.size() < 2 || message.at(2) == words[1]);
}

std::pair<double, double> Fractions(const std::string& arg) {
  const std::vector<std::string> parts = Words(arg, ',');
  return {std::stod(parts.at(0)), std::stod(parts.at(1))};
}

std::string Describe(const Gesture& gesture) {
  static const char* names[] = {"keys",   "tab", "click", "click at", "drag", "spin",
                                "field", "choice", "row", "menu", "box", "channel"};
  return std::string(names[static_cast<int>(gesture.act)]) + " " + std::to_string(gesture.id) + " " + gesture.arg;
}

// Where the control lies once it is in view of the notebook's scrolled tab: the wheel turned over
// the tab's vertical scroll bar (at its right edge, where no control takes the wheel) towards the
// control until it lies wholly below the tabs and above the horizontal bar. Empty when either is
// not shown or the wheel does not bring it in.
std::optional<ScreenRect> LocateInView(RealInputSession& session, int id, int book) {
  constexpr int kBarWidth = 16;
  for (int turn = 0; turn < 40; ++turn) {
    const std::optional<ScreenRect> at = session.Locate(id), page = session.Locate(book), tab = session.Locate(book, 0);
    if (!at || !page || !tab) return std::nullopt;
    const int top = tab->Bottom(), bottom = page->Bottom() - kBarWidth;
    if (at->y >= top && at->Bottom() <= bottom) return at;
    session.Hands().Click(page->x + page->width - kBarWidth / 2, (top + bottom) / 2, at->y < top ? 4 : 5);
    session.Settle();
  }
  return std::nullopt;
}

// As a user types only once the caret shows: a loaded window manager may hand the clicked window
// the keyboard well after the click.
void AwaitKeyboard(RealInputSession& session, int id) {
  Stop stop;
  if (!session.WaitFor([&] {
        stop = Focus(session);
        return stop.control.id == id && stop.active;
      }))
    ADD_FAILURE() << "the click did not give " << id << " the keyboard; it is in " << stop.Name()
                  << (stop.active ? "" : " (not active)");
}

// Carries out one gesture with the hands; false when its control is not there to touch.
bool Perform(RealInputSession& session, const Gesture& gesture) {
  XInput& hands = session.Hands();
  auto press = [&](const std::string& chords) {
    for (const std::string& chord : Words(chords, ' ')) hands.Key(chord);
  };
  if (gesture.act == Act::Keys) {
    press(gesture.arg);
    return true;
  }
  if (gesture.act == Act::Box) {
    const size_t bar = gesture.arg.find('|');
    std::string why;
    const bool chosen = ChooseInFilteredBox(session, gesture.id, gesture.arg.substr(0, bar), gesture.arg.substr(bar + 1), &why);
    EXPECT_TRUE(chosen) << why;
    return true;
  }
  if (gesture.act == Act::Channel) {
    const std::vector<std::string> result = session.Command(gesture.arg);
    session.Command("wait 1");
    return result.size() > 1 && result[1] == "ok";
  }
  const std::optional<ScreenRect> at =
      gesture.scrolledIn ? LocateInView(session, gesture.id, gesture.scrolledIn)
                         : session.Locate(gesture.id, gesture.act == Act::Tab || gesture.act == Act::Row || gesture.act == Act::Menu
                                                          ? std::stoi(gesture.arg)
                                                          : -1);
  if (!at) return false;
  switch (gesture.act) {
    case Act::Tab:
    case Act::Click:
    case Act::Row:
      hands.Click(*at);
      break;
    case Act::Menu:
      hands.Click(*at, 3);
      // The menu is up once the click is handled; Escape closes it.
      session.Settle();
      hands.Key("Escape");
      break;
    case Act::ClickAt: {
      const auto [fx, fy] = Fractions(gesture.arg);
      hands.Click(at->x + static_cast<int>(at->width * fx), at->y + static_cast<int>(at->height * fy));
      break;
    }
    case Act::Drag: {
      const auto [from, to] = Fractions(gesture.arg);
      hands.Drag(at->x + static_cast<int>(at->width * from), at->CenterY(), at->x + static_cast<int>(at->width * to),
                 at->CenterY());
      break;
    }
    case Act::Spin:
      hands.Click(at->x + std::min(12, at->width / 4), at->CenterY());
      AwaitKeyboard(session, gesture.id);
      press(gesture.arg);
      break;
    case Act::Field:
      hands.Click(*at);
      AwaitKeyboard(session, gesture.id);
      hands.Key("ctrl+a");
      hands.Type(gesture.arg);
      hands.Key("Tab");
      break;
    case Act::Choice:
      hands.Click(*at);
      // The list opens and takes the keys once the click is handled.
      session.Settle();
      press(gesture.arg);
      break;
    default:
      break;
  }
  return true;
}

// The value a control shows, as a number; NaN when it shows none.
double ShownValue(RealInputSession& session, int id, Shown how) {
  std::string text;
  if (how == Shown::Entry) return ShownEntryIndex(session, id);
  if (how == Shown::Value) {
    if (!session.Locate(id, -1, &text)) return NAN;
  } else {
    text = session.Text(id);
  }
  try {
    return std::stod(text);
  } catch (...) {
    return NAN;
  }
}

using WalkCase = EditionWalk<Task>;

class TavikRealInputWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(TavikRealInputWalk, EachGestureSendsEachValueOnceToTheTaskAndThePageShowsIt) {
  const WalkCase walk = GetParam();
  RealInputSession session(std::string("RealInputWalk") + walk.task.name, walk.edition);
  ASSERT_TRUE(session.Start());
  for (const Gesture& gesture : walk.task.gestures) {
    SCOPED_TRACE(Describe(gesture));
    const size_t before = session.Received().size();
    std::vector<std::string> kept;
    for (int id : gesture.keeps) kept.push_back(session.Text(id));
    if (!Perform(session, gesture)) {
      const fs::path picture = session.Folder() / ("not-there-" + std::to_string(gesture.id) + ".png");
      session.Command("screenshot " + picture.string());
      FAIL() << "the control is not there to touch; the window: " << picture;
    }
    session.Settle();
    for (size_t i = 0; i < kept.size(); ++i)
      EXPECT_EQ(session.Text(gesture.keeps[i]), kept[i]) << gesture.keeps[i] << " changed";
    if (gesture.enabled) {
      const std::vector<std::string> report = session.Report(gesture.enabled);
      EXPECT_TRUE(report.size() > 1 && report[1] == "1") << gesture.enabled << " is disabled";
    }
    if (gesture.rowOf) {
      EXPECT_TRUE(session.Locate(gesture.rowOf, 0)) << gesture.rowOf << " shows no row";
    }
    if (gesture.textOf) {
      EXPECT_NE(session.Text(gesture.textOf).find(gesture.hasText), std::string::npos)
          << gesture.textOf << " shows \"" << session.Text(gesture.textOf) << "\"";
    }
    if (gesture.page) {
      if (!session.WaitFor([&] { return session.Shown(gesture.page); })) {
        const fs::path picture = session.Folder() / ("not-led-to-" + std::to_string(gesture.page) + ".png");
        session.Command("screenshot " + picture.string());
        ADD_FAILURE() << "the gesture did not lead to the page of " << gesture.page << "; the window: " << picture;
      }
    }
    if (gesture.refused) {
      // The field is left once Tab is handled; what it sends then is sent with it.
      session.WaitFor([&] { return Focus(session).control.id != gesture.id; });
      session.Settle();
    } else if (!gesture.message.empty()) {
      // Sent by the gesture itself or, for a field, once it is left.
      session.WaitFor([&] {
        const std::vector<Message> all = session.Received();
        for (size_t i = before; i < all.size(); ++i)
          if (Is(all[i], gesture.message)) return true;
        return false;
      });
      session.Settle();
    }
    const std::vector<Message> all = session.Received();
    std::vector<Message> sent, own;
    for (size_t i = before; i < all.size(); ++i) {
      if (Background(all[i][0])) continue;
      sent.push_back(all[i]);
      if (Is(all[i], gesture.message)) own.push_back(all[i]);
    }
    if (gesture.message.empty()) continue;
    if (own.empty() && gesture.refused) {
      for (const Message& message : all)
        if (Is(message, gesture.message)) own = {message};
    }
    if (own.empty()) {
      // The walk goes on: the later gestures show what else holds.
      ADD_FAILURE() << "no " << gesture.message << "; the journal shows:" << Show(sent);
      continue;
    }
    const std::string handle = session.Handle(walk.task.context);
    bool toTask = true, once = true, empty = false;
    for (size_t i = 0; i < own.size(); ++i) {
      toTask = toTask && own[i][1] == handle;
      once = once && (i == 0 || own[i] != own[i - 1]);
      empty = empty || (gesture.field == 4 && own[i].at(4).empty());
    }
    EXPECT_TRUE(toTask) << "not all to the task's handle " << handle << ":" << Show(own);
    EXPECT_TRUE(once) << "a value sent twice in a row:" << Show(own);
    EXPECT_FALSE(empty) << "an empty value sent:" << Show(own);
    if (!gesture.shows) continue;
    const double shown = ShownValue(session, gesture.shows, gesture.how);
    const std::string& last = own.back().at(static_cast<size_t>(gesture.field));
    EXPECT_FALSE(std::isnan(shown)) << gesture.shows << " shows no value; the journal shows:" << Show(own);
    EXPECT_EQ(shown, std::atof(last.c_str())) << gesture.shows << " shows " << shown << " while the library was told "
                                               << last << ":" << Show(own);
    if (gesture.lo <= gesture.hi) {
      EXPECT_GE(shown, gesture.lo);
      EXPECT_LE(shown, gesture.hi);
    }
  }
  session.Quit();
}

// Under a window manager, which tells the frame extents only after the window is asked to show,
// either edition's main window opens (menu bar and all) without a toolkit complaint.
class TavikRealInputOpening : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputOpening, TheMainWindowOpensWithoutToolkitComplaints) {
  RealInputSession session("RealInputOpening", GetParam());
  ASSERT_TRUE(session.Start());
  // The rule above the navigation row is in either layout, on the screen once the window is.
  EXPECT_TRUE(session.WaitFor([&] { return session.Shown(10229); }));
  session.Settle();
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputOpening,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

// Right after start, before any click in the window, the menu shortcuts change the page.
class TavikRealInputStartKeys : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputStartKeys, MenuShortcutsWorkBeforeAnyClick) {
  RealInputSession session("RealInputStartKeys", GetParam());
  ASSERT_TRUE(session.Start());
  // Each shortcut and a control of the page it shows; the first one leaves the start page of
  // either edition.
  const std::vector<std::pair<std::string, int>> shortcuts = {
      {"ctrl+9", 10036}, {"ctrl+3", 10238}, {"ctrl+1", 10458}, {"ctrl+5", 10605}, {"ctrl+4", 10403},
      {"ctrl+6", 10040}, {"ctrl+7", 10376}, {"ctrl+8", 10635}, {"ctrl+b", 10103}};
  // Once a window of the program is the active one, as a user sees it: keys pressed before it
  // reach no window.
  ASSERT_TRUE(session.WaitFor([&] { return Focus(session).active; })) << "no window of the program is active";
  for (const auto& shortcut : shortcuts) {
    session.Hands().Key(shortcut.first);
    session.Settle();
    if (session.WaitFor([&] { return session.Shown(shortcut.second); })) continue;
    const Stop keyboard = Focus(session);
    FAIL() << shortcut.first << " did not show the page of " << shortcut.second << "; the keyboard is on "
           << keyboard.Name() << (keyboard.active ? "" : " (its window not active)") << ", the active window is \""
           << session.Hands().ActiveWindowTitle() << "\"";
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputStartKeys,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

// Help > About chosen in the menu bar with the keys (F10 opens the first menu; Help is the third,
// About its last entry): the library's about box shows, and the information row under the page
// keeps what it showed, icon and all. The partner's edition shows its own About.
TEST(TavikRealInputAbout, TheBoxShowsAndTheInformationRowKeepsItsOutcome) {
  RealInputSession session("RealInputAbout", RealInputEdition{"Maker", false});
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  // The window has the keys once a control of it was clicked; the page's own outcome (the
  // profiles found) is in the row before About.
  for (const Gesture& gesture : {kShowFirstPage, kFirstClick}) ASSERT_TRUE(Perform(session, gesture));
  ASSERT_TRUE(session.WaitFor([&] { return !session.Text(10231).empty(); }));
  session.Settle();
  // Fields of a report: found, enabled, shown, text.
  auto row = [&] { return std::make_pair(session.Report(10230).at(2), session.Text(10231)); };
  const auto before = row();
  for (const char* chord : {"F10", "Right", "Right", "Up", "Return"}) {
    hands.Key(chord);
    session.Settle();
  }
  EXPECT_TRUE(session.WaitFor([&] {
    for (const Message& message : session.Received())
      if (message[0] == "9000") return true;
    return false;
  })) << "no About asked for; the journal shows:" << Show(session.Received());
  session.Settle();
  const auto after = row();
  EXPECT_EQ(after.second, before.second) << "the information row's text";
  EXPECT_EQ(after.first, before.first) << "whether the information row's icon shows";
  const ProgramRun run = session.Quit();
  EXPECT_EQ(std::count(run.dialogs.begin(), run.dialogs.end(),
                       "Information\tTavik 5\\nVersion 5.0 (build 32004)\\n\u00a9 2026 Harvenwold"),
            1)
      << Describe(run);
}

INSTANTIATE_TEST_SUITE_P(Tasks, TavikRealInputWalk, ::testing::ValuesIn(InBothEditions(kTasks)),
                         EditionWalkName);

}  // namespace
