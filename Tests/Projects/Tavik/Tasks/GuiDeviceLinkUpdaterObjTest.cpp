// The device-link updater's object on its page: the library's lists, rows, templates and items,
// the user's choices and checks (with the grid menu chosen through the popup seam), the tool tips
// and the column widths. The frame stands in for the main window, which hands the page's events on.
#include <wx/grid.h>
#include <wx/hyperlink.h>
#include <wx/valtext.h>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxPopupMenu.h"
#include "VowxRadioBoxDialog.h"
#include "VoTaskPageHost.h"

namespace {

constexpr VoCommId kUpdater = 300002;
const char* const kShowPaths = "DeviceLinkUpdaterDlg/ShowFilePaths";

// Plays both sides of the page: Refresh, Row and Item send what the library would send, while
// Fire, Link and the grid events act as the user. The fake library records what the page sends
// back, so a test clears that record just before the action it wants to check.
class UpdaterPage : public ::testing::Test {
protected:
  // The page is built first and gets its id second, so building runs without a known context. The
  // grid pointer is fetched after InitPanel, once the page's controls are there.
  void SetUp() override {
    updater = new VowxDeviceLinkUpdaterObj(nullptr, 0);
    updater->InitPanel(panel);
    updater->SetCommId(kUpdater);
    grid = updater->GetGrid();
    host.ForwardCommands([this](wxCommandEvent& event) { updater->OnCommand(event); });
    // Hyperlink and grid events travel up the window tree like commands, so binding them on the
    // frame is enough to catch what the page's controls raise.
    frame->Bind(wxEVT_HYPERLINK, [this](wxHyperlinkEvent& event) { updater->OnSelectLink(event); });
    frame->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& event) { updater->OnGridClick(event); });
    frame->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent& event) { updater->OnGridContextMenu(event); });
    host.Show();
  }
  void TearDown() override {
    // A test that releases the object itself must set updater to null, otherwise it would be
    // released a second time here. TearDown runs before the fixture's members are destroyed, so
    // the library and the host are still alive during the release.
    if (updater) updater->Release();
    VoLanguage::DeleteInstance();
  }

  // The value of a 9181 message picks the receiver: 0 is the old profiles' list (10025), 2 the new
  // profiles' list (10027) and 1 the grid. Param is then an index, and negative params are
  // operations, such as -1 to empty the old list or the grid.
  void Refresh(int64_t param, const std::string& text, int64_t value) {
    library.Send(9181, kUpdater, param, text, value);
  }
  void Row(int row, const std::string& text) { Refresh(row, text, 1); }
  // Message 9184 runs in both directions with the same item numbers. Here the library tells the
  // page; Items() reads what the page told the library.
  void Item(int item, const std::string& text) { library.Send(9184, kUpdater, item, text, 0); }
  VowxControlAccess Control(int id) const { return VowxControlAccess(panel, id); }
  std::string Cell(int row, int column) const { return VoUtf8(grid->GetCellValue(row, column)); }
  wxColour Background(int row, int column) const { return grid->GetOrCreateCellAttrPtr(row, column)->GetBackgroundColour(); }
  // The item messages sent since the last Clear, as "item:text"; all of them to the target.
  std::vector<std::string> Items(VoCommId target = kUpdater) const {
    std::vector<std::string> items;
    for (const VoFakeCall& call : library.Calls(9184)) {
      // A non-fatal check, because the ASSERT macros of gtest need a function that returns void.
      EXPECT_EQ(call.target, target);
      items.push_back(std::to_string(call.param) + ":" + call.text);
    }
    return items;
  }
  void Fire(int id, wxEventType type) { host.Fire(id, type); }
  // Whether the click went on to the grid's own handling.
  bool ClickCheckCell(int row, int column = 0) {
    wxGridEvent event(grid->GetId(), wxEVT_GRID_CELL_LEFT_CLICK, grid, row, column);
    // ProcessEvent returns false when no handler took the event or the handler skipped it.
    // Negated, true means the click was left to the grid, false that the updater consumed it.
    return !frame->GetEventHandler()->ProcessEvent(event);
  }
  void Link(int id) {
    // The URL stays empty, so the handler can tell the links apart only by their id.
    wxHyperlinkEvent event(panel->FindWindow(id), id, "");
    frame->GetEventHandler()->ProcessEvent(event);
  }
  // Empties the grid, then sends count rows. checks needs at least count characters, one per row;
  // without it the rows are unchecked. AddRows(3, "101") starts with
  // "1\t/links/old0.icc\t/links/new0.icc\t", whose last tab leaves the message field empty.
  void AddRows(int count, const char* checks = nullptr) {
    Row(-1, "");
    for (int row = 0; row < count; ++row) {
      const std::string check = checks ? std::string(1, checks[row]) : "0";
      Row(row, check + "\t/links/old" + std::to_string(row) + ".icc\t/links/new" + std::to_string(row) + ".icc\t");
    }
  }

  // Members are built in this order and destroyed in reverse: the library exists before the host's
  // windows and outlives them, and frame and panel can only be read from a host that is already
  // constructed.
  VoFakeLibrary library;
  VoTaskPageHost host{wxSize(900, 700)};
  wxFrame* frame = host.frame;
  wxPanel* panel = host.panel;
  wxGrid* grid = nullptr;
  VowxDeviceLinkUpdaterObj* updater = nullptr;
};

} // namespace

