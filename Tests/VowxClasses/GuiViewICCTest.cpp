// The ICC profile viewer and its tag panels, driven by library messages through the fake library.
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/textdlg.h>
#include <wx/weakref.h>

#include <cstdio>
#include <string>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxApp.h"
#include "VowxBook.h"
#include "VowxFileDropTarget.h"
#include "VowxGraphPane.h"
#include "VowxMessageIds.h"
#include "VowxItemEditor.h"
#include "VowxUIHelpers.h"
#include "VowxViewICCDialog.h"
#include "VowxViewICC_wdr.h"
#include "wxVoViewICCGraphPanel.h"
#include "wxVoViewICCHeaderPanel.h"
#include "wxVoViewICCHexDumpPanel.h"
#include "wxVoViewICCTextDumpPanel.h"

namespace {

// Handle the fixture's viewer answers to. Tests count up from it for other objects: + 1 and on for
// panels, + 16 for a second viewer, so the handles stay apart.
constexpr intptr_t kViewer = 0x2000010;

// Each test gets one shown viewer and a fake library that records what the viewer sends and speaks
// to it in the library's place. The viewer is a plain pointer because the toolkit owns top-level
// windows; TearDown destroys it together with any further viewer a test opened.
class Viewer : public ::testing::Test {
protected:
  void SetUp() override {
    viewer = new VowxViewICCDialog(nullptr, VoTarget(kViewer));
    viewer->Show();
    // Whatever building and showing the window sent is dropped here, so a test's first look at the
    // log shows only what the test itself caused.
    library.Clear();
  }
  void TearDown() override {
    // The menu test installs a runner that refers to its own local variables. They are gone by
    // now, so the runner must go too, before a later test could reach it.
    SetFileDialogRunner({});
    VoDestroyTopLevelWindows();
  }

  // Plays the library's part: the message is addressed to the fixture's viewer, and the defaults
  // give the bare form that several messages use as their clearing form.
  void ToViewer(int32_t id, int64_t param = 0, const std::string& text = std::string()) {
    library.Send(id, VoTarget(kViewer), param, text);
  }
  // Looked up anew on each call. The cast gives null if the id belongs to a control of another
  // class.
  wxListCtrl* List() { return wxDynamicCast(viewer->FindWindow(IdViewICCTagList), wxListCtrl); }
  wxChoice* Choice() { return wxDynamicCast(viewer->FindWindow(IdViewICCChoice), wxChoice); }
  std::string Cell(long row, int column) { return VoUtf8(List()->GetItemText(row, column)); }
  // Selects exactly these rows, as the user would, raising the list's selection events.
  void SelectRows(std::initializer_list<long> rows) {
    // Clearing all rows first makes a row that was selected already raise a fresh selection event,
    // and lets an empty list of rows stand for no selection at all.
    for (long row = 0; row < List()->GetItemCount(); ++row)
      List()->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    for (long row : rows) List()->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  }
  // Runs the command's handler without opening a menu. ProcessEvent returns after the handlers
  // have run, so a test can look at the log straight away.
  void Menu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    viewer->GetEventHandler()->ProcessEvent(event);
  }
  // Takes the log and empties it, so two calls in a row never report the same message twice. A
  // test that wants to compare several calls must keep the returned copy.
  std::vector<VoFakeCall> Sent() {
    std::vector<VoFakeCall> sent = library.calls;
    library.Clear();
    return sent;
  }

  // As a member, the library exists before SetUp builds the viewer and outlives TearDown, so
  // windows still have it to talk to while they are destroyed.
  VoFakeLibrary library;
  VowxViewICCDialog* viewer = nullptr;
};

::testing::AssertionResult IsCall(const VoFakeCall& call, int32_t id, intptr_t target,
                                  int64_t param = 0, const std::string& text = std::string()) {
  // All four parts must match exactly. The failure text prints both sides, because a plain
  // EXPECT_TRUE would say no more than that the comparison was false.
  if (call.id == id && call.target == VoTarget(target) && call.param == param && call.text == text)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "sent " << call.id << " to " << call.target << " param " << call.param << " text \""
         << call.text << "\"; expected " << id << " to " << target << " param " << param
         << " text \"" << text << "\"";
}

