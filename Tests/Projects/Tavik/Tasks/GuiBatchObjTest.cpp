// The batch page's object on its real page: the library's job rows and states, the buttons and
// the context menu (an entry chosen through the popup seam), the selection it reports and the
// fitted columns. The frame stands in for the main window, which hands the page's events on.
#include <wx/imaglist.h>
#include <wx/listctrl.h>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxKBXBatchObj.h"
#include "VowxPopupMenu.h"
#include "VoTaskPageHost.h"

namespace {

// The context that Send addresses and that the page's requests must name as their target.
// WithoutControlsEveryStepIsSkipped takes the next number, because the fixture's own object
// already holds this one.
constexpr VoCommId kBatch = 300001;
// The buttons switched by the mask of element 6108. The job buttons 10087, 10088 and 10090 are
// left out, as they follow element states of their own.
const int kReportButtons[] = {10091, 10092, 10093, 10095, 10096, 10097, 10099, 10101, 10102};

class BatchPage : public ::testing::Test {
protected:
  // The dialog function must run first: it creates the controls that the list lookup and Bind
  // search for by id, and without them both would get null. The handlers capture the fixture
  // rather than the object, so they use whatever batch points to when an event comes.
  void SetUp() override {
    VowxKBXBatchDialogFunc(panel, false, true);
    batch = new VowxKBXBatchObj();
    list = dynamic_cast<wxListCtrl*>(panel->FindWindow(10103));
    Bind(batch);
    batch->InitPanel(panel, true);
    batch->SetCommId(kBatch);
    host.ForwardCommands([this](wxCommandEvent& event) { batch->OnCommand(event); });
    for (const auto& type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED, wxEVT_LIST_ITEM_RIGHT_CLICK})
      list->Bind(type, [this](wxListEvent& event) { batch->OnListEvent(event); });
    host.Show();
  }
  // Deleting the language object drops texts a test has added, such as "Halt" for eStopStr, so
  // that the next test sees the bare keys again.
  void TearDown() override {
    batch->Release();
    VoLanguage::DeleteInstance();
  }

  // As the main window hands the page's controls over, each of its kind.
  void Bind(VowxKBXBatchObj* object) {
    // The cast gives null for a control that is missing or of another kind. A wxBitmapButton is
    // also a wxButton, so the job buttons pass through the second lookup whether they carry a
    // picture or not.
    auto bitmap = [this](int id) { return dynamic_cast<wxBitmapButton*>(panel->FindWindow(id)); };
    auto button = [this](int id) { return dynamic_cast<wxButton*>(panel->FindWindow(id)); };
    object->SetJobList(dynamic_cast<wxListCtrl*>(panel->FindWindow(10103)));
    object->SetJobButtons(button(10087), button(10088), button(10090));
    object->SetProfileReportPDFButton(bitmap(10091));
    object->SetProfileReportXMLButton(bitmap(10092));
    object->SetOpenProfileReportButton(bitmap(10093));
    object->SetReprofileReportPDFButton(bitmap(10095));
    object->SetReprofileReportXMLButton(bitmap(10096));
    object->SetOpenReprofileReportButton(bitmap(10097));
    object->SetPreviewProfileButton(bitmap(10099));
    object->SetShowProfileButton(bitmap(10101));
    object->SetRevealProfileButton(bitmap(10102));
  }

  // What param and value mean depends on the id. For message 3, param is an element and value its
  // state or mask; for the job messages, param is the job id and value an icon, a column or a
  // progress.
  void Send(int id, int64_t param, const std::string& text, int64_t value) {
    library.Send(id, kBatch, param, text, value);
  }
  // Here value is the icon's index in the list's image list. An empty name adds no row but empties
  // the list.
  void AddJob(int job, const std::string& name, int icon = 0) { Send(6101, job, name, icon); }

  std::string Cell(long row, int column) const { return VoUtf8(list->GetItemText(row, column)); }
  int Icon(long row) const {
    wxListItem item;
    item.SetId(row);
    // GetItem fills in just the fields the mask asks for, so the mask must be set before the call.
    item.SetMask(wxLIST_MASK_IMAGE);
    list->GetItem(item);
    return item.GetImage();
  }
  bool Enabled(int id) const { return panel->FindWindow(id)->IsEnabled(); }
  void Click(int id) { host.Fire(id, wxEVT_BUTTON); }
  // The handler has run by the time this returns, so a test can check the pending click at once.
  // The row and the position travel in m_itemIndex and m_pointDrag.
  void RightClick(long row, const wxPoint& where) {
    wxListEvent event(wxEVT_LIST_ITEM_RIGHT_CLICK, 10103);
    event.SetEventObject(list);
    event.m_itemIndex = row;
    event.m_pointDrag = where;
    list->HandleWindowEvent(event);
  }
  // The last argument limits the change to the selected bit. The list sends its own selection
  // events for it, which is how the object learns of the change.
  void Select(long row, bool on) { list->SetItemState(row, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED); }
  // The menu's entries as their labels, "-" for a separator.
  static std::vector<std::string> Entries(const wxMenu& menu) {
    std::vector<std::string> entries;
    for (const wxMenuItem* item : menu.GetMenuItems())
      entries.push_back(item->IsSeparator() ? "-" : std::to_string(item->GetId()) + " " + VoUtf8(item->GetItemLabel()));
    return entries;
  }