TEST_F(UpdaterPage, BuiltPageHasItsGridTextsAndSendsItemsOnlyToItsContext) {
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetNumberCols(), 3);
  EXPECT_EQ(grid->GetNumberRows(), 0);
  EXPECT_EQ(VoUtf8(grid->GetColLabelValue(0)), " ");
  EXPECT_EQ(VoUtf8(grid->GetColLabelValue(1)), "Original Name");
  EXPECT_EQ(VoUtf8(grid->GetColLabelValue(2)), "Updated Name");
  EXPECT_EQ(grid->GetRowLabelSize(), 0);
  EXPECT_EQ(grid->GetColSize(0), 20);
  EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectRows);

  const std::pair<int, const char*> labels[] = {{10024, "Old profile"}, {10026, "New Profile"}, {10036, "Selection:"},
                                                {10028, "Create new profiles"}, {10032, "Template"}};
  for (auto [id, label] : labels) EXPECT_EQ(Control(id).GetString().GetCString(), std::string(label)) << id;
  EXPECT_EQ(VoUtf8(DLUUpdateProfilesSizer ? dynamic_cast<wxStaticBoxSizer*>(DLUUpdateProfilesSizer)->GetStaticBox()->GetLabel() : ""),
            "Select DL-Profiles for Updating");
  EXPECT_TRUE(Control(10028).GetBool());
  EXPECT_FALSE(Control(10030).IsEnabled());
  EXPECT_TRUE(Control(10033).IsEnabled());
  EXPECT_FALSE(Control(10025).IsEnabled()) << "no profiles yet";
  EXPECT_FALSE(Control(10027).IsEnabled());

  auto* validator = dynamic_cast<wxTextValidator*>(panel->FindWindow(10033)->GetValidator());
  ASSERT_NE(validator, nullptr);
  // Only the exclude bits are compared, so the validator may carry further style flags.
  EXPECT_EQ(validator->GetStyle() & wxFILTER_EXCLUDE_CHAR_LIST, wxFILTER_EXCLUDE_CHAR_LIST);
  EXPECT_EQ(VoUtf8(validator->GetCharExcludes()), "<>:\"/\\|?*");
  EXPECT_FALSE(validator->IsValid("a?b").empty());
  EXPECT_TRUE(validator->IsValid("$NAME_v2 (copy)").empty());
  // Like a name field, the template stops where a file name would pass 255 bytes with ".icc".
  auto* templateText = wxDynamicCast(panel->FindWindow(10033), wxTextCtrl);
  ASSERT_NE(templateText, nullptr);
  // ChangeValue sets the text without a text event, so emptying the field is not reported as an
  // edit.
  templateText->ChangeValue("");
  std::string colours;
  for (int i = 0; i < 100; ++i) colours += "\xE8\x89\xB2";  // three bytes each
  templateText->WriteText(wxString::FromUTF8(colours));
  // With ".icc" taking 4 of the 255 bytes, 251 are left. 83 characters of three bytes make 249 and
  // fit; the 84th would make 252, so the text ends at a whole character.
  EXPECT_EQ(templateText->GetValue().utf8_string(), colours.substr(0, 83 * 3));
  EXPECT_LT(panel->FindWindow(10035)->GetFont().GetPointSize(), panel->FindWindow(10032)->GetFont().GetPointSize());

  // A page built before the context is known sends nothing; once it is known, a naming choice
  // goes to it.
  library.Clear();
  auto* early = new wxPanel(frame);
  auto* other = new VowxDeviceLinkUpdaterObj(nullptr, 0);
  other->InitPanel(early);
  EXPECT_EQ(library.Count(9184), 0);
  other->SetCommId(kUpdater + 1);
  wxCommandEvent createNew(wxEVT_RADIOBUTTON, 10028);
  // Called directly, because the host forwards commands to the fixture's updater and not to this
  // second object.
  other->OnCommand(createNew);
  EXPECT_EQ(Items(kUpdater + 1), (std::vector<std::string>{"5:1", "6:"}));
  other->Release();
}