TEST_F(Viewer, BuildsTheWindowWithAnEmptyBookAndTheTagColumns) {
  EXPECT_EQ(VoUtf8(viewer->GetTitle()), "Text");
  EXPECT_EQ(VoUtf8(viewer->GetName()), "ViewICCDlg");
  EXPECT_TRUE(viewer->HasFlag(wxRESIZE_BORDER) && viewer->HasFlag(wxMAXIMIZE_BOX));
  EXPECT_EQ(viewer->GetCommId(), VoTarget(kViewer));
  ASSERT_NE(viewer->GetMenuBar(), nullptr);
  EXPECT_EQ(viewer->GetMenuBar()->GetMenuCount(), 0u);
  EXPECT_NE(viewer->GetDropTarget(), nullptr);

  const VoLayoutItem kWindow[] = {
      {.id = IdViewICCSplitter, .kind = "wxSplitterWindow", .sizer = "V", .proportion = 1,
       .style = wxSP_3D | wxSP_LIVE_UPDATE},
      {.id = IdViewICCStatus, .kind = "wxTextCtrl", .label = "", .sizer = "V", .proportion = 0,
       .style = wxTE_READONLY, .size = {80, -1}},
      {.id = IdViewICCTagList, .kind = "wxListCtrl", .sizer = "V", .proportion = 1,
       .flags = wxGROW | wxALL, .border = 5, .style = wxLC_REPORT},
      {.id = IdViewICCChoice, .kind = "wxChoice", .label = "ChoiceItem", .sizer = "H",
       .size = {200, -1}},
      {.id = IdViewICCCommit, .kind = "wxButton", .label = "Commit", .sizer = "H"},
      {.id = IdViewICCReset, .kind = "wxButton", .label = "Reset", .sizer = "H"},
      {.id = IdViewICCBook, .kind = "VowxBook", .label = "", .sizer = "V", .proportion = 2,
       .flags = wxGROW, .border = 0},
  };
  VoCheckLayout(viewer, kWindow);
  EXPECT_FALSE(viewer->FindWindow(IdViewICCReset)->IsEnabled());
  EXPECT_EQ(viewer->FindWindow(IdViewICCText), nullptr) << "the placeholder page went";

  auto* splitter = wxDynamicCast(viewer->FindWindow(IdViewICCSplitter), wxSplitterWindow);
  // An ASSERT, not an EXPECT: the lines below use the pointer, and a null one would crash the
  // whole test program.
  ASSERT_NE(splitter, nullptr);
  EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_HORIZONTAL);
  // Gravity is the upper pane's share of any change in height. When the window grows by 100
  // pixels, the tag list gets 40 and the book 60.
  EXPECT_DOUBLE_EQ(splitter->GetSashGravity(), 0.4);
  EXPECT_EQ(List()->GetParent(), splitter->GetWindow1());
  EXPECT_EQ(viewer->GetBook()->GetParent(), splitter->GetWindow2());
  // The tag list's pane is created first: it comes first in the tab order.
  ASSERT_EQ(splitter->GetChildren().GetCount(), 2u);
  EXPECT_EQ(splitter->GetChildren().GetFirst()->GetData(), splitter->GetWindow1());

  const char* titles[] = {"No", "Signature", "Type", "Size", "Offset", "Info"};
  const int widths[] = {40, 80, 80, 80, 80, 300};
  ASSERT_EQ(List()->GetColumnCount(), 6);
  for (int column = 0; column < 6; ++column) {
    wxListItem item;
    // GetColumn fills in only the fields that the mask names. Without both flags the text or the
    // alignment would keep its default and the check would say nothing about the column.
    item.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
    List()->GetColumn(column, item);
    EXPECT_EQ(VoUtf8(item.GetText()), titles[column]);
    EXPECT_EQ(item.GetAlign(), wxLIST_FORMAT_LEFT);
    EXPECT_EQ(List()->GetColumnWidth(column), widths[column]);
  }

  // Both panes show at first, however small the fitted layout is; a stored geometry still wins.
  VoPumpEvents();
  EXPECT_GE(List()->GetSize().y, 60);
  EXPECT_GE(viewer->GetBook()->GetSize().y, 60);
  // The key is "GUI/" and the window's name, the value x, y, width and height. The first viewer
  // still holds the name "ViewICCDlg", so the next one becomes "ViewICCDlg-2". The preference must
  // be there before the constructor runs, since the size is checked right after it.
  library.preferences["GUI/ViewICCDlg-2"] = " 30 40 500 450";
  auto* second = new VowxViewICCDialog(nullptr, VoTarget(kViewer + 16));
  EXPECT_EQ(VoUtf8(second->GetName()), "ViewICCDlg-2");
  EXPECT_EQ(second->GetSize(), wxSize(500, 450));
}

TEST_F(Viewer, TagRowsFollowTheHeaderRowAndAnEmptyTextClearsThem) {
  // The header row comes with the first tag, not with the window: one message on an empty list
  // gives two rows. Tag number n therefore stands in row n, counted from 1, with the header in row
  // 0.
  ToViewer(MsgViewerTagList, 0, "desc\tdesc\t120\t300\tsRGB IEC61966-2.1");
  ASSERT_EQ(List()->GetItemCount(), 2);
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_EQ(Cell(0, 1), "header");
  EXPECT_EQ(List()->GetItemData(0), 0);
  EXPECT_EQ(Cell(1, 0), " 1");
  EXPECT_EQ(List()->GetItemData(1), 1);
  const char* cells[] = {"desc", "desc", "120", "300", "sRGB IEC61966-2.1"};
  // Column 0 holds the number, so the cells of the message start one column to the right: "120",
  // the third cell, lands in column 3, "Size".
  for (int column = 1; column < 6; ++column) EXPECT_EQ(Cell(1, column), cells[column - 1]);

  ToViewer(MsgViewerTagList, 0, "rTRC\tcurv\t14\t400\tcurve\textra cell");
  // Two tabs in a row enclose an empty cell. The message splits into "cprt", "" and "text" for
  // columns 1 to 3, and the columns after that stay blank.
  ToViewer(MsgViewerTagList, 0, "cprt\t\ttext");
  ASSERT_EQ(List()->GetItemCount(), 4);
  EXPECT_EQ(Cell(2, 5), "curve") << "cells past the last column are dropped";
  EXPECT_EQ(Cell(3, 0), " 3");
  EXPECT_EQ(Cell(3, 2), "") << "empty cells are kept";
  EXPECT_EQ(Cell(3, 3), "text");
  EXPECT_EQ(Cell(3, 5), "");

  ToViewer(MsgViewerTagList);
  EXPECT_EQ(List()->GetItemCount(), 0) << "the header row goes too";
  ToViewer(MsgViewerTagList, 0, "wtpt");
  ASSERT_EQ(List()->GetItemCount(), 2);
  EXPECT_EQ(Cell(1, 0), " 1") << "numbering starts again";

  // No window has this handle at the moment, so the fixture's viewer must leave its two rows as
  // they are.
  library.Send(MsgViewerTagList, VoTarget(kViewer + 16), 0, "for another viewer");
  EXPECT_EQ(List()->GetItemCount(), 2);
  EXPECT_TRUE(Sent().empty()) << "filling the list sends nothing";

  // Grows in steps of four bytes to one megabyte. The row is the second tag after "wtpt", hence
  // row 2, and "big" fills column 1, so the long text stands in column 2.
  std::string huge;
  while (huge.size() < (1u << 20)) huge += "0 0 ";
  ToViewer(MsgViewerTagList, 0, ("big\t" + huge).c_str());
  EXPECT_EQ(Cell(2, 2).size(), static_cast<size_t>(kMaxLabelBytes)) << "a cell shows at most this much";
}

