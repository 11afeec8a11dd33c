#include <wx/evtloop.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/listctrl.h>

#include <dlfcn.h>

#include <string>
#include <vector>

#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxFreezeHelper.h"
#include "VowxSliderPanelBase.h"
#include "VowxUIHelpers.h"

TEST(DeriveFont, ScalesAndReplacesOnlyWhatIsAsked) {
  wxFont base(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD, true);
  EXPECT_EQ(DeriveFont(base, 120, 0, 0, 0, 0, false, "").GetPointSize(), 11);
  EXPECT_EQ(DeriveFont(base, 0, 0, 0, 0, 0, false, "").GetPointSize(), 9);
  EXPECT_EQ(DeriveFont(base, 150, 10, 0, 0, 0, false, "").GetPointSize(), 15);
  EXPECT_EQ(DeriveFont(base, 150, -4, 0, 0, 0, false, "").GetPointSize(), 9);

  wxFont kept = DeriveFont(base, 100, 0, 0, 0, 0, false, "");
  EXPECT_EQ(kept.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_EQ(kept.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_FALSE(kept.GetUnderlined()) << "a derived font is underlined only when asked";

  wxFont changed = DeriveFont(base, 100, 0, 0, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true, "");
  EXPECT_EQ(changed.GetStyle(), wxFONTSTYLE_NORMAL);
  EXPECT_EQ(changed.GetWeight(), wxFONTWEIGHT_NORMAL);
  EXPECT_TRUE(changed.GetUnderlined());

  wxFont fromNothing = DeriveFont(wxNullFont, 0, 0, 0, 0, 0, false, "");
  ASSERT_TRUE(fromNothing.IsOk());
  EXPECT_EQ(fromNothing.GetPointSize(), 10);
}

TEST(SetMonospaceFont, GivesAFixedPitchFontAndKeepsTheSizeForZero) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "mono");
  wxTextCtrl* text = new wxTextCtrl(frame, wxID_ANY);
  text->SetFont(wxFont(13, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  SetMonospaceFont(text, 0);
  EXPECT_EQ(text->GetFont().GetPointSize(), 13);
  EXPECT_TRUE(text->GetFont().IsFixedWidth());
  SetMonospaceFont(nullptr, 8);  // no window: nothing happens
  frame->Destroy();
}

TEST(GuardedYield, DoesNotNest) {
  int depthSeen = -1;
  bool runningSeen = false;
  int before = 0;
  wxTheApp->CallAfter([&] {
    runningSeen = IsGuardedYieldRunning();
    // A nested call returns at once: the queued event below stays pending.
    wxTheApp->CallAfter([&] { depthSeen = before; });
    GuardedYield();
    before = 1;
  });
  EXPECT_FALSE(IsGuardedYieldRunning());
  GuardedYield();
  EXPECT_TRUE(runningSeen);
  EXPECT_FALSE(IsGuardedYieldRunning());
  VoPumpEvents();
  EXPECT_EQ(depthSeen, 1) << "the inner yield ran the event loop again";
}

TEST(SetGeometryIfOnDisplay, AppliesOnlyOnAVisibleDisplayWithAPositiveSize) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "geometry", wxPoint(10, 10), wxSize(200, 150));
  const wxRect area = wxDisplay(0u).GetClientArea();
  SetGeometryIfOnDisplay(frame, area.x + 40, area.y + 30, 320, 240);
  EXPECT_EQ(frame->GetSize(), wxSize(320, 240));
  EXPECT_EQ(frame->GetPosition(), wxPoint(area.x + 40, area.y + 30));

  struct Case {
    int x, y, w, h;
  } refused[] = {{area.x + 5, area.y + 5, 0, 100},
                 {area.x + 5, area.y + 5, 100, -1},
                 {area.GetRight() + 500, area.y + 5, 100, 100},
                 {area.x - 900, area.y - 900, 100, 100}};
  for (const Case& c : refused) {
    SetGeometryIfOnDisplay(frame, c.x, c.y, c.w, c.h);
    EXPECT_EQ(frame->GetSize(), wxSize(320, 240)) << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
  SetGeometryIfOnDisplay(nullptr, 0, 0, 10, 10);
  frame->Destroy();
}

TEST(PlaceBeside, StartsOverTheAnchorsRightEdgeAndKeepsAUsableSize) {
  const wxRect area(0, 0, 1600, 1200);
  const wxSize minimum(200, 100);
  struct Case {
    wxRect anchor;
    wxSize size;
    wxRect expected;
  } cases[] = {
      {wxRect(100, 50, 300, 400), wxSize(500, 600), wxRect(399, 50, 500, 600)},
      // Cut to the space left at the right and at the bottom.
      {wxRect(900, 900, 300, 100), wxSize(500, 600), wxRect(1199, 900, 400, 299)},
      // Anchor at the right edge: the dialog starts at its right edge - 1, width cut.
      {wxRect(1300, 10, 200, 50), wxSize(500, 300), wxRect(1499, 10, 200, 300)},
      // Past the work area: the width limit would be negative; the minimum size holds.
      {wxRect(1700, 10, 200, 50), wxSize(1800, 300), wxRect(1899, 10, 200, 300)},
      {wxRect(10, 1300, 50, 50), wxSize(300, 300), wxRect(59, 1300, 300, 100)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceBesideRect(c.anchor, c.size, area, minimum), c.expected)
        << c.anchor.x << "," << c.anchor.y;
  }
  EXPECT_EQ(PlaceBesideRect(wxRect(1700, 10, 200, 50), wxSize(1800, 300), area, wxDefaultSize)
                .width,
            1) << "never negative, even without a minimum size";

  wxFrame* anchor = new wxFrame(nullptr, wxID_ANY, "anchor", wxPoint(100, 100), wxSize(300, 200));
  wxFrame* placed = new wxFrame(nullptr, wxID_ANY, "placed", wxPoint(0, 0), wxSize(250, 150));
  PlaceBeside(placed, anchor);
  EXPECT_EQ(placed->GetRect(), wxRect(anchor->GetScreenPosition().x + 299,
                                      anchor->GetScreenPosition().y, 250, 150));
  PlaceBeside(placed, nullptr);
  PlaceBeside(nullptr, anchor);
  anchor->Destroy();
  placed->Destroy();
}

TEST(SetHelpAccelerator, F1RaisesTheHelpCommand) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "help");
  SetHelpAccelerator(frame);
  ASSERT_NE(frame->GetAcceleratorTable(), nullptr);
  EXPECT_TRUE(frame->GetAcceleratorTable()->IsOk());
  SetHelpAccelerator(nullptr);
  frame->Destroy();
}