  // Declared before the host, so it is constructed first and destroyed last: the windows come and
  // go while the library still exists. The frame and panel pointers below are copied from the host
  // and so must follow it.
  VoFakeLibrary library;
  VoTaskPageHost host{wxSize(900, 500)};
  wxFrame* frame = host.frame;
  wxPanel* panel = host.panel;
  wxListCtrl* list = nullptr;
  VowxKBXBatchObj* batch = nullptr;
};

} // namespace

// Nothing has been sent by the library yet, so this is the state a fresh page shows: a button
// stays disabled until a message enables it.
TEST_F(BatchPage, PreparedListHasFourColumnsSevenIconsAndEveryButtonDisabled) {
  ASSERT_EQ(list->GetColumnCount(), 4);
  std::vector<std::string> headers;
  for (int column = 0; column < 4; ++column) {
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    list->GetColumn(column, item);
    headers.push_back(VoUtf8(item.GetText()));
  }
  EXPECT_EQ(headers, (std::vector<std::string>{"Type", "Space", "Name", "State"}));
  ASSERT_NE(list->GetImageList(wxIMAGE_LIST_SMALL), nullptr);
  // Seven icons make 0 to 6 the valid indexes; JobRowsAreFoundByTheirJobIdWhereverTheyStand uses 6
  // as the last good one and 12 as one beyond.
  EXPECT_EQ(list->GetImageList(wxIMAGE_LIST_SMALL)->GetImageCount(), 7);
  for (int id : {10087, 10088, 10090}) EXPECT_FALSE(Enabled(id)) << id;
  for (int id : kReportButtons) EXPECT_FALSE(Enabled(id)) << id;
  // The picture buttons keep their pictures; the tips are the translated keys.
  EXPECT_EQ(VoUtf8(panel->FindWindow(10087)->GetLabel()), "");
  EXPECT_EQ(VoUtf8(panel->FindWindow(10087)->GetToolTipText()), "eStartStr");
  EXPECT_EQ(VoUtf8(panel->FindWindow(10096)->GetToolTipText()), "BatchDlgCalcReprofileReportXML");
  EXPECT_EQ(VoUtf8(panel->FindWindow(10101)->GetToolTipText()), "BatchDlgOpenProfileIntern");
}