TEST_F(Viewer, EachPanelMessageAddsItsKindAsTheShownPage) {
  // Pairs each message with the panel class it must create. The two graph messages lead to the
  // same class.
  const struct {
    int32_t id;
    wxClassInfo* kind;
  } kPanels[] = {
      {MsgViewerHeaderPanel, wxCLASSINFO(wxVoViewICCHeaderPanel)},
      {MsgViewerAddTextPanel, wxCLASSINFO(wxVoViewICCTextDumpPanel)},
      {MsgViewerAddHexPanel, wxCLASSINFO(wxVoViewICCHexDumpPanel)},
      {MsgViewerAddGraphPanel, wxCLASSINFO(wxVoViewICCGraphPanel)},
      {MsgViewerAddGraphPanel2, wxCLASSINFO(wxVoViewICCGraphPanel)},
  };
  VowxBook* book = viewer->GetBook();
  for (int i = 0; i < static_cast<int>(WXSIZEOF(kPanels)); ++i) {
    SCOPED_TRACE(kPanels[i].id);
    // The message goes to the viewer, and its parameter becomes the handle of the new panel: i = 2
    // makes the panel with handle kViewer + 3. Panels from earlier rounds stay, so the newest one
    // has index i in the viewer and in the book.
    ToViewer(kPanels[i].id, kViewer + 1 + i);
    ASSERT_EQ(viewer->GetPanelCount(), i + 1);
    wxVoViewICCPanel* panel = viewer->GetPanel(i);
    EXPECT_EQ(panel->GetClassInfo(), kPanels[i].kind);
    EXPECT_EQ(panel->GetCommId(), VoTarget(kViewer + 1 + i));
    EXPECT_EQ(book->GetPage(i), panel);
    EXPECT_EQ(book->GetSelection(), i);
    EXPECT_EQ(VoUtf8(book->GetPageText(i)), "");
  }
  // Text panels show a fixed-pitch face at the layout's 9 points.
  wxWindow* text = viewer->GetPanel(0)->FindWindow(IdViewICCText);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetFont().GetPointSize(), 9);
  EXPECT_TRUE(text->HasFlag(wxTE_MULTILINE));
  EXPECT_TRUE(viewer->GetPanel(1)->FindWindow(IdViewICCText)->HasFlag(wxTE_RICH));

  // The panel is named by its handle, not by its page: kViewer + 2 was made in round 1 and is page
  // 1. The loop left the last page selected, so a message that did nothing would fail here.
  ToViewer(MsgViewerSelectPanel, kViewer + 2);
  EXPECT_EQ(book->GetSelection(), 1);
  ToViewer(MsgViewerSelectPanel, 12345);
  EXPECT_EQ(book->GetSelection(), 1) << "an unknown handle changes nothing";
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Viewer, TextPanelsTakeTheirOwnTextsAndSendThemBackOnlyWhenAsked) {
  // Four panels on pages 0 to 3, two of them of the same kind, so that a text reaching the wrong
  // panel of the right kind shows up as well.
  ToViewer(MsgViewerHeaderPanel, 101);
  ToViewer(MsgViewerAddTextPanel, 102);
  ToViewer(MsgViewerAddTextPanel, 103);
  ToViewer(MsgViewerAddHexPanel, 104);
  // Takes the page index, not the handle: panel 103 is text(2).
  auto text = [&](int panel) {
    return VoUtf8(static_cast<wxTextCtrl*>(viewer->GetPanel(panel)->FindWindow(IdViewICCText))->GetValue());
  };
  library.Send(MsgViewerHeaderText, VoTarget(101), 0, "Size: 6922\nClass: mntr");
  library.Send(MsgViewerTextDump, VoTarget(103), 0, "sRGB IEC61966-2.1");
  library.Send(MsgViewerHexDump, VoTarget(104), 0, "0000: 64 65 73 63");
  // The handle fits but the message belongs to another kind of panel. The first check below shows
  // that the header text sent before is still there.
  library.Send(MsgViewerTextDump, VoTarget(101), 0, "a header panel ignores text dumps");
  EXPECT_EQ(text(0), "Size: 6922\nClass: mntr");
  EXPECT_EQ(text(1), "") << "the other text panel";
  EXPECT_EQ(text(2), "sRGB IEC61966-2.1");
  EXPECT_EQ(text(3), "0000: 64 65 73 63");

  auto* edited = static_cast<wxTextCtrl*>(viewer->GetPanel(2)->FindWindow(IdViewICCText));
  // Drops the log so far, so the next check covers the edit alone.
  library.Clear();
  edited->SetValue("Edited");  // raises a text event, as typing does
  EXPECT_TRUE(Sent().empty()) << "nothing leaves while the user types";

  // What each panel must send when asked. The id is the one its text arrived with, so the library
  // can tell the kinds apart, and the text is the field's present content: "Edited" for 103, the
  // unchanged text for the two others.
  const struct {
    intptr_t panel;
    int32_t id;
    const char* text;
  } kCommits[] = {
      {101, MsgViewerHeaderText, "Size: 6922\nClass: mntr"},
      {103, MsgViewerTextDump, "Edited"},
      {104, MsgViewerHexDump, "0000: 64 65 73 63"},
  };
  for (const auto& commit : kCommits) {
    // This message asks a single panel for its text. Panel 102 is not asked, and one call per
    // round shows that it does not speak up for itself.
    library.Send(MsgViewerPanelCommand, VoTarget(commit.panel));
    std::vector<VoFakeCall> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << commit.panel;
    EXPECT_TRUE(IsCall(sent[0], commit.id, commit.panel, 0, commit.text));
  }
}