// The keyboard's context menu comes without a position, from the window that shows the rows: the
// list hears of a right click on its current row, placed on that row; without a current row, on
// the first selected one. A right click's own menu event and a list without such a row are left
// alone.
TEST(OpenListMenuByKeys, SendsTheListsRightClickOnItsCurrentRow) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "menu", wxDefaultPosition, wxSize(400, 300));
  auto* list = new wxListCtrl(frame, 4711, wxDefaultPosition, wxSize(380, 260), wxLC_REPORT);
  list->InsertColumn(0, "Name");
  for (const char* name : {"One", "Two", "Three"}) list->InsertItem(list->GetItemCount(), name);
  frame->Show();
  VoPumpEvents();
  std::vector<std::pair<long, wxPoint>> clicks;
  list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [&](wxListEvent& event) { clicks.emplace_back(event.GetIndex(), event.GetPoint()); });
  auto menuKey = [&](wxWindow* from, const wxPoint& at = wxDefaultPosition) {
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, from->GetId(), at);
    event.SetEventObject(from);
    return OpenListMenuByKeys(event);
  };

  EXPECT_FALSE(menuKey(list)) << "no current row, none selected";
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  list->SetItemState(1, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
  wxWindow* rows = list->GetTargetWindow();
  ASSERT_TRUE(menuKey(rows));
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].first, 1);
  wxRect rect;
  ASSERT_TRUE(list->GetItemRect(1, rect));
  EXPECT_TRUE(rect.GetLeft() <= clicks[0].second.x && clicks[0].second.x <= rect.GetRight()) << clicks[0].second.x;
  EXPECT_EQ(clicks[0].second.y, rect.GetBottom());
  list->SetItemState(1, 0, wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED);
  list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  EXPECT_TRUE(menuKey(list));
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[1].first, 2) << "without a current row, the selected one";
  EXPECT_FALSE(menuKey(rows, wxPoint(10, 10))) << "a click's menu event";
  EXPECT_FALSE(menuKey(frame));
  EXPECT_EQ(clicks.size(), 2u);
  frame->Destroy();
  VoPumpEvents();
}

// The rows selected in the list, in order.
std::vector<long> SelectedRows(const wxListCtrl* list) {
  std::vector<long> rows;
  for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
       row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    rows.push_back(row);
  return rows;
}

// A list whose rows are drawn on demand, as the profile list's are.
class RowNumbersList : public wxListCtrl {
public:
  using wxListCtrl::wxListCtrl;

protected:
  wxString OnGetItemText(long item, long) const override { return wxString::Format("Row %ld", item); }
};

// A menu opened by keys does what a right click on the keyboard's row does: a row outside the
// selection becomes the whole selection, with the events a click sends, before the list hears of
// the click; a row inside it leaves the selection as it is.
TEST(OpenListMenuByKeys, MakesTheKeyboardsRowTheSelectionAsARightClickDoes) {
  const struct {
    const char* what;
    std::vector<long> selected;
    long current;  // -1: none
    long clicked;
    std::vector<long> selectedThen;
    bool told;  // whether the selection's events come (before the click's)
  } kCases[] = {
      {"current row below the selected one", {0}, 2, 2, {2}, true},
      {"current row, nothing selected", {}, 1, 1, {1}, true},
      {"current row inside a selection of several", {0, 1, 3}, 1, 1, {0, 1, 3}, false},
      {"current row outside a selection of several", {0, 3}, 2, 2, {2}, true},
      {"no current row: the first selected one", {1, 3}, -1, 1, {1, 3}, false},
  };
  for (const long style : {long(wxLC_REPORT), long(wxLC_REPORT | wxLC_VIRTUAL)}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(std::string(c.what) + (style & wxLC_VIRTUAL ? " (virtual)" : ""));
      wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "menu", wxDefaultPosition, wxSize(400, 300));
      wxListCtrl* list = new RowNumbersList(frame, 4712, wxDefaultPosition, wxSize(380, 260), style);
      list->InsertColumn(0, "Name");
      if (style & wxLC_VIRTUAL)
        list->SetItemCount(4);
      else
        for (const char* name : {"One", "Two", "Three", "Four"}) list->InsertItem(list->GetItemCount(), name);
      frame->Show();
      VoPumpEvents();
      for (long row : c.selected) list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
      for (long row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, row == c.current ? wxLIST_STATE_FOCUSED : 0, wxLIST_STATE_FOCUSED);
      std::vector<std::string> events;
      std::vector<long> selectedAtClick;
      long clicked = -1;
      list->Bind(wxEVT_LIST_ITEM_SELECTED, [&](wxListEvent& event) { events.push_back("selected " + std::to_string(event.GetIndex())); });
      list->Bind(wxEVT_LIST_ITEM_DESELECTED, [&](wxListEvent& event) { events.push_back("deselected " + std::to_string(event.GetIndex())); });
      list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [&](wxListEvent& event) {
        clicked = event.GetIndex();
        selectedAtClick = SelectedRows(list);
      });
      wxContextMenuEvent key(wxEVT_CONTEXT_MENU, list->GetTargetWindow()->GetId());
      key.SetEventObject(list->GetTargetWindow());
      EXPECT_TRUE(OpenListMenuByKeys(key));
      EXPECT_EQ(clicked, c.clicked);
      EXPECT_EQ(selectedAtClick, c.selectedThen) << "the selection the list's handler sees";
      // The handlers that follow the selection by its events hear of the new one.
      if (c.told)
        EXPECT_TRUE(!events.empty() && events.back() == "selected " + std::to_string(c.clicked)) << events.size();
      else
        EXPECT_TRUE(events.empty()) << events.front();
      EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), c.told ? c.clicked : c.current)
          << "the current row";
      frame->Destroy();
      VoPumpEvents();
    }
  }
}

