// The profile search dialog: request and result flow with the library, self-closing, placing.
#include <wx/display.h>
#include <wx/srchctrl.h>

#include <string>

#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxItemEditor.h"
#include "VowxMessageIds.h"
#include "VowxSearchProfileDialog.h"

namespace {

// Drives the profile search dialog against a fake library that records the calls the dialog makes
// and can send messages back to it. Tests act on the dialog through window calls or hand-made
// events, then read the recorded calls; in the other direction they send results and check the
// list box. Messages are matched by a target id, 4711 unless a test passes another. Recorded calls
// accumulate, so tests clear them before the step they measure. Timer, activation and mouse events
// are built by hand and processed directly, so the self-closing test need not wait for a real
// tick.
class SearchDialog : public ::testing::Test {
protected:
  // The dialogs have no parent to destroy them. This runs before the fixture's members are
  // destroyed, so the library still exists while the windows go.
  void TearDown() override { VoDestroyTopLevelWindows(); }
  VowxSearchProfileDialog* NewDialog(intptr_t commId = 4711) {
    return new VowxSearchProfileDialog(nullptr, VoTarget(commId));
  }
  // Keeps the order of the calls but drops other message ids, so the counts and indexes in the
  // tests depend on these four alone.
  std::vector<VoFakeCall> Sent() {
    std::vector<VoFakeCall> sent;
    for (const VoFakeCall& call : library.calls)
      if (call.id == MsgElementState || call.id == MsgSearchText || call.id == MsgSearchResult ||
          call.id == MsgCloseRequest)
        sent.push_back(call);
    return sent;
  }
  VoFakeLibrary library;
};

TEST_F(SearchDialog, ShowAndHideSwitchTheBackgroundSearch) {
  VowxSearchProfileDialog* dialog = NewDialog();
  EXPECT_EQ(dialog->GetCommId(), VoTarget(4711));
  EXPECT_EQ(VoUtf8(dialog->GetTitle()), "Profile Search");
  EXPECT_EQ(VoUtf8(dialog->GetName()), "Profile-Search");
  EXPECT_FALSE(dialog->HasFlag(wxMAXIMIZE_BOX));
  library.Clear();
  dialog->Show();
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].id, MsgElementState);
  // The state message names the search message in its param and the wanted state in its text. It
  // has to come before the search request that follows.
  EXPECT_EQ(sent[0].param, MsgSearchText);
  EXPECT_EQ(sent[0].text, "StopBGSearch");
  EXPECT_EQ(sent[0].target, VoTarget(4711));
  EXPECT_EQ(sent[1].id, MsgSearchText);
  // The request made on showing carries -1 and no text, whereas an edit by the user carries 0.
  EXPECT_EQ(sent[1].param, -1);
  EXPECT_EQ(sent[1].text, "");
  EXPECT_TRUE(dialog->GetTimer().IsRunning());

  library.Clear();
  dialog->Hide();
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].text, "StartBGSearch");
}

TEST_F(SearchDialog, OwnCommIdWhenNoneIsGiven) {
  VowxSearchProfileDialog* dialog = NewDialog(0);
  // The cast makes the comparison signed, so an id with its top bit set fails here too.
  EXPECT_GT(static_cast<int32_t>(dialog->GetCommId()), 0);
  VowxSearchProfileDialog* second = NewDialog(-5);
  EXPECT_NE(second->GetCommId(), VoTarget(-5));
  // The first dialog still exists, so the second one's name gets a number to stay distinct.
  EXPECT_EQ(VoUtf8(second->GetName()), "Profile-Search-2");
}