// A line of a megabyte would freeze the text field: it shows cut and read-only, and goes back
// whole.
TEST_F(Viewer, AHugeLineShowsCutReadOnlyAndGoesBackWhole) {
  ToViewer(MsgViewerAddTextPanel, 103);
  // Three lines, of which only the middle one is too long, with 1048576 digits.
  const std::string huge = "data\n" + std::string(1 << 20, '7') + "\nend";
  library.Send(MsgViewerTextDump, VoTarget(103), 0, huge.c_str());
  auto* field = static_cast<wxTextCtrl*>(viewer->GetPanel(0)->FindWindow(IdViewICCText));
  // The field holds less than 5000 characters and still ends with the last line. So the cut is
  // made inside the long line, and the lines after it are kept.
  EXPECT_LT(field->GetValue().size(), 5000u);
  EXPECT_TRUE(field->GetValue().EndsWith("\nend"));
  EXPECT_FALSE(field->IsEditable()) << "what the user typed into a cut could not go back";
  library.Clear();
  library.Send(MsgViewerPanelCommand, VoTarget(103));
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The answer must be the text as it was received. Reading it from the field would give the
  // library the cut version and lose most of the data.
  EXPECT_TRUE(IsCall(sent[0], MsgViewerTextDump, 103, 0, huge.c_str()));

  library.Send(MsgViewerTextDump, VoTarget(103), 0, "short");
  EXPECT_TRUE(field->IsEditable()) << "a whole text is editable again";
  // WriteText inserts at the insertion point, so that has to be at the end first. The commit below
  // then has to take its text from the field again, not from what was received.
  field->SetInsertionPointEnd();
  field->WriteText(" edited");
  library.Clear();
  library.Send(MsgViewerPanelCommand, VoTarget(103));
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(IsCall(sent[0], MsgViewerTextDump, 103, 0, "short edited"));
}

// A hex dump as long as one of the largest tags of real printer profiles: each text panel shows
// it whole, unwrapped, and an edit goes back with all of the rest.
TEST_F(Viewer, AMegabyteDumpShowsWholeAndAnEditGoesBackWithAllOfIt) {
  // Builds whole rows until at least this many bytes are reached. A row is 76 bytes: 8 for the
  // offset, 47 for the hex bytes, 16 letters, 4 blanks and the line break. Asking for 100000 bytes
  // gives 1316 rows, or 100016 bytes.
  auto dumpOf = [](size_t bytes) {
    std::string dump;
    for (uint32_t row = 0; dump.size() < bytes; row += 16) {
      // Room for a row's 76 characters and the closing zero byte. A longer row format needs a
      // larger buffer, or snprintf would cut off the line break.
      char line[80];
      snprintf(line, sizeof line, "%08X  41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP\n", row);
      dump += line;
    }
    return dump;
  };
  const struct {
    int32_t panel;
    intptr_t handle;
    int32_t id;
    size_t bytes;
  } kPanels[] = {{MsgViewerHeaderPanel, 101, MsgViewerHeaderText, 100000},
                 {MsgViewerAddTextPanel, 103, MsgViewerTextDump, 100000},
                 {MsgViewerAddHexPanel, 104, MsgViewerHexDump, 1u << 20}};
  for (const auto& kind : kPanels) {
    SCOPED_TRACE(kind.id);
    const std::string dump = dumpOf(kind.bytes);
    ToViewer(kind.panel, kind.handle);
    library.Send(kind.id, VoTarget(kind.handle), 0, dump.c_str());
    VoPumpEvents();  // a long text goes in a part at a time
    // The panels of earlier rounds are still there, so the one just added is the last.
    auto* field = static_cast<wxTextCtrl*>(viewer->GetPanel(viewer->GetPanelCount() - 1)->FindWindow(IdViewICCText));
    EXPECT_TRUE(field->HasFlag(wxTE_DONTWRAP));
    EXPECT_TRUE(field->IsEditable());
    // Compared inside EXPECT_TRUE so that a failure prints two lengths instead of two texts of up
    // to a megabyte.
    EXPECT_TRUE(VoUtf8(field->GetValue()) == dump) << field->GetLastPosition() << " of " << dump.size() << " bytes";
    // Typed at the end of the last line, as the user would after scrolling there.
    field->SetInsertionPoint(field->GetLastPosition() - 1);
    // The insertion point is just before the final line break, so the three characters join the
    // last row. That is why the answer is three bytes longer and ends in " 51" and the line break.
    field->WriteText(" 51");
    library.Clear();
    library.Send(MsgViewerPanelCommand, VoTarget(kind.handle));
    std::vector<VoFakeCall> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, kind.id);
    EXPECT_EQ(sent[0].text.size(), dump.size() + 3);
    EXPECT_EQ(sent[0].text, dump.substr(0, dump.size() - 1) + " 51\n");
  }
}

