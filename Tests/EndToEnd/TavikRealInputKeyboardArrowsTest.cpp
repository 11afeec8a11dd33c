// Sliders, spin controls, radio boxes and choices worked with real arrow and paging keys: each key
// that changes the value sends the library that value once, as a pointer's change does: no second
// message, no value skipped, no half-typed number, and the control (and the number field beside
// it) shows what was sent.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

// A key and where it takes the value: by a step, or to an end.
struct Step {
  const char* key;
  int change;
  bool to = false;
};

struct ArrowCase {
  const char* name;
  std::vector<std::string> open;  // channel commands that bring the control's page up
  int control;
  int start;    // the control clicked first, from which Shift+Tab (or Tab) reaches the control
  const char* toward;
  int message;  // what a change sends the library,
  int context;  // to the handle of this task context
  // Whether the message carries that value.
  std::function<bool(const Message&, int)> carries;
  std::vector<Step> steps;
  int mirror = 0;  // the number field that shows the value too
  std::function<std::string(int)> shown = [](int value) { return std::to_string(value); };
};

// The value the control shows: a slider's or spin control's number, the index of a radio box's
// or choice's item.
int Shown(RealInputSession& session, int id) {
  std::string value;
  return session.Locate(id, -1, &value) && !value.empty() ? std::stoi(value) : -1;
}

bool Param(const Message& message, int value) { return message[2] == std::to_string(value); }

std::string Tolerance(int step) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", step * 0.5);
  return text;
}

// Ink-saving mode after a printer profile was chosen; the device link's mode page after both
// profiles, on its second tab, with the highlights handling that shows the amount's spin control.
const std::vector<std::string> kInkSavingMode = {"show 11", "select 10605 0", "show 12"};
const std::vector<std::string> kDeviceLinkMode = {"show 1", "select 10238 1", "select 10241 4", "show 2",
                                                  "set 10347 1", "select 10297 1"};
const char* kLimitModes[] = {"Auto", "BalanceCMY", "Profile"};

// A horizontal slider takes Up and Page Up towards its start, as the toolkit and other desktops do.
const std::vector<ArrowCase> kCases = {
    {"ink-saving slider", kInkSavingMode, 10583, 10584, "shift+Tab", 4245, 4280, Param,
     {{"Right", 1}, {"Right", 1}, {"Left", -1}, {"Down", 1}, {"Up", -1}, {"Next", 10}, {"Prior", -10}, {"Home", 0, true}, {"End", 100, true}},
     10584},
    {"tolerance slider", kInkSavingMode, 10592, 10595, "shift+Tab", 4283, 4280,
     [](const Message& message, int value) { return message[4] == Tolerance(value); },
     {{"Right", 1}, {"Right", 1}, {"Left", -1}, {"End", 10, true}, {"Home", 0, true}},
     10595, Tolerance},
    {"method radio box", kInkSavingMode, 10575, 10580, "shift+Tab", 4281, 4280, Param,
     {{"Right", 1}, {"Left", -1}}},
    {"black-point choice", kInkSavingMode, 10577, 10580, "shift+Tab", 4250, 4280,
     [](const Message& message, int value) {
       const std::string& text = message[4];
       const std::string word = std::string(" ") + kLimitModes[value];
       return text.size() > word.size() && text.compare(text.size() - word.size(), word.size(), word) == 0;
     },
     {{"Down", 1}, {"Down", 1}, {"Up", -1}, {"Home", 0, true}, {"End", 2, true}}},
    {"highlights spin control", kDeviceLinkMode, 10298, 10296, "Tab", 4262, 4230, Param,
     {{"Up", 1}, {"Up", 1}, {"Down", -1}, {"Prior", 10}, {"Next", -10}}},
};

class TavikRealInputKeyboardArrows : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputKeyboardArrows, EachKeySendsTheNewValueOnceAndTheControlShowsIt) {
  RealInputSession session("RealInputKeyboardArrows", GetParam());
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  for (const ArrowCase& test : kCases) {
    SCOPED_TRACE(test.name);
    // A command is refused until what it needs is there (the rows of a list the library fills).
    for (const std::string& command : test.open)
      ASSERT_TRUE(session.WaitFor([&] {
        const std::vector<std::string> result = session.Command(command);
        return result.size() > 1 && result[1] == "ok";
      })) << command << " refused";
    session.Settle();
    // Into the field's text (again while a late layout moves the field away); then on to the
    // control, which the page scrolls into view when it lies below.
    ASSERT_TRUE(session.WaitFor([&] {
      const std::optional<ScreenRect> start = session.Locate(test.start);
      if (!start) return false;
      hands.Click(start->x + 8, start->CenterY());
      session.Settle();
      return Focus(session).control.id == test.start;
    })) << "a click does not take the keyboard to " << test.start;
    Stop at = Focus(session);
    for (int i = 0; i < 3 && at.control.id != test.control; ++i) at = Press(session, test.toward, at);
    ASSERT_EQ(at.control.id, test.control) << "the keyboard does not reach the control";

    const std::string handle = session.Handle(test.context);
    int value = Shown(session, test.control);
    ASSERT_GE(value, 0) << "the control shows \"" << session.Text(test.control) << "\"";
    for (const Step& step : test.steps) {
      SCOPED_TRACE(step.key);
      const int expected = step.to ? step.change : value + step.change;
      const size_t before = session.Received().size();
      hands.Key(step.key);
      auto sent = [&] {
        std::vector<Message> found;
        const std::vector<Message> all = session.Received();
        for (size_t i = before; i < all.size(); ++i)
          if (all[i][0] == std::to_string(test.message) && all[i][1] == handle) found.push_back(all[i]);
        return found;
      };
      EXPECT_TRUE(session.WaitFor([&] { return !sent().empty(); })) << "the key sent nothing";
      // A second message, were there one, follows from the same key's events.
      session.Settle();
      const std::vector<Message> messages = sent();
      EXPECT_EQ(messages.size(), 1u) << "from " << value << " to " << expected << " the key sent:" << Show(messages);
      if (!messages.empty()) {
        EXPECT_TRUE(test.carries(messages.back(), expected)) << "expected " << expected << ", sent:" << Show(messages);
      }
      EXPECT_EQ(Shown(session, test.control), expected) << "the control shows \"" << session.Text(test.control) << "\"";
      if (test.mirror) {
        EXPECT_EQ(session.Text(test.mirror), test.shown(expected));
      }
      value = Shown(session, test.control);
    }
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputKeyboardArrows,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