// Buttons without a picture get text, unlike those of the real page, whose labels stay empty. The
// "x" shows that the label is replaced, and the null third button that a missing one is accepted.
TEST_F(BatchPage, PlainJobButtonsGetTheirTranslatedLabels) {
  auto* plainPanel = new wxPanel(frame);
  auto* start = new wxButton(plainPanel, 10087, "x");
  auto* stop = new wxButton(plainPanel, 10088, "x");
  VoLanguage::Instance()->AddStringDB("eStopStr =\n{\n\teng = Halt\n}\n", true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  VowxKBXBatchObj* plain = new VowxKBXBatchObj();
  plain->SetJobButtons(start, stop, nullptr);
  plain->InitPanel(plainPanel, false);
  // A key without a translation is shown as it is.
  EXPECT_EQ(VoUtf8(start->GetLabel()), "eStartStr");
  EXPECT_EQ(VoUtf8(stop->GetLabel()), "Halt");
  EXPECT_FALSE(start->IsEnabled());
  plain->Release();
}

TEST_F(BatchPage, JobRowsAreFoundByTheirJobIdWhereverTheyStand) {
  AddJob(7, "Coated\nsecond line", 2);
  AddJob(-4, "Uncoated", 6);
  AddJob(9, "Newspaper", 12);
  ASSERT_EQ(list->GetItemCount(), 3);
  EXPECT_EQ(Cell(0, 2), "Coated");
  EXPECT_EQ(Icon(0), 2);
  EXPECT_EQ(Icon(1), 6);
  EXPECT_EQ(Icon(2), -1) << "an icon the list does not hold shows none";
  // The job id is kept in the item data, which is unsigned. Casting back to 32 bits gives -4
  // again.
  EXPECT_EQ(static_cast<int32_t>(list->GetItemData(1)), -4);

  // The cases run in order on the same rows, and the "ignored" one expects the text of the case
  // before it. For 6102 the value picks the column: 1 is Space, 0 is Name, and 2 changes nothing.
  // For 6106 it is progress in tenths of a percent, cut to whole ones: 555 gives "55 %". Of the
  // values below that, 0 means waiting, -1 clears the cell and -2 shows the text alone.
  const struct {
    int id;
    int job;
    const char* text;
    int value;
    int column;
    const char* shown;
  } updates[] = {
      {6102, -4, "CMYK", 1, 1, "CMYK"},
      {6102, -4, "a\tb\tc", 0, 2, "a | b | c"},
      {6102, -4, "ignored", 2, 2, "a | b | c"},
      {6106, 9, "", 555, 3, "55 %"},
      {6106, 9, "Done", 1000, 3, "100 % | Done"},
      {6106, 9, "Failed\tDisk full", -2, 3, "Failed | Disk full"},
      {6106, 9, "", 0, 3, "Waiting..."},
      {6106, 9, "", -1, 3, ""},
      {6106, 12345, "", 500, 3, ""},
  };
  for (const auto& u : updates) {
    SCOPED_TRACE(u.text);
    Send(u.id, u.job, u.text, u.value);
    // The unknown job 12345 is checked against row 2 as well, to show that its message did not
    // land in another job's row.
    const long row = u.job == -4 ? 1 : 2;
    EXPECT_EQ(Cell(row, u.column), u.shown);
  }

  Send(6105, 7, "", 0);
  ASSERT_EQ(list->GetItemCount(), 2);
  // Job -4 has moved up from row 1 to row 0, so a row number remembered from before a removal
  // would be wrong.
  EXPECT_EQ(Cell(0, 2), "a | b | c");
  Send(6105, 7, "", 0);
  EXPECT_EQ(list->GetItemCount(), 2) << "a job without a row is ignored";
  AddJob(1, "");
  EXPECT_EQ(list->GetItemCount(), 0) << "an empty job text empties the list";
}

// An element has the same id as the request its button sends: 6104 for 10087, 6103 for 10088, 6105
// for 10090 and 6108 for the rest.
TEST_F(BatchPage, ElementStatesEnableTheJobButtonsAndTheMaskTheOthers) {
  Send(3, 6104, "", 1);
  Send(3, 6105, "", 1);
  EXPECT_TRUE(Enabled(10087));
  EXPECT_FALSE(Enabled(10088));
  EXPECT_TRUE(Enabled(10090));
  Send(3, 6104, "", 0);
  EXPECT_FALSE(Enabled(10087));

  const struct {
    int bit;
    std::vector<int> enabled;
  } bits[] = {{0, {10091, 10092}}, {2, {10093}}, {3, {10095, 10096}}, {5, {10097}},
              {6, {10099}},        {15, {10102}}, {16, {10101}},       {8, {}}};
  for (const auto& b : bits) {
    SCOPED_TRACE(b.bit);
    // A mask replaces the one before it, so the buttons of the previous bit must go off again. Bit
    // 0 enables a pair, PDF and XML, while bit 8 has no button and just adds a menu entry.
    Send(3, 6108, "", int64_t{1} << b.bit);
    for (int id : kReportButtons)
      EXPECT_EQ(Enabled(id), std::find(b.enabled.begin(), b.enabled.end(), id) != b.enabled.end()) << id;
  }
  Send(3, 9999, "", 1);
  EXPECT_FALSE(Enabled(10087)) << "other elements change nothing";
}

// The bits sent are not always the bit that enables the button. 10091 is enabled by bit 0 but
// sends 0x402, which is bit 1 plus bit 10 for PDF; 10092 sends 0x802, with bit 11 for XML. 10093
// sends 4, the same bit 2 that enables it. The buttons are still disabled here, so the object
// sends without asking for their state.
TEST_F(BatchPage, ButtonsSendTheirRequestsToTheBatchContext) {
  const struct {
    int button;
    int id;
    int64_t param;
    int64_t value;
  } clicks[] = {
      {10087, 6104, 0, 0},      {10088, 6103, 0, 0},      {10090, 6105, 0, 0},     {10091, 6108, 0x402, 1},
      {10092, 6108, 0x802, 1},  {10093, 6108, 4, 1},      {10095, 6108, 1040, 1},  {10096, 6108, 0x810, 1},
      {10097, 6108, 0x20, 1},   {10099, 6108, 0x80, 1},   {10101, 6108, 0x10000, 1}, {10102, 6108, 32768, 1},
  };
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.button);
    library.Clear();
    Click(c.button);
    ASSERT_EQ(library.calls.size(), 1u);
    EXPECT_EQ(library.calls[0].id, c.id);
    EXPECT_EQ(library.calls[0].param, c.param);
    EXPECT_EQ(library.calls[0].value, c.value);
    EXPECT_EQ(library.calls[0].text, "");
    EXPECT_EQ(library.calls[0].target, kBatch);
  }
  library.Clear();
  wxCommandEvent other(wxEVT_BUTTON, 10089);
  batch->OnCommand(other);
  // This action has no button and is reached from the menu. It is offered by mask bit 8 and sends
  // bit 9, which is 0x200.
  wxCommandEvent deviceLink(wxEVT_MENU, 32012);
  batch->OnCommand(deviceLink);
  ASSERT_EQ(library.calls.size(), 1u) << "an id that is no action sends nothing";
  EXPECT_EQ(library.calls[0].param, 0x200);
}

