// Gestures on the task pages sent to the control a user touches in the real main window, with
// what reaches the library: typing into and choosing from the filtered profile boxes (by mouse
// and by arrow keys).
#include "VoDeviceLinkMessageIds.h"
#include "VoLinkTaskMessageIds.h"
#include "VoMainWindowFixture.h"
#include "VowxFilteredComboBox.h"
#include "VowxFilteredComboPopup.h"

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

    // Down to the first row shown, down to the second, back up: rows of the narrowed list.
    Arrow(box, WXK_DOWN);
    Arrow(box, WXK_DOWN);
    Arrow(box, WXK_UP);
    EXPECT_EQ(Sent(), chosen({2, 4, 2}));

    // The list drops down only in a window on the screen.
    ShowOnScreen();
    library.Clear();
    Type(box, "v4");
    Click(box, 0);
    EXPECT_EQ(Sent(), chosen({4}));
    VoDestroyTopLevelWindows();
  }
}