// Past the bound the field says how much it leaves out, is read-only and goes back whole.
TEST_F(Viewer, ATextPastTheBoundSaysWhatIsLeftOutAndGoesBackWhole) {
  ToViewer(MsgViewerAddHexPanel, 104);
  auto* field = static_cast<wxTextCtrl*>(viewer->GetPanel(0)->FindWindow(IdViewICCText));
  const std::string line = "00000000  00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  ................\n";
  // Repeats the 76-byte line until the text is more than ten lines, 760 bytes, past the bound, so
  // whole lines have to be left out.
  std::string past;
  while (past.size() <= static_cast<size_t>(kMaxShownTextBytes) + 10 * line.size()) past += line;
  library.Send(MsgViewerHexDump, VoTarget(104), 0, past.c_str());
  VoPumpEvents();
  const std::string shown = VoUtf8(field->GetValue());
  // The note is the last line and has no line break after it, so the last break in the field is
  // the one before the note. Its position plus one is both where the note starts and how many
  // bytes were kept: in "ab\ncd\n... 9 more" the last break is at 5, so 6 bytes are kept.
  const size_t note = shown.rfind('\n') + 1;
  const size_t kept = note;  // the lines shown, each with its line break
  EXPECT_EQ(past.compare(0, kept, shown, 0, kept), 0);
  // The bytes kept and the number in the note must add up to the whole text. Note that it counts
  // bytes, not lines.
  EXPECT_EQ(shown.substr(note), "... " + std::to_string(past.size() - kept) + " more bytes not shown");
  EXPECT_LE(kept, static_cast<size_t>(kMaxShownTextBytes));
  EXPECT_FALSE(field->IsEditable());
  library.Clear();
  library.Send(MsgViewerPanelCommand, VoTarget(104));
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, MsgViewerHexDump);
  EXPECT_TRUE(sent[0].text == past) << "the whole text, " << sent[0].text.size() << " bytes";
}

TEST_F(Viewer, TheChoiceTakesShortOneLineItemsUpToItsLimit) {
  // An empty text clears the choice, which otherwise still holds the layout's "ChoiceItem" and
  // would make the count below 2.
  ToViewer(MsgViewerChoiceItems);
  // The tab has to become a blank, as an item is a single line, and the 5002 characters or so have
  // to be cut to the item limit.
  ToViewer(MsgViewerChoiceItems, 0, (std::string("a\tb") + std::string(5000, 'x')).c_str());
  ASSERT_EQ(Choice()->GetCount(), 1u);
  EXPECT_TRUE(Choice()->GetString(0).StartsWith("a b"));
  EXPECT_LE(Choice()->GetString(0).size(), static_cast<size_t>(kMaxItemBytes));
  // One item is in the choice already, so this offers eleven more than fit. The surplus ones are
  // dropped without disturbing the others.
  for (int i = 0; i < kMaxListItems + 10; ++i) ToViewer(MsgViewerChoiceItems, 0, "item");
  EXPECT_EQ(Choice()->GetCount(), static_cast<unsigned>(kMaxListItems));
}

TEST_F(Viewer, GraphPanelsDrawEachCurveFromItsCountAndValues) {
  ToViewer(MsgViewerAddGraphPanel, 201);
  auto* panel = wxDynamicCast(viewer->GetPanel(0), wxVoViewICCGraphPanel);
  ASSERT_NE(panel, nullptr);
  VowxGraphPane* chart = panel->GetChart();
  // The panel and the chart inside it share handle 201. The messages below are all sent to that
  // one handle, and each of the two takes those meant for it.
  ASSERT_EQ(viewer->FindWindow(IdViewICCChart), chart);
  EXPECT_EQ(chart->GetCommId(), VoTarget(201)) << "graph scripts reach the chart directly";
  EXPECT_EQ(panel->GetCurveColour(), "0 0 0");

  // A curve text is a count followed by values. Point i goes to x = i / count with value i as y,
  // the first as a move "m" and the rest as lines "l". "4 0 0.25 0,5 1" thus gives x = 0, 0.25,
  // 0.5 and 0.75, never reaching 1, and the comma in "0,5" reads as a decimal point.
  const struct {
    const char* colour;
    const char* curve;
    const char* script;
  } kCurves[] = {
      {nullptr, "0", " c 0 0 0"},
      {nullptr, "1 0.5", " c 0 0 0 m 0.000000 0.500000"},
      {"255 0 0", "4 0 0.25 0,5 1",
       " c 255 0 0 m 0.000000 0.000000 l 0.250000 0.250000 l 0.500000 0.500000 l 0.750000 1.000000"},
      // A count beyond the values given keeps its spacing; the missing values are 0.
      {"0 0 255", "4 0 0.25",
       " c 0 0 255 m 0.000000 0.000000 l 0.250000 0.250000 l 0.500000 0.000000 l 0.750000 0.000000"},
      {"300 -4", "-3 1 2", " c 255 0 0"},
      {nullptr, "", " c 255 0 0"},
  };
  for (const auto& curve : kCurves) {
    SCOPED_TRACE(curve.curve);
    library.Send(MsgViewerGraphReset, VoTarget(201));
    EXPECT_EQ(chart->GetScript(), "");
    // The colour has to come before the curve, which writes it at the start of its script. A reset
    // empties the script but keeps the colour, so the last case still draws in 255 0 0. That
    // colour came from "300 -4": 300 is held to 255, -4 to 0, and the missing third part is 0.
    if (curve.colour) library.Send(MsgViewerCurveColour, VoTarget(201), 0, curve.colour);
    library.Send(MsgViewerCurve, VoTarget(201), 0, curve.curve);
    EXPECT_EQ(chart->GetScript(), curve.script);
  }
  // The chart adds this text to the script it has, after a blank, instead of replacing it. The
  // last case above left " c 255 0 0" there.
  library.Send(4331, VoTarget(201), 0, "show");
  EXPECT_EQ(chart->GetScript(), " c 255 0 0 show");
  // A count of a billion with two values ends its flat tail near x = 1, without a billion points.
  library.Send(MsgViewerGraphReset, VoTarget(201));
  // The given values sit at x = 0 and x = 0.000000001, and all later ones count as 0. The last
  // point is at 0.999999999, which prints as 1.000000. The size check below makes sure that the
  // flat stretch is not written out point by point.
  library.Send(MsgViewerCurve, VoTarget(201), 0, "1000000000 0 1");
  const std::string script = chart->GetScript();
  EXPECT_TRUE(script.ends_with(" l 1.000000 0.000000")) << script.substr(script.size() - 60);
  EXPECT_LT(script.size(), 200000u);

  library.Clear();
  library.Send(MsgViewerPanelCommand, VoTarget(201));
  EXPECT_TRUE(Sent().empty()) << "a chart has nothing to commit";
}

