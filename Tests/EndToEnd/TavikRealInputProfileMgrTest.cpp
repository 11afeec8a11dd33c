// The profile manager's list worked with a user's real pointer: a click, Shift+click, a plain
// click inside the selection, Ctrl+click on the selected row and a right click with no row
// selected. After each the stand-in's journal must hold the row the page reports (or none), and
// the page must show the count, the buttons and the details of what is selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "VoFullDisk.h"
#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kList = 10036, kCount = 10037, kDescription = 10004;
// The entries of the list's menu before Duplicate: Open, Show File, ICC Viewer, Delete.
constexpr int kDownsToDuplicate = 5;

class TavikRealInputProfileMgr : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputProfileMgr, EveryGestureOnTheRowsReachesTheLibraryAndThePage) {
  RealInputSession session("RealInputProfileMgr", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 19");
  ASSERT_TRUE(session.WaitFor([&] { return session.Locate(kList, 4).has_value(); })) << "no rows listed";
  const std::string handle = session.Handle(5300);
  ASSERT_FALSE(handle.empty());
  std::vector<std::string> names;
  std::vector<ScreenRect> rows;
  for (const ListRow& row : SettledRows(session, kList, 5)) {
    names.push_back(row.text);
    rows.push_back(row.at);
  }
  ASSERT_EQ(rows.size(), 5u) << "rows in view";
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
  for (const ListRow& row : SettledRows(session, kList, 100)) {
    names.push_back(row.text);
    rows.push_back(row.at);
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

// The pixels of the field's inside (its frame left out) whose every channel is below the bound:
// below 90 only the text's normal colour paints them (a greyed text or a hint none); below 220 any
// text does, on the field's white.
int PixelsBelow(RealInputSession& session, const ScreenRect& field, uint32_t bound) {
  const ScreenRect inside{field.x + 4, field.y + 4, field.width - 8, field.height - 8};
  const ScreenPixels pixels = session.Hands().Capture(inside);
  int count = 0;
  for (uint32_t pixel : pixels.pixels)
    count += ((pixel >> 16) & 0xff) < bound && ((pixel >> 8) & 0xff) < bound && (pixel & 0xff) < bound;
  return count;
}

// The free search's clear icon, then typing, with or without a click into the field first: the
// field holds and the library hears exactly what was typed after the clearing, in the text's
// normal colour; the placeholder is no part of it.
TEST_P(TavikRealInputProfileMgr, TypingAfterTheClearIconSearchesForWhatWasTyped) {
  constexpr int kKind = 10032, kField = 10034, kClear = 10035;
  // The text cursor of a field of one line: a stroke as tall as its text, with its smoothing.
  constexpr int kCursorPixels = 40;
  RealInputSession session("RealInputProfileSearch", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 19");
  ASSERT_TRUE(session.WaitFor([&] { return session.Locate(kList, 0).has_value(); })) << "no rows listed";
  const std::string handle = session.Handle(5300);
  const std::vector<std::string> kinds = session.Report(kKind);
  ASSERT_GE(kinds.size(), 6u);
  int name = -1;
  {
    std::istringstream items(kinds[5]);
    int index = 0;
    for (std::string item; std::getline(items, item, '|'); ++index)
      if (item.find("Name") != std::string::npos && name < 0) name = index;
  }
  ASSERT_GE(name, 1) << "no search for \"Name\" among " << kinds[5];
  session.Command("select " + std::to_string(kKind) + " " + std::to_string(name));
  ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(kField); }));
  const std::optional<ScreenRect> field = session.Locate(kField);
  const std::optional<ScreenRect> clear = session.Locate(kClear);
  ASSERT_TRUE(field && clear);

  // The last search the library heard since `from`, with its kind.
  auto searched = [&](size_t from) {
    const std::vector<Message> searches = Since(session.Received(), from, "5310");
    return searches.empty() ? std::string("<none>") : searches.back()[4] + " (kind " + searches.back()[2] + ")";
  };
  const std::string kind = " (kind " + std::to_string(name) + ")";
  session.Hands().Click(field->x + field->width / 3, field->CenterY());
  session.Settle();
  size_t from = session.Received().size();
  session.Hands().Type("sRGB");
  ASSERT_TRUE(session.WaitFor([&] { return searched(from) == "sRGB" + kind; })) << searched(from);

  for (bool clickFirst : {false, true}) {
    SCOPED_TRACE(clickFirst ? "a click into the field before typing" : "typing straight after the clear icon");
    from = session.Received().size();
    session.Hands().Click(*clear);
    ASSERT_TRUE(session.WaitFor([&] { return !Since(session.Received(), from, "5312").empty(); }))
        << "the clear icon sent no reset";
    EXPECT_TRUE(session.WaitFor([&] { return session.Text(kField).empty(); })) << session.Text(kField);
    const Stop focus = Focus(session);
    EXPECT_EQ(focus.control.id, kField) << "the clear icon took the keyboard: " << focus.Name();
    // With the keyboard in it, the empty field shows no placeholder: at most its text cursor.
    EXPECT_LT(PixelsBelow(session, *field, 220), kCursorPixels);
    if (clickFirst) {
      session.Hands().Click(field->x + field->width / 3, field->CenterY());
      session.Settle();
    }
    from = session.Received().size();
    session.Hands().Type("ITU");
    EXPECT_TRUE(session.WaitFor([&] { return searched(from) == "ITU" + kind; })) << searched(from);
    EXPECT_EQ(session.Text(kField), "ITU");
    EXPECT_GT(PixelsBelow(session, *field, 90), 10) << "the typed text is not shown in the normal colour";
    if (clickFirst)
      session.Command("screenshot " + (session.Folder() / "search-after-clear.png").string());
  }
  // Without the keyboard, the empty field shows its placeholder: grey, not the text's colour.
  session.Hands().Click(*clear);
  session.Settle();
  session.Hands().Key("Tab");
  EXPECT_TRUE(session.WaitFor([&] { return Focus(session).control.id != kField; }));
  session.Settle();
  EXPECT_EQ(session.Text(kField), "");
  EXPECT_GT(PixelsBelow(session, *field, 220), kCursorPixels) << "no placeholder shows";
  EXPECT_EQ(PixelsBelow(session, *field, 90), 0) << "the placeholder shows in the text's colour";
  session.Quit();
}

// Delete pressed with Space, whether the profile goes into the trash or a full disk keeps it
// (skipped where no tmpfs can be mounted): the button is disabled while the library fills the
// list again, and the keyboard must stay on a shown control of the page, from which Tab goes on.
class TavikRealInputProfileDelete : public ::testing::TestWithParam<bool> {};

TEST_P(TavikRealInputProfileDelete, SpaceOnDeleteLeavesTheKeyboardOnThePage) {
  constexpr int kDelete = 10038, kStatus = 10231;
  const bool full = GetParam();
  RealInputSession session(full ? "RealInputDeleteFullDisk" : "RealInputDelete", {"Maker", false});
  const fs::path disk = session.Folder() / "disk", icc = disk / "icc", trash = disk / "data" / "Trash";
  std::optional<VoFullDisk> tmpfs;
  if (full) {
    tmpfs.emplace(disk, 200 * 1024);
    if (!tmpfs->IsMounted()) GTEST_SKIP() << "a full disk needs a tmpfs, which root mounts: " << tmpfs->Why();
  }
  fs::create_directories(icc);
  for (const char* name : {"sRGB.icc", "Gray.icc", "LStar-RGB.icc"})
    fs::copy_file(fs::path("/usr/share/color/icc") / name, icc / name);
  if (tmpfs) tmpfs->Fill();
  session.SetVariable("VO_APPLIB_PROFILE_FOLDERS", icc.string());
  session.SetVariable("XDG_DATA_HOME", (disk / "data").string());
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, {"Maker", false}));
  session.Command("show 19");
  const std::vector<ListRow> rows = SettledRows(session, kList, 5);
  ASSERT_EQ(rows.size(), 3u) << "rows in view";
  const auto srgb = std::find_if(rows.begin(), rows.end(), [](const ListRow& row) { return row.text == "sRGB"; });
  ASSERT_NE(srgb, rows.end()) << "sRGB is not listed";
  // The library may send the list once more after the page asked for it, which takes a selection
  // made meanwhile: the user clicks again, as they would.
  ASSERT_TRUE(session.WaitFor([&] {
    if (session.Text(kDescription) == "sRGB") return true;
    session.Hands().Click(srgb->at);
    session.Settle();
    return false;
  })) << session.Text(kDescription);

  // From the list, Tab to Delete, and Space on it.
  Stop stop = Focus(session);
  for (int presses = 0; stop.control.id != kDelete && presses < 40; ++presses) stop = Press(session, "Tab", stop);
  ASSERT_EQ(stop.control.id, kDelete) << "Tab never reached Delete; it stopped on " << stop.Name();
  session.Hands().Key("space");
  if (full) {
    const std::string notMoved = "\"sRGB.icc\" could not be moved into the trash: No space left on device.";
    EXPECT_TRUE(session.WaitFor([&] { return session.Text(kStatus) == notMoved; })) << session.Text(kStatus);
    EXPECT_TRUE(fs::exists(icc / "sRGB.icc"));
  } else {
    EXPECT_TRUE(session.WaitFor([&] { return !fs::exists(icc / "sRGB.icc"); })) << "sRGB was not deleted";
    EXPECT_TRUE(session.WaitFor([&] {
      const auto listed = Rows(session.Command("report " + std::to_string(kList)));
      return RowNamed(listed, "sRGB") < 0 && listed.size() == 2;
    })) << "the list still shows sRGB";
    EXPECT_EQ(VoFilesIn(trash / "files"), std::vector<std::string>{"sRGB.icc"});
  }
  session.Settle();

  const std::vector<Control> controls = ShownControls(session);
  auto inPage = [&](const Stop& at) {
    return std::any_of(controls.begin(), controls.end(),
                       [&](const Control& control) { return control.id == at.control.id && control.inPage; });
  };
  const Stop after = Focus(session);
  EXPECT_TRUE(after.shown && after.enabled && inPage(after))
      << "after Delete the keyboard is on " << after.Name() << (after.shown ? "" : " (hidden)");
  EXPECT_TRUE(after.control.id == kList || after.control.id == kDelete) << after.Name();
  const Stop next = Press(session, "Tab", after);
  EXPECT_TRUE(next.shown && inPage(next) && !(next == after)) << "Tab went from " << after.Name() << " to " << next.Name();
  session.Command("screenshot " + (session.Folder() / "after-delete.png").string());
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Disks, TavikRealInputProfileDelete, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "OnAFullDisk" : "IntoTheTrash");
                         });