TEST_F(SearchDialog, TypingSendsTheTextAndResultsFillTheList) {
  VowxSearchProfileDialog* dialog = NewDialog();
  dialog->Show();
  auto* search = wxDynamicCast(dialog->FindWindow(VowxSearchProfileDialog::IdSearch), wxSearchCtrl);
  ASSERT_NE(search, nullptr);
  library.Clear();
  for (const char* text : {"s", "sR", "sRG"}) search->SetValue(text);  // each edit raises a text event
  // Three edits give three requests: none is delayed or merged with the next.
  auto texts = library.Calls(MsgSearchText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "s");
  EXPECT_EQ(texts[2].text, "sRG");
  EXPECT_EQ(texts[2].param, 0);

  wxCommandEvent foreign(wxEVT_TEXT, 10099);
  dialog->GetEventHandler()->ProcessEvent(foreign);
  EXPECT_EQ(library.Count(MsgSearchText), 3) << "text events of other controls send nothing";

  auto* list = wxDynamicCast(dialog->FindWindow(VowxSearchProfileDialog::IdList), wxListBox);
  ASSERT_NE(list, nullptr);
  // Index -1 with empty text empties the list; the indexes 0, 1 and 2 below then each add one row.
  library.Send(MsgSearchResult, VoTarget(4711), -1, "");
  EXPECT_EQ(list->GetCount(), 0u);
  library.Send(MsgSearchResult, VoTarget(4711), 0, "sRGB IEC61966-2.1");
  library.Send(MsgSearchResult, VoTarget(4711), 1, "sRGB v4");
  library.Send(MsgSearchResult, VoTarget(4711), 2, "Coated FOGRA39");
  library.Send(MsgSearchResult, VoTarget(99), 3, "for another dialog");
  ASSERT_EQ(list->GetCount(), 3u);
  EXPECT_EQ(VoUtf8(list->GetString(2)), "Coated FOGRA39");
  EXPECT_EQ(list->GetSelection(), 0);

  library.Clear();
  wxCommandEvent dclick(wxEVT_LISTBOX_DCLICK, VowxSearchProfileDialog::IdList);
  dclick.SetEventObject(list);
  // The event's int is the row. The choice goes back under the same message id that delivers
  // results, with the row as param and no text.
  dclick.SetInt(2);
  list->GetEventHandler()->ProcessEvent(dclick);
  auto results = library.Calls(MsgSearchResult);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].param, 2);
  EXPECT_EQ(results[0].text, "");
  EXPECT_EQ(results[0].target, VoTarget(4711));
}

// A result index far past the end pads nothing, and a refill keeps the list within its bound.
TEST_F(SearchDialog, ResultIndicesAndRefillsAreBounded) {
  VowxSearchProfileDialog* dialog = NewDialog();
  dialog->Show();
  auto* list = wxDynamicCast(dialog->FindWindow(VowxSearchProfileDialog::IdList), wxListBox);
  ASSERT_NE(list, nullptr);
  library.Send(MsgSearchResult, VoTarget(4711), -1, "");
  // Tried on an empty list and again with one row, since an index beyond the end must add neither
  // the entry nor blank rows before it.
  library.Send(MsgSearchResult, VoTarget(4711), 99999, "far");
  EXPECT_EQ(list->GetCount(), 0u);
  library.Send(MsgSearchResult, VoTarget(4711), 0, "sRGB");
  library.Send(MsgSearchResult, VoTarget(4711), 99999, "far");
  EXPECT_EQ(list->GetCount(), 1u);
  std::string lines;
  for (int i = 0; i < 3000; ++i) lines += "profile " + std::to_string(i) + "\n";
  // A negative index with text replaces the whole list, one row per line: "sRGB" gives way to
  // "profile 0". Of the 3000 lines, the list keeps kMaxListItems.
  library.Send(MsgSearchResult, VoTarget(4711), -5, lines.c_str());
  EXPECT_EQ(list->GetCount(), static_cast<unsigned>(kMaxListItems));
  EXPECT_EQ(VoUtf8(list->GetString(0)), "profile 0");
  library.Send(MsgSearchResult, VoTarget(4711), -1, "");
  EXPECT_EQ(list->GetCount(), 0u);
}