TEST_F(UpdaterPage, ProfileListsFollowTheLibrary) {
  Refresh(0, "Old A.icc", 0);
  Refresh(1, "Old B.icc", 0);
  // The first entry sent to the new profiles' list also becomes its choice, which is why the index
  // is 0 without any selection message.
  Refresh(0, "New A.icc", 2);
  EXPECT_EQ(Control(10025).GetCount(), 2);
  EXPECT_TRUE(Control(10025).IsEnabled());
  EXPECT_TRUE(Control(10027).IsEnabled());
  EXPECT_EQ(Control(10027).GetInt(), 0);

  // The same text and param mean different things per list. The new list only loses its selection
  // and keeps its entry; the old list is emptied, and disabled with it.
  Refresh(-1, "<EMPTY_SELECTION>", 2);
  EXPECT_EQ(Control(10027).GetInt(), -1) << "the new profile has no selection";
  EXPECT_EQ(Control(10027).GetCount(), 1);
  Refresh(-1, "<EMPTY_SELECTION>", 0);
  EXPECT_EQ(Control(10025).GetCount(), 0) << "for the old profiles it is an item operation";
  EXPECT_FALSE(Control(10025).IsEnabled());
  // A value of 3 belongs to neither list, so the message leaves them as they are.
  Refresh(0, "ignored", 3);
  EXPECT_EQ(Control(10025).GetCount(), 0);
}

TEST_F(UpdaterPage, RowsShowNamesChecksAndTheirMessagesInColourAndTip) {
  // Message lines are looked up in the language database. "NoSource" is a key there and shows its
  // English text, while "Check the folder" is not and shows as it was sent.
  VoLanguage::Instance()->AddStringDB("NoSource =\n{\n\teng = The source profile is missing\n}\n", true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  Row(-1, "");
  Row(0, "1\t/links/a.icc\t/links/a-new.icc\t");
  // A row's text has four tab-separated fields: check, old path, new path and messages. The
  // messages are split by newlines, so one row can carry several.
  Row(1, "0\t/links/b.icc\t/links/b-new.icc\tNoSource\nCheck the folder");
  Row(2, "\t/links/c.icc\t\t");
  ASSERT_EQ(grid->GetNumberRows(), 3);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(0, 1), "a.icc");
  EXPECT_EQ(Cell(0, 2), "a-new.icc");
  EXPECT_EQ(Cell(1, 0), "");
  EXPECT_EQ(Cell(2, 1), "c.icc") << "an empty check field keeps the path in its column";
  EXPECT_EQ(Cell(2, 0), "");
  // Rows without messages alternate between white and grey by their index, so rows 0 and 2 are
  // white. A row with a message turns red in place of that colour.
  EXPECT_EQ(Background(0, 1), wxColour(255, 255, 255));
  EXPECT_EQ(Background(1, 2), wxColour(224, 96, 96));
  EXPECT_EQ(Background(2, 0), wxColour(255, 255, 255));
  EXPECT_EQ(std::string(updater->GetRowMessage(1).GetCString()), "The source profile is missing\nCheck the folder");

  // A row sent again replaces its messages; the rows after it keep theirs.
  Row(0, "1\t/links/a.icc\t/links/a-new.icc\tStill wrong");
  EXPECT_EQ(Background(0, 0), wxColour(224, 96, 96));
  EXPECT_EQ(std::string(updater->GetRowMessage(1).GetCString()), "The source profile is missing\nCheck the folder");
  Row(1, "0\t/links/b.icc\t/links/b-new.icc\t");
  EXPECT_EQ(Background(1, 1), wxColour(224, 224, 224)) << "valid again, in the second row's colour";
  EXPECT_EQ(updater->GetRowMessage(1).GetCString(), std::string());

  // Emptying the grid forgets every row's messages.
  Row(-1, "");
  EXPECT_EQ(grid->GetNumberRows(), 0);
  Row(0, "0\t/a.icc\t/b.icc\t");
  EXPECT_EQ(updater->GetRowMessage(0).GetCString(), std::string());
  EXPECT_EQ(Background(0, 0), wxColour(255, 255, 255));

  // Rows far out are refused before anything changes.
  Row(5, "1\t/e.icc\t/f.icc\t");
  EXPECT_EQ(grid->GetNumberRows(), 6) << "missing rows in between are added";
  Row(2000000000, "1\t/huge.icc\t/huge.icc\tbad");
  // The limit itself is already refused, so kMaxRows is an exclusive bound. Without such a check,
  // filling up to the huge index above would try to add two billion rows.
  Row(VoUpdaterRowMessages::kMaxRows, "1\t/x.icc\t/y.icc\t");
  EXPECT_EQ(grid->GetNumberRows(), 6);
  Row(-3, "1\t/x.icc\t/y.icc\t");
  EXPECT_EQ(grid->GetNumberRows(), 6);
}

