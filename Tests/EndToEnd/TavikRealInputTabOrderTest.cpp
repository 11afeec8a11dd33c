// Every page and settings tab of both editions walked with real Tab keys under a window manager:
// the keyboard must visit every shown, enabled control of the window (the page's and the
// navigation row's) that may take it, and nothing else: no hidden control, no control of a hidden
// page or tab, no stop that shows nothing (a container or a drawn pane). A page shown has its
// first control focused, its controls follow one another, and Shift+Tab goes back the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <iostream>
#include <sstream>
#include <tuple>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

// Tab from the focused control until the focus comes back to it: the stops in order, the first
// one where the walk began; empty when the walk never came back.
std::vector<Stop> TabCycle(RealInputSession& session, const Stop& start, const std::map<Control, Control>& shown,
                           size_t limit, std::string* why) {
  std::vector<Stop> stops = {start};
  for (size_t i = 0; i < limit; ++i) {
    Stop next = Press(session, "Tab", stops.back());
    if (next == stops.front()) {
      for (Stop& stop : stops)
        if (auto found = shown.find(stop.control); found != shown.end()) stop.control.inPage = found->second.inPage;
      return stops;
    }
    stops.push_back(next);
  }
  *why = "Tab never came back to where it began:" + Describe(stops);
  return {};
}

// The page (or tab) shown now walked: every shown, enabled keyboard control visited, each stop
// such a control, the page's own controls one run that begins where the focus is put, and
// Shift+Tab the same way back. The number of stops, 0 on failure.
size_t CheckWalk(RealInputSession& session, const std::string& where, bool focusOnPage) {
  SCOPED_TRACE(where);
  // A loaded machine makes the window active, and the program hears where its keyboard is, a while
  // after the page or tab is shown: what it shows is read then.
  Stop start;
  session.WaitFor([&] {
    start = Focus(session);
    return start.active;
  });
  std::map<Control, Control> shown;
  std::set<Control> expected;
  size_t pageControls = 0;
  for (const Control& control : ShownControls(session)) {
    shown[control] = control;
    if (kKeyboardClasses.count(control.kind) && control.enabled && control.takesKeys) {
      expected.insert(control);
      pageControls += control.inPage;
    }
  }
  if (focusOnPage && pageControls > 0) {
    const auto found = shown.find(start.control);
    EXPECT_TRUE(found != shown.end() && found->second.inPage && expected.count(start.control))
        << "the page shown has no control of its own focused but " << start.Name();
  }
  std::string why;
  const std::vector<Stop> stops = TabCycle(session, start, shown, expected.size() * 2 + 8, &why);
  if (stops.empty()) {
    ADD_FAILURE() << why;
    return 0;
  }
  const std::string order = Describe(stops);
  std::set<Control> visited;
  for (const Stop& stop : stops) {
    visited.insert(stop.control);
    const auto found = shown.find(stop.control);
    EXPECT_TRUE(stop.shown && found != shown.end()) << "Tab visits " << stop.Name() << ", which is not shown:" << order;
    EXPECT_TRUE(stop.enabled) << "Tab visits " << stop.Name() << ", which is disabled:" << order;
    EXPECT_TRUE(expected.count(stop.control) || !stop.enabled || found == shown.end())
        << "Tab stops at " << stop.Name() << ", which shows no focus and takes no keys:" << order;
  }
  // Of a group of radio buttons Tab reaches the chosen one and the arrows the others.
  bool radio = false, radioVisited = false;
  for (const Control& control : expected) {
    if (control.kind == "wxRadioButton") {
      radio = true;
      radioVisited |= visited.count(control) > 0;
      continue;
    }
    EXPECT_TRUE(visited.count(control)) << "Tab never reaches " << control.Name() << ":" << order;
  }
  EXPECT_TRUE(radioVisited || !radio) << "Tab reaches none of the radio buttons:" << order;
  EXPECT_EQ(visited.size(), stops.size()) << "Tab visits a control twice in one round:" << order;
  // The page's controls come one after another: the keyboard does not leave the page and come back.
  size_t runs = 0;
  for (size_t i = 0; i < stops.size(); ++i)
    runs += stops[i].control.inPage && !stops[(i + stops.size() - 1) % stops.size()].control.inPage;
  EXPECT_LE(runs, 1u) << "the page's controls are not visited in one run:" << order;
  if (focusOnPage && start.control.inPage) {
    EXPECT_FALSE(stops.back().control.inPage) << "the page shown focuses " << start.Name()
                                              << ", not its first control:" << order;
  }
  // Shift+Tab goes back the same way, across the start of the round too.
  Stop back = Press(session, "shift+Tab", stops.front());
  EXPECT_EQ(back.Name(), stops.back().Name()) << "Shift+Tab from " << stops.front().Name() << ":" << order;
  if (stops.size() > 2) {
    back = Press(session, "shift+Tab", back);
    EXPECT_EQ(back.Name(), stops[stops.size() - 2].Name()) << "Shift+Tab from " << stops.back().Name() << ":" << order;
  }
  return stops.size();
}