// In a table the keyboard's menu comes from the window of its cells: the table hears of a right
// click on its current cell, placed inside that cell in the table's own terms (headers included),
// as a click's event is; a right click selects nothing there, nor does the key. A table without
// rows, and a click's own menu event, are left alone.
TEST(OpenListMenuByKeys, SendsTheTablesRightClickOnItsCurrentCell) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "table", wxDefaultPosition, wxSize(500, 300));
  // Gone whatever fails: a table left behind would still hear the later tests' events.
  struct Closer {
    wxFrame* frame;
    ~Closer() {
      frame->Destroy();
      VoPumpEvents();
    }
  } closer{frame};
  auto* grid = new wxGrid(frame, 4713, wxDefaultPosition, wxSize(480, 120));
  grid->CreateGrid(0, 3);
  grid->SetSelectionMode(wxGrid::wxGridSelectRows);
  frame->Show();
  VoPumpEvents();
  std::vector<wxGridEvent> clicks;
  grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [&](wxGridEvent& event) { clicks.push_back(event); });
  auto menuKey = [&](const wxPoint& at = wxDefaultPosition) {
    wxContextMenuEvent event(wxEVT_CONTEXT_MENU, grid->GetGridWindow()->GetId(), at);
    event.SetEventObject(grid->GetGridWindow());
    return OpenListMenuByKeys(event);
  };
  EXPECT_FALSE(menuKey()) << "no rows";
  grid->AppendRows(20);
  grid->SelectRow(2);
  grid->SetGridCursor(14, 1);
  VoPumpEvents();
  ASSERT_TRUE(menuKey());
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].GetRow(), 14);
  EXPECT_EQ(clicks[0].GetCol(), 1);
  // Where a click's event would place the cell, scrolled into view: its cells' window lies right of
  // the rows' labels and below the columns'.
  wxRect cell = grid->CellToRect(14, 1);
  cell.SetPosition(grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(grid->GetRowLabelSize(), grid->GetColLabelSize()));
  EXPECT_TRUE(cell.Contains(clicks[0].GetPosition()))
      << clicks[0].GetPosition().x << "," << clicks[0].GetPosition().y << " outside " << cell.x << "," << cell.y;
  EXPECT_TRUE(grid->IsVisible(14, 1, false)) << "the cell is scrolled into view";
  const wxArrayInt selected = grid->GetSelectedRows();
  EXPECT_EQ(std::vector<int>(selected.begin(), selected.end()), std::vector<int>{2}) << "the selection stays";
  EXPECT_EQ(grid->GetGridCursorRow(), 14);
  EXPECT_FALSE(menuKey(wxPoint(10, 10))) << "a click's menu event";
  EXPECT_EQ(clicks.size(), 1u);
}

TEST(ColourText, ReadsThreeOrFourNumbersWithFallbacks) {
  struct Case {
    const char* text;
    const char* fallback;
    wxColour expected;
  } cases[] = {
      {"0 43 71", "1 1 1", wxColour(0, 43, 71, 255)},
      {"10 20 30 40", "1 1 1", wxColour(10, 20, 30, 40)},
      {"red", "green", wxColour(255, 255, 255, 0)},
      {"300 0 0", "", wxColour(44, 0, 0, 255)},
      {"", "242 242 242", wxColour(242, 242, 242, 255)},
      {"bad", "5 6 7 8", wxColour(5, 6, 7, 8)},
      {"7", "x", wxColour(7, 255, 255, 0)},  // leading numbers that were read stay
      {"-1 256 0", "", wxColour(255, 0, 0, 255)},
  };
  for (const Case& c : cases) {
    const wxColour colour = ParseColourText(VoString(c.text), VoString(c.fallback));
    EXPECT_EQ(colour, c.expected) << "'" << c.text << "' / '" << c.fallback << "'";
    EXPECT_EQ(colour.Alpha(), c.expected.Alpha()) << c.text;
  }
}