TEST_F(UpdaterPage, NameCellsShowFullPathsWhenThePreferenceSaysSo) {
  // Set before the row is sent, since the names are shortened or kept whole as a row is shown;
  // cells already filled do not follow a later change.
  library.preferences[kShowPaths] = "true";
  Row(0, "0\t/links/a.icc\t/links/out/a.icc\t");
  EXPECT_EQ(Cell(0, 1), "/links/a.icc");
  EXPECT_EQ(Cell(0, 2), "/links/out/a.icc");
}

TEST_F(UpdaterPage, TheShowFullPathsEntryFlipsThePreferenceAndAsksForFreshRows) {
  Row(0, "0\t/links/a.icc\t/links/b.icc\t");
  std::vector<bool> checkedInMenu;
  // Takes the place of the popup menu: it looks at the menu as the user would see it and returns
  // the id of the chosen entry.
  SetPopupMenuChooser([&](wxWindow* window, wxMenu& menu, const wxPoint&) {
    EXPECT_EQ(window, grid);
    EXPECT_EQ(menu.GetMenuItemCount(), 1u);
    checkedInMenu.push_back(menu.IsChecked(5042));
    EXPECT_EQ(VoUtf8(menu.GetLabel(5042)), "Show Full Paths");
    return 5042;
  });
  for (int round = 0; round < 2; ++round) {
    library.Clear();
    wxGridEvent click(grid->GetId(), wxEVT_GRID_CELL_RIGHT_CLICK, grid, 0, 1, 10, 10);
    frame->GetEventHandler()->ProcessEvent(click);
    // The choice asks for the rows again with one 9181 message, where value 1 means the grid, just
    // as it does in the library's own messages.
    ASSERT_EQ(library.Count(9181), 1);
    EXPECT_EQ(library.Calls(9181)[0].value, 1);
    EXPECT_EQ(library.Calls(9181)[0].param, 0);
    EXPECT_EQ(library.Calls(9181)[0].target, kUpdater);
  }
  // The tick shows the preference before the click. The first round finds it off and turns it on,
  // the second finds it on and turns it off, which leaves "false" behind.
  EXPECT_EQ(checkedInMenu, (std::vector<bool>{false, true}));
  EXPECT_EQ(library.preferences[kShowPaths], "false");
  EXPECT_EQ(Cell(0, 1), "a.icc") << "the cells wait for the library's rows";
}

