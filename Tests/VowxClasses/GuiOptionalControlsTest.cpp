/*
 * Drives the optional controls inside a real, shown frame and checks what a user would see: popups
 * opening and filling, toggle values, painted pixels and a notice that goes away. Input is mostly
 * built as wx event objects and handed straight to a window's event handler, so a test needs no
 * mouse and can check the result on the next line. The controls are children of the fixture's
 * frame, which is why the tests delete none of them. Where a result depends on deferred work, such
 * as layout or destruction, the test pumps events before it looks.
 */
#include <wx/dcmemory.h>
#include <wx/weakref.h>

#include "VoGuiTest.h"
#include "VowxChoiceCtrl.h"
#include "VowxCustomToggleButton.h"
#include "VowxFilteredListPopup.h"
#include "VowxImageBook.h"
#include "VowxListPopup.h"
#include "VowxNoticeWindow.h"
#include "VowxSearchCtrl.h"

namespace {

class OptionalTest : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "optional", wxPoint(40, 40), wxSize(500, 400));
    frame->Show();
  }
  void TearDown() override {
    // Destroy() on a top-level window only queues the deletion. The pump lets it happen here, so
    // the frame and its children are gone before the next test builds its own.
    frame->Destroy();
    VoPumpEvents();
  }
  wxFrame* frame = nullptr;
};

VoArray<VoString> Items(std::initializer_list<const char*> texts) {
  VoArray<VoString> out;
  for (const char* t : texts) out.Add(VoString(t));
  return out;
}

}  // namespace

TEST(OptionalControls, ClassesAreRegisteredByName) {
  // Referenced here so that the linker keeps the classes that nothing else uses.
  EXPECT_EQ(VoUtf8(wxCLASSINFO(VowxFilteredListPopup)->GetClassName()), "VowxFilteredListPopup");
  EXPECT_EQ(VoUtf8(wxCLASSINFO(VowxSearchCtrl)->GetClassName()), "VowxSearchCtrl");
  struct Case {
    const char* name;
    wxClassInfo* base;
  } cases[] = {{"VowxChoiceCtrl", wxCLASSINFO(wxControl)},
               {"VowxListPopup", wxCLASSINFO(wxPopupTransientWindow)},
               {"VowxFilteredListPopup", wxClassInfo::FindClass("VowxListPopup")},
               {"VowxSearchCtrl", wxCLASSINFO(wxSearchCtrl)}};
  // The class info is looked up by name, and ASSERT_TRUE stops the test before a null result would
  // be dereferenced.
  for (const Case& c : cases) {
    wxClassInfo* info = wxClassInfo::FindClass(c.name);
    ASSERT_TRUE(info) << c.name;
    EXPECT_TRUE(info->IsKindOf(c.base)) << c.name;
    EXPECT_FALSE(info->IsDynamic()) << c.name << " is not created by name";
  }
}

TEST_F(OptionalTest, TypingOpensThePopupWithEveryItem) {
  auto* choice = new VowxChoiceCtrl(frame, wxID_ANY, Items({"Coated", "Uncoated", "Newsprint"}),
                                    wxPoint(20, 20), wxSize(220, 30));
  EXPECT_EQ(choice->GetPopup(), nullptr);
  // SetValue() sends a text event, unlike ChangeValue(), and that stands in for typing. Only
  // "Coated" begins with "coa", yet three rows are expected: this popup lists the items without
  // filtering them.
  choice->GetTextCtrl()->SetValue("coa");
  VowxListPopup* popup = choice->GetPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShown());
  wxListCtrl* list = popup->GetListCtrl();
  ASSERT_EQ(list->GetItemCount(), 3);
  const char* texts[] = {"Coated", "Uncoated", "Newsprint"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(VoUtf8(list->GetItemText(i)), texts[i]);
    EXPECT_EQ(list->GetItemData(i), i);
  }
  wxListItem column;
  column.SetMask(wxLIST_MASK_TEXT);
  ASSERT_TRUE(list->GetColumn(0, column));
  EXPECT_EQ(VoUtf8(column.GetText()), "Results");
  EXPECT_EQ(popup->GetSize().x, choice->GetSize().x) << "as wide as the control";
  // Pending layout has to run first, or the row rectangle and the client height below would be
  // measured too early.
  VoPumpEvents();
  wxRect last;
  ASSERT_TRUE(list->GetItemRect(2, last));
  EXPECT_LE(last.GetBottom(), list->GetClientSize().y) << "every row in view, not one row with a scroll bar";

  choice->GetTextCtrl()->SetValue("");
  EXPECT_EQ(choice->GetPopup(), popup) << "an empty field leaves the popup as it is";
  EXPECT_TRUE(popup->IsShown());
  popup->Dismiss();
}

