// The profile manager in the real main window: the user's clicks and keys on the profile list's
// rows after the library has selected one, its columns at the window's default sizes and the
// buttons that act on the selection once a filter has hidden it.
#include <wx/listctrl.h>

#include <string>
#include <vector>

#include "VoMainWindowFixture.h"
#include "VoProfileMgrMessageIds.h"
#include "VowxPopupMenu.h"
#include "VowxProfileMgrObj.h"
#include "VowxVirtualListCtrl.h"

namespace {

class MainWindowProfileMgr : public VoMainWindowTest {
protected:
  void OpenManager(bool oem = false) {
    OpenTaskPage<VoRecordingMainWindow>(TavikPage::ProfileMgr, TavikPage::ProfileMgr, oem);
    ShowOnScreen();
    manager = window->GetProfileMgr();
    ASSERT_NE(manager, nullptr);
    list = manager->GetProfileList();
    ASSERT_NE(list, nullptr);
  }
  // As the library: a message to the profile-manager context.
  void Receive(int id, int64_t param = 0, const std::string& text = std::string(), int64_t value = 0) {
    library.Send(id, VoHandleOf(MsgProfileMgrTask), param, text, value);
    VoPumpEvents();
  }
  // The library fills the list, counts it and selects a row, as after a filter change.
  void Fill(const std::vector<std::string>& rows, int selected) {
    Receive(MsgProfileRow);
    for (const std::string& row : rows) Receive(MsgProfileRow, 0, row);
    Receive(MsgProfileCounts, 1, "", static_cast<int64_t>(rows.size()));
    Receive(MsgProfileCounts, 2, "", static_cast<int64_t>(rows.size()));
    if (selected >= 0) Receive(MsgProfileSelect, selected);
  }
  // A pointer or key event as the toolkit sends it: to the window that shows the rows.
  // With Ctrl or Shift held (wxMOD_CONTROL, wxMOD_SHIFT), or with the right button.
  void ClickRow(int row, int modifiers = wxMOD_NONE, bool right = false) {
    wxWindow* rows = list->GetListWindow();
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(row, rect));
    // The rectangle is the list's; the rows' window lies below the header.
    const wxPoint at = rect.GetPosition() + wxPoint(10, rect.height / 2) - rows->GetPosition();
    const wxEventType down = right ? wxEVT_RIGHT_DOWN : wxEVT_LEFT_DOWN, up = right ? wxEVT_RIGHT_UP : wxEVT_LEFT_UP;
    for (wxEventType type : {down, up}) {
      wxMouseEvent mouse(type);
      mouse.SetPosition(at);
      mouse.SetLeftDown(type == wxEVT_LEFT_DOWN);
      mouse.SetRightDown(type == wxEVT_RIGHT_DOWN);
      mouse.SetControlDown((modifiers & wxMOD_CONTROL) != 0);
      mouse.SetShiftDown((modifiers & wxMOD_SHIFT) != 0);
      mouse.SetEventObject(rows);
      rows->GetEventHandler()->ProcessEvent(mouse);
    }
    VoPumpEvents();
  }
  // A key goes down; the toolkit makes a character of it when nobody took it.
  void Key(int code) {
    wxWindow* rows = list->GetListWindow();
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = code;
    down.SetEventObject(rows);
    if (!rows->GetEventHandler()->ProcessEvent(down)) {
      wxKeyEvent character(wxEVT_CHAR);
      character.m_keyCode = code;
      character.SetEventObject(rows);
      rows->GetEventHandler()->ProcessEvent(character);
    }
    VoPumpEvents();
  }
  // The page's controls (ids repeat across pages).
  VowxControlAccess PageControl(int id) const { return VowxControlAccess(manager->GetPanel(), id); }
  std::string PageText(int id) const { return PageControl(id).GetString().GetCString(); }
  void PageClick(int id) {
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(manager->GetPanel()->FindWindow(id));
    manager->GetPanel()->GetEventHandler()->ProcessEvent(event);
    VoPumpEvents();
  }
  // A user's choice of the item in the page's choice.
  void PageChoose(int id, int index) {
    PageControl(id).Select(index);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(manager->GetPanel()->FindWindow(id));
    event.SetInt(index);
    manager->GetPanel()->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    VoPumpEvents();
  }
  std::vector<int> Selected() const {
    std::vector<int> rows;
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
      rows.push_back(static_cast<int>(row));
    return rows;
  }
  // The rows the page reported to the library since the last Clear.
  std::vector<int64_t> Reported() const {
    std::vector<int64_t> rows;
    for (const VoFakeCall& call : library.Calls(MsgProfileSelect)) rows.push_back(call.param);
    return rows;
  }