TEST_F(UpdaterPage, TemplateTipAndEntriesComeFromTheLibrary) {
  // Param -1 starts a new tip, 0 and above each add a line, and -2 closes the series. Each line
  // brings its own newline, so the tip ends with one.
  const std::pair<int, const char*> tip[] = {{-1, ""}, {0, "$NAME: the link's name"}, {1, "$DATE: today"}, {-2, ""}};
  for (auto [param, text] : tip) library.Send(9183, kUpdater, param, text, 0);
  EXPECT_EQ(VoUtf8(panel->FindWindow(10034)->GetToolTipText()), "$NAME: the link's name\n$DATE: today\n");
  library.Send(9183, kUpdater, -1, "", 0);
  EXPECT_EQ(updater->GetTemplateTip().GetCString(), std::string());

  // Value 1 addresses the list of templates instead of the tip. Param -5 fills it in one go from
  // names separated by newlines.
  library.Send(9183, kUpdater, -5, "Dated\nNamed", 1);
  EXPECT_EQ(Control(10034).GetCount(), 2);
  library.Clear();
  // The text is an entry's name, a tab and its template. The name is matched without regard to
  // case, so "named" finds "Named"; a name not in the list, as below, changes nothing and sends
  // nothing.
  library.Send(9183, kUpdater, -2, "named\t$NAME_updated", 1);
  EXPECT_EQ(Control(10033).GetString().GetCString(), std::string("$NAME_updated"));
  EXPECT_EQ(Items(), (std::vector<std::string>{"6:$NAME_updated"})) << "reported back as an edit would be";
  library.Clear();
  library.Send(9183, kUpdater, -2, "Unknown\tother", 1);
  EXPECT_EQ(Control(10033).GetString().GetCString(), std::string("$NAME_updated"));
  EXPECT_TRUE(Items().empty());
  library.Send(9183, kUpdater, 0, "Third", 1);
  EXPECT_EQ(Control(10034).GetItemString(0).GetCString(), std::string("Third"));
}

TEST_F(UpdaterPage, LibraryItemsSetTheRunStateNamingTemplateChecksAndTexts) {
  Refresh(0, "Alpha.icc", 0);
  Refresh(1, "Beta.icc", 0);
  AddRows(2);
  library.Clear();
  Item(1, "1");
  EXPECT_TRUE(updater->IsRunning());
  // No strings are added to the language database in this test, so the button shows the bare keys.
  EXPECT_EQ(Control(10043).GetString().GetCString(), std::string("eStopStr"));
  // The button asks for the opposite of the current state: 1:0 to stop while running, 1:1 to start
  // while idle. The state changes between the two presses through the library's item.
  Fire(10043, wxEVT_BUTTON);
  Item(1, "0");
  EXPECT_EQ(Control(10043).GetString().GetCString(), std::string("eStartStr"));
  Fire(10043, wxEVT_BUTTON);
  EXPECT_EQ(Items(), (std::vector<std::string>{"1:0", "1:1"}));

  library.Clear();
  Control(10030).SetBool(true);
  // The flags are bits: 6 is 2 for the choice of 10029 plus 4 for the copy box. That choice is
  // also what enables the copy box.
  Item(5, "6");
  EXPECT_TRUE(Control(10029).GetBool());
  EXPECT_TRUE(Control(10030).IsEnabled());
  EXPECT_TRUE(Control(10030).GetBool()) << "the copy box keeps its state";
  EXPECT_EQ(updater->GetNamingFlags(), 6u);
  // Only the text before the first tab is the template.
  Item(6, "$NAME_v2\tignored");
  EXPECT_EQ(Control(10033).GetString().GetCString(), std::string("$NAME_v2"));
  Item(7, "1\t1");
  EXPECT_EQ(Cell(1, 0), "1");
  // Any text other than "1" tested here clears the check, so "no" unchecks the row.
  Item(7, "1\tno");
  EXPECT_EQ(Cell(1, 0), "");
  // The grid has two rows, so neither 9 nor -1 names one and both items must pass without reaching
  // a cell.
  Item(7, "9\t1");
  Item(7, "-1\t1");
  // The start button needs two things at once: item 8 saying yes, as "true" or "1", and a chosen
  // new profile. Losing the profile disables the button at once, and a later yes cannot enable it
  // until a profile is chosen again.
  Item(8, "true");
  EXPECT_FALSE(Control(10043).IsEnabled()) << "no new profile shown: nothing to start";
  Refresh(0, "New.icc", 2);
  Item(8, "0");
  EXPECT_FALSE(Control(10043).IsEnabled());
  Item(8, "true");
  EXPECT_TRUE(Control(10043).IsEnabled());
  Refresh(-1, "<EMPTY_SELECTION>", 2);
  EXPECT_FALSE(Control(10043).IsEnabled()) << "the new profile's choice went";
  Item(8, "1");
  EXPECT_FALSE(Control(10043).IsEnabled());
  Refresh(0, "", 2);
  Item(8, "1");
  EXPECT_TRUE(Control(10043).IsEnabled());
  Item(9, "Updating 2 links");
  EXPECT_EQ(Control(10041).GetString().GetCString(), std::string("Updating 2 links"));
  // The profile is found by its file name alone, without the folder and regardless of case. A name
  // that is not in the list keeps the current choice instead of clearing it.
  Item(2, "/somewhere/BETA.ICC");
  EXPECT_EQ(Control(10025).GetInt(), 1);
  Item(2, "/somewhere/gamma.icc");
  EXPECT_EQ(Control(10025).GetInt(), 1);
  Item(4, "x");
  EXPECT_TRUE(Items().empty()) << "the library's items are never sent back";
}