// ---- Buttons disabled under the keyboard ----

// A session whose profile folder holds copies of Debian's profiles of these names (in the trash
// of its own data folder what is deleted), on the profile manager, the keyboard in the window.
std::optional<fs::path> StartWithProfiles(RealInputSession& session, const std::vector<std::string>& names) {
  const fs::path icc = session.Folder() / "disk" / "icc";
  fs::create_directories(icc);
  for (const std::string& name : names) fs::copy_file(fs::path("/usr/share/color/icc") / name, icc / name);
  session.SetVariable("VO_APPLIB_PROFILE_FOLDERS", icc.string());
  session.SetVariable("XDG_DATA_HOME", (session.Folder() / "disk" / "data").string());
  session.LeaveDialogsToTheHands();
  if (!session.Start() || !WaitForMainWindowKeyboard(session, {"Maker", false})) return std::nullopt;
  session.Command("show 19");
  return icc;
}

// The list's row showing that profile, where it lies; none when it is not listed.
std::optional<ScreenRect> RowOf(RealInputSession& session, const std::string& name) {
  for (const ListRow& row : SettledRows(session, kList, 10))
    if (row.text == name) return row.at;
  return std::nullopt;
}

// The profile clicked until the page shows its details: the library may send the list once more
// after the page asked for it, which takes a selection made meanwhile.
bool ClickProfile(RealInputSession& session, const std::string& name) {
  return session.WaitFor([&] {
    if (session.Text(kDescription) == name) return true;
    if (const std::optional<ScreenRect> row = RowOf(session, name)) session.Hands().Click(*row);
    session.Settle();
    return false;
  });
}