  VowxProfileMgrObj* manager = nullptr;
  VowxVirtualListCtrl* list = nullptr;
};

const std::vector<std::string> kRows = {
    "Adobe RGB\tDisplay\tRGB\tXYZ", "sRGB\tDisplay\tRGB\tXYZ", "Gray\tDisplay\tGray\tXYZ",
    "Coated FOGRA39\tOutput\tCMYK\tLab", "Identity\tAbstract\tLab\tLab"};

}  // namespace

// Whatever made the library select a row (the page entered, a filter changed, a dialog or menu
// closed), a plain click replaces the selection, a key moves it from the library's row, and the
// library hears of each; Delete acts on what the list shows.
TEST_F(MainWindowProfileMgr, AClickOrAKeyAfterTheLibrarysSelectionReplacesIt) {
  const struct {
    const char* what;
    int clickedBefore;  // the user's row before the library's selection; -1 for none
    int librarySelects;
    int clicked;
  } kCases[] = {
      {"the page entered", -1, 0, 1},
      {"a filter changed after a click on another row", 3, 0, 1},
      {"a dialog closed after a click on the row clicked again", 1, 0, 1},
      {"the library's row below the clicked one", 0, 4, 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    OpenManager();
    Fill(kRows, -1);
    if (c.clickedBefore >= 0) {
      ClickRow(c.clickedBefore);
      ASSERT_EQ(Selected(), std::vector<int>{c.clickedBefore});
    }
    Fill(kRows, c.librarySelects);
    ASSERT_EQ(Selected(), std::vector<int>{c.librarySelects});
    library.Clear();

    ClickRow(c.clicked);
    EXPECT_EQ(Selected(), std::vector<int>{c.clicked});
    EXPECT_EQ(Reported(), std::vector<int64_t>{c.clicked});
    EXPECT_EQ(PageText(10037), "Profiles: 5 found, 1 selected");

    // The library's answer, then a key: the row below the one shown.
    Receive(MsgProfileSelect, c.clicked);
    library.Clear();
    Key(WXK_DOWN);
    EXPECT_EQ(Selected(), std::vector<int>{c.clicked + 1});
    EXPECT_EQ(Reported(), std::vector<int64_t>{c.clicked + 1});

    // Delete names the one row shown, without asking about several.
    library.Clear();
    PageClick(10038);
    const auto deleted = library.Calls(MsgProfileDelete);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].text, " " + std::to_string(c.clicked + 1));
    VoDestroyTopLevelWindows();
  }
}

// The library's selection is counted in the status as a click's is, and goes from it with the
// rows.
TEST_F(MainWindowProfileMgr, TheStatusCountsTheLibrarysSelection) {
  OpenManager();
  Fill(kRows, 3);
  EXPECT_EQ(PageText(10037), "Profiles: 5 found, 1 selected");
  // Refilled without a selection (the selected profile hidden): the same counts, none selected.
  Fill(kRows, -1);
  EXPECT_TRUE(Selected().empty());
  EXPECT_EQ(PageText(10037), "Profiles: 5 found");
}