// How many tabs the notebook shows.
int TabCount(RealInputSession& session, int notebook) {
  int tabs = 0;
  while (tabs < 20 && session.Locate(notebook, tabs)) ++tabs;
  return tabs;
}

// An edition and the pages walked in one program run: the pages are split in two runs that go
// side by side, each well inside the program's deadline on a loaded machine.
struct TabOrderCase {
  RealInputEdition edition;
  int firstPage, lastPage;
};

// The user's click on the rule above the navigation row, which gives the main window the keyboard.
// A loaded machine may activate the window only once the click has ended, and the task slider then
// keeps the keyboard: the user clicks again.
bool ClickIntoMainWindow(RealInputSession& session, const ScreenRect& rule) {
  return session.WaitFor([&] {
    session.Hands().Click(rule);
    session.Settle();
    const Stop stop = Focus(session);
    return stop.active && stop.window != "TaskSlider";
  });
}

class TavikRealInputTabOrder : public ::testing::TestWithParam<TabOrderCase> {};

TEST_P(TavikRealInputTabOrder, TabVisitsEveryShownControlOfEveryPageAndTabAndNothingElse) {
  const TabOrderCase& run = GetParam();
  RealInputSession session("RealInputTabOrder" + std::to_string(run.firstPage), run.edition);
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(10229); }));
  const std::optional<ScreenRect> rule = session.Locate(10229);
  ASSERT_TRUE(rule);
  ASSERT_TRUE(ClickIntoMainWindow(session, *rule)) << "the keyboard stays on " << Focus(session).Name();

  std::set<int> walked;
  std::string counts;
  for (int page = run.firstPage; page <= run.lastPage; ++page) {
    const std::vector<std::string> shown = session.Command("show " + std::to_string(page));
    ASSERT_GE(shown.size(), 3u) << "the program is gone";
    // The OEM edition shows another page for the pages it does not have.
    if (shown[1] != "ok" || !walked.insert(std::stoi(shown[2])).second) continue;
    session.Settle();
    const std::string where = "page " + shown[2];
    if (shown[2] == "0") {
      // The home page's tasks are in the slide panel, a window of its own: showing the page puts
      // the keyboard there, and Tab goes round its controls. The user's click on the rule brings
      // it back.
      ASSERT_TRUE(session.WaitFor([&] { return Focus(session).window == "TaskSlider"; }))
          << "the home page leaves the keyboard on " << Focus(session).Name();
      const Stop into = Press(session, "Tab", Focus(session));
      EXPECT_EQ(into.window, "TaskSlider") << "Tab on the home page reaches " << into.Name();
      if (into.window == "TaskSlider") {
        session.Command("window TaskSlider");
        counts += " " + where + ": " + std::to_string(CheckWalk(session, where, false));
        session.Command("window");
      }
      ASSERT_TRUE(ClickIntoMainWindow(session, *rule)) << "the keyboard stays on " << Focus(session).Name();
      continue;
    }
    const size_t stops = CheckWalk(session, where, true);
    counts += " " + where + ": " + std::to_string(stops);
    for (const Control& control : ShownControls(session)) {
      if (control.kind != "wxNotebook" || !control.inPage) continue;
      const int tabs = TabCount(session, control.id);
      for (int tab = 1; tab < tabs; ++tab) {
        // The user's click on the tab, which takes the keyboard to the notebook.
        const std::optional<ScreenRect> at = session.Locate(control.id, tab);
        ASSERT_TRUE(at) << "tab " << tab << " of " << control.Name() << " is not shown";
        session.Hands().Click(*at);
        session.Settle();
        const std::string tabWhere = where + " tab " + std::to_string(tab);
        counts += ", tab " + std::to_string(tab) + ": " + std::to_string(CheckWalk(session, tabWhere, false));
      }
    }
  }
  std::cout << "stops per page (" << EditionName(run.edition) << "):" << counts << std::endl;
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputTabOrder,
                         ::testing::Values(TabOrderCase{{"Maker", false}, 0, 9}, TabOrderCase{{"Maker", false}, 10, 21},
                                           TabOrderCase{{"OEM", true}, 0, 9}, TabOrderCase{{"OEM", true}, 10, 21}),
                         [](const auto& info) {
                           return EditionName(info.param.edition) + "Pages" + std::to_string(info.param.firstPage) +
                                  "To" + std::to_string(info.param.lastPage);
                         });

}  // namespace