// Tab from where the keyboard is until the control has it.
Stop TabTo(RealInputSession& session, int id) {
  Stop stop = Focus(session);
  for (int presses = 0; stop.control.id != id && presses < 60; ++presses) stop = Press(session, "Tab", stop);
  return stop;
}

// Once the button the keyboard was on is disabled: the keyboard is on a shown, enabled control of
// the page (that one where `expected` names it), and Tab goes on from there to another.
void ExpectKeyboardKept(RealInputSession& session, int button, int expected) {
  EXPECT_TRUE(session.WaitFor([&] { return !session.Enabled(button); })) << button << " stays enabled";
  session.Settle();
  const std::vector<Control> controls = ShownControls(session);
  auto inPage = [&](const Stop& at) {
    return std::any_of(controls.begin(), controls.end(),
                       [&](const Control& control) { return control.id == at.control.id && control.inPage; });
  };
  Stop after;
  EXPECT_TRUE(session.WaitFor([&] {
    after = Focus(session);
    return after.shown && after.enabled && inPage(after) && (!expected || after.control.id == expected);
  })) << "with " << button << " disabled the keyboard is on " << after.Name() << (after.shown ? "" : " (hidden)");
  const Stop next = Press(session, "Tab", after);
  EXPECT_TRUE(next.shown && inPage(next) && !(next == after)) << "Tab went from " << after.Name() << " to " << next.Name();
}

