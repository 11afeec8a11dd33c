// The profile manager's list worked with a user's real pointer: a click, Shift+click, a plain
// click inside the selection, Ctrl+click on the selected row and a right click with no row
// selected. After each the stand-in's journal must hold the row the page reports (or none), and
// the page must show the count, the buttons and the details of what is selected.
#include <gtest/gtest.h>

#include <functional>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kList = 10036, kCount = 10037, kDescription = 10004;

class TavikRealInputProfileMgr : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputProfileMgr, EveryGestureOnTheRowsReachesTheLibraryAndThePage) {
  RealInputSession session("RealInputProfileMgr", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 19");
  ASSERT_TRUE(session.WaitFor([&] { return session.Locate(kList, 4).has_value(); })) << "no rows listed";
  const std::string handle = session.Handle(5300);
  ASSERT_FALSE(handle.empty());
  std::vector<std::string> names(5);
  std::vector<ScreenRect> rows;
  for (int row = 0; row < 5; ++row) {
    const std::optional<ScreenRect> at = session.Locate(kList, row, &names[static_cast<size_t>(row)]);
    ASSERT_TRUE(at.has_value()) << row;
    rows.push_back(*at);
  }
  const std::string found = session.Text(kCount);

  const struct {
    const char* what;
    const char* modifier;  // "" for none
    int button;
    int row;
    const char* reported;  // the row the library hears of; "" for none
    const char* count;     // what the count adds to the profiles found
    int details;           // the row whose description shows; -1 for none
  } kGestures[] = {
      {"a click", "", 1, 1, "1", ", 1 selected", 1},
      {"shift+click", "shift", 1, 3, "", ", 3 selected", 1},
      {"a plain click inside the selection", "", 1, 2, "2", ", 1 selected", 2},
      {"ctrl+click on the selected row", "ctrl", 1, 2, "-1", "", -1},
      {"a right click with no row selected", "", 3, 4, "4", ", 1 selected", 4},
  };
  for (const auto& gesture : kGestures) {
    SCOPED_TRACE(gesture.what);
    const size_t before = session.Received().size();
    const ScreenRect& at = rows[static_cast<size_t>(gesture.row)];
    if (*gesture.modifier)
      session.Hands().ClickWith(gesture.modifier, at, gesture.button);
    else
      session.Hands().Click(at, gesture.button);
    if (gesture.button == 3) {
      // The menu is up once the click is handled; Escape closes it.
      session.Settle();
      session.Hands().Key("Escape");
    }
    const std::string count = found + gesture.count;
    EXPECT_TRUE(session.WaitFor([&] { return session.Text(kCount) == count; })) << session.Text(kCount);
    session.Settle();
    std::vector<Message> selections;
    const std::vector<Message> all = session.Received();
    for (size_t i = before; i < all.size(); ++i)
      if (all[i][0] == "5303") selections.push_back(all[i]);
    if (!*gesture.reported) {
      EXPECT_TRUE(selections.empty()) << Show(selections);
    } else {
      ASSERT_EQ(selections.size(), 1u) << Show(selections);
      EXPECT_EQ(selections[0][1], handle);
      EXPECT_EQ(selections[0][2], gesture.reported);
    }
    const std::string description = gesture.details < 0 ? "" : names[static_cast<size_t>(gesture.details)];
    EXPECT_TRUE(session.WaitFor([&] { return session.Text(kDescription) == description; }))
        << "the details show \"" << session.Text(kDescription) << "\", not \"" << description << "\"";
    for (int button : {10038, 10041}) {
      const std::vector<std::string> report = session.Report(button);
      EXPECT_EQ(report.size() > 1 && report[1] == "1", gesture.details >= 0) << button;
    }
    // The page as the gesture left it, to look at.
    session.Command("screenshot " + (session.Folder() / (std::to_string(&gesture - kGestures) + ".png")).string());
  }
  session.Quit();
}

// While the library takes its time over a selection (it lets the page repaint as it works), the
// user clicks another profile, or picks a class filter: each reaches the library once it is free,
// exactly once, and the page shows what the library answers.
TEST_P(TavikRealInputProfileMgr, AGestureMadeWhileTheLibraryWorksReachesItOnceItIsFree) {
  RealInputSession session("RealInputProfileMgrBusy", GetParam());
  session.SetVariable("VO_APPLIB_BUSY", "5303:3000");
  ASSERT_TRUE(session.Start());
  session.Command("show 19");
  ASSERT_TRUE(session.WaitFor([&] { return session.Locate(kList, 4).has_value(); })) << "no rows listed";
  const std::string handle = session.Handle(5300);
  ASSERT_FALSE(handle.empty());
  std::vector<std::string> names;
  std::vector<ScreenRect> rows;
  for (int row = 0;; ++row) {
    std::string name;
    const std::optional<ScreenRect> at = session.Locate(kList, row, &name);
    if (!at) break;
    names.push_back(name);
    rows.push_back(*at);
  }
  ASSERT_GE(rows.size(), 4u) << "rows in view";
  const int first = 1, later = 3;
  const std::string found = session.Text(kCount);

  // Busy with a click, as the journal shows, the library meets the user's next gesture.
  auto whileBusy = [&](int row, const std::function<void()>& gesture) {
    const size_t before = session.Received().size();
    session.Hands().Click(rows[static_cast<size_t>(row)]);
    const std::string told = std::to_string(row);
    EXPECT_TRUE(session.WaitFor([&] {
      const std::vector<Message> selections = Since(session.Received(), before, "5303");
      return !selections.empty() && selections[0][2] == told;
    })) << "the first click reached no library";
    gesture();
    return before;
  };

  size_t before = whileBusy(first, [&] { session.Hands().Click(rows[static_cast<size_t>(later)]); });
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(kDescription) == names[later]; }))
      << "the details show \"" << session.Text(kDescription) << "\", not \"" << names[later] << "\"";
  session.Settle();
  const std::vector<Message> selections = Since(session.Received(), before, "5303");
  EXPECT_EQ(selections.size(), 2u) << Show(selections);
  if (selections.size() == 2) {
    EXPECT_EQ(selections[1][1], handle);
    EXPECT_EQ(selections[1][2], std::to_string(later));
  }
  EXPECT_EQ(session.Text(kCount), found + ", 1 selected");

  // The filter's sixth class is Abstract: one profile of them.
  // Busy with a row of its own, whatever became of the gesture before.
  before = whileBusy(2, [&] { session.Command("select 10023 5"); });
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(kCount) == found + ", 1 listed"; })) << session.Text(kCount);
  session.Settle();
  const std::vector<Message> filters = Since(session.Received(), before, "5307");
  ASSERT_EQ(filters.size(), 1u) << Show(filters);
  EXPECT_EQ(filters[0][1], handle);
  EXPECT_EQ(filters[0][2], "5");
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputProfileMgr,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