TEST_F(Viewer, TheChartStaysSquareAndCentredAsTheViewerGrows) {
  ToViewer(MsgViewerAddGraphPanel, 201);
  auto* panel = static_cast<wxVoViewICCGraphPanel*>(viewer->GetPanel(0));
  // Two sizes of different proportions, so a chart that merely scaled with the window could not be
  // square in both.
  for (wxSize size : {wxSize(700, 600), wxSize(1000, 700)}) {
    viewer->SetSize(size);
    // The viewer is laid out before the panel, because the room the panel can share out comes from
    // the viewer's layout.
    viewer->Layout();
    panel->Layout();
    VoPumpEvents();
    const wxRect chart = panel->GetChart()->GetRect();
    const wxSize area = panel->GetClientSize();
    EXPECT_NEAR(chart.width, chart.height, 1) << size.x;
    EXPECT_GT(chart.width, 50);
    // Compares the middle of the chart with the middle of the panel. Both halves are whole-number
    // divisions, so the tolerance of 2 pixels covers the rounding.
    EXPECT_NEAR(chart.x + chart.width / 2, area.x / 2, 2) << "centred across";
  }
}

TEST_F(Viewer, ChoiceCommitAndStatusField) {
  ToViewer(MsgViewerChoiceItems, 0, "Contents");
  EXPECT_EQ(VoUtf8(Choice()->GetString(0)), "ChoiceItem") << "until the library clears it";
  ToViewer(MsgViewerChoiceItems);
  ToViewer(MsgViewerChoiceItems, 0, "Contents");
  ToViewer(MsgViewerChoiceItems, 0, "Hex dump");
  ASSERT_EQ(Choice()->GetCount(), 2u);
  ToViewer(MsgViewerChoice, 1);
  EXPECT_EQ(Choice()->GetSelection(), 1);
  // 2 is one past the last item, and -1 means "no selection" to the toolkit. The third value has
  // 32 zero bits at its low end: cut to 32 bits before the range check it would be 0 and select
  // the first item.
  for (int64_t bad : {int64_t(2), int64_t(-1), int64_t(1) << 32}) ToViewer(MsgViewerChoice, bad);
  EXPECT_EQ(Choice()->GetSelection(), 1) << "indices the choice lacks are ignored";
  ToViewer(MsgViewerStatusText, 0, "sRGB.icc: 12 tags");
  EXPECT_EQ(VoUtf8(static_cast<wxTextCtrl*>(viewer->FindWindow(IdViewICCStatus))->GetValue()),
            "sRGB.icc: 12 tags");
  EXPECT_TRUE(Sent().empty()) << "the library's own changes are not echoed";

  // SetSelection raises no event in this toolkit, so the event that a user's choice would raise is
  // made by hand below.
  Choice()->SetSelection(0);
  wxCommandEvent chosen(wxEVT_CHOICE, IdViewICCChoice);
  chosen.SetEventObject(Choice());
  Choice()->GetEventHandler()->ProcessEvent(chosen);
  wxCommandEvent commit(wxEVT_BUTTON, IdViewICCCommit);
  viewer->FindWindow(IdViewICCCommit)->GetEventHandler()->ProcessEvent(commit);
  wxCommandEvent reset(wxEVT_BUTTON, IdViewICCReset);
  viewer->FindWindow(IdViewICCReset)->GetEventHandler()->ProcessEvent(reset);
  std::vector<VoFakeCall> sent = Sent();
  // Three events but two calls, so one of the three sends nothing to the library. The 0 in the
  // first call is the index of the item just chosen.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(IsCall(sent[0], MsgViewerChoice, kViewer, 0));
  EXPECT_TRUE(IsCall(sent[1], MsgViewerPanelCommand, kViewer));
}

TEST_F(Viewer, SelectingRowsReportsTheHeaderOrTheTagIndex) {
  for (const char* row : {"desc", "wtpt", "rTRC"}) ToViewer(MsgViewerTagList, 0, row);
  // Selecting row 2 afterwards first deselects row 0. Only two calls are expected, so losing the
  // selection must not be reported.
  SelectRows({0});
  SelectRows({2});
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(IsCall(sent[0], MsgViewerHeaderPanel, kViewer, 0));
  // Row 2 is tag index 1: the library counts tags from 0, and the header takes up row 0.
  EXPECT_TRUE(IsCall(sent[1], MsgViewerTagSelected, kViewer, 1));
}