// Delete of one profile and of several (after the question, answered with Return), and Save of an
// edited description, each pressed with Space: the keyboard goes on at the list.
TEST(TavikRealInputKeyboardKept, TheProfileManagersButtonsDisabledUnderTheKeyboardLeaveItOnTheList) {
  constexpr int kDelete = 10038, kSave = 10042;
  RealInputSession session("RealInputKeptProfileMgr", {"Maker", false});
  const std::optional<fs::path> icc = StartWithProfiles(session, {"sRGB.icc", "Gray.icc", "LStar-RGB.icc", "ITULab.icc"});
  ASSERT_TRUE(icc);
  ASSERT_EQ(SettledRows(session, kList, 10).size(), 4u) << "rows in view";
  XInput& hands = session.Hands();
  const std::string mainTitle = hands.ActiveWindowTitle();

  {
    SCOPED_TRACE("Delete of one profile");
    ASSERT_TRUE(ClickProfile(session, "sRGB")) << session.Text(kDescription);
    ASSERT_EQ(TabTo(session, kDelete).control.id, kDelete) << "Tab never reached Delete";
    hands.Key("space");
    EXPECT_TRUE(session.WaitFor([&] { return !fs::exists(*icc / "sRGB.icc"); })) << "sRGB was not deleted";
    ExpectKeyboardKept(session, kDelete, kList);
  }
  {
    SCOPED_TRACE("Save of an edited description");
    ASSERT_TRUE(ClickProfile(session, "Gray")) << session.Text(kDescription);
    const std::optional<ScreenRect> field = session.Locate(kDescription);
    ASSERT_TRUE(field);
    hands.Click(field->x + field->width / 3, field->CenterY());
    session.Settle();
    hands.Key("ctrl+a");
    hands.Type("Grey edited");
    ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(kSave); })) << "Save never enabled";
    ASSERT_EQ(TabTo(session, kSave).control.id, kSave) << "Tab never reached Save";
    hands.Key("space");
    ExpectKeyboardKept(session, kSave, kList);
  }
  {
    SCOPED_TRACE("Delete of several profiles");
    std::optional<ScreenRect> first, second;
    ASSERT_TRUE(session.WaitFor([&] { return (first = RowOf(session, "Lstar-RGB.icc")) && (second = RowOf(session, "ITULab")); }));
    ASSERT_TRUE(session.WaitFor([&] {
      if (session.Text(kCount).find("2 selected") != std::string::npos) return true;
      hands.Click(*first);
      hands.ClickWith("ctrl", *second);
      session.Settle();
      return false;
    })) << session.Text(kCount);
    ASSERT_EQ(TabTo(session, kDelete).control.id, kDelete) << "Tab never reached Delete";
    hands.Key("space");
    ASSERT_TRUE(session.WaitFor([&] { return hands.ActiveWindowTitle() != mainTitle; })) << "no question";
    hands.Key("Return");
    EXPECT_TRUE(session.WaitFor([&] { return !fs::exists(*icc / "LStar-RGB.icc") && !fs::exists(*icc / "ITULab.icc"); }))
        << "the two profiles were not deleted";
    EXPECT_TRUE(fs::exists(*icc / "Gray.icc"));
    ExpectKeyboardKept(session, kDelete, kList);
  }
  session.Quit();
}

