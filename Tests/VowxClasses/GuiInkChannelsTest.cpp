/*
 * Tests a row of sixteen ink channel buttons, and the single button it is built from, by sending
 * mouse events and checking state, messages and drawn pixels. The fixture places the control in a
 * panel, with a fake library recording what it sends. A click goes from a button to the control,
 * which updates its mask, sends it to the library and reports one button event to the panel;
 * library messages take the opposite way. Button value 0 means active and sets the mask bit, value
 * 1 means switched off.
 */
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxColorSelectControl.h"
#include "VowxMessageIds.h"
#include "VowxSelectColorButton.h"

#include <vector>

namespace {

constexpr int kControlId = 10320;

// The button drawn into a picture of its size.
wxImage Render(VowxCustomButton* button) { return VoRenderDraw(button); }

// Hands the event straight to the window's handler, so it is processed before the call returns and
// needs no real pointer. Position 5, 5 lies inside both button sizes used here, 16 x 16 and 22 x
// 22.
void Mouse(wxWindow* window, wxEventType type) {
  wxMouseEvent event(type);
  event.SetPosition(wxPoint(5, 5));
  event.SetEventObject(window);
  event.SetId(window->GetId());
  window->GetEventHandler()->ProcessEvent(event);
}

// A press and release over the button; the click it posts is handled when events are pumped.
void Click(wxWindow* button) {
  Mouse(button, wxEVT_LEFT_DOWN);
  Mouse(button, wxEVT_LEFT_UP);
  VoPumpEvents();
}

// The skin pictures are found by bare name, as beside the program (which registers PNG).
class InSkinFolder {
public:
  // The working directory belongs to the whole process, so the old one is kept for the destructor
  // to put back. The handler is added only if missing, since wxWidgets keeps what it is given and
  // would collect one per use.
  InSkinFolder() : previous(wxGetCwd()) {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    wxSetWorkingDirectory(VO_SOURCE_DIR "/Resources/Skin");
  }
  ~InSkinFolder() { wxSetWorkingDirectory(previous); }

private:
  wxString previous;
};

class InkChannels : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "inks", wxDefaultPosition, wxSize(500, 200));
    panel = new wxPanel(frame);
    control = new VowxColorSelectControl(panel, 8, kControlId, wxDefaultPosition, wxDefaultSize, 0);
    // Command events climb from the control to its parent, so the panel sees what a page would. Id
    // and object are both kept, to tell the control's own event from one leaking out of an inner
    // button.
    panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      clickIds.push_back(event.GetId());
      clickObjects.push_back(event.GetEventObject());
    });
    frame->Show();
    VoPumpEvents();
  }
  // Destroy() only schedules a top-level window for deletion, so events are pumped to carry it out
  // while the fake library member still exists. Panel and control go with the frame as its
  // children.
  void TearDown() override {
    frame->Destroy();
    VoPumpEvents();
  }
  VowxSelectColorButton* Button(int i) const { return control->GetButton(i); }
  std::vector<VoFakeCall> Sent() const { return library.Calls(MsgTextCommand); }

  VoFakeLibrary library;
  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  VowxColorSelectControl* control = nullptr;
  std::vector<int> clickIds;
  std::vector<wxObject*> clickObjects;
};

}  // namespace

TEST_F(InkChannels, ChannelCountShowsButtonsOfAllSixteen) {
  EXPECT_EQ(control->GetName(), "panel");
  EXPECT_EQ(control->GetCommId(), reinterpret_cast<VoCommId>(control));
  EXPECT_TRUE(VoCommObject::IsRegistered(control));
  EXPECT_EQ(control->GetWindow(), control);
  EXPECT_EQ(control->GetChannelCount(), 8);
  ASSERT_NE(Button(15), nullptr);
  EXPECT_EQ(Button(16), nullptr);
  EXPECT_EQ(Button(-1), nullptr);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Button(i)->IsShown(), i < 8) << i;
    EXPECT_EQ(Button(i)->GetSize(), wxSize(16, 16));
    EXPECT_TRUE(Button(i)->AcceptsFocus());
    EXPECT_EQ(Button(i)->GetValue(), 0);
  }
  EXPECT_EQ(control->GetActiveMask(), 0xFFFFu);

  // The words are counted, not read.
  control->ShowChannels("0 0 7");
  EXPECT_EQ(control->GetChannelCount(), 3);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Button(i)->IsShown(), i < 3) << i;
    EXPECT_EQ(Button(i)->IsEnabled(), i < 3) << i;
  }
  EXPECT_TRUE(control->IsChannelActive(2));
  EXPECT_FALSE(control->IsChannelActive(3)) << "beyond the channel count";
  EXPECT_FALSE(control->IsChannelActive(-1));
  EXPECT_TRUE(control->HasActiveChannel());
  control->ShowChannels("");
  EXPECT_FALSE(control->HasActiveChannel());
  EXPECT_FALSE(Button(0)->IsShown());
  // A count beyond the mask's bits reads only the bits there are.
  control->SetChannelCount(100);
  EXPECT_TRUE(control->HasActiveChannel());
  EXPECT_FALSE(control->IsChannelActive(40));
}