TEST_F(Viewer, CollectingRowsAnswersEachSelectedTagAndNothingWithTheHeader) {
  for (const char* row : {"desc", "wtpt", "rTRC", "gTRC"}) ToViewer(MsgViewerTagList, 0, row);
  // Rows 1 to 4 are the tags 0 to 3, so rows 1, 3 and 4 answer 0, 2 and 3. As soon as the header
  // is among the selected rows nothing is answered, not even for the tags selected with it.
  const struct {
    std::initializer_list<long> selected;
    std::vector<int64_t> answered;
  } kCases[] = {
      {{}, {}},
      {{0}, {}},
      {{2}, {1}},
      {{1, 3, 4}, {0, 2, 3}},
      {{0, 2, 4}, {}},
      {{0, 1}, {}},
  };
  for (const auto& c : kCases) {
    SelectRows(c.selected);
    // Selecting rows sends messages of its own, which must not count as answers.
    library.Clear();
    // The token travels as a 32-bit number.
    ToViewer(MsgViewerCollectRows, (int64_t(1) << 32) - 7);
    std::vector<VoFakeCall> sent = Sent();
    // Has to stop the test on a mismatch, since the loop below uses the same index for both lists.
    // Each answer goes to the token as its target: the low 32 bits of 4294967289, read as a signed
    // number, are -7.
    ASSERT_EQ(sent.size(), c.answered.size());
    for (size_t i = 0; i < sent.size(); ++i)
      EXPECT_TRUE(IsCall(sent[i], MsgReply, -7, c.answered[i]));
  }
}

TEST_F(Viewer, MenuItemsFromTheLibraryAndTheirCommands) {
  wxMenuBar* bar = viewer->GetMenuBar();
  // The parameter is the command the item will send, and the text before the slash names the menu.
  // An item without a slash, like the next one, goes to "Tools". Menus are made when first needed,
  // as the bar starts out empty.
  ToViewer(21, 9, "File/Save As...");
  ToViewer(21, 700, "Export report");
  // This command is refused as a menu item. The menu "File" exists already, so the count of 2
  // alone would not show it; the search by id below does.
  ToViewer(21, MsgViewerHeaderPanel, "File/Never shown");
  ASSERT_EQ(bar->GetMenuCount(), 2u);
  EXPECT_EQ(VoUtf8(bar->GetMenuLabelText(0)), "File");
  EXPECT_EQ(VoUtf8(bar->GetMenuLabelText(1)), "Tools");
  EXPECT_NE(bar->FindItem(700), nullptr);
  EXPECT_EQ(bar->FindItem(MsgViewerHeaderPanel), nullptr);
  library.Clear();

  wxArrayString chosen;
  // Called in place of showing the file dialog, and answers for the user. It refers to the list of
  // paths, so adding a path later turns the next answer from Cancel into OK.
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    EXPECT_EQ(VoUtf8(dialog.GetMessage()), "Select a file");
    EXPECT_EQ(VoUtf8(dialog.GetWildcard()), "*.icc");
    EXPECT_TRUE(dialog.HasFlag(wxFD_SAVE) && dialog.HasFlag(wxFD_OVERWRITE_PROMPT));
    paths = chosen;
    return chosen.empty() ? wxID_CANCEL : wxID_OK;
  });
  // Command 9 asks for a file name before anything is sent, while 700 goes out directly. No path
  // is set yet, so this first round is cancelled.
  Menu(9);
  chosen.push_back("/tmp/Copy of sRGB.icc");
  Menu(9);
  Menu(700);
  Menu(wxID_HELP);  // the F1 accelerator's command
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_TRUE(IsCall(sent[0], MsgIdleTick, kViewer)) << "cancelled: 0, not 9";
  EXPECT_TRUE(IsCall(sent[1], 9, kViewer, 0, "/tmp/Copy of sRGB.icc"));
  EXPECT_TRUE(IsCall(sent[2], 700, kViewer));
  EXPECT_TRUE(IsCall(sent[3], wxID_HELP, kViewer));
}

TEST_F(Viewer, EditingASignatureAsksAndSendsTheAnswer) {
  for (const char* row : {"desc", "wtpt"}) ToViewer(MsgViewerTagList, 0, row);
  SelectRows({2});
  library.Clear();
  // Makes the user's answer to the text dialog. On the way it checks that the field starts empty
  // and does not offer the present signature.
  auto answer = [](const char* text, int button) {
    return VoExpectDialog<wxTextEntryDialog>([=](wxTextEntryDialog* dialog) {
      EXPECT_EQ(VoUtf8(dialog->GetTitle()), "hallo");
      EXPECT_EQ(VoUtf8(dialog->GetValue()), "");
      dialog->SetValue(text);
      return button;
    });
  };
  // The row travels in the event itself, so this can activate any row, whatever is selected.
  auto activate = [&](long row) {
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, IdViewICCTagList);
    event.m_itemIndex = row;
    List()->GetEventHandler()->ProcessEvent(event);
  };
  wxTEST_DIALOG(activate(2), answer("dscm", wxID_OK));
  // An empty answer counts as none even with OK. Together with the cancelled one below it explains
  // why five actions leave only three calls.
  wxTEST_DIALOG(activate(2), answer("", wxID_OK));
  wxTEST_DIALOG(activate(2), answer("gone", wxID_CANCEL));
  // The menu command carries no row and takes the selected one, row 2, so it sends tag index 1 as
  // the activations do.
  wxTEST_DIALOG(Menu(MsgViewerEditSignature), answer("ABCD", wxID_OK));
  // Row 0 is the header, so no question may appear even though a tag row is still selected.
  VO_EXPECT_NO_DIALOG(activate(0));
  std::vector<VoFakeCall> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_TRUE(IsCall(sent[0], MsgViewerEditSignature, kViewer, 1, "dscm"));
  EXPECT_TRUE(IsCall(sent[1], MsgViewerEditSignature, kViewer, 1, "ABCD"));
  EXPECT_TRUE(IsCall(sent[2], MsgIdleTick, kViewer)) << "the menu command ends with 0";

  // With the header selected the menu command asks nothing, but it still ends with its closing
  // message, which has to be the only call.
  SelectRows({0});
  library.Clear();
  VO_EXPECT_NO_DIALOG(Menu(MsgViewerEditSignature));
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u) << "the header has no signature to edit";
  EXPECT_TRUE(IsCall(sent[0], MsgIdleTick, kViewer));
}