// A task page's Clear of the measurement data it was given, pressed with Space: the library's
// answer disables it, and the keyboard stays on the page.
TEST(TavikRealInputKeyboardKept, ATaskPagesClearDisabledUnderTheKeyboardLeavesItOnThePage) {
  const std::string chart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
  const struct {
    const char* name;
    std::vector<std::string> commands;  // bring the page and hand it data
    int clear;
  } kClears[] = {
      {"printer's measurement data", {"show 6", "drop 10458 " + chart}, 10448},
      {"linearisation's measurement data", {"show 15", "drop 10361 " + chart}, 10366},
      {"link optimiser's measurement data", {"show 21", "drop 10061 " + chart}, 10065},
  };
  RealInputSession session("RealInputKeptTasks", {"Maker", false});
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, {"Maker", false}));
  for (const auto& clear : kClears) {
    SCOPED_TRACE(clear.name);
    for (const std::string& command : clear.commands) session.Command(command);
    ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(clear.clear); })) << "Clear never enabled";
    ASSERT_EQ(TabTo(session, clear.clear).control.id, clear.clear) << "Tab never reached Clear";
    session.Hands().Key("space");
    ExpectKeyboardKept(session, clear.clear, 0);
  }
  session.Quit();
}

// ---- The list's menu by keys ----

