// Gestures on the task pages sent to the control a user touches in the real main window, with
// what reaches the library: typing into and choosing from the filtered profile boxes (by mouse
// and by arrow keys), and changing the spin controls by their arrows, keys and typed values.
#include <wx/spinctrl.h>

#include "VoDeviceLinkMessageIds.h"
#include "VoTavikPages.h"
#include "VowxColorMatchObj.h"
#include "VoLinkTaskMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VoPrinterMessageIds.h"
#include "VowxFilteredComboBox.h"
#include "VowxFilteredComboPopup.h"
#include "VowxTestCommandChannel.h"

namespace {

// The window with every task's own message handlers.
class TaskWindow : public VoRecordingMainWindow {
public:
  void HandleDeviceLinkMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleDeviceLinkMessage(m); }
  void HandleEditLinkMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleEditLinkMessage(m); }
  void HandlePrinterMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandlePrinterMessage(m); }
  void HandleInkSavingMessage(const VoCommMessage& m) override { VowxTavik3Dlg::HandleInkSavingMessage(m); }
};

// Where a control is: the task's first page, the page showing it and the task's context.
struct Place {
  int firstPage, page, context;
};

// The profiles of every box; "sRGB" narrows them to entries 2 and 4.
const char* const kProfiles[] = {"Coated FOGRA39", "Uncoated FOGRA29", "sRGB IEC61966-2.1", "Adobe RGB (1998)",
                                 "sRGB v4 Preference"};

class Gestures : public VoMainWindowTest {
protected:
  void OpenAt(const Place& place) {
    OpenTaskPage<TaskWindow>(place.firstPage, place.page);
    handle = VoHandleOf(place.context);
  }
  // What reached the task, without the profile-list refresh of a window coming to the front.
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent = SentTo(handle);
    std::erase_if(sent, [](const std::string& line) { return line.starts_with(std::to_string(MsgUpdateProfileLists) + " "); });
    return sent;
  }

  // One keystroke: the text field shows the text typed so far and tells it.
  static void Type(VowxFilteredComboBox* box, const std::string& typed) {
    std::string text;
    for (char c : typed) box->GetTextCtrl()->SetValue(text += c);
    // The drop-down that follows the typing only shows the list.
    box->GetFilterTimer().Stop();
  }
  static void Arrow(VowxFilteredComboBox* box, int key) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.SetEventObject(box->GetTextCtrl());
    box->GetTextCtrl()->GetEventHandler()->ProcessEvent(event);
  }
  // A click on a row of the list, dropped down as it is after the typing pauses: the pointer
  // comes in over the row, then the button goes up there.
  static void Click(VowxFilteredComboBox* box, int row) {
    box->Popup();
    VoPumpEvents();
    auto* list = static_cast<wxVListBox*>(box->GetFilteredPopup());
    const wxRect bounds = list->GetItemRect(row);
    const wxPoint middle(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    for (wxEventType type : {wxEVT_MOTION, wxEVT_LEFT_UP}) {
      wxMouseEvent event(type);
      event.SetEventObject(list);
      event.SetPosition(middle);
      list->GetEventHandler()->ProcessEvent(event);
    }
    VoPumpEvents();
  }

  // What a spin control tells as the toolkit does: its text as it changes, its value once committed.
  static void Tell(wxSpinCtrl* spin, wxEventType type) {
    if (type == wxEVT_TEXT) {
      wxCommandEvent event(wxEVT_TEXT, spin->GetId());
      event.SetEventObject(spin);
      event.SetString(spin->GetTextValue());
      event.SetInt(spin->GetValue());
      spin->GetEventHandler()->ProcessEvent(event);
      return;
    }
    wxSpinEvent event(type, spin->GetId());
    event.SetEventObject(spin);
    event.SetPosition(spin->GetValue());
    spin->GetEventHandler()->ProcessEvent(event);
  }

  VoCommId handle = VoCommId();
};

} // namespace