TEST(ColourText, LooksTheKeyUpAndFallsBackToTheDefault) {
  VoLanguage::Instance()->AddStringDB(
      "SliderHeaderBGColor =\n{\n\teng = \"10 20 30 40\"\n}\n"
      "BrokenColor =\n{\n\teng = \"dark blue\"\n}\n", true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  EXPECT_EQ(LookupColour(VoString("SliderHeaderBGColor"), VoString("0 43 71")),
            wxColour(10, 20, 30, 40));
  EXPECT_EQ(LookupColour(VoString("BrokenColor"), VoString("0 43 71")), wxColour(0, 43, 71, 255));
  EXPECT_EQ(LookupColour(VoString("NoSuchColourKey"), VoString("0 43 71")),
            wxColour(0, 43, 71, 255));
  VoLanguage::DeleteInstance();
}

TEST(Text, CrossesToTheToolkitAsUtf8) {
  const VoString text("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC");
  const wxString wide = ToWxString(text);
  EXPECT_EQ(wide.length(), 7u);
  EXPECT_EQ(wide[2], wxUniChar(0xFC));
  EXPECT_STREQ(FromWxString(wide).GetCString(), text.GetCString());
  EXPECT_TRUE(ToWxString(VoString()).empty());
  EXPECT_STREQ(ToVoPath("/tmp//a/b.icc").GetCString(), "/tmp/a/b.icc");
}

// GTK rejects a text that is not UTF-8 whole: what is not is shown as U+FFFD, one for each
// longest malformed start, and the rest of the text stays.
TEST(Text, MalformedUtf8ShowsAsReplacementCharacters) {
  const struct {
    const char* name;
    std::string bytes;
    std::u32string shown;
  } cases[] = {
      {"encoded surrogate", "a\xED\xA0\x80z", U"a\uFFFD\uFFFD\uFFFDz"},
      {"low surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"five-byte form", "\xF8\xA1\xA1\xA1\xA1", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"truncated at the end", "ok\xE2\x82", U"ok\uFFFD"},
      {"truncated before ASCII", "\xE2\x28\xA1", U"\uFFFD(\uFFFD"},
      {"stray continuation bytes", "\x80\x80x", U"\uFFFD\uFFFDx"},
      {"Latin-1", "caf\xE9", U"caf\uFFFD"},
      {"byte FF", "\xFF\xFE", U"\uFFFD\uFFFD"},
      {"valid four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"valid at the edges", "\xEF\xBF\xBD\xED\x9F\xBF\xF4\x8F\xBF\xBF", U"\uFFFD\uD7FF\U0010FFFF"},
  };
  for (const auto& c : cases) {
    const wxString shown = ToWxString(VoString(c.bytes.data(), static_cast<int32_t>(c.bytes.size())));
    std::u32string got;
    for (wxUniChar ch : shown) got += static_cast<char32_t>(ch.GetValue());
    EXPECT_EQ(got, c.shown) << c.name;
  }
}

TEST(FileRequest, FieldsFilterNameAndFolder) {
  struct Case {
    const char* request;
    const char* message;
    const char* name;
    const char* folder;
    int filter;
  } cases[] = {
      {"Save\tout.icc\tICC profiles|*.icc;*.icm|All files|*.*\t/home/u/profiles", "Save", "out",
       "/home/u/profiles/", 0},
      {"Save\tout.icm\tAll files|*.*|ICC profiles|*.icc;*.icm\t/p/", "Save", "out", "/p/", 1},
      {"Save\tout.icc\t\t/home/u/profiles", "Save", "out.icc", "/home/u/profiles", -1},
      {"Save\tout.tif\tICC|*.icc|All|*.*\t/p", "Save", "out.tif", "/p/", -1},
      {"Save\tnoext\tICC|*.icc|All|*.*\t", "Save", "noext", "", -1},
      {"a\tb\tc\td\te", "", "", "", -1},
      {"", "", "", "", -1},
      {"Only a title", "Only a title", "", "", -1},
  };
  for (const Case& c : cases) {
    const VowxFileRequest r = ReadFileRequest(VoString(c.request));
    EXPECT_STREQ(r.message.GetCString(), c.message) << c.request;
    EXPECT_STREQ(r.name.GetCString(), c.name) << c.request;
    EXPECT_STREQ(r.folder.GetCString(), c.folder) << c.request;
    EXPECT_EQ(r.filter, c.filter) << c.request;
  }

  // Fields too long for what they name are left out; the message is cut like a label.
  const std::string path(kMaxPathBytes + 1, 'p'), wildcard(kMaxLabelBytes + 1, '|');
  const std::string title(1 << 20, 't');
  const VowxFileRequest r = ReadFileRequest(VoString((title + "\t" + path + "\t" + wildcard + "\t" + path).c_str()));
  EXPECT_EQ(r.message, ClipLabelText(VoString(title.c_str())));
  EXPECT_TRUE(r.name.IsEmpty());
  EXPECT_TRUE(r.wildcard.IsEmpty());
  EXPECT_TRUE(r.folder.IsEmpty());
  EXPECT_TRUE(ReadFileRequest(VoString(std::string(100000, '\t').c_str())).message.IsEmpty());
}

TEST(FileRequest, DialogIsBuiltFromTheRequest) {
  wxFileDialog* dialog = CreateFileDialog(
      true, VoString("Save the profile\tout.icc\tICC profiles|*.icc|All files|*"), nullptr);
  EXPECT_EQ(VoUtf8(dialog->GetMessage()), "Save the profile");
  EXPECT_EQ(dialog->GetFilterIndex(), 0);
  EXPECT_EQ(VoUtf8(dialog->GetWildcard()), "ICC profiles|*.icc|All files|*");
  EXPECT_TRUE(dialog->HasFlag(wxFD_SAVE));
  EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
  dialog->Destroy();
  wxFileDialog* open = CreateFileDialog(false, VoString("a\tb\tc\td\te"), nullptr);
  EXPECT_TRUE(open->HasFlag(wxFD_OPEN));
  EXPECT_TRUE(open->GetMessage().empty());
  open->Destroy();
}

TEST(MessageDialog, PlacedAtAPointOrLeftToTheToolkit) {
  VoSeenMessageBox native;
  wxTEST_DIALOG(
      EXPECT_EQ(ShowMessageDialog(nullptr, VoString("m"), VoString("c"), wxOK | wxCANCEL),
                wxID_CANCEL),
      VoExpectMessageBox(wxID_CANCEL, &native));
  EXPECT_EQ(native.caption, "c");
  EXPECT_EQ(native.message, "m");

  // Placed boxes are really shown; the test closes each once it is up.
  struct Case {
    wxPoint requested;
    wxPoint expected;  // -1: the toolkit's own
  } cases[] = {{wxPoint(200, 150), wxPoint(200, 150)}, {wxPoint(210, -1), wxPoint(210, -1)}};
  for (const Case& c : cases) {
    wxPoint shownAt;
    wxTheApp->CallAfter([&] {
      for (wxWindow* window : wxTopLevelWindows)
        if (wxDialog* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) {
          shownAt = dialog->GetPosition();
          dialog->EndModal(wxID_OK);
        }
    });
    EXPECT_EQ(ShowMessageDialog(nullptr, VoString("placed"), VoString("c"), wxOK, c.requested),
              wxID_OK);
    if (c.expected.x != -1) {
      EXPECT_EQ(shownAt.x, c.expected.x);
    }
    if (c.expected.y != -1)
      EXPECT_EQ(shownAt.y, c.expected.y);
    else
      EXPECT_GT(shownAt.y, 0) << "keeps the toolkit's own y";
  }
}


TEST(CentreOnMonitor, CentresOnAKnownMonitorOnly) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "centre", wxPoint(3, 4), wxSize(400, 300));
  CentreOnMonitor(frame, 7);
  CentreOnMonitor(frame, -1);
  EXPECT_EQ(frame->GetPosition(), wxPoint(3, 4));
  CentreOnMonitor(frame, 0);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  EXPECT_EQ(frame->GetPosition(), wxPoint(screen.x + (screen.width - 400) / 2,
                                          screen.y + (screen.height - 300) / 2));
  CentreOnMonitor(nullptr, 0);
  frame->Destroy();
}

TEST(FitHeightToText, GrowsOnceForTheSameTextAndWidth) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fit");
  wxStaticText* label = new wxStaticText(frame, 7311, "", wxDefaultPosition, wxSize(120, 10));
  const VoString text("A rather long explanation that will not fit on one line of this label");
  FitHeightToText(frame, 7311, text);
  const int fitted = label->GetSize().y;
  EXPECT_GT(fitted, 10);

  label->SetSize(120, 5);
  FitHeightToText(frame, 7311, text);
  EXPECT_EQ(label->GetSize().y, 5) << "same width and text: nothing changes";

  wxStaticText* lines = new wxStaticText(frame, 7312, "", wxDefaultPosition, wxSize(2000, 10));
  FitHeightToText(frame, 7312, VoString("one"));
  const int oneLine = lines->GetSize().y;
  FitHeightToText(frame, 7312, VoString("one\ntwo\nthree"));
  EXPECT_EQ(lines->GetSize().y, 2 * oneLine) << "two line feeds: one line more";
  FitHeightToText(frame, 7312, VoString("\none"));
  EXPECT_EQ(lines->GetSize().y, oneLine) << "a leading line feed adds nothing";

  FitHeightToText(frame, 9999, text);  // no such control
  FitHeightToText(nullptr, 7311, text);
  EXPECT_EQ(GetWidestWordExtent(frame, 9999, text), wxSize(0, 0));
  frame->Destroy();
}