// Shift+F10 and the Menu key open the list's menu at the current row; Escape closes it and leaves
// the keyboard in the list. Shift+F10, Down to Duplicate and Return duplicate the profile.
TEST(TavikRealInputListMenu, TheKeyboardOpensTheListsMenuAtTheCurrentRow) {
  RealInputSession session("RealInputListMenu", {"Maker", false});
  const std::optional<fs::path> icc = StartWithProfiles(session, {"sRGB.icc", "Gray.icc", "LStar-RGB.icc"});
  ASSERT_TRUE(icc);
  XInput& hands = session.Hands();
  ASSERT_TRUE(ClickProfile(session, "sRGB")) << session.Text(kDescription);
  const std::optional<ScreenRect> row = RowOf(session, "sRGB");
  ASSERT_TRUE(row);
  ASSERT_EQ(Focus(session).control.id, kList);
  auto menuAtRow = [&](std::optional<ScreenRect>& menu) {
    menu = hands.PopupMenuRect();
    return menu && menu->y >= row->y && menu->y <= row->Bottom() + 8 && menu->x >= row->x && menu->x < row->x + row->width;
  };
  for (const std::string key : {"shift+F10", "Menu"}) {
    SCOPED_TRACE(key);
    hands.Key(key);
    std::optional<ScreenRect> menu;
    EXPECT_TRUE(session.WaitFor([&] { return menuAtRow(menu); }))
        << (menu ? "the menu lies at " + std::to_string(menu->x) + "," + std::to_string(menu->y) + ", the row at " +
                       std::to_string(row->x) + "," + std::to_string(row->y)
                 : "no menu opened");
    if (!menu) continue;
    hands.Key("Escape");
    EXPECT_TRUE(session.WaitFor([&] { return !hands.PopupMenuRect(); })) << "Escape left the menu open";
    EXPECT_TRUE(session.WaitFor([&] { return Focus(session).control.id == kList; })) << Focus(session).Name();
    EXPECT_EQ(session.Text(kDescription), "sRGB");
  }

  const size_t before = session.Received().size();
  hands.Key("shift+F10");
  std::optional<ScreenRect> menu;
  ASSERT_TRUE(session.WaitFor([&] { return menuAtRow(menu); })) << "no menu at the row";
  // Open, Show File, ICC Viewer, Delete, Duplicate.
  for (int step = 0; step < kDownsToDuplicate; ++step) hands.Key("Down");
  hands.Key("Return");
  EXPECT_TRUE(session.WaitFor([&] { return fs::exists(*icc / "sRGB copy.icc"); })) << "no copy of sRGB";
  EXPECT_TRUE(session.WaitFor([&] { return SettledRows(session, kList, 10).size() == 4; })) << "the copy is not listed";
  const std::vector<Message> duplicated = Since(session.Received(), before, "5305");
  ASSERT_EQ(duplicated.size(), 1u) << Show(duplicated);
  EXPECT_TRUE(Since(session.Received(), before, "5304").empty()) << "something was deleted";
  session.Quit();
}

// A menu opened by keys where the keyboard's row is not the selected one (or nothing is selected):
// the row the menu opens at becomes the selection, as a right click makes it, and the entry
// chosen acts on it. The lists' rows are moved with real keys, the menu opened with Shift+F10.
enum class KeyMenuOutcome {
  Trashed,     // the row's profile file lies in the trash, the others stay
  JobDeleted,  // the row's job is gone from the batch list, the others stay
  PathsShown,  // the updater's table shows its links' full paths
};

struct KeyMenuGesture {
  enum { Click, CtrlClick, Keys } what;
  int row = 0;
  const char* keys = "";
};

struct KeyMenuCase {
  const char* name;
  const char* page;  // the page's shortcut
  int list;
  int context;  // the task context whose handle the messages go to
  std::vector<KeyMenuGesture> before;  // what leaves the keyboard's row at `row`
  int row;
  int downs;  // Down presses from the menu's top to the entry
  KeyMenuOutcome outcome;
};

void PrintTo(const KeyMenuCase& menuCase, std::ostream* out) { *out << menuCase.name; }

// The profiles' files by the names the list shows.
const std::map<std::string, std::string> kKeyMenuProfiles = {
    {"Gray", "Gray.icc"}, {"ITULab", "ITULab.icc"}, {"Lstar-RGB.icc", "LStar-RGB.icc"}, {"sRGB", "sRGB.icc"}};
// The batch jobs the library starts with, by their names: all waiting, so the menu offers Start
// and Delete.
constexpr int kBatchList = 10103, kBatchNameColumn = 2, kDownsToBatchDelete = 2;
constexpr int kUpdaterTable = 10040;
// Open, Show File, ICC Viewer, Delete.
constexpr int kDownsToDelete = 4;

class TavikRealInputKeyMenu : public ::testing::TestWithParam<KeyMenuCase> {};