TEST_F(InkChannels, AClickTogglesTheChannelAndTellsLibraryAndPage) {
  // Switching off channel 0 clears bit 0 of the full mask: 0xFFFF becomes 0xFFFE. The second click
  // below sets it again.
  Click(Button(0));
  EXPECT_EQ(Button(0)->GetValue(), 1);
  ASSERT_EQ(Sent().size(), 1u);
  const VoFakeCall sent = Sent()[0];
  // All sixteen buttons count, hidden ones included.
  EXPECT_EQ(sent.param, 0xFFFE);
  EXPECT_EQ(sent.target, control->GetCommId());
  EXPECT_EQ(sent.value, 0);
  EXPECT_EQ(sent.text, "ChannelsActive");
  EXPECT_FALSE(control->IsChannelActive(0));
  // The page sees one click, of the control.
  ASSERT_EQ(clickIds.size(), 1u);
  EXPECT_EQ(clickIds[0], kControlId);
  EXPECT_EQ(clickObjects[0], control);

  Click(Button(0));
  EXPECT_EQ(Button(0)->GetValue(), 0);
  EXPECT_EQ(Sent().back().param, 0xFFFF);
  EXPECT_EQ(clickIds.size(), 2u);

  // The handle the main window gives it becomes the target.
  control->SetCommId(VoTarget(7001));
  Click(Button(3));
  EXPECT_EQ(Sent().back().target, VoTarget(7001));
}

// With two channels shown, the first click leaves only channel 1 active, so the second is refused
// without a state change, a message or a click for the page. The check must go by the shown
// channels, as the mask also carries the bits of the hidden ones.
TEST_F(InkChannels, TheLastActiveChannelStaysOn) {
  control->ShowChannels("1 1");
  Click(Button(0));
  EXPECT_EQ(Button(0)->GetValue(), 1);
  library.Clear();
  clickIds.clear();
  Click(Button(1));
  EXPECT_EQ(Button(1)->GetValue(), 0) << "refused";
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(clickIds.empty());
  EXPECT_TRUE(control->HasActiveChannel());
  // Switching the other one back on is always allowed.
  Click(Button(0));
  EXPECT_EQ(Button(0)->GetValue(), 0);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(InkChannels, FollowsChannelsActiveFromTheLibrary) {
  // The default id reaches the control along with its own id. A mask of 0 switches every button
  // off, even the last active one, which a click could not do.
  library.Send(MsgTextCommand, VoCommId(), 0, "ChannelsActive");
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Button(i)->GetValue(), 1) << i;
  EXPECT_FALSE(control->HasActiveChannel());
  EXPECT_TRUE(Sent().empty()) << "nothing is echoed";
  // The refusal guards active buttons only.
  Click(Button(2));
  EXPECT_EQ(Button(2)->GetValue(), 0);
  EXPECT_EQ(Sent().back().param, 0x4);

  control->SetCommId(VoTarget(7001));
  // 0x5 is binary 101: channels 0 and 2 are active and read 0, channel 1 is off and reads 1.
  library.Send(MsgTextCommand, VoTarget(7001), 0x5, "ChannelsActive");
  EXPECT_EQ(control->GetActiveMask(), 0x5u);
  EXPECT_EQ(Button(0)->GetValue(), 0);
  EXPECT_EQ(Button(1)->GetValue(), 1);
  EXPECT_EQ(Button(2)->GetValue(), 0);

  // Another target, another text or another id: nothing changes.
  library.Send(MsgTextCommand, VoTarget(7002), 0xFFFF, "ChannelsActive");
  // The text must match exactly, so a change of case or a trailing space is enough to have the
  // message ignored.
  library.Send(MsgTextCommand, VoCommId(), 0xFFFF, "channelsactive");
  library.Send(MsgTextCommand, VoCommId(), 0xFFFF, "ChannelsActive ");
  library.Send(MsgWindowText, VoCommId(), 0xFFFF, "ChannelsActive");
  EXPECT_EQ(control->GetActiveMask(), 0x5u);
  EXPECT_EQ(Button(1)->GetValue(), 1);
}

TEST_F(InkChannels, ChannelTextGivesColourNameAndToolTip) {
  // The text is red, green and blue as decimal numbers, then a tab and the name. The tool tip adds
  // the state to the name, so a click has to rewrite it.
  control->SetChannel(1, "0 160 224\tCyan");
  EXPECT_EQ(Button(1)->GetChannelColour(), wxColour(0, 160, 224, 255));
  EXPECT_EQ(VoUtf8(Button(1)->GetToolTipText()), "Cyan - Enabled");
  EXPECT_TRUE(VoPixelNear(Render(Button(1)), 8, 8, wxColour(0, 160, 224), 2));
  Click(Button(1));
  EXPECT_EQ(VoUtf8(Button(1)->GetToolTipText()), "Cyan - Disabled");

  // A colour that is not written as numbers gives opaque black, but the name after the tab is
  // still used.
  control->SetChannel(2, "yellow\tYellow");
  EXPECT_EQ(Button(2)->GetChannelColour(), wxColour(0, 0, 0, 255));
  EXPECT_EQ(VoUtf8(Button(2)->GetToolTipText()), "Yellow - Enabled");
  // A nameless channel keeps no tool tip of the ink it was.
  control->SetChannel(2, "1 2 3");
  EXPECT_EQ(Button(2)->GetToolTipText(), wxString());
  EXPECT_EQ(VoUtf8(Button(0)->GetToolTipText()), "") << "no tool tip before a name";

  control->SetChannel(16, "1 2 3\tOut");
  control->SetChannel(-1, "1 2 3\tOut");
  for (int i = 0; i < 16; ++i) EXPECT_NE(VoUtf8(Button(i)->GetToolTipText()), "Out");
}

