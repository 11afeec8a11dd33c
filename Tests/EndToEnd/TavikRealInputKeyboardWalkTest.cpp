// Walks with the keyboard alone: no pointer event reaches the program. The menu bar is opened
// with F10; within a window Tab moves the focus, Space toggles, Return presses the default
// button. The stand-in's journal must hold each value once, and the window must show what the
// library was told.
#include <gtest/gtest.h>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

const char* kShowPopups = "PrefsViewOptions/DoShowPopups";

// Keys pressed one after the other, each handled before the next.
void Press(RealInputSession& session, std::initializer_list<const char*> chords) {
  for (const char* chord : chords) {
    session.Hands().Key(chord);
    session.Settle();
  }
}

// The preferences dialog opened by the last entry of the first menu: the menu's first entry is
// selected as it opens, and Up wraps round to the last.
void OpenPreferences(RealInputSession& session) { Press(session, {"F10", "Up", "Return"}); }

// The values of the key the program stored since `before`.
std::vector<std::string> Stored(RealInputSession& session, size_t before, const std::string& key) {
  std::vector<std::string> values;
  const std::vector<Message> all = session.Received();
  for (size_t i = before; i < all.size(); ++i)
    if (all[i][0] == "1013" && all[i][2] == "1" && all[i][4].rfind(key + " = ", 0) == 0)
      values.push_back(all[i][4].substr(key.size() + 3));
  return values;
}

class TavikRealInputKeyboardWalk : public ::testing::TestWithParam<RealInputEdition> {};

// The pop-ups' check box, the stop after the start page's choice, toggled and kept with Return:
// stored once; opened again the dialog shows the stored state, so that the same keys store the
// other one; with Escape nothing is stored.
TEST_P(TavikRealInputKeyboardWalk, PreferencesChangedAndKeptByKeysAlone) {
  RealInputSession session("RealInputKeyboardPrefs", GetParam());
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, GetParam()));
  const std::string mainTitle = hands.ActiveWindowTitle();

  std::vector<std::string> kept;
  for (const char* closing : {"Return", "Return", "Escape"}) {
    SCOPED_TRACE(std::to_string(kept.size() + 1) + ". opening, closed with " + closing);
    OpenPreferences(session);
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == "Preferences"; }))
        << "F10, Up and Return opened \"" << hands.ActiveWindowTitle() << "\"";
    const size_t before = session.Received().size();
    Press(session, {"Tab", "space", closing});
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() == mainTitle; }))
        << closing << " left \"" << hands.ActiveWindowTitle() << "\" active";
    const std::vector<std::string> stored = Stored(session, before, kShowPopups);
    if (std::string(closing) == "Escape") {
      EXPECT_TRUE(stored.empty()) << "Escape stored " << stored.at(0);
      continue;
    }
    ASSERT_EQ(stored.size(), 1u) << "the journal shows:" << Show(session.Received());
    kept.push_back(stored[0]);
  }
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_NE(kept[0], kept[1]) << "the second opening did not show what the first stored";
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputKeyboardWalk,
                         ::testing::Values(RealInputEdition{"Maker", false}),
                         EditionTestName);

}  // namespace