TEST(FitHeightToText, EachWindowsControlIsFittedOnItsOwn) {
  const VoString text("A rather long explanation that will not fit on one line of this label");
  std::vector<wxStaticText*> labels;
  for (const char* title : {"first", "second"}) {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, title);
    labels.push_back(new wxStaticText(frame, 7313, "", wxDefaultPosition, wxSize(120, 10)));
    FitHeightToText(frame, 7313, text);
  }
  EXPECT_GT(labels[0]->GetSize().y, 10);
  EXPECT_EQ(labels[1]->GetSize().y, labels[0]->GetSize().y) << "the same id in another window";

  // A control made after another of its id has gone starts afresh too.
  wxWindow* third = labels[1]->GetParent();
  labels[1]->Destroy();
  wxStaticText* again = new wxStaticText(third, 7313, "", wxDefaultPosition, wxSize(120, 10));
  FitHeightToText(third, 7313, text);
  EXPECT_EQ(again->GetSize().y, labels[0]->GetSize().y);
  labels[0]->GetParent()->Destroy();
  third->Destroy();
}

TEST(VowxFreezeHelper, FreezesForItsScopeAndLeavesOthersAlone) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "freeze");
  wxPanel* pane = new wxPanel(frame, 7320);
  {
    VowxFreezeHelper freeze(frame, 7320, true);
    EXPECT_TRUE(pane->IsFrozen());
    pane->Thaw();
    freeze.Refreeze();
    EXPECT_TRUE(pane->IsFrozen());
  }
  EXPECT_FALSE(pane->IsFrozen());

  pane->Freeze();
  { VowxFreezeHelper notNow(frame, 7320, false); }
  EXPECT_TRUE(pane->IsFrozen()) << "someone else's freeze is not undone";
  pane->Thaw();
  { VowxFreezeHelper missing(frame, 4040, true); }
  frame->Destroy();
}