TEST_F(SearchDialog, ClosesItselfOnlyOnceArmed) {
  VowxSearchProfileDialog* dialog = NewDialog();
  dialog->Show();
  wxTimerEvent tick(dialog->GetTimer());
  auto deactivate = [&] {
    wxActivateEvent event(wxEVT_ACTIVATE, false, dialog->GetId());
    dialog->GetEventHandler()->ProcessEvent(event);
  };
  deactivate();
  dialog->GetEventHandler()->ProcessEvent(tick);
  EXPECT_EQ(library.Count(MsgCloseRequest), 0) << "the pointer never entered: stays open";

  wxMouseEvent outside(wxEVT_LEAVE_WINDOW);
  // A leave event arms the dialog only if its position lies inside the window: (-3, 5) does not,
  // (5, 5) does.
  outside.SetPosition(wxPoint(-3, 5));
  dialog->GetEventHandler()->ProcessEvent(outside);
  EXPECT_FALSE(dialog->IsArmed());
  wxMouseEvent inside(wxEVT_LEAVE_WINDOW);
  inside.SetPosition(wxPoint(5, 5));
  dialog->GetEventHandler()->ProcessEvent(inside);
  EXPECT_TRUE(dialog->IsArmed());

  wxActivateEvent activate(wxEVT_ACTIVATE, true, dialog->GetId());
  dialog->GetEventHandler()->ProcessEvent(activate);
  dialog->GetEventHandler()->ProcessEvent(tick);
  EXPECT_EQ(library.Count(MsgCloseRequest), 0) << "active: stays";

  // Both conditions now hold, armed and inactive. The tick sends one request and stops the timer,
  // so further ticks cannot repeat it.
  deactivate();
  EXPECT_FALSE(dialog->IsTrackedActive());
  dialog->GetEventHandler()->ProcessEvent(tick);
  auto close = library.Calls(MsgCloseRequest);
  ASSERT_EQ(close.size(), 1u) << "armed and inactive: asks the library to close it";
  EXPECT_EQ(close[0].target, VoTarget(4711));
  EXPECT_FALSE(dialog->GetTimer().IsRunning());

  library.Send(MsgCloseRequest, VoTarget(4711));
  // The window goes only while events are processed, so the count of top-level windows is read
  // after pumping.
  VoPumpEvents();
  EXPECT_EQ(wxTopLevelWindows.GetCount(), 0u) << "the library's answer closes it";
}

TEST_F(SearchDialog, PlacedBesideTheAnchorWithinTheWorkArea) {
  const wxRect area = wxDisplay(0u).GetClientArea();
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "anchor", area.GetPosition(), wxSize(400, 300));
  frame->Show();
  wxPanel* anchor = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(120, 30));
  VoPumpEvents();
  VowxSearchProfileDialog* dialog = NewDialog();
  dialog->SetSize(300, 280);
  const wxSize size = dialog->GetSize();
  dialog->PlaceBeside(anchor);
  const wxPoint a = anchor->GetScreenPosition();
  // The anchor is 120 wide, so an offset of 119 makes the dialog overlap its last pixel column.
  EXPECT_EQ(dialog->GetPosition(), wxPoint(a.x + 119, a.y));
  EXPECT_EQ(dialog->GetSize(), size);

  // At the right edge of the work area the width is cut to the space left.
  frame->Move(area.GetRight() - 200, area.y);
  VoPumpEvents();
  // A small minimum lets the width shrink to the narrow space left, which a larger minimum could
  // prevent.
  dialog->SetMinSize(wxSize(20, 20));
  dialog->PlaceBeside(anchor);
  const wxPoint b = anchor->GetScreenPosition();
  EXPECT_EQ(dialog->GetPosition().x, b.x + 119);
  // For example, with a work area from 0 to 1919 and the anchor at 1719, the dialog starts at 1838
  // and is 1920 - 1 - 1838 = 81 wide.
  EXPECT_EQ(dialog->GetSize().GetWidth(), area.x + area.width - 1 - (b.x + 119));
  // Without an anchor the call just has to return; no position is checked after it.
  dialog->PlaceBeside(nullptr);
}

}  // namespace
