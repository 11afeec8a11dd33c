#include <dlfcn.h>

#include <wx/dcmemory.h>


#include "VoGuiTest.h"
#include "VowxKeyboardFocus.h"
#include "VowxSliderInfoPanel.h"
#include "VowxSliderPanel.h"
#include "VowxSliderPanelFooter.h"
#include "VowxSliderPanelHeader.h"
#include "VowxUIHelpers.h"

// After the toolkit's headers: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>

namespace {

constexpr int kButtonId = 555;

// A panel 300 pixels wide when open, on a clock the test sets.
class TestPanel : public VowxSliderPanel {
public:
  explicit TestPanel(wxWindow* parent) : VowxSliderPanel(parent, wxID_ANY, 10, 100) {}
  long now = 1000;

  wxSizer* CreateContent(wxWindow* panel) override {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(panel, wxID_ANY, "label"));
    row->Add(new wxButton(panel, kButtonId, "Go"));
    sizer->Add(row);
    return sizer;
  }

  void Tick() {
    wxTimerEvent tick(timer);
    OnTimer(tick);
  }

protected:
  long Now() const override { return now; }
};

class SlideTest : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(50, 50), wxSize(600, 400));
    frame->Show();
    panel = MakePanel();
  }
  void TearDown() override {
    frame->Destroy();
    VoPumpEvents();
  }
  TestPanel* MakePanel() {
    auto* made = new TestPanel(frame);
    made->SetMaxSize(wxSize(300, 200));
    EXPECT_TRUE(made->Init());
    return made;
  }
  void Open() {
    panel->Slide(true);
    for (int i = 0; i < 10; ++i) panel->Tick();
    ASSERT_EQ(panel->GetState(), VowxSliderPanel::Open);
  }

  wxFrame* frame = nullptr;
  TestPanel* panel = nullptr;
};

// The X window of a top-level window, None before it has one.
Window XidOf(wxWindow* window) {
  using WindowId = unsigned long (*)(void*);
  static const auto windowId = reinterpret_cast<WindowId>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
  void* own = GdkWindowOf(window);
  return windowId && own ? windowId(own) : None;
}

// Lets the events come until the X server, asked from a connection of its own, shows the window
// or not; false when it never does.
bool WaitUntilViewable(Display* display, Window xid, bool viewable) {
  return display && xid != None && VoPumpEventsUntil([&] {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, xid, &attributes) && (attributes.map_state == IsViewable) == viewable;
  });
}

// Gives the top-level window the keyboard once the server shows it, as a window manager does from
// a connection of its own; false when it is never shown.
bool GiveKeyboardAsAWindowManager(wxWindow* window) {
  Display* display = XOpenDisplay(nullptr);
  const Window xid = XidOf(window);
  const bool shown = WaitUntilViewable(display, xid, true);
  if (shown) XSetInputFocus(display, xid, RevertToPointerRoot, CurrentTime);
  if (display) XCloseDisplay(display);
  return shown;
}

}  // namespace

TEST_F(SlideTest, OpensInTenStepsFadingIn) {
  EXPECT_FALSE(panel->IsActive());
  EXPECT_EQ(panel->GetWidthStep(), 30);
  panel->Slide(true);
  EXPECT_TRUE(panel->IsActive());
  EXPECT_TRUE(panel->IsTimerRunning());
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Opening);
  for (int i = 1; i <= 10; ++i) {
    panel->Tick();
    EXPECT_EQ(panel->GetCurrentSize().x, 30 * i);
    EXPECT_EQ(panel->GetAlpha(), 24 * i);
    EXPECT_TRUE(panel->IsShown());
  }
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Open);
  EXPECT_EQ(panel->GetSize().x, 300);
  panel->Tick();  // open without auto-close: the timer stops
  EXPECT_FALSE(panel->IsTimerRunning());
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Open);

  panel->Slide(false);
  for (int i = 0; i < 10; ++i) panel->Tick();
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Closed);
  EXPECT_EQ(panel->GetCurrentSize().x, 0);
  EXPECT_FALSE(panel->IsShown());
  panel->Tick();  // the next tick finds nothing to move and stops the timer
  EXPECT_FALSE(panel->IsTimerRunning());
  EXPECT_FALSE(panel->IsActive()) << "hiding at the end cleared the request";
}