TEST(RegionWithoutColour, HoldsTheSamePixelsAsTheToolkitsRegion) {
  const wxColour key = VowxSliderPanelBase::GetShapeKey();
  // A panel's shape as drawn (round corners on the right), odd sizes, and scattered key pixels.
  const auto shape = [](int w, int h, int radius) {
    return VowxSliderPanelBase::DrawRoundedShape(wxSize(w, h), radius);
  };
  wxImage scattered(37, 23);
  unsigned state = 12345;
  for (int y = 0; y < scattered.GetHeight(); ++y)
    for (int x = 0; x < scattered.GetWidth(); ++x) {
      state = state * 1103515245u + 12345u;
      const unsigned char v = (state >> 16) & 1 ? 1 : static_cast<unsigned char>(state >> 24);
      scattered.SetRGB(x, y, v, 1, 1);  // (1, 1, 1) is the key; other reds are not
    }
  wxImage allKey(9, 4);
  allKey.SetRGB(wxRect(0, 0, 9, 4), 1, 1, 1);
  const wxImage images[] = {shape(1, 1, 5), shape(7, 3, 5), shape(60, 200, 5), shape(320, 640, 5),
                            scattered, allKey, wxImage(5, 6)};
  for (const wxImage& image : images) {
    const wxRegion ours = RegionWithoutColour(image, key);
    const wxRegion toolkit(wxBitmap(image), key);
    for (int y = 0; y < image.GetHeight(); ++y)
      for (int x = 0; x < image.GetWidth(); ++x)
        ASSERT_EQ(ours.Contains(x, y) == wxInRegion, toolkit.Contains(x, y) == wxInRegion)
            << image.GetWidth() << "x" << image.GetHeight() << " at " << x << "," << y;
  }
  EXPECT_TRUE(RegionWithoutColour(wxImage(), key).IsEmpty());
}

// Last in this program: the style stays for the rest of the process.
TEST(ListPopups, DropDownsHaveNoPopupMenuToMeasure) {
  using MenusOf = void* (*)(void*);
  const auto menusOf = reinterpret_cast<MenusOf>(dlsym(RTLD_DEFAULT, "gtk_menu_get_for_attach_widget"));
  ASSERT_NE(menusOf, nullptr);
  UseListPopupsForDropDowns();
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "popups");
  const int id = 10032;
  wxChoice* choice = new wxChoice(frame, id);
  wxComboBox* combo = new wxComboBox(frame, id + 1);
  frame->Show();
  VoPumpEvents();
  std::string lines;
  for (int i = 0; i < 2000; ++i) lines += "entry " + std::to_string(i) + "\n";
  for (wxWindow* dropDown : {static_cast<wxWindow*>(choice), static_cast<wxWindow*>(combo)}) {
    VowxControlAccess(frame, dropDown->GetId()).SetItemString(-5, VoString(lines.c_str()));
    VoPumpEvents();
    EXPECT_EQ(VowxControlAccess(frame, dropDown->GetId()).GetCount(), 2000);
    EXPECT_EQ(menusOf(dropDown->GetHandle()), nullptr) << "a list pops up, not a menu";
  }
  frame->Destroy();
  VoPumpEvents();
}

// The toolkit measures every line of a text field: a field shows a bounded part of a text of
// many lines, and a line "..." where it leaves the rest out.
TEST(ClipLabelText, CutsLongTextsAndShowsTabsPastTheBoundAsSpaces) {
  const std::string tabs(kMaxLabelTabs, '\t');
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } kCases[] = {
      {"short", "a\tb", "a\tb"},
      {"as many TABs as laid out", "a" + tabs + "b", "a" + tabs + "b"},
      {"more TABs", "a" + tabs + "b\tc\t", "a" + tabs + "b c "},
      {"long", std::string(kMaxLabelBytes + 1, 'x'), std::string(kMaxLabelBytes - 3, 'x') + "..."},
      {"long, of TABs", std::string(1 << 20, '\t'), tabs + std::string(kMaxLabelBytes - 3 - kMaxLabelTabs, ' ') + "..."},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(std::string(ClipLabelText(VoString(c.text.c_str())).GetCString()), c.shown) << c.name;
}