// A right click is just remembered, and OnIdle shows the menu later. OnIdle uses up the click even
// when there is no menu, so an old click cannot open one that arrives afterwards.
TEST_F(BatchPage, ContextMenuOffersWhatTheMaskAllowsAndSendsTheChosenEntry) {
  AddJob(5, "Job");
  RightClick(0, wxPoint(20, 30));
  EXPECT_TRUE(batch->HasPendingRightClick());
  batch->OnIdle();
  EXPECT_FALSE(batch->HasPendingRightClick()) << "without a menu the click shows nothing";

  // The text names the job commands, separated by tabs, and the mask adds the others. Bit 0 gives
  // the two report entries and bit 16 the last one; with a separator between groups that makes
  // seven items.
  Send(3, 6108, "eStartStr\teStopStr", (1 << 0) | (1 << 16));
  ASSERT_NE(batch->GetPopupMenu(), nullptr);
  EXPECT_EQ(Entries(*batch->GetPopupMenu()),
            (std::vector<std::string>{"32000 Start", "32001 Stop", "-", "32003 BatchDlgCalcProfileReportPDF",
                                      "32004 BatchDlgCalcProfileReportXML", "-", "32008 BatchDlgOpenProfileIntern"}));

  std::vector<wxPoint> shownAt;
  // The chooser takes the place of the real popup, which would wait for a user, and its return
  // value is the entry chosen. The menu it is given must stay alive until it returns, even though
  // a new mask arrives meanwhile.
  SetPopupMenuChooser([&](wxWindow* window, wxMenu& menu, const wxPoint& where) {
    EXPECT_EQ(window, list);
    shownAt.push_back(where);
    // A mask that arrives while the menu is shown leaves it as it is.
    Send(3, 6108, "", 1 << 8);
    EXPECT_EQ(menu.GetMenuItemCount(), 7u);
    return 32004;
  });
  library.Clear();
  RightClick(0, wxPoint(20, 30));
  RightClick(0, wxPoint(90, 90));
  EXPECT_TRUE(batch->HasPendingRightClick());
  EXPECT_TRUE(shownAt.empty()) << "the menu waits for the idle step";
  batch->OnIdle();
  EXPECT_FALSE(batch->HasPendingRightClick());
  EXPECT_EQ(shownAt, (std::vector<wxPoint>{wxPoint(20, 30)})) << "the second click came while one was waiting";
  ASSERT_EQ(library.Count(6108), 1);
  // The menu entry 32004 sends the same request as the button 10092.
  EXPECT_EQ(library.Calls(6108)[0].param, 0x802);
  batch->OnIdle();
  EXPECT_EQ(shownAt.size(), 1u);

  // The next mask rebuilds the menu.
  Send(3, 6108, "", 1 << 8);
  EXPECT_EQ(Entries(*batch->GetPopupMenu()), (std::vector<std::string>{"32012 BatchDlgCalcDeviceLink"}));
}

TEST_F(BatchPage, NoMenuPopsUpWhenTheObjectWasToldSo) {
  batch->InitPanel(panel, false);
  // Gives the object a menu entry to show, so that the count of 0 comes from the false passed to
  // InitPanel and not from a missing menu.
  Send(3, 6108, "eDeleteStr", 0);
  int shown = 0;
  SetPopupMenuChooser([&](wxWindow*, wxMenu&, const wxPoint&) { return ++shown, wxID_NONE; });
  AddJob(5, "Job");
  RightClick(0, wxPoint(1, 1));
  batch->OnIdle();
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(batch->HasPendingRightClick());
}