// The panel came open after asking for the keyboard while neither it nor the window it slides out
// of was active: the keyboard was on its way from that window to the panel (matchbox activates
// the panel as it shows it). Activated, the panel has the keyboard on its first control.
TEST_F(SlideTest, OpenedOnTheKeyboardsWayItFocusesItsFirstControlOnceActivated) {
  panel->RequestKeyboard();
  Open();
  ASSERT_FALSE(frame->IsActive());
  ASSERT_FALSE(panel->wxTopLevelWindow::IsActive());
  ASSERT_TRUE(GiveKeyboardAsAWindowManager(panel));
  ASSERT_TRUE(VoPumpEventsUntil([this] { return panel->wxTopLevelWindow::IsActive(); }));
  wxWindow* focus = nullptr;
  EXPECT_TRUE(VoPumpEventsUntil([&] { return (focus = wxWindow::FindFocus()) == panel->FindWindow(kButtonId); }))
      << "the keyboard is on " << (focus ? VoUtf8(focus->GetClassInfo()->GetClassName()) : "no control");
}

// The window manager took the open panel, which keeps the keyboard, off the screen with the window
// it floats over, and maps it again only after activating that window, which then hands the
// keyboard back to the panel: the panel takes it once it is mapped, unless it has moved meanwhile.
TEST_F(SlideTest, TheKeyboardHandedBackWhileThePanelWasOffTheScreenComesOnceItIsMapped) {
  KeepKeyboardWithWhatIsShown();
  for (const bool movedMeanwhile : {false, true}) {
    SCOPED_TRACE(movedMeanwhile ? "the keyboard moved to another window meanwhile" : "the keyboard stayed");
    Open();
    ASSERT_TRUE(GiveKeyboardAsAWindowManager(frame));
    ASSERT_TRUE(VoPumpEventsUntil([this] { return frame->IsActive(); }));
    panel->RequestKeyboard();
    ASSERT_TRUE(VoPumpEventsUntil([this] { return panel->wxTopLevelWindow::IsActive(); }));

    ASSERT_TRUE(GiveKeyboardAsAWindowManager(frame));
    ASSERT_TRUE(VoPumpEventsUntil([this] { return frame->IsActive(); }));
    Display* manager = XOpenDisplay(nullptr);
    ASSERT_NE(manager, nullptr);
    const Window xid = XidOf(panel);
    XUnmapWindow(manager, xid);
    ASSERT_TRUE(WaitUntilViewable(manager, xid, false));
    EXPECT_TRUE(panel->TakePendingKeyboard());
    VoPumpEvents();
    ASSERT_TRUE(frame->IsActive()) << "an unmapped window cannot have the keyboard yet";
    auto* other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(700, 50), wxSize(200, 200));
    if (movedMeanwhile) {
      other->Show();
      ASSERT_TRUE(GiveKeyboardAsAWindowManager(other));
      ASSERT_TRUE(VoPumpEventsUntil([other] { return other->IsActive(); }));
    }
    XMapWindow(manager, xid);
    XFlush(manager);
    // The toolkit has handled the map once it counts the window as shown again.
    using Viewable = int (*)(void*);
    static const auto viewable = reinterpret_cast<Viewable>(dlsym(RTLD_DEFAULT, "gdk_window_is_viewable"));
    ASSERT_NE(viewable, nullptr);
    ASSERT_TRUE(VoPumpEventsUntil([this] { return viewable(GdkWindowOf(panel)) != 0; }));
    if (movedMeanwhile) {
      VoPumpEvents();
      EXPECT_FALSE(panel->wxTopLevelWindow::IsActive());
      EXPECT_TRUE(other->IsActive());
    } else {
      EXPECT_TRUE(VoPumpEventsUntil([this] { return panel->wxTopLevelWindow::IsActive(); }));
    }
    XCloseDisplay(manager);
    other->Destroy();
    panel->Destroy();
    VoPumpEvents();
    panel = MakePanel();
  }
}

TEST_F(SlideTest, ClosingDuringOpeningReversesAtOnce) {
  panel->Slide(true);
  for (int i = 0; i < 3; ++i) panel->Tick();
  panel->Slide(false);
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Closing);
  panel->Tick();
  EXPECT_EQ(panel->GetCurrentSize().x, 60);
  panel->Slide(true);
  panel->Tick();
  EXPECT_EQ(panel->GetCurrentSize().x, 90);
}