TEST(ClipTextLines, BoundsTheLinesTheBytesAndEachLine) {
  constexpr int32_t kMaxTextLines = kMaxShownTextBytes / kMinAverageLineBytes;
  auto repeat = [](const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
  };
  const std::string longLine(kMaxLabelBytes + 10, 'p');
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } kCases[] = {
      {"within the bounds", "a\nb\n\nc\n", "a\nb\n\nc\n"},
      {"as many lines as shown", repeat("line\n", kMaxTextLines), repeat("line\n", kMaxTextLines)},
      {"one line more", repeat("line\n", kMaxTextLines) + "x",
       repeat("line\n", kMaxTextLines) + "... 1 more bytes not shown"},
      {"100,000 lines more", repeat("a\n", kMaxTextLines + 100000),
       repeat("a\n", kMaxTextLines) + "... 200000 more bytes not shown"},
      {"a megabyte of dump lines", repeat(std::string(75, 'd') + "\n", 14000),
       repeat(std::string(75, 'd') + "\n", 14000)},
      {"a long line", "x\n" + longLine + "\ny\n",
       std::string("x\n") + ClipLabelText(VoString(longLine.c_str())).GetCString() + "\ny\n"},
      {"the stand-in's longest dump", repeat(std::string(75, 'd') + "\n", (kMaxShownTextBytes - 64) / 76) + "... 150162 more bytes\n",
       repeat(std::string(75, 'd') + "\n", (kMaxShownTextBytes - 64) / 76) + "... 150162 more bytes\n"},
      {"more bytes than shown", repeat(std::string(1000, 'b') + "\n", kMaxShownTextBytes / 1001 + 70),
       repeat(std::string(1000, 'b') + "\n", kMaxShownTextBytes / 1001) + "... 70070 more bytes not shown"},
  };
  for (const auto& c : kCases) {
    const VoString shown = ClipTextLines(VoString(c.text.c_str()), kMaxShownTextBytes);
    EXPECT_TRUE(std::string(shown.GetCString()) == c.shown) << c.name;
    EXPECT_LE(shown.GetLength(), kMaxShownTextBytes + 40) << c.name;
  }
}

// A page's field is never sent a document: a megabyte shows only its start there, while the
// viewer's and the globals dialog's fields show it whole. A line of many TABs, which the toolkit
// lays out in quadratic time, shows those past the bound as spaces in either.
TEST(ClipTextLines, APageFieldShowsLessThanADocumentFieldAndFewTabsALine) {
  std::string dump;
  while (dump.size() < (size_t(1) << 20)) dump += std::string(79, 'd') + "\n";
  const VoString text(dump.c_str());
  EXPECT_EQ(ClipTextLines(text, kMaxShownTextBytes), text);
  const VoString page = ClipTextLines(text);
  EXPECT_LE(page.GetLength(), kMaxTextBytes + 40);
  EXPECT_TRUE(std::string(page.GetCString()).ends_with("more bytes not shown"));

  const std::string tabs = "a" + std::string(kMaxLabelTabs, '\t') + "b\tc\td";
  const std::string spaced = "a" + std::string(kMaxLabelTabs, '\t') + "b c d";
  const std::string within = "x\t" + std::string(kMaxLabelTabs - 1, '\t') + "y";
  for (const int32_t bound : {kMaxTextBytes, kMaxShownTextBytes}) {
    const VoString shown = ClipTextLines(VoString(("1\n" + tabs + "\n" + within + "\n").c_str()), bound);
    EXPECT_EQ(std::string(shown.GetCString()), "1\n" + spaced + "\n" + within + "\n");
  }
}

// A one-line field lays all its lines out on one line: it shows a text cut like a label, a
// multi-line field line by line; a long line stops the multi-line field wrapping (the toolkit
// wraps a long word in time growing with the square of its length).
TEST(ShowFieldText, OneLineFieldsCutLikeLabelsLongLinesStopWrapping) {
  using ChildOf = void* (*)(void*);
  using WrapModeOf = int (*)(void*);
  const auto childOf = reinterpret_cast<ChildOf>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
  const auto wrapModeOf = reinterpret_cast<WrapModeOf>(dlsym(RTLD_DEFAULT, "gtk_text_view_get_wrap_mode"));
  ASSERT_NE(childOf, nullptr);
  ASSERT_NE(wrapModeOf, nullptr);
  constexpr int kWrapNone = 0;
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fields");
  auto* single = new wxTextCtrl(frame, wxID_ANY);
  auto* multi = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE);
  frame->Show();
  std::string lines;
  while (lines.size() < 100000) lines += "0 0\t1\n";
  const VoString text(lines.c_str());
  EXPECT_EQ(ClipFieldText(single, text), ClipLabelText(text));
  EXPECT_EQ(ClipFieldText(multi, text), ClipTextLines(text));

  auto* view = childOf(multi->GetHandle());
  ASSERT_NE(view, nullptr);
  ShowFieldText(multi, "short\nlines", false);
  EXPECT_EQ(multi->GetValue(), "short\nlines");
  EXPECT_NE(wrapModeOf(view), kWrapNone) << "short lines wrap as before";
  ShowFieldText(multi, "short\n" + wxString(kMaxItemBytes + 1, 'p'), false);
  EXPECT_EQ(wrapModeOf(view), kWrapNone);
  EXPECT_EQ(multi->GetValue().size(), static_cast<size_t>(kMaxItemBytes + 7));
  int changes = 0;
  multi->Bind(wxEVT_TEXT, [&changes](wxCommandEvent&) { ++changes; });
  ShowFieldText(multi, "typed", true);
  EXPECT_EQ(changes, 1) << "as typing does";
  frame->Destroy();
  VoPumpEvents();
}