TEST_F(UpdaterPage, NamingChoicesSendTheirBitsAndAnEmptyTemplate) {
  const struct {
    int id;
    wxEventType type;
    bool copy;
    std::vector<std::string> sent;
    bool templateEnabled;
  } steps[] = {
      {10029, wxEVT_RADIOBUTTON, false, {"5:2", "6:"}, false},
      {10030, wxEVT_CHECKBOX, true, {"5:6", "6:"}, true},
      {10028, wxEVT_RADIOBUTTON, true, {"5:1", "6:"}, true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.id);
    library.Clear();
    // Handling an event does not change a control, so the state the user's click would leave is
    // set first.
    if (step.id == 10029) Control(10029).SetBool(true);
    Control(10030).SetBool(step.copy);
    if (step.id == 10028) Control(10028).SetBool(true);
    Fire(step.id, step.type);
    EXPECT_EQ(Items(), step.sent);
    EXPECT_EQ(Control(10033).IsEnabled(), step.templateEnabled);
  }
  EXPECT_FALSE(Control(10030).IsEnabled()) << "creating new profiles needs no copy";

  library.Clear();
  panel->FindWindow(10033)->SetFocus();
  // SetString raises the text event that reports the template, whereas ChangeString is the quiet
  // way to set a field.
  Control(10033).SetString("$NAME-new");
  EXPECT_EQ(Items(), (std::vector<std::string>{"6:$NAME-new"}));
  library.Send(9183, kUpdater, -5, "Dated\nNamed", 1);
  library.Clear();
  Control(10034).Select(1);
  Fire(10034, wxEVT_CHOICE);
  ASSERT_EQ(library.Count(9183), 1);
  EXPECT_EQ(library.Calls(9183)[0].param, 1);
  EXPECT_EQ(library.Calls(9183)[0].value, 1);
  EXPECT_EQ(library.Calls(9183)[0].text, "Named");
}

TEST_F(UpdaterPage, ChoosingTheOldProfileFillsTheGridWithinTheCallAndSplitsTheNames) {
  Refresh(0, "Old.icc", 0);
  Refresh(1, "Older.icc", 0);
  Refresh(0, "New.icc", 2);
  // Answers from inside the page's own call, so the rows arrive before the send returns. The page
  // must cope with being entered again and can count the rows straight after the call.
  library.onCall = [this](const VoFakeCall& call) {
    if (call.id != 9184 || call.param != 2) return;
    library.Send(9181, kUpdater, -1, "", 1);
    for (int row = 0; row < 12; ++row)
      library.Send(9181, kUpdater, row, "1\t/l/" + std::to_string(row) + ".icc\t/l/n" + std::to_string(row) + ".icc\t", 1);
  };
  // Starts clearly too narrow, so that equal and wider columns afterwards prove that the filled
  // grid was fitted again.
  grid->SetColSize(1, 40);
  library.Clear();
  Control(10025).Select(1);
  Fire(10025, wxEVT_COMBOBOX);
  EXPECT_EQ(Items(), (std::vector<std::string>{"2:1"}));
  EXPECT_EQ(grid->GetNumberRows(), 12);
  EXPECT_EQ(Control(10041).GetString().GetCString(), std::string("12 profile(s) found"));
  EXPECT_EQ(grid->GetColSize(1), grid->GetColSize(2));
  EXPECT_GT(grid->GetColSize(1), 100);
  EXPECT_EQ(updater->GetFitMode(), 1);
  // The busy cursor is counted by wx, so each begin needs its end; one left over would keep the
  // application looking busy.
  EXPECT_FALSE(wxIsBusy());

  library.Clear();
  Fire(10025, wxEVT_TEXT);
  EXPECT_TRUE(Items().empty()) << "typing in the list's filter chooses nothing";
  // Choosing the new profile sends its index and then the naming flags, here 1 for creating new
  // profiles.
  Fire(10027, wxEVT_COMBOBOX);
  EXPECT_EQ(Items(), (std::vector<std::string>{"3:0", "5:1"}));
  // Param -2 adds no row; it switches the column fitting from mode 1 to mode 0.
  Row(-2, "");
  EXPECT_EQ(updater->GetFitMode(), 0);
}