TEST_F(Gestures, TypingInAProfileBoxSendsNothingAndAChoiceSendsTheEntryOfTheWholeList) {
  struct Box {
    int id;
    Place place;
    std::vector<int> messages;  // each with the entry as param
    int64_t value;
    bool withText;
  };
  const Box boxes[] = {
      {10238, {1, 1, MsgDeviceLinkTask}, {MsgSourceProfile}, 0, false},
      {10241, {1, 1, MsgDeviceLinkTask}, {MsgDestinationProfile}, 0, false},
      {10266, {1, 2, MsgDeviceLinkTask}, {MsgCorrectionProfile}, 0, false},
      {10605, {11, 11, MsgInkSavingTask}, {MsgSourceProfile, MsgDestinationProfile}, 0, false},
      {10403, {4, 4, MsgEditLinkTask}, {MsgEditLinkSource}, 0, false},
      {10405, {4, 4, MsgEditLinkTask}, {MsgEditLinkDestination}, 0, false},
      {10461, {6, 9, MsgPrinterTask}, {MsgRefMatchSelect}, 0, true},
  };
  for (const Box& row : boxes) {
    SCOPED_TRACE(row.id);
    OpenAt(row.place);
    auto* box = dynamic_cast<VowxFilteredComboBox*>(window->FindWindow(row.id));
    ASSERT_TRUE(box);
    for (int i = 0; i < static_cast<int>(std::size(kProfiles)); ++i) Control(row.id).SetItemString(i, kProfiles[i]);
    auto chosen = [&row](std::initializer_list<int> entries) {
      std::vector<std::string> sent;
      for (int entry : entries)
        for (int message : row.messages)
          sent.push_back(std::to_string(message) + " " + std::to_string(entry) + " " + std::to_string(row.value) + " " +
                         (row.withText ? kProfiles[entry] : ""));
      return sent;
    };

    Type(box, "sRGB");
    ASSERT_EQ(box->GetVisibleCount(), 2);
    EXPECT_EQ(Sent(), std::vector<std::string>()) << "typing only narrows the list";

    // Down to the first row shown, down to the second, back up: the rows of the narrowed list
    // are only marked, and Return chooses the marked one, once.
    Arrow(box, WXK_DOWN);
    Arrow(box, WXK_DOWN);
    Arrow(box, WXK_UP);
    EXPECT_EQ(Sent(), std::vector<std::string>());
    Arrow(box, WXK_RETURN);
    VoPumpEvents();
    EXPECT_EQ(Sent(), chosen({2}));
    library.Clear();

    // The list drops down only in a window on the screen.
    ShowOnScreen();
    library.Clear();
    Type(box, "v4");
    Click(box, 0);
    EXPECT_EQ(Sent(), chosen({4}));
    VoDestroyTopLevelWindows();
  }
}

// A profile box showing a typed filter holds no profile: the page's Next waits until the user
// chooses one or leaves the filter, and comes back then.
TEST_F(Gestures, NextWaitsWhileAProfileBoxShowsATypedFilter) {
  OpenAt({11, 11, MsgInkSavingTask});
  auto* box = dynamic_cast<VowxFilteredComboBox*>(window->FindWindow(10605));
  ASSERT_TRUE(box);
  for (int i = 0; i < static_cast<int>(std::size(kProfiles)); ++i) Control(10605).SetItemString(i, kProfiles[i]);
  Control(10605).SetInt(0);
  VowxControlAccess next(window, 10233);
  next.Enable(true);
  Type(box, "sRGB");
  VoPumpEvents();
  EXPECT_FALSE(next.IsEnabled()) << "the field shows a filter, no profile";
  Arrow(box, WXK_ESCAPE);
  VoPumpEvents();
  EXPECT_EQ(Text(10605), kProfiles[0]);
  EXPECT_TRUE(next.IsEnabled()) << "the chosen profile shows again";
  Type(box, "sRGB");
  VoPumpEvents();
  EXPECT_FALSE(next.IsEnabled());
  Arrow(box, WXK_DOWN);
  Arrow(box, WXK_RETURN);
  VoPumpEvents();
  EXPECT_EQ(Text(10605), kProfiles[2]);
  EXPECT_TRUE(next.IsEnabled()) << "a profile chosen";
}

// An entry longer than a list item shows goes back as the library gave it when chosen.
TEST_F(Gestures, AChosenLongReferenceEntryGoesBackWhole) {
  OpenAt({6, 9, MsgPrinterTask});
  auto* box = dynamic_cast<VowxFilteredComboBox*>(window->FindWindow(10461));
  ASSERT_TRUE(box);
  const std::string folder = "/media/user/" + std::string(300, 'p') + "/";
  Control(10461).SetItemString(0, (folder + "Paper A.icc").c_str());
  Control(10461).SetItemString(1, (folder + "Paper B.icc").c_str());
  ShowOnScreen();
  library.Clear();
  Click(box, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::to_string(MsgRefMatchSelect) + " 1 0 " + folder + "Paper B.icc"}));
}