// A whole-document field takes its text as the toolkit's SetValue leaves it (one change event
// with withEvent, none without, unmodified, caret at the start), shows malformed bytes as
// U+FFFD, and gives back the library's own bytes until the user edits.
TEST(VowxWholeFieldText, AMultiLineFieldTakesTheTextAsSetValueWould) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fields");
  auto* field = new wxTextCtrl(frame, wxID_ANY, "old", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_DONTWRAP);
  frame->Show();
  int changes = 0;
  field->Bind(wxEVT_TEXT, [&changes](wxCommandEvent&) { ++changes; });
  std::string dump;
  while (dump.size() < 300000) dump += "00000000  6D 66 74 32 00 00 00 00  mft2....\n";
  const struct {
    const char* name;
    std::string bytes;
    wxString shown;
    bool withEvent;
  } cases[] = {
      {"a dump", dump, wxString::FromUTF8(dump.c_str()), true},
      {"malformed bytes", "caf\xE9\nok", wxString::FromUTF8("caf\xEF\xBF\xBD\nok"), false},
      {"empty", "", "", true},
  };
  VowxWholeFieldText text(kMaxShownTextBytes);
  for (const auto& c : cases) {
    field->SetInsertionPointEnd();
    changes = 0;
    const VoString bytes(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
    text.Show(field, bytes, c.withEvent);
    VoPumpEvents();
    EXPECT_EQ(field->GetValue(), c.shown) << c.name;
    EXPECT_EQ(changes, c.withEvent ? 1 : 0) << c.name;
    EXPECT_FALSE(field->IsModified()) << c.name;
    EXPECT_EQ(field->GetInsertionPoint(), 0) << c.name;
    EXPECT_EQ(text.Get(field), bytes) << c.name;
  }
  text.Show(field, VoString("caf\xE9"), false);
  field->AppendText("!");
  EXPECT_EQ(text.Get(field), VoString("caf\xEF\xBF\xBD!")) << "the edit as the user sees it";
  frame->Destroy();
  VoPumpEvents();
}

// A long document goes into the field a part at a time: the message returns with the field showing
// the text's start, read-only and giving back the whole text; the main loop puts in the rest and
// leaves the field as SetValue would. A new text, a frozen field, or the field or its holder gone
// midway leave nothing half done.
TEST(VowxWholeFieldText, ALongTextGoesInAPartAtATimeAndEndsWhole) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "fields", wxDefaultPosition, wxSize(600, 400));
  auto* field = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_MULTILINE | wxTE_DONTWRAP);
  frame->Show();
  int changes = 0;
  field->Bind(wxEVT_TEXT, [&changes](wxCommandEvent&) { ++changes; });
  std::string dump, shortLines;
  while (dump.size() < (size_t(1) << 20)) dump += "00000000  6D 66 74 32 00 00 00 00  6D 66 74 32 00 00 00 00  mft2....mft2....\n";
  while (shortLines.size() < 300000) shortLines += "{\n\t}\n";  // 100,000 lines
  const VoString dumpText(dump.data(), static_cast<int32_t>(dump.size()));
  VowxWholeFieldText text(kMaxShownTextBytes);
  for (const std::string* bytes : {&dump, &shortLines}) {
    const VoString whole(bytes->data(), static_cast<int32_t>(bytes->size()));
    changes = 0;
    text.Show(field, whole, true);
    EXPECT_TRUE(text.IsComing());
    EXPECT_LT(field->GetLastPosition(), static_cast<long>(bytes->size())) << "no field takes a megabyte at once";
    EXPECT_GT(field->GetLastPosition(), 0);
    EXPECT_FALSE(field->IsEditable());
    EXPECT_EQ(text.Get(field), whole);
    VoPumpEvents();
    EXPECT_FALSE(text.IsComing());
    EXPECT_EQ(VoUtf8(field->GetValue()), *bytes);
    EXPECT_TRUE(field->IsEditable());
    EXPECT_FALSE(field->IsModified());
    EXPECT_EQ(field->GetInsertionPoint(), 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(text.Get(field), whole);
  }

  // Fields given long texts at once fill one after another: GTK lays out every text view with
  // new lines in the same step.
  auto* other = new wxTextCtrl(frame, wxID_ANY, "", wxDefaultPosition, wxSize(400, 200), wxTE_MULTILINE | wxTE_DONTWRAP);
  {
    VowxWholeFieldText second(kMaxShownTextBytes);
    text.Show(field, dumpText, false);
    second.Show(other, dumpText, false);
    const long started = other->GetLastPosition();
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int step = 0; step < 100000 && text.IsComing(); ++step) loop.Dispatch();
    EXPECT_EQ(VoUtf8(field->GetValue()).size(), dump.size());
    EXPECT_TRUE(second.IsComing());
    EXPECT_EQ(other->GetLastPosition(), started) << "the second waits for the first";
    VoPumpEvents();
    EXPECT_EQ(VoUtf8(other->GetValue()).size(), dump.size());
  }

  // A new text midway replaces what was coming.
  text.Show(field, dumpText, false);
  text.Show(field, VoString("short\n"), false);
  VoPumpEvents();
  EXPECT_EQ(field->GetValue(), "short\n");

  // A field frozen midway takes the rest all at once.
  text.Show(field, dumpText, false);
  field->Freeze();
  VoPumpEvents();
  field->Thaw();
  EXPECT_EQ(VoUtf8(field->GetValue()), dump);
  EXPECT_EQ(text.Get(field), dumpText);

  // The holder or the field gone midway: the main loop goes on without them.
  auto* held = new VowxWholeFieldText(kMaxShownTextBytes);
  held->Show(field, dumpText, false);
  delete held;
  VoPumpEvents();
  EXPECT_LT(field->GetLastPosition(), static_cast<long>(dump.size()));
  text.Show(field, dumpText, false);
  delete field;
  VoPumpEvents();
  EXPECT_FALSE(text.IsComing());
  frame->Destroy();
  VoPumpEvents();
}