// A selection change sends the whole selection as job ids separated by spaces, not just the row
// that changed. Row 2 and then row 0 give "9" and "7 9", in row order rather than in the order of
// selecting.
TEST_F(BatchPage, SelectionChangesReportTheSelectedJobsInRowOrder) {
  AddJob(7, "a");
  AddJob(3, "b");
  AddJob(9, "c");
  Send(3, 6104, "", 1);
  Send(3, 6108, "", 1);
  library.Clear();
  Select(2, true);
  Select(0, true);
  Select(2, false);
  std::vector<std::string> texts;
  for (const VoFakeCall& call : library.Calls(6101)) {
    EXPECT_EQ(call.param, -1);
    EXPECT_EQ(call.target, kBatch);
    texts.push_back(call.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"9", "7 9", "7"}));
  EXPECT_TRUE(Enabled(10087)) << "a selection keeps the library's states";

  // With nothing selected the object disables the buttons by itself, although the library has sent
  // no new state.
  Select(0, false);
  ASSERT_EQ(library.Count(6101), 4);
  EXPECT_EQ(library.Calls(6101)[3].text, "");
  EXPECT_FALSE(Enabled(10087));
  EXPECT_FALSE(Enabled(10091));
}

TEST_F(BatchPage, SelectionsMadeWhileALibraryMessageIsHandledAreNotSentBack) {
  AddJob(7, "a");
  // Changes the selection from inside a message, so the list's event reaches the batch object
  // while the library is still delivering. Reporting it then would send the library's own change
  // back to it.
  struct Selector : VoCommObject {
    wxListCtrl* list = nullptr;
    void HandleMessage(const VoCommMessage& message) override {
      if (message.GetId() == 6199) list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
  };
  auto* selector = new Selector;
  selector->list = list;
  library.Clear();
  library.Send(6199);
  // Shows that the selection did take place, so the count of 0 below means it was held back and
  // not that nothing happened.
  EXPECT_TRUE(list->GetItemState(0, wxLIST_STATE_SELECTED));
  EXPECT_EQ(library.Count(6101), 0);
  selector->Release();
}

TEST_F(BatchPage, NameColumnTakesTheWidthTheOthersLeave) {
  batch->FitColumns();
  EXPECT_EQ(list->GetColumnWidth(3), 200);
  // What is left of the client width after the other three columns and the border. It can be
  // negative in a narrow window, hence the minimum of 50 in the checks.
  const auto nameWidth = [this] {
    return list->GetClientSize().x - list->GetColumnWidth(0) - list->GetColumnWidth(1) - list->GetColumnWidth(3) -
           list->GetWindowBorderSize().x;
  };
  EXPECT_EQ(list->GetColumnWidth(2), std::max(50, nameWidth()));

  AddJob(7, "Job");
  batch->FitColumns();
  const int header = list->GetColumnWidth(1);
  EXPECT_GT(header, 10) << "an empty Space column keeps its header's width";
  Send(6102, 7, "A rather long colour space description", 1);
  batch->FitColumns();
  EXPECT_GT(list->GetColumnWidth(1), header + 100) << "the Space column fits its content";
  EXPECT_EQ(list->GetColumnWidth(2), std::max(50, nameWidth()));

  // In 300 pixels the State column takes 200 and the Space column more than 110, so nothing is
  // left for the name and the minimum applies. The panel is sized and laid out by hand so that the
  // list has its new width before FitColumns reads it.
  frame->SetSize(wxSize(300, 500));
  panel->SetSize(frame->GetClientSize());
  panel->Layout();
  batch->FitColumns();
  EXPECT_EQ(list->GetColumnWidth(2), 50);
  // FitColumns must leave no freeze behind, or the list would stop repainting.
  EXPECT_FALSE(list->IsFrozen());
}

// This object gets neither a panel nor a list nor buttons, so each call below has to cope with
// null controls.
TEST_F(BatchPage, WithoutControlsEveryStepIsSkipped) {
  auto* bare = new VowxKBXBatchObj();
  bare->SetCommId(kBatch + 1);
  bare->InitPanel(nullptr, true);
  library.Send(6101, kBatch + 1, 1, "Job", 0);
  library.Send(3, kBatch + 1, 6108, "eStartStr", 1);
  wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, 10103);
  bare->OnListEvent(click);
  bare->OnIdle();
  bare->FitColumns();
  wxCommandEvent start(wxEVT_MENU, 32000);
  // Drops whatever the steps before may have sent, so the count covers the start command alone.
  // That command needs no control and still goes out.
  library.Clear();
  bare->OnCommand(start);
  EXPECT_EQ(library.Count(6104), 1);
  bare->Release();
}