// Reprofiling: the reference the user clicks is the one every later page entry names to the
// library, the save page's too, and Back shows it again; the library's first pick does not
// come back over it.
TEST_F(Gestures, TheChosenReferenceOutlivesNextAndBack) {
  OpenTaskPage<TaskWindow>(6, 9, false, 1);
  handle = VoHandleOf(MsgPrinterTask);
  auto* box = dynamic_cast<VowxFilteredComboBox*>(window->FindWindow(10461));
  ASSERT_TRUE(box);
  for (int i = 0; i < 3; ++i) library.Send(MsgRefMatchEntry, handle, i, kProfiles[i], 96 - 7 * i);
  library.Send(MsgRefMatch, handle, 0, "", 96);
  ShowOnScreen();
  library.Clear();
  Click(box, 2);
  const std::string chosen = Text(10461);
  ASSERT_EQ(chosen, " 82% | sRGB IEC61966-2.1");
  VoMainWindowTest::Click(10233);
  ASSERT_EQ(Page(), 10);
  VoMainWindowTest::Click(10232);
  ASSERT_EQ(Page(), 9);
  const std::string select = std::to_string(MsgRefMatchSelect) + " 2 1 ";
  EXPECT_EQ(Sent(), (std::vector<std::string>{select + chosen, select, select})) << "no auto-pick asked for";
  EXPECT_EQ(Text(10461), chosen);
}

namespace {

// "Knee" narrows these to entries 1, 2 and 3.
const char* const kKnees[] = {"CineonLog M", "CineonLog M Knee 10", "CineonLog M Knee 20", "CineonLog M Knee 30",
                              "sRGB IEC61966-2.1"};

// A profile box, the message its entries come and go by, and the parameter that message carries
// for an entry.
struct ProfileBox {
  int id;
  Place place;
  int message;
  int noneEntry;  // the entry sent as -1, or -1
};
const ProfileBox kKneeBoxes[] = {
    {10238, {1, 1, MsgDeviceLinkTask}, MsgSourceProfile, -1},
    {10635, {TavikPage::ColorMatch, TavikPage::ColorMatch, MsgColorMatchTask}, MsgColorMatchProfile1, -1},
    {10638, {TavikPage::ColorMatch, TavikPage::ColorMatch, MsgColorMatchTask}, MsgColorMatchProfile2, 0},
};

class ProfileBoxes : public Gestures {
protected:
  void OpenBox(const ProfileBox& row) {
    OpenAt(row.place);
    ShowOnScreen();
    box = dynamic_cast<VowxFilteredComboBox*>(window->FindWindow(row.id));
    ASSERT_TRUE(box);
    list = static_cast<wxVListBox*>(box->GetFilteredPopup());
    message = row.message;
    noneEntry = row.noneEntry;
    Refill();
    library.Send(message, handle, 0, "");
    library.Clear();
  }
  // The library's refill of the list, as a refresh of every list sends it, keeping its choice.
  void Refill() {
    const int chosen = Control(box->GetId()).GetInt();
    library.Send(message, handle, -1);
    for (int i = 0; i < static_cast<int>(std::size(kKnees)); ++i) library.Send(message, handle, i, kKnees[i]);
    if (chosen >= 0) library.Send(message, handle, chosen, "");
  }
  // The library confirms what it was sent, as the stand-in does.
  void Confirm() {
    const std::vector<VoFakeCall> calls = library.calls;
    for (const VoFakeCall& call : calls)
      if (call.id == message) library.Send(message, handle, call.param < 0 ? 0 : call.param, "");
  }
  std::vector<std::string> Chosen(std::initializer_list<int> entries) const {
    std::vector<std::string> sent;
    for (int entry : entries)
      sent.push_back(std::to_string(message) + " " + std::to_string(entry == noneEntry ? -1 : entry) + " 0 ");
    return sent;
  }
  static void Key(wxWindow* target, int code, wxChar unicode = WXK_NONE) {
    VowxTestCommandChannel::PressKey(target, code, unicode);
  }
  // A click on a row of the dropped-down list (dropped down first when it is not).
  void ClickRow(int row) {
    if (!box->IsPopupShown()) box->Popup();
    VoPumpEvents();
    Hover(row);
    const wxRect bounds = list->GetItemRect(row);
    wxMouseEvent event(wxEVT_LEFT_UP);
    event.SetEventObject(list);
    event.SetPosition(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2));
    list->GetEventHandler()->ProcessEvent(event);
    VoPumpEvents();
  }
  void Hover(int row) {
    const wxRect bounds = list->GetItemRect(row);
    wxMouseEvent event(wxEVT_MOTION);
    event.SetEventObject(list);
    event.SetPosition(wxPoint(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2));
    list->GetEventHandler()->ProcessEvent(event);
  }
  std::string Shown() const { return box->GetTextCtrl()->GetValue().utf8_string(); }

  VowxFilteredComboBox* box = nullptr;
  wxVListBox* list = nullptr;
  int message = 0;
  int noneEntry = -1;
};

}  // namespace