TEST(SelectColorButton, SetColourRecoloursTheColourButton) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "colour");
  VowxColorButton* button = new VowxColorButton(frame, wxID_ANY, wxSize(16, 16), *wxRED, *wxBLACK);
  button->SetColour(wxColour(10, 200, 30));
  const wxImage image = Render(button);
  EXPECT_TRUE(VoPixelNear(image, 8, 8, wxColour(10, 200, 30), 2));
  EXPECT_TRUE(VoPixelNear(image, 0, 0, *wxBLACK, 2)) << "the border is no key area";
  button->Enable(false);
  EXPECT_TRUE(VoPixelNear(Render(button), 8, 8, wxColour(10, 200, 30), 2));
  frame->Destroy();
  VoPumpEvents();
}

TEST(SelectColorButton, InactiveChannelShowsTheCrossedOutPicture) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "channel");
  VowxSelectColorButton* button;
  {
    // The folder is current only during construction, so the button must load its picture there;
    // the drawing below happens after the old folder is back.
    InSkinFolder skin;
    button = new VowxSelectColorButton(frame, wxID_ANY, *wxWHITE, wxSize(16, 16), "disable.png", true);
  }
  const wxColour ink(0, 160, 224);
  // 85 keeps 85 percent of each component, so 0, 160, 224 turns into about 0, 136, 190.
  const wxColour darker = ink.ChangeLightness(85);
  button->SetChannelColour(ink);
  EXPECT_TRUE(VoPixelNear(Render(button), 7, 3, ink, 2));
  button->SetChannelState(1);
  wxImage crossed = Render(button);
  EXPECT_TRUE(VoPixelNear(crossed, 7, 3, darker, 3)) << "the key area, darkened";
  EXPECT_TRUE(VoPixelNear(crossed, 7, 7, *wxWHITE, 3)) << "the cross";
  EXPECT_TRUE(VoPixelNear(crossed, 0, 0, wxColour(96, 96, 96), 3)) << "the frame";

  // Disabled looks crossed out too; enabled again it shows the plain ink.
  button->SetChannelState(0);
  button->Enable(false);
  EXPECT_TRUE(VoPixelNear(Render(button), 7, 3, darker, 3));
  button->Enable(true);
  EXPECT_TRUE(VoPixelNear(Render(button), 7, 3, ink, 2));

  // The button's own click toggles it when nothing else takes the click.
  Click(button);
  EXPECT_EQ(button->GetValue(), 1);

  // Without its picture the pressed look is the darker plain colour.
  VowxSelectColorButton* plain =
      new VowxSelectColorButton(frame, wxID_ANY, ink, wxSize(16, 16), "no-such-picture.png", true);
  plain->SetChannelColour(wxColour(200, 200, 200));
  plain->SetChannelState(1);
  // Here each component drops to 75 percent, 200 to 150, not to the 85 percent seen with the
  // picture. The missing file raises no error.
  EXPECT_TRUE(VoPixelNear(Render(plain), 7, 7, wxColour(150, 150, 150), 2));
  frame->Destroy();
  VoPumpEvents();
}

// With false as the last constructor argument and toggling off disallowed, the button only
// displays a colour: it refuses focus, and a full click leaves its value at 0.
TEST(SelectColorButton, SwatchNeverTogglesNorTakesFocus) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "swatch");
  frame->Show();
  VowxSelectColorButton* swatch;
  {
    InSkinFolder skin;
    swatch = new VowxSelectColorButton(frame, wxID_ANY, wxColour(128, 128, 128), wxSize(22, 22),
                                       "disable22.png", false);
  }
  swatch->AllowToggleOff(false);
  swatch->SetChannelColour(wxColour(200, 30, 30));
  EXPECT_FALSE(swatch->AcceptsFocus());
  EXPECT_EQ(swatch->GetSize(), wxSize(22, 22));
  Click(swatch);
  EXPECT_EQ(swatch->GetValue(), 0);
  // Pressed or disabled, a swatch shows the plain ink.
  Mouse(swatch, wxEVT_LEFT_DOWN);
  EXPECT_TRUE(VoPixelNear(Render(swatch), 11, 4, wxColour(200, 30, 30), 2));
  Mouse(swatch, wxEVT_LEFT_UP);
  VoPumpEvents();
  swatch->Enable(false);
  EXPECT_TRUE(VoPixelNear(Render(swatch), 11, 4, wxColour(200, 30, 30), 2));
  frame->Destroy();
  VoPumpEvents();
}