// "Set as Reference" names the selected row: the library's permission alone does not enable it.
TEST_F(MainWindowProfileMgr, SetAsReferenceNeedsASelectedRow) {
  OpenManager();
  Fill(kRows, 1);
  Receive(MsgElementState, MsgReferenceProfile, "1");
  EXPECT_TRUE(PageControl(10039).IsEnabled());
  // A filter hid the selected row; the library still allows a reference.
  Fill({kRows[0], kRows[2]}, -1);
  Receive(MsgElementState, MsgReferenceProfile, "1");
  EXPECT_FALSE(PageControl(10039).IsEnabled());
  ClickRow(1);
  EXPECT_TRUE(PageControl(10039).IsEnabled());
  library.Clear();
  PageClick(10039);
  const auto sent = library.Calls(MsgReferenceProfile);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].param, 1);
  // Not allowed by the library: off with a row selected too.
  Receive(MsgElementState, MsgReferenceProfile, "0");
  EXPECT_FALSE(PageControl(10039).IsEnabled());
}

// The type and space columns show their texts whole at the window's default size, in both
// editions, and the name column takes the rest without a horizontal scroll bar.
TEST_F(MainWindowProfileMgr, ColumnsFitTheirTextsAtTheDefaultSize) {
  const std::vector<std::string> rows = {
      "sRGB\tDisplay\tRGB\tXYZ", "Space\tColor Space\tRGB\tXYZ", "Spot\tNamed Color\tCMYK\tLab",
      "Link\tDevice Link\tCMYK\tCMYK", "Broken.icc\tDamaged\t-\t-", "Wide\tOutput\t15 color\tLab"};
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    OpenManager(oem);
    EXPECT_EQ(window->GetSize(), oem ? wxSize(1390, 850) : wxSize(1190, 850));
    Fill(rows, -1);
    for (int column = 1; column < 4; ++column) {
      for (const std::string& row : rows) {
        std::vector<std::string> cells;
        for (size_t at = 0, tab; at != std::string::npos; at = tab == std::string::npos ? tab : tab + 1) {
          tab = row.find('\t', at);
          cells.push_back(row.substr(at, tab == std::string::npos ? tab : tab - at));
        }
        const wxString cell = wxString::FromUTF8(cells[static_cast<size_t>(column)]);
        // The list keeps 8 pixels of a cell free of its text; a longer text is cut.
        EXPECT_LE(list->GetTextExtent(cell).x + 8, list->GetColumnWidth(column)) << column << " " << cell;
      }
    }
    int used = 0;
    for (int column = 0; column < 4; ++column) used += list->GetColumnWidth(column);
    EXPECT_LE(used, list->GetClientSize().x);
    EXPECT_GE(list->GetColumnWidth(0), 100) << "room for the names";
    VoDestroyTopLevelWindows();
  }
}