TEST_F(ProfileBoxes, AChoiceThroughTheFilterIsWhatTheLibraryHoldsAndTheBoxShows) {
  for (const ProfileBox& row : kKneeBoxes) {
    SCOPED_TRACE(row.id);
    OpenBox(row);
    Type(box, "Knee");
    ASSERT_EQ(box->GetVisibleCount(), 3);
    EXPECT_EQ(Sent(), std::vector<std::string>()) << "typing only narrows the list";

    // A click on the second row shown chooses the entry it shows; the filter clears.
    ClickRow(1);
    EXPECT_EQ(Sent(), Chosen({2}));
    Confirm();
    EXPECT_EQ(Shown(), kKnees[2]);
    EXPECT_EQ(Control(row.id).GetInt(), 2);
    EXPECT_EQ(box->GetVisibleCount(), 5);

    // Down from the highlighted row, then Return, in the list dropped down after the typing.
    library.Clear();
    Type(box, "Knee");
    box->Popup();
    VoPumpEvents();
    Hover(0);
    Key(list, WXK_DOWN);
    EXPECT_EQ(Shown(), "Knee") << "a marked row is no choice";
    Key(list, WXK_RETURN);
    VoPumpEvents();
    EXPECT_EQ(Sent(), Chosen({2}));
    EXPECT_FALSE(box->IsPopupShown());
    EXPECT_EQ(box->GetVisibleCount(), 5);
    Confirm();
    EXPECT_EQ(Shown(), kKnees[2]);

    // Arrow keys in the text field walk the rows shown, and Return chooses the one marked.
    library.Clear();
    Type(box, "Knee");
    Arrow(box, WXK_DOWN);
    Arrow(box, WXK_DOWN);
    Arrow(box, WXK_RETURN);
    VoPumpEvents();
    EXPECT_EQ(Sent(), Chosen({2}));
    Confirm();
    EXPECT_EQ(Shown(), kKnees[2]);
    EXPECT_EQ(Control(row.id).GetInt(), 2);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(ProfileBoxes, TheLibrarysChoiceIsAnEntryOfTheWholeListWhateverTheFilterShows) {
  for (const ProfileBox& row : kKneeBoxes) {
    SCOPED_TRACE(row.id);
    OpenBox(row);
    Type(box, "Knee");
    // The library chooses while the user types: the typed text stays, the entry is remembered.
    library.Send(message, handle, 3, "");
    EXPECT_EQ(Shown(), "Knee");
    EXPECT_EQ(Control(row.id).GetInt(), 3);
    Arrow(box, WXK_ESCAPE);
    EXPECT_EQ(Shown(), kKnees[3]);
    // A new name for the chosen entry shows at once.
    library.Send(message, handle, 3, "CineonLog M Knee 35");
    EXPECT_EQ(Shown(), "CineonLog M Knee 35");
    EXPECT_EQ(Control(row.id).GetItemString(3), "CineonLog M Knee 35");
    VoDestroyTopLevelWindows();
  }
}

TEST_F(ProfileBoxes, KeysTypedWhileTheListIsDroppedDownGoOnIntoTheFilter) {
  for (const ProfileBox& row : kKneeBoxes) {
    SCOPED_TRACE(row.id);
    OpenBox(row);
    Type(box, "Kx");
    box->Popup();
    VoPumpEvents();
    ASSERT_TRUE(box->IsPopupShown());
    Key(list, WXK_BACK);
    for (wxChar c : {'n', 'e', 'e', ' ', '3'}) Key(list, c, c);
    EXPECT_EQ(Shown(), "Knee 3");
    EXPECT_EQ(box->GetModel().GetFilterText(), "Knee 3");
    EXPECT_EQ(box->GetVisibleCount(), 1);
    EXPECT_TRUE(box->IsPopupShown());
    EXPECT_EQ(Sent(), std::vector<std::string>());
    Key(list, WXK_DOWN);
    Key(list, WXK_RETURN);
    VoPumpEvents();
    EXPECT_EQ(Sent(), Chosen({3}));
    EXPECT_EQ(Shown(), kKnees[3]);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(ProfileBoxes, TheProgramsOwnFocusMovesKeepATypedFilter) {
  for (const ProfileBox& row : kKneeBoxes) {
    SCOPED_TRACE(row.id);
    OpenBox(row);
    // The window holds the keyboard, as when the user works in it.
    window->Raise();
    for (int i = 0; i < 3000 && !window->IsActive(); ++i) {
      VoPumpEvents();
      wxMilliSleep(10);
    }
    ASSERT_TRUE(window->IsActive());
    Type(box, "Knee");
    // The keyboard in the list dropped down after the typing paused, then in the field again.
    for (bool dropped : {true, false}) {
      SCOPED_TRACE(dropped ? "list dropped down" : "in the field");
      if (dropped) box->Popup(); else box->GetTextCtrl()->SetFocus();
      VoPumpEvents();
      // What the task slider does as it ends its slide.
      window->SetFocus();
      VoPumpEvents();
      EXPECT_EQ(Shown(), "Knee");
      EXPECT_EQ(box->GetVisibleCount(), 3);
      if (dropped) box->Dismiss();
    }
    // Another program takes the keyboard: the field hears of the loss without a window named.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, box->GetTextCtrl()->GetId());
    lost.SetEventObject(box->GetTextCtrl());
    box->GetTextCtrl()->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(Shown(), "Knee");
    ClickRow(1);
    EXPECT_EQ(Sent(), Chosen({2}));
    VoDestroyTopLevelWindows();
  }
}

TEST_F(ProfileBoxes, ARefreshBetweenTypingAndChoosingKeepsWhatTheUserDid) {
  for (const ProfileBox& row : kKneeBoxes) {
    SCOPED_TRACE(row.id);
    OpenBox(row);
    Type(box, "Knee");
    box->Popup();
    VoPumpEvents();
    // The same profiles again: the typed filter, the open list and the choice stay.
    Refill();
    EXPECT_EQ(Shown(), "Knee");
    EXPECT_TRUE(box->IsPopupShown());
    EXPECT_EQ(box->GetVisibleCount(), 3);
    EXPECT_EQ(Control(row.id).GetInt(), 0);
    // The row the arrow keys marked stays the one they go on from; marking chooses nothing.
    Key(list, WXK_DOWN);
    Refill();
    EXPECT_EQ(box->GetFilteredPopup()->GetShownRow(), 0);
    EXPECT_EQ(Control(row.id).GetInt(), 0);
    Key(list, WXK_DOWN);
    EXPECT_EQ(box->GetFilteredPopup()->GetShownRow(), 1);
    EXPECT_EQ(Shown(), "Knee");
    ClickRow(2);
    EXPECT_EQ(Sent(), Chosen({3}));
    Confirm();
    EXPECT_EQ(Shown(), kKnees[3]);

    // Other profiles: the chosen one is kept where it is still listed.
    library.Send(message, handle, -5, "Adobe RGB (1998)\nCineonLog M Knee 30\nCineonLog M");
    EXPECT_EQ(Control(row.id).GetInt(), 1);
    EXPECT_EQ(Shown(), kKnees[3]);
    VoDestroyTopLevelWindows();
  }
}

TEST_F(Gestures, SpinControlsSendTheirValueWithTheListEntry) {
  struct Spin {
    Place place;
    int list, spin, message;
  };
  const Spin spins[] = {
      {{1, 2, MsgDeviceLinkTask}, 10297, 10298, MsgHighlights},
      {{6, 7, MsgPrinterTask}, 10510, 10511, MsgFirstPrintedTone},
  };
  for (const Spin& row : spins) {
    SCOPED_TRACE(row.spin);
    OpenAt(row.place);
    auto* spin = dynamic_cast<wxSpinCtrl*>(window->FindWindow(row.spin));
    ASSERT_TRUE(spin);
    Control(row.list).SetInt(2);
    Command(row.list, wxEVT_CHOICE);
    ASSERT_TRUE(spin->IsShown());
    auto sent = [&row](std::initializer_list<int> values) {
      std::vector<std::string> lines;
      for (int value : values) lines.push_back(std::to_string(row.message) + " " + std::to_string(value) + " 2 ");
      return lines;
    };
    EXPECT_EQ(Sent(), sent({1}));

    // An arrow click tells the new text and the new value at once: one change, one message.
    library.Clear();
    spin->SetValue(5);
    Tell(spin, wxEVT_TEXT);
    Tell(spin, wxEVT_SPINCTRL);
    // Arrow keys held down tell the value alone.
    spin->SetValue(6);
    Tell(spin, wxEVT_SPINCTRL);
    EXPECT_EQ(Sent(), sent({5, 6}));

    // Typed digits tell each text; the value committed when the field is left tells nothing new.
    library.Clear();
    for (const char* typed : {"1", "12"}) {
      spin->SetValue(wxString(typed));
      Tell(spin, wxEVT_TEXT);
    }
    Tell(spin, wxEVT_SPINCTRL);
    EXPECT_EQ(Sent(), sent({1, 12}));
    VoDestroyTopLevelWindows();
  }
}