TEST_F(OptionalTest, DropButtonTogglesThePopupAndRefills) {
  auto* choice = new VowxChoiceCtrl(frame, wxID_ANY, Items({"A", "B"}), wxPoint(20, 80), wxSize(200, 30));
  // ProcessEvent() runs the handlers before it returns, so the popup's state can be checked right
  // after a press.
  auto press = [&] {
    wxCommandEvent click(wxEVT_BUTTON, VowxChoiceCtrl::ButtonId);
    click.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(click);
  };
  press();
  ASSERT_NE(choice->GetPopup(), nullptr);
  EXPECT_TRUE(choice->GetPopup()->IsShown());
  // The popup belongs directly under the control: the control's top left corner in screen
  // coordinates, moved down by its height.
  const wxPoint below = choice->ClientToScreen(wxPoint(0, 0)) + wxPoint(0, choice->GetSize().y);
  EXPECT_EQ(choice->GetPopup()->GetScreenPosition(), below);
  press();
  EXPECT_FALSE(choice->GetPopup()->IsShown());
  // The items change while the popup is hidden. The next press must show three rows, not the two
  // it was filled with at first.
  choice->SetItems(Items({"A", "B", "C"}));
  press();
  EXPECT_TRUE(choice->GetPopup()->IsShown());
  EXPECT_EQ(choice->GetPopup()->GetListCtrl()->GetItemCount(), 3);

  // An activated row is remembered, handed to the control and closes the list.
  int handed = 0;
  choice->Bind(wxEVT_LIST_ITEM_ACTIVATED, [&](wxListEvent& event) {
    ++handed;
    // Skip() lets the search for handlers go on, so counting the event here does not take it from
    // a handler that comes later.
    event.Skip();
  });
  wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, wxID_ANY);
  activated.m_itemIndex = 1;
  wxListCtrl* list = choice->GetPopup()->GetListCtrl();
  activated.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(activated);
  EXPECT_EQ(choice->GetPopup()->GetChosenIndex(), 1);
  EXPECT_GE(handed, 1);
  EXPECT_FALSE(choice->GetPopup()->IsShown());
}

TEST_F(OptionalTest, ToggleButtonClicks) {
  auto* button = new VowxCustomToggleButton(frame, 77, wxSize(40, 20), "T");
  std::vector<int> reported;
  button->Bind(wxEVT_TOGGLEBUTTON, [&](wxCommandEvent& event) {
    reported.push_back(event.GetId());
  });
  // Sends one mouse release, lets the events it caused run, and returns the value the button ended
  // up with.
  auto click = [&] {
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(up);
    VoPumpEvents();
    return button->GetValue();
  };
  EXPECT_EQ(click(), 1);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StatePressed);
  EXPECT_EQ(click(), 0);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StateNormal);
  EXPECT_EQ(click(), 1);
  // Switching off reports as well: the clicks went to 1, 0 and 1, and the id 77 arrived three
  // times.
  EXPECT_EQ(reported, (std::vector<int>{77, 77, 77}));

  // The button is on at this point. With switching off forbidden, two more clicks leave it at 1.
  button->AllowToggleOff(false);
  EXPECT_EQ(click(), 1);
  EXPECT_EQ(click(), 1);

  button->Enable(false);
  reported.clear();
  // Switching off is allowed again so that the disabled state alone explains why the value stays
  // 1.
  button->AllowToggleOff(true);
  EXPECT_EQ(click(), 1) << "a disabled toggle button ignores clicks";
  EXPECT_TRUE(reported.empty());
}

TEST_F(OptionalTest, ImageBookPaintsItsPictureCentred) {
  auto* book = new VowxImageBook(frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 50));
  EXPECT_FALSE(book->PaintsImage()) << "no picture: the default painting";
  wxBitmap picture(10, 10, 24);
  {
    // The inner block ends the memory DC's hold on the bitmap before the bitmap is used elsewhere.
    // The second block below does the same for the target.
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
  }
  book->SetImage(picture);
  EXPECT_TRUE(book->PaintsImage());

  wxBitmap target(100, 50, 24);
  {
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    book->DrawImage(dc, wxSize(100, 50));
  }
  const wxImage drawn = target.ConvertToImage();
  // A 10 by 10 picture in 100 by 50 starts at (100 - 10) / 2 = 45 and (50 - 10) / 2 = 20, so it
  // covers x 45 to 54 and y 20 to 29. Green tells the two colours apart, since red and white both
  // have a red value of 255.
  EXPECT_EQ(drawn.GetRed(46, 21), 255);
  EXPECT_EQ(drawn.GetGreen(46, 21), 0);
  EXPECT_EQ(drawn.GetGreen(54, 29), 0);
  EXPECT_EQ(drawn.GetGreen(44, 25), 255) << "left of the centred picture";
  EXPECT_EQ(drawn.GetGreen(50, 31), 255) << "below it";
}

TEST_F(OptionalTest, NoticeHidesOnTimerAndButtonAndIsDestroyedOnClose) {
  // The weak reference turns null when the window is destroyed, so the last check can ask about
  // the notice without touching a deleted object.
  wxWeakRef<VowxNoticeWindow> notice(new VowxNoticeWindow(frame, wxID_ANY, "Notice", "Saved.", 5000));
  notice->Show();
  EXPECT_TRUE(notice->GetHideTimer().IsRunning());
  // The tick is sent by hand, so the test need not wait for the timer to run out.
  wxTimerEvent tick(notice->GetHideTimer());
  notice->GetEventHandler()->ProcessEvent(tick);
  EXPECT_FALSE(notice->IsShown());
  EXPECT_TRUE(notice->GetHideTimer().IsRunning()) << "the tick hides only";

  notice->Show();
  wxCommandEvent pressed(wxEVT_BUTTON, VowxNoticeWindow::HideButtonId);
  notice->GetEventHandler()->ProcessEvent(pressed);
  EXPECT_FALSE(notice->IsShown());
  // Unlike the tick, the button also stops the timer.
  EXPECT_FALSE(notice->GetHideTimer().IsRunning());

  notice->Close(true);
  VoPumpEvents();
  EXPECT_FALSE(notice) << "closing destroys the notice";
}