// Every gesture that changes the selection reaches the library once it has settled: a single row
// is reported, an emptied selection as -1 (its details go), several rows not at all; the count
// and the buttons follow, whether the list reported the change with events or not.
TEST_F(MainWindowProfileMgr, EveryClickOnTheRowsIsReportedAndCounted) {
  struct Menus {
    int shown = 0;
    Menus() { SetPopupMenuRunner([this](wxWindow*, wxMenu&, const wxPoint&) { ++shown; }); }
    ~Menus() { SetPopupMenuRunner(nullptr); }
  } menus;
  OpenManager();
  Fill(kRows, -1);
  const struct {
    const char* what;
    int row;
    int modifiers;
    bool right;
    std::vector<int> selected;
    std::vector<int64_t> reported;
    const char* count;
  } kSteps[] = {
      {"a click", 1, wxMOD_NONE, false, {1}, {1}, "Profiles: 5 found, 1 selected"},
      {"shift+click", 3, wxMOD_SHIFT, false, {1, 2, 3}, {}, "Profiles: 5 found, 3 selected"},
      {"a plain click inside the selection", 2, wxMOD_NONE, false, {2}, {2}, "Profiles: 5 found, 1 selected"},
      {"ctrl+click on the selected row", 2, wxMOD_CONTROL, false, {}, {-1}, "Profiles: 5 found"},
      {"ctrl+click on another", 4, wxMOD_CONTROL, false, {4}, {4}, "Profiles: 5 found, 1 selected"},
      {"ctrl+click adds a row", 0, wxMOD_CONTROL, false, {0, 4}, {}, "Profiles: 5 found, 2 selected"},
      {"ctrl+click leaves one row", 4, wxMOD_CONTROL, false, {0}, {0}, "Profiles: 5 found, 1 selected"},
      {"a click on the row the library shows", 0, wxMOD_NONE, false, {0}, {}, "Profiles: 5 found, 1 selected"},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.what);
    library.Clear();
    ClickRow(step.row, step.modifiers, step.right);
    EXPECT_EQ(Selected(), step.selected);
    EXPECT_EQ(Reported(), step.reported);
    EXPECT_EQ(PageText(10037), step.count);
    for (int button : {10038, 10041}) EXPECT_EQ(PageControl(button).IsEnabled(), !step.selected.empty()) << button;
  }

  // A filter hid the selection: a right click selects its row and reports it before the menu
  // opens, and a click on another row afterwards is reported too.
  Fill(kRows, -1);
  library.Clear();
  ClickRow(3, wxMOD_NONE, true);
  EXPECT_EQ(menus.shown, 1);
  EXPECT_EQ(Selected(), std::vector<int>{3});
  EXPECT_EQ(Reported(), std::vector<int64_t>{3});
  EXPECT_EQ(PageText(10037), "Profiles: 5 found, 1 selected");
  for (int button : {10038, 10041}) EXPECT_TRUE(PageControl(button).IsEnabled()) << button;
  library.Clear();
  ClickRow(1);
  EXPECT_EQ(Reported(), std::vector<int64_t>{1});
}

// A filter's "Invert" box and label follow the user's choice at once, whatever the library
// answers: enabled and green for a choice, disabled and grey for "All ...".
TEST_F(MainWindowProfileMgr, FiltersShowTheUsersChoiceAtOnce) {
  OpenManager();
  const wxColour green(0, 128, 0), grey(128, 128, 128);
  const struct {
    int message, choice, invert, label;
  } kFilters[] = {{MsgFilterDeviceClass, 10023, 10024, 10022},
                  {MsgFilterDataColorSpace, 10026, 10027, 10025},
                  {MsgFilterPCS, 10029, 10030, 10028}};
  for (const auto& filter : kFilters) {
    SCOPED_TRACE(filter.choice);
    Receive(filter.message, -5, "All\nFirst\nSecond");
    Receive(filter.message, 0);
    ASSERT_FALSE(PageControl(filter.invert).IsEnabled());
    library.Clear();
    PageChoose(filter.choice, 2);
    ASSERT_EQ(library.Calls(filter.message).size(), 1u);
    EXPECT_EQ(library.Calls(filter.message)[0].param, 2);
    EXPECT_TRUE(PageControl(filter.invert).IsEnabled());
    EXPECT_EQ(manager->GetPanel()->FindWindow(filter.label)->GetForegroundColour(), green);
    PageChoose(filter.choice, 0);
    EXPECT_FALSE(PageControl(filter.invert).IsEnabled());
    EXPECT_EQ(manager->GetPanel()->FindWindow(filter.label)->GetForegroundColour(), grey);
  }
  // The search's kind likewise enables its "Invert" box.
  Receive(MsgFilterSearch, -5, "All Profiles\nName");
  Receive(MsgFilterSearch, 0);
  PageChoose(10032, 1);
  EXPECT_TRUE(PageControl(10033).IsEnabled());
  PageChoose(10032, 0);
  EXPECT_FALSE(PageControl(10033).IsEnabled());
}