TEST_P(TavikRealInputKeyMenu, TheMenuOpenedByKeysActsOnTheRowItOpensAt) {
  const KeyMenuCase& c = GetParam();
  RealInputSession session(std::string("RealInputKeyMenu") + c.name, {"Maker", false});
  const fs::path icc = session.Folder() / "disk" / "icc", trash = session.Folder() / "disk" / "data" / "Trash";
  fs::create_directories(icc);
  for (const auto& [shown, file] : kKeyMenuProfiles) fs::copy_file(fs::path("/usr/share/color/icc") / file, icc / file);
  session.SetVariable("VO_APPLIB_PROFILE_FOLDERS", icc.string());
  session.SetVariable("XDG_DATA_HOME", (session.Folder() / "disk" / "data").string());
  session.LeaveDialogsToTheHands();
  ASSERT_TRUE(session.Start());
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, {"Maker", false}));
  XInput& hands = session.Hands();
  const std::string mainTitle = hands.ActiveWindowTitle();
  hands.Key(c.page);
  const std::vector<ListRow> rows = SettledRows(session, c.list, 5);
  ASSERT_GT(rows.size(), static_cast<size_t>(c.row)) << "rows in view";
  auto rowsOf = [&] { return Rows(session.Command("report " + std::to_string(c.list))); };
  const auto listed = rowsOf();
  ASSERT_EQ(listed.size(), rows.size());

  const bool table = c.outcome == KeyMenuOutcome::PathsShown;
  // The list's first selected row, as the channel gives a list's value.
  auto selected = [&] {
    std::string value;
    session.Locate(c.list, -1, &value);
    return value;
  };
  for (const KeyMenuGesture& gesture : c.before) {
    const ScreenRect& at = rows[static_cast<size_t>(gesture.row)].at;
    // A table's first column checks its row: a table is clicked in its second one.
    const ScreenRect cell = table ? ScreenRect{at.x + at.width + 20, at.y, 1, at.height} : at;
    if (gesture.what == KeyMenuGesture::Keys) {
      std::istringstream chords(gesture.keys);
      for (std::string chord; chords >> chord;) hands.Key(chord);
    } else if (table) {
      hands.Click(cell);
    } else {
      // The library may send the list once more after the page asked for it, which takes a
      // selection made meanwhile: the user clicks again, as they would.
      const bool ctrl = gesture.what == KeyMenuGesture::CtrlClick;
      const std::string wanted = ctrl ? "-1" : std::to_string(gesture.row);
      ASSERT_TRUE(session.WaitFor([&] {
        if (selected() == wanted) return true;
        if (ctrl)
          hands.ClickWith("ctrl", cell);
        else
          hands.Click(cell);
        session.Settle();
        return false;
      })) << "the list's selection is " << selected() << ", not " << wanted;
    }
    session.Settle();
  }
  ASSERT_TRUE(session.WaitFor([&] { return Focus(session).control.id == c.list; })) << Focus(session).Name();

  const ScreenRect& row = rows[static_cast<size_t>(c.row)].at;
  const std::optional<ScreenRect> area = session.Locate(c.list);
  ASSERT_TRUE(area);
  const size_t before = session.Received().size();
  hands.Key("shift+F10");
  std::optional<ScreenRect> menu;
  ASSERT_TRUE(session.WaitFor([&] {
    menu = hands.PopupMenuRect();
    return menu && menu->y >= row.y && menu->y <= row.Bottom() + 8 && menu->x >= row.x && menu->x < area->x + area->width;
  })) << (menu ? "the menu lies at " + std::to_string(menu->x) + "," + std::to_string(menu->y) + ", the row at " +
                     std::to_string(row.x) + "," + std::to_string(row.y)
               : "no menu opened");
  for (int step = 0; step < c.downs; ++step) hands.Key("Down");
  hands.Key("Return");

  const std::string handle = session.Handle(c.context);
  switch (c.outcome) {
    case KeyMenuOutcome::Trashed: {
      const std::string file = kKeyMenuProfiles.at(rows[static_cast<size_t>(c.row)].text);
      // Several rows would be asked about first: the question is answered.
      EXPECT_TRUE(session.WaitFor([&] {
        if (hands.ActiveWindowTitle() != mainTitle) hands.Key("Return");
        return !fs::exists(icc / file) || !Since(session.Received(), before, "5304").empty();
      }));
      session.Settle();
      std::vector<std::string> kept;
      for (const auto& [shown, other] : kKeyMenuProfiles)
        if (other != file && fs::exists(icc / other)) kept.push_back(other);
      EXPECT_EQ(VoFilesIn(trash / "files"), std::vector<std::string>{file})
          << "the menu opened at \"" << rows[static_cast<size_t>(c.row)].text << "\"";
      EXPECT_EQ(kept.size(), kKeyMenuProfiles.size() - 1) << "another profile was deleted";
      // The library was told the row as a click tells it, before the deletion.
      const std::vector<Message> selections = Since(session.Received(), before, "5303");
      ASSERT_FALSE(selections.empty()) << "the row was never told to the library";
      EXPECT_EQ(selections.back()[1], handle);
      EXPECT_EQ(selections.back()[2], std::to_string(c.row));
      break;
    }
    case KeyMenuOutcome::JobDeleted: {
      const std::string job = listed[static_cast<size_t>(c.row)][kBatchNameColumn];
      EXPECT_TRUE(session.WaitFor([&] { return !Since(session.Received(), before, "6105").empty(); })) << "no Delete sent";
      std::vector<std::vector<std::string>> left;
      EXPECT_TRUE(session.WaitFor([&] { return (left = rowsOf()).size() == listed.size() - 1; })) << left.size() << " jobs";
      EXPECT_LT(RowNamed(left, job, kBatchNameColumn), 0) << "\"" << job << "\", where the menu opened, is still listed";
      for (const auto& other : listed) {
        if (other[kBatchNameColumn] == job) continue;
        EXPECT_GE(RowNamed(left, other[kBatchNameColumn], kBatchNameColumn), 0) << "\"" << other[kBatchNameColumn] << "\" was deleted";
      }
      break;
    }
    case KeyMenuOutcome::PathsShown: {
      EXPECT_TRUE(session.WaitFor([&] {
        const std::vector<Message> refreshes = Since(session.Received(), before, "9181");
        return !refreshes.empty() && refreshes.back()[1] == handle && refreshes.back()[3] == "1";
      })) << "no refresh asked for: " << Show(Since(session.Received(), before, "9181"));
      EXPECT_TRUE(session.WaitFor([&] {
        const auto now = rowsOf();
        return !now.empty() && now[0].size() > 1 && now[0][1].find('/') != std::string::npos;
      })) << "the table shows no paths";
      break;
    }
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TavikRealInputKeyMenu,
    ::testing::Values(
        KeyMenuCase{"ProfileBelowTheSelection", "ctrl+9", kList, 5300,
                    {{KeyMenuGesture::Click, 0}, {KeyMenuGesture::Keys, 0, "ctrl+Down ctrl+Down"}}, 2, kDownsToDelete,
                    KeyMenuOutcome::Trashed},
        KeyMenuCase{"ProfileWithNothingSelected", "ctrl+9", kList, 5300,
                    {{KeyMenuGesture::Click, 0}, {KeyMenuGesture::CtrlClick, 0}, {KeyMenuGesture::Keys, 0, "ctrl+Down"}},
                    1, kDownsToDelete, KeyMenuOutcome::Trashed},
        KeyMenuCase{"BatchJobBelowTheSelection", "ctrl+b", kBatchList, 6100,
                    {{KeyMenuGesture::Click, 0}, {KeyMenuGesture::Keys, 0, "Down ctrl+Down"}}, 2, kDownsToBatchDelete,
                    KeyMenuOutcome::JobDeleted},
        KeyMenuCase{"UpdaterTable", "ctrl+6", kUpdaterTable, 9180,
                    {{KeyMenuGesture::Click, 0}, {KeyMenuGesture::Keys, 0, "Down"}}, 1, 1, KeyMenuOutcome::PathsShown}),
    [](const ::testing::TestParamInfo<KeyMenuCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputProfileMgr,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