TEST_F(UpdaterPage, CheckClicksMoveSelectionAndChecksTogether) {
  AddRows(4, "0101");
  library.Clear();
  // The clicked row is neither selected nor checked, so it becomes both, and one item reports it.
  EXPECT_FALSE(ClickCheckCell(0));
  EXPECT_TRUE(grid->IsInSelection(0, 0));
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Items(), (std::vector<std::string>{"7:0\t1"}));

  library.Clear();
  EXPECT_FALSE(ClickCheckCell(1));
  EXPECT_FALSE(grid->IsInSelection(1, 0)) << "a checked row that was not selected is unchecked and stays out";
  EXPECT_EQ(Cell(1, 0), "");

  grid->ClearSelection();
  // By now only rows 0 and 3 are checked. Clicking the checked row 3 inside the selection clears
  // all three selected rows, and each is reported, even rows 1 and 2 which were clear already.
  for (int row : {1, 2, 3}) grid->SelectRow(row, true);
  library.Clear();
  EXPECT_FALSE(ClickCheckCell(3));
  EXPECT_EQ(Cell(1, 0) + Cell(2, 0) + Cell(3, 0), "") << "all three take the opposite of the clicked row";
  EXPECT_EQ(Items().size(), 3u);

  library.Clear();
  EXPECT_TRUE(ClickCheckCell(2, 1)) << "outside the check column the grid handles the click";
  EXPECT_TRUE(Items().empty());
}

TEST_F(UpdaterPage, SelectionLinksCheckAllNoneOrTheInverse) {
  AddRows(3, "101");
  library.Clear();
  // Inverts the checks from 101 to 010. Every row is reported with its new state, and the
  // selection is made to match the checked rows.
  Link(10039);
  EXPECT_EQ(Cell(0, 0) + "|" + Cell(1, 0) + "|" + Cell(2, 0), "|1|");
  EXPECT_EQ(Items(), (std::vector<std::string>{"7:0\t0", "7:1\t1", "7:2\t0"}));
  EXPECT_TRUE(grid->IsInSelection(1, 0));
  EXPECT_FALSE(grid->IsInSelection(0, 0));

  Link(10037);
  EXPECT_EQ(Cell(0, 0) + Cell(1, 0) + Cell(2, 0), "111");
  EXPECT_EQ(grid->GetSelectedRows().size(), 3u);
  library.Clear();
  Link(10038);
  EXPECT_EQ(Cell(0, 0) + Cell(1, 0) + Cell(2, 0), "");
  EXPECT_TRUE(grid->GetSelectedRows().empty());
  EXPECT_EQ(Items().size(), 3u);
}

TEST_F(UpdaterPage, CellTipNamesTheFileAndTheRowsMessages) {
  Row(0, "0\t/links/a.icc\t/links/a-new.icc\tFirst\nSecond");
  // Fixed widths keep both name columns in view, so the cell's rectangle lies inside the window.
  grid->SetColSize(1, 150);
  grid->SetColSize(2, 150);
  const wxRect cell = grid->CellToRect(0, 2);
  wxMouseEvent move(wxEVT_MOTION);
  // CellToRect counts from the top left of the whole grid, but a mouse event counts from the
  // visible window, so the position is converted. The three pixels move it off the cell's edge.
  move.SetPosition(grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(3, 3));
  move.SetEventObject(panel);
  updater->OnGridMouseMove(move);
  EXPECT_EQ(VoUtf8(grid->GetGridWindow()->GetToolTipText()), "") << "motion over another window";
  move.SetEventObject(grid->GetGridWindow());
  updater->OnGridMouseMove(move);
  EXPECT_EQ(VoUtf8(grid->GetGridWindow()->GetToolTipText()), "a-new.icc\r\nFirst\r\nSecond");
  // Two pixels above the window's lower edge, far below the single row, where no cell can be
  // found; the old tip has to be removed there.
  move.SetPosition(wxPoint(5, grid->GetGridWindow()->GetClientSize().y - 2));
  updater->OnGridMouseMove(move);
  EXPECT_EQ(VoUtf8(grid->GetGridWindow()->GetToolTipText()), "") << "below the rows: no tip";
}