TEST_F(SlideTest, ClosingAClosedPanelChangesNothing) {
  panel->Show(true);
  panel->Slide(false);
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Closed);
  EXPECT_FALSE(panel->IsTimerRunning());
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(SlideTest, DisabledAnimationIgnoresTicks) {
  panel->SetAnimationEnabled(false);
  panel->Slide(true);
  panel->Tick();
  EXPECT_EQ(panel->GetCurrentSize().x, 0);
}

TEST_F(SlideTest, ContentKeepsItsSizeWhileThePanelSlides) {
  wxWindow* button = panel->FindWindow(kButtonId);
  const wxSize size = button->GetBestSize();
  panel->Slide(true);
  for (int step = 1; step <= 10; ++step) {
    panel->Tick();
    VoPumpEvents();
    EXPECT_EQ(button->GetSize(), size) << "step " << step << " of " << panel->GetCurrentSize().x << " pixels";
  }
}

TEST_F(SlideTest, AutoCloseAfterSecondsWithoutMouseActivity) {
  panel->SetAutoClose(true, 3);
  Open();  // last step at second 1000
  panel->now = 1003;
  panel->Tick();
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Open) << "not more than 3 seconds yet";

  wxMouseEvent motion(wxEVT_MOTION);
  panel->GetEventHandler()->ProcessEvent(motion);  // activity at 1003
  panel->now = 1006;
  panel->Tick();
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Open);
  panel->now = 1007;
  panel->Tick();
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Closing);
  EXPECT_EQ(panel->GetCurrentSize().x, 270);

  // Opening an open auto-closing panel keeps its timer running for the inactivity test.
  TestPanel* other = MakePanel();
  other->SetAutoClose(true, 3);
  other->Slide(true);
  for (int i = 0; i < 10; ++i) other->Tick();
  other->Tick();
  other->Slide(true);
  EXPECT_TRUE(other->IsTimerRunning());
}

TEST_F(SlideTest, ButtonClosesThePanelAndReachesTheParent) {
  int seen = 0;
  frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
    if (event.GetId() == kButtonId) ++seen;
  });
  Open();
  wxCommandEvent click(wxEVT_BUTTON, kButtonId);
  panel->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Closing);

  panel->SetCloseOnCommand(false);
  panel->Slide(true);
  for (int i = 0; i < 2; ++i) panel->Tick();
  wxCommandEvent again(wxEVT_BUTTON, kButtonId);
  panel->GetEventHandler()->ProcessEvent(again);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(panel->GetState(), VowxSliderPanel::Open);
}

TEST_F(SlideTest, EachPanelFollowsItsParentOnItsOwn) {
  TestPanel* second = MakePanel();
  Open();
  second->Slide(true);
  for (int i = 0; i < 10; ++i) second->Tick();
  VoPumpEvents();
  const wxPoint target = panel->ComputePosition();
  panel->Move(target.x + 40, target.y + 40);
  second->Move(target.x + 80, target.y + 80);
  wxMoveEvent moved(frame->GetPosition());
  panel->OnParentMove(moved);
  second->OnParentMove(moved);
  EXPECT_EQ(panel->GetPosition(), target);
  EXPECT_EQ(second->GetPosition(), target) << "a second panel is not held back by the first";
}

TEST_F(SlideTest, PanelCentresOnItsOwnerBesideTheParentEdge) {
  auto* owner = new wxWindow(frame, wxID_ANY, wxPoint(10, 100), wxSize(32, 32));
  panel->SetOwner(owner);
  panel->SetOwner(nullptr);  // ignored
  EXPECT_EQ(panel->GetOwner(), owner);
  Open();
  const wxRect ownerRect = owner->GetScreenRect();
  const wxPoint at = panel->ComputePosition();
  EXPECT_EQ(at.x, frame->ClientToScreen(wxPoint(0, 0)).x);
  EXPECT_EQ(at.y, (ownerRect.height - panel->GetSize().y) / 2 + ownerRect.y);
}