// A tag signature is four bytes of printable ASCII; anything else gets a note and goes nowhere.
TEST_F(Viewer, ASignatureOfAnyOtherLengthIsRefusedWithANote) {
  for (const char* row : {"desc", "wtpt"}) ToViewer(MsgViewerTagList, 0, row);
  SelectRows({2});
  auto activate = [&] {
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, IdViewICCTagList);
    event.m_itemIndex = 2;
    List()->GetEventHandler()->ProcessEvent(event);
  };
  auto answer = [](const char* text) {
    return VoExpectDialog<wxTextEntryDialog>([=](wxTextEntryDialog* dialog) {
      // The bytes must be decoded as UTF-8, or the two non-ASCII cases would reach the dialog as
      // other characters than the ones meant.
      dialog->SetValue(wxString::FromUTF8(text));
      return wxID_OK;
    });
  };
  // "d\xc3\xa9sc" is four characters but five bytes; "\xe2\x82\xac" one character of three.
  for (const char* refused : {"toolongsig", "abc", "abcde", " abc", "a bc", "d\xc3\xa9sc", "\xe2\x82\xac"}) {
    SCOPED_TRACE(refused);
    library.Clear();
    VoSeenMessageBox note;
    // The two dialogs are expected in this order: the question first, then the note that refuses
    // the answer.
    wxTEST_DIALOG(activate(), answer(refused), VoExpectMessageBox(wxID_OK, &note));
    EXPECT_EQ(note.message, "A tag signature is four ASCII characters, such as \"desc\".");
    EXPECT_EQ(note.parent, viewer);
    EXPECT_EQ(Sent().size(), 0u) << "nothing goes out";
  }
  // A blank is fine at the end: "Lab " has four characters and passes, while " abc" and "a bc"
  // above also have four and are refused.
  for (const char* taken : {"dscm", "Lab "}) {
    SCOPED_TRACE(taken);
    library.Clear();
    wxTEST_DIALOG(activate(), answer(taken));
    const std::vector<VoFakeCall> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(IsCall(sent[0], MsgViewerEditSignature, kViewer, 1, taken));
  }
}

TEST_F(Viewer, DroppedFilesAreSentToTheViewersHandle) {
  auto* target = dynamic_cast<VowxFileDropTarget*>(viewer->GetDropTarget());
  ASSERT_NE(target, nullptr);
  wxArrayString files;
  files.push_back("/tmp/a.icc");
  files.push_back("/tmp/b.icc");
  target->OnDropFiles(5, 5, files);
  // The timer's tick is run by hand instead of being waited for. After it both files must have
  // gone out, one message each and in the order of the drop.
  wxTimerEvent tick(VowxApp::Instance()->GetTickTimer());
  VowxApp::Instance()->OnTick(tick);
  // Picks out the calls with this id, so anything else a tick may send does not disturb the count.
  // Comparing with a plain 6 below also pins the number the library knows.
  std::vector<VoFakeCall> sent = library.Calls(VowxViewICCDialog::kMsgOpenFile);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(IsCall(sent[0], 6, kViewer, 0, "/tmp/a.icc"));
  EXPECT_TRUE(IsCall(sent[1], 6, kViewer, 0, "/tmp/b.icc"));
}

TEST_F(Viewer, TwoViewersTakeOnlyTheirOwnMessagesAndCloseOnTheLibrarysWord) {
  // The weak reference turns null when the toolkit deletes the window, which is how the end of the
  // test sees that it has gone.
  wxWeakRef<VowxViewICCDialog> other = new VowxViewICCDialog(nullptr, VoTarget(kViewer + 16));
  other->Show();
  ToViewer(MsgViewerTagList, 0, "desc");
  ToViewer(MsgViewerHeaderPanel, kViewer + 1);
  library.Send(MsgViewerAddHexPanel, VoTarget(kViewer + 16), kViewer + 17);
  EXPECT_EQ(List()->GetItemCount(), 2);
  EXPECT_EQ(viewer->GetPanelCount(), 1);
  EXPECT_EQ(other->GetPanelCount(), 1);
  EXPECT_EQ(wxDynamicCast(other->FindWindow(IdViewICCTagList), wxListCtrl)->GetItemCount(), 0);

  // Fetched while the second viewer still exists, since there is nobody to ask for it after the
  // close.
  wxVoViewICCPanel* panel = other->GetPanel(0);
  library.Send(MsgCloseRequest, VoTarget(kViewer + 16));
  VoPumpEvents();
  EXPECT_FALSE(other);
  EXPECT_FALSE(VoCommObject::IsRegistered(panel)) << "its panel left the registry";
  // Only the fixture's viewer is left: the close request for the other handle did not reach it.
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 1u);
}

}  // namespace