TEST_F(UpdaterPage, AutoSizingFitsNameColumnsToTheirCellsOnly) {
  Row(0, "0\t/a.icc\t/a-much-longer-updated-name-for-the-link.icc\t");
  grid->SetColSize(2, 30);
  wxGridSizeEvent name(grid->GetId(), wxEVT_GRID_COL_AUTO_SIZE, grid, 2);
  grid->ProcessWindowEvent(name);
  EXPECT_GT(grid->GetColSize(2), 150);
  // The check column keeps its fixed 20 pixels: the same event that widens a name column must
  // leave it alone.
  wxGridSizeEvent check(grid->GetId(), wxEVT_GRID_COL_AUTO_SIZE, grid, 0);
  grid->ProcessWindowEvent(check);
  EXPECT_EQ(grid->GetColSize(0), 20);
}

TEST_F(UpdaterPage, OnlyAChoiceRequestAddressedToTheUpdaterIsItsOwn) {
  int shown = 0;
  wxWindow* parent = nullptr;
  auto answer = VoExpectDialog<VowxRadioBoxDialog>([&](VowxRadioBoxDialog* dialog) {
    ++shown;
    parent = dialog->GetParent();
    return wxID_CANCEL;
  });
  // The request is addressed to the updater, so the updater shows the dialog on its panel and the
  // application must not show a second one. Even a cancelled dialog is answered, with 1006 to the
  // asker named by param, 77.
  wxTEST_DIALOG(library.Send(1015, kUpdater, 77, "One\tTwo", 0), answer);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(parent, panel);
  ASSERT_EQ(library.Count(1006), 1);
  EXPECT_EQ(library.Calls(1006)[0].target, VoTarget(77));

  shown = 0;
  wxTEST_DIALOG(library.Send(1015, 0, 78, "One\tTwo", 0), answer);
  EXPECT_EQ(shown, 1) << "the application's, answered once";
  EXPECT_EQ(library.Count(1006), 2);
}

TEST_F(UpdaterPage, TheGridGivesBackTheTableWhenTheObjectGoes) {
  AddRows(2);
  wxGridTableBase* table = grid->GetTable();
  ASSERT_NE(table, nullptr);
  // The grid lives on after the object and must not keep a pointer to its table. The repaint below
  // would reach into the freed table if it did.
  updater->Release();
  updater = nullptr;
  EXPECT_EQ(grid->GetTable(), nullptr);
  grid->Refresh();
  VoPumpEvents();
}

TEST_F(UpdaterPage, AnObjectOutlivingItsGridLetsItGo) {
  AddRows(2);
  // The reverse order: the windows go first. The object has to notice and drop its grid pointer,
  // as the messages, the fitting and the release that follow would otherwise use a destroyed
  // window.
  panel->Destroy();
  VoPumpEvents();
  EXPECT_EQ(updater->GetGrid(), nullptr);
  Row(3, "1\t/a.icc\t/b.icc\t");
  Item(7, "0\t1");
  updater->FitColumns();
  updater->Release();
  updater = nullptr;
}

TEST_F(UpdaterPage, FitModeZeroSharesTheFreeWidthEvenly) {
  AddRows(3);
  Row(-2, "");
  updater->FitColumns();
  // What is left after the border and the 20 pixels of the check column. One pixel is held back
  // before halving, so a free width of 801 gives 400 to each name column, and 802 gives 400 as
  // well.
  const int free = grid->GetClientSize().x - grid->GetWindowBorderSize().x - 20;
  EXPECT_EQ(grid->GetColSize(1), (free - 1) / 2);
  EXPECT_EQ(grid->GetColSize(2), (free - 1) / 2);
}