TEST(SliderInfoPanel, PlacedBesideItsWindow) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "info");
  auto* window = new wxWindow(frame, wxID_ANY, wxPoint(100, 50), wxSize(200, 400));
  auto* info = new VowxSliderInfoPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(60, 100));
  EXPECT_TRUE(info->Init());
  info->PlaceBeside(window);
  EXPECT_EQ(info->GetPosition(), wxPoint(309, 200));
  info->PlaceBeside(nullptr);
  EXPECT_EQ(info->GetPosition(), wxPoint(309, 200));

  wxBitmap picture(40, 30);
  info->ShowNextTo(true, picture);
  EXPECT_FALSE(info->IsShown()) << "beside a window that is not shown";
  frame->Show();
  info->ShowNextTo(true, picture);
  EXPECT_TRUE(info->IsShown());
  EXPECT_EQ(info->GetSize(), wxSize(40, 30)) << "the picture gives the size";
  info->ShowNextTo(false, wxNullBitmap);
  EXPECT_FALSE(info->IsShown());
  EXPECT_TRUE(info->GetBackgroundBitmap().IsOk()) << "an invalid picture keeps the last one";
  frame->Disable();
  info->ShowNextTo(true, picture);
  EXPECT_FALSE(info->IsShown()) << "beside a window that takes no input";
  frame->Destroy();
  VoPumpEvents();
}

TEST(SliderInfoPanel, HiddenAtOnceAfterShowingStaysHiddenWhenTheServerAnswers) {
  // The server's answer to the showing comes after the hiding; the panel must not take it for
  // a new showing, or the next hover would find it "shown" and leave it off screen.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "info", wxPoint(50, 50), wxSize(300, 300));
  frame->Show();
  auto* info = new VowxSliderInfoPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(60, 100));
  ASSERT_TRUE(info->Init());
  const wxBitmap picture(40, 30);
  for (int round = 0; round < 5; ++round) {
    info->ShowNextTo(true, picture);
    info->ShowNextTo(false, wxNullBitmap);
    const wxLongLong until = wxGetLocalTimeMillis() + 150;
    while (wxGetLocalTimeMillis() < until) {
      wxTheApp->Yield(true);
      wxMilliSleep(5);
    }
    ASSERT_FALSE(info->IsShown()) << "round " << round;
  }
  info->ShowNextTo(true, picture);
  EXPECT_TRUE(info->IsShown());
  frame->Destroy();
  VoPumpEvents();
}

TEST(SliderPanelBars, PaintTheirColours) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "bars");
  auto* header = new VowxSliderPanelHeader(frame, wxID_ANY, wxSize(400, 35));
  auto* footer = new VowxSliderPanelFooter(frame, wxID_ANY, wxSize(400, 20));
  EXPECT_EQ(std::string(header->GetTitle().GetCString()), "VowxSliderPanelHeader");
  header->SetTitle("Tasks");
  for (wxWindow* bar : {static_cast<wxWindow*>(header), static_cast<wxWindow*>(footer)}) {
    wxBitmap target(400, 35, 24);
    {
      wxMemoryDC dc(target);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      if (bar == header)
        header->Draw(dc, wxSize(400, 35));
      else
        footer->Draw(dc, wxSize(400, 20));
    }
    const wxImage image = target.ConvertToImage();
    EXPECT_NEAR(image.GetRed(390, 5), 0, 2);
    EXPECT_NEAR(image.GetGreen(390, 5), 43, 2);
    EXPECT_NEAR(image.GetBlue(390, 5), 71, 2);
  }
  frame->Destroy();
  VoPumpEvents();
}

TEST(EndBusyCursorIfBusy, EndsOneLevelOnlyWhenBusy) {
  EndBusyCursorIfBusy();
  EXPECT_FALSE(wxIsBusy());
  wxBeginBusyCursor();
  wxBeginBusyCursor();
  EndBusyCursorIfBusy();
  EXPECT_TRUE(wxIsBusy());
  EndBusyCursorIfBusy();
  EXPECT_FALSE(wxIsBusy());
}

TEST(SliderPanelBase, OnlyAShapedFrameGetsARoundedShape) {
  auto* plain = new VowxSliderPanelBase(nullptr, wxID_ANY, "", wxDefaultPosition, wxSize(50, 50),
                                        wxBORDER_NONE, "");
  EXPECT_FALSE(plain->SetRoundedShape(wxSize(50, 50), 5));
  plain->Destroy();
  VoPumpEvents();
}
