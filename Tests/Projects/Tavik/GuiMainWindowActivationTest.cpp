// The main window's activation with real keyboard focus on the X server: coming back from another
// program's window refreshes the task's lists; coming back from the program's own dialog or
// drop-down does not.
#include <string>
#include <vector>

#include "VoMainWindowFixture.h"
#include "VowxFilteredComboBox.h"
#include "VowxMessageIds.h"
#include "VowxTavik3SlidePanel.h"

// After the toolkit's headers: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>

namespace {

// A window of another program: its own connection to the server.
class ForeignWindow {
public:
  ForeignWindow() {
    if (!display) return;
    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 80, 60, 0, 0, 0);
    XMapRaised(display, window);
    XSync(display, False);
  }
  ~ForeignWindow() {
    if (!display) return;
    if (window) XDestroyWindow(display, window);
    XCloseDisplay(display);
  }
  ForeignWindow(const ForeignWindow&) = delete;
  ForeignWindow& operator=(const ForeignWindow&) = delete;

  // Takes the keyboard, as a click into another program's window gives it.
  bool TakeFocus() {
    XWindowAttributes attributes;
    if (!display || !XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
      return false;
    XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    return true;
  }

private:
  Display* display = XOpenDisplay(nullptr);
  Window window = 0;
};

class MainWindowActivation : public VoMainWindowTest {
protected:
  // Gives the main window the keyboard and waits until it is active. The request goes out before
  // anything else happens, also when the window is active already: a request still queued would
  // take the keyboard back from the other program's window the test shows next.
  bool Activate() {
    window->Raise();
    VoPumpEvents();
    return VoPumpEventsUntil([this] { return window->IsActive(); });
  }
  int Refreshes() const { return library.Count(MsgUpdateProfileLists); }
};

}  // namespace

TEST_F(MainWindowActivation, OnlyComingBackFromAnotherProgramRefreshesTheLists) {
  OpenTaskPage<VoLinkAndPrinterWindow>(TavikPage::DLProfiles, TavikPage::DLProfiles);
  ShowOnScreen();
  ASSERT_TRUE(Activate());
  library.Clear();

  // The program's own dialog takes the keyboard and closes.
  auto* dialog = new wxDialog(window, wxID_ANY, "Own dialog", wxDefaultPosition, wxSize(200, 100));
  dialog->Show();
  dialog->Raise();
  ASSERT_TRUE(VoPumpEventsUntil([&] { return dialog->IsActive() && !window->IsActive(); }));
  dialog->Destroy();
  VoPumpEvents();
  ASSERT_TRUE(Activate());
  EXPECT_EQ(Refreshes(), 0) << "back from the program's own dialog";

  // A profile box drops its list down and closes it.
  auto* box = dynamic_cast<VowxFilteredComboBox*>(window->FindWindow(10238));
  ASSERT_NE(box, nullptr);
  library.Send(4231, VoHandleOf(MsgDeviceLinkTask), 0, "sRGB", 0);
  box->Popup();
  VoPumpEvents();
  box->Dismiss();
  VoPumpEvents();
  ASSERT_TRUE(Activate());
  EXPECT_EQ(Refreshes(), 0) << "back from the program's own drop-down";

  // Another program's window takes the keyboard; the user comes back.
  ForeignWindow other;
  ASSERT_TRUE(other.TakeFocus());
  ASSERT_TRUE(VoPumpEventsUntil([this] { return !window->IsActive(); }));
  ASSERT_TRUE(Activate());
  ASSERT_EQ(Refreshes(), 1) << "back from another program: the lists may have changed";
  EXPECT_EQ(library.Calls(MsgUpdateProfileLists)[0].target, VoHandleOf(MsgDeviceLinkTask));
}

TEST_F(MainWindowActivation, TheWindowTakesNoKeyboardFromAnotherProgramByItself) {
  // The user went on to another program while the window opened: its task slider ends its slide
  // on the task page and hands the keyboard back to the window only if the program had it.
  ForeignWindow other;
  ASSERT_TRUE(other.TakeFocus());
  OpenTaskPage<VoLinkAndPrinterWindow>(TavikPage::DLProfiles, TavikPage::DLProfiles);
  ShowOnScreen();
  VowxTavik3SlidePanel* panel = window->GetSlidePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(VoPumpEventsUntil([panel] { return !panel->IsActive(); })) << "the slider comes to rest";
  VoPumpEvents();
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(Refreshes(), 0);
}

TEST_F(MainWindowActivation, ARefreshBringingTheSameProfilesLeavesTheNoteShown) {
  OpenTaskPage<VoLinkAndPrinterWindow>(TavikPage::DLProfiles, TavikPage::DLProfiles);
  ShowOnScreen();
  ASSERT_TRUE(Activate());
  const VoCommId task = VoHandleOf(MsgDeviceLinkTask);
  std::vector<std::string> profiles = {"sRGB", "Coated FOGRA39"};
  // Both boxes filled anew and their first entry chosen, as the library answers a refresh.
  const auto fill = [&] {
    for (int id : {MsgSourceProfile, MsgDestinationProfile}) {
      library.Send(id, task, -1);
      for (size_t i = 0; i < profiles.size(); ++i) library.Send(id, task, static_cast<int64_t>(i), profiles[i]);
      library.Send(id, task, 0);
    }
  };
  fill();
  // Inside the call, with its line of what it found, as the library does.
  const auto answerContexts = library.onCall;
  library.onCall = [&](const VoFakeCall& call) {
    answerContexts(call);
    if (call.id != MsgUpdateProfileLists) return;
    fill();
    library.Send(MsgMessageOfKind, task, 1000, std::to_string(profiles.size()) + " ICC profiles found.");
  };
  library.Send(MsgMessageOfKind, task, 1000, "Device link saved.");
  ASSERT_EQ(InfoText(window), "Device link saved.");

  const auto comeBack = [this] {
    ForeignWindow other;
    ASSERT_TRUE(other.TakeFocus());
    ASSERT_TRUE(VoPumpEventsUntil([this] { return !window->IsActive(); }));
    const int refreshes = Refreshes();
    ASSERT_TRUE(Activate());
    ASSERT_TRUE(VoPumpEventsUntil([&] { return Refreshes() == refreshes + 1; }));
  };
  ASSERT_NO_FATAL_FAILURE(comeBack());
  EXPECT_EQ(InfoText(window), "Device link saved.") << "the same profiles came back";
  EXPECT_EQ(Text(10238), "sRGB");

  profiles.push_back("PSO Uncoated ISO12647 (ECI)");
  ASSERT_NO_FATAL_FAILURE(comeBack());
  EXPECT_EQ(InfoText(window), "3 ICC profiles found.") << "a profile was added";
  EXPECT_EQ(Items(10238), "sRGB|Coated FOGRA39|PSO Uncoated ISO12647 (ECI)");
}
