/*
 * Checks the drawing, mouse states, click events and event forwarding of the custom, bitmap and
 * colour buttons. Mouse events are handed straight to a button's event handler, so no real pointer
 * is involved, and the result is read from its state or from a picture it is drawn into. Clicks
 * travel as command events up to the parent panel, where the fixture counts them. Because they are
 * posted, the event queue must be pumped before the count is read.
 */
#include <wx/settings.h>


#include "VoGuiTest.h"
#include "VowxBitmapButton.h"
#include "VowxColorButton.h"
#include "VowxCustomButton.h"

namespace {

constexpr int kId = 10700;

// One flat colour makes a single sampled pixel enough to recognise the picture, even after
// scaling.
wxBitmap Flat(int w, int h, const wxColour& colour) {
  wxImage image(w, h);
  image.SetRGB(wxRect(0, 0, w, h), colour.Red(), colour.Green(), colour.Blue());
  return wxBitmap(image);
}

// The button drawn into a picture of its size.
wxImage Render(VowxCustomButton* button) { return VoRenderDraw(button); }

::testing::AssertionResult Near(const wxImage& image, int x, int y, int r, int g, int b) {
  return VoPixelNear(image, x, y, wxColour(r, g, b), 2);
}

// The handler runs before this returns, so state changes can be checked at once. Events that the
// button posts still wait for VoPumpEvents.
void Send(wxWindow* window, wxEventType type, wxPoint at = wxPoint(5, 5)) {
  wxMouseEvent event(type);
  event.SetPosition(at);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  window->GetEventHandler()->ProcessEvent(event);
}

// The blue panel gives the background test a colour that a button can only have taken from its
// parent. The click counter ignores button events from ids other than kId.
class Buttons : public testing::Test {
protected:
  void SetUp() override {
    frame = new wxFrame(nullptr, wxID_ANY, "buttons", wxDefaultPosition, wxSize(300, 200));
    panel = new wxPanel(frame);
    panel->SetBackgroundColour(wxColour(0, 0, 255));
    frame->Show();
    panel->Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
      if (event.GetId() == kId) ++clicks;
    });
  }
  void TearDown() override {
    frame->Destroy();
    VoPumpEvents();
  }
  wxFrame* frame = nullptr;
  wxPanel* panel = nullptr;
  int clicks = 0;
};

// Three different channels show how each state's colour is derived. Pressed is three quarters:
// 128, 64, 200 become 96, 48, 150. Disabled is the plain mean: 392 / 3 = 130. Hover fits x + x *
// (255 - x) / 255, so 128 gives 191, 64 gives 111 and 200 gives 243.
const wxColour kBase(128, 64, 200);

}  // namespace

TEST_F(Buttons, BitmapButtonDrawsEachStateFromDerivedPictures) {
  // Only the normal picture is given; the null ones make the button derive the hover, pressed and
  // disabled pictures itself.
  VowxBitmapButton* button = new VowxBitmapButton(panel, kId, wxDefaultSize, Flat(20, 10, kBase),
                                                  wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_EQ(button->GetSize(), wxSize(20, 10)) << "the default size is the bitmap's";
  EXPECT_TRUE(Near(Render(button), 10, 5, 128, 64, 200));

  Send(button, wxEVT_ENTER_WINDOW);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StateHover);
  EXPECT_TRUE(Near(Render(button), 10, 5, 191, 111, 243)) << "lighter";
  Send(button, wxEVT_LEFT_DOWN);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StatePressed);
  EXPECT_TRUE(Near(Render(button), 10, 5, 96, 48, 150)) << "darker";
  button->Enable(false);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StateDisabled);
  EXPECT_TRUE(Near(Render(button), 10, 5, 130, 130, 130)) << "grey";
  // Enabling returns to the normal state, not to the pressed state the button was in when it was
  // disabled.
  button->Enable(true);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StateNormal);

  button->SetValue(1);
  EXPECT_TRUE(Near(Render(button), 10, 5, 96, 48, 150)) << "an 'on' button shows its pressed picture at rest";
  Send(button, wxEVT_ENTER_WINDOW);
  EXPECT_TRUE(Near(Render(button), 10, 5, 96, 48, 150)) << "and under the mouse";
}

TEST_F(Buttons, WithoutAPressedPictureAnOnButtonShowsItsNormalOne) {
  // With no normal picture there is nothing to derive from, so the other pictures stay empty too.
  VowxBitmapButton* button = new VowxBitmapButton(panel, kId, wxSize(12, 12), wxNullBitmap,
                                                  wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_FALSE(button->GetNormalBitmap().IsOk());
  button->SetBitmapDisabled(wxNullBitmap);
  EXPECT_FALSE(button->GetDisabledBitmap().IsOk()) << "no normal picture to grey";
  // Setting the normal picture later does not derive a pressed one, so the "on" button below falls
  // back to the normal green.
  button->SetBitmap(Flat(6, 6, *wxGREEN));
  EXPECT_EQ(button->GetNormalBitmap().GetSize(), wxSize(12, 12)) << "scaled to the button";
  EXPECT_FALSE(button->GetPressedBitmap().IsOk());
  button->SetValue(1);
  EXPECT_TRUE(Near(Render(button), 6, 6, 0, 255, 0));
  // A null picture asks for the grey version to be made from the normal picture as it is now; the
  // same call above, before there was one, gave nothing.
  button->SetBitmapDisabled(wxNullBitmap);
  EXPECT_TRUE(button->GetDisabledBitmap().IsOk()) << "now the grey version of the normal one";

  VowxBitmapButton* empty = new VowxBitmapButton(panel, wxID_ANY, wxDefaultSize, wxNullBitmap,
                                                 wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_EQ(empty->GetMinSize(), wxSize(0, 0));
}

TEST_F(Buttons, BackgroundComesFromTheParent) {
  VowxBitmapButton* button = new VowxBitmapButton(panel, kId, wxSize(20, 20), wxNullBitmap,
                                                  wxNullBitmap, wxNullBitmap, wxNullBitmap);
  EXPECT_TRUE(Near(Render(button), 10, 10, 0, 0, 255));
}

TEST_F(Buttons, AClickPostsTheButtonEventOnlyWhenReleasedOverTheButton) {
  VowxCustomButton* button = new VowxCustomButton(panel, kId, wxSize(30, 20), "go", 0);
  // Leaving the button drops the press, so the later release does not count as a click.
  Send(button, wxEVT_LEFT_DOWN);
  Send(button, wxEVT_LEAVE_WINDOW);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StateNormal);
  Send(button, wxEVT_LEFT_UP);
  VoPumpEvents();
  EXPECT_EQ(clicks, 0);

  Send(button, wxEVT_ENTER_WINDOW);
  Send(button, wxEVT_LEFT_DOWN);
  Send(button, wxEVT_LEFT_UP);
  EXPECT_EQ(clicks, 0) << "posted, not processed at once";
  VoPumpEvents();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->GetValue(), 0) << "a click does not toggle";

  button->Disable();
  // Send reaches the handler even though the button is disabled, so the state must hold and the
  // count must stay at 1.
  Send(button, wxEVT_ENTER_WINDOW);
  EXPECT_EQ(button->GetState(), VowxCustomButton::StateDisabled);
  Send(button, wxEVT_LEFT_DOWN);
  Send(button, wxEVT_LEFT_UP);
  VoPumpEvents();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, CustomButtonPaintsRedWhenPressedAndNothingWithoutALabel) {
  VowxCustomButton* button = new VowxCustomButton(panel, kId, wxSize(40, 30), ".", 0);
  // The pixel lies near the lower right corner of the 40 x 30 button, so it samples the fill and
  // not the label.
  EXPECT_TRUE(Near(Render(button), 35, 25, 128, 128, 128)) << wxGREY_BRUSH->GetColour().GetAsString();
  button->SetValue(1);
  EXPECT_TRUE(Near(Render(button), 35, 25, 255, 0, 0));
  // The value is still 1 here, yet without a label even the red fill is left out.
  button->SetLabel("");
  EXPECT_TRUE(Near(Render(button), 35, 25, 255, 255, 255));
}

TEST_F(Buttons, MouseEventsGoOnToTheParentWhenAsked) {
  VowxCustomButton* button = new VowxCustomButton(panel, kId, wxSize(30, 20), "m", 0);
  button->Move(50, 40);
  wxPoint seen(-1, -1);
  int enters = 0;
  panel->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) { seen = event.GetPosition(); });
  panel->Bind(wxEVT_ENTER_WINDOW, [&](wxMouseEvent&) { ++enters; });
  // Mouse events do not climb to the parent by themselves as command events do, so the panel sees
  // nothing until the forwarding styles are set.
  Send(button, wxEVT_MOTION, wxPoint(3, 4));
  Send(button, wxEVT_ENTER_WINDOW);
  VoPumpEvents();
  EXPECT_EQ(seen, wxPoint(-1, -1));
  EXPECT_EQ(enters, 0);
  button->AddStyle(VowxCustomButton::ForwardMouse | VowxCustomButton::ForwardEnter);
  Send(button, wxEVT_MOTION, wxPoint(3, 4));
  Send(button, wxEVT_ENTER_WINDOW);
  VoPumpEvents();
  // The button stands at (50, 40), so its local point (3, 4) becomes (53, 44).
  EXPECT_EQ(seen, wxPoint(53, 44)) << "in the parent's coordinates";
  EXPECT_EQ(enters, 1);
  // Zero clears the two flags set above, which a plain OR would have kept; -1 then reads back with
  // every bit set.
  button->AddStyle(0);
  EXPECT_EQ(button->GetStyle(), 0);
  button->AddStyle(-1);
  EXPECT_EQ(button->GetStyle(), -1);
}

TEST_F(Buttons, ColourButtonFillsAndRecoloursItsKeyArea) {
  VowxColorButton* button = new VowxColorButton(panel, kId, wxSize(16, 16), wxColour(10, 200, 30), *wxBLACK);
  wxImage normal = Render(button);
  EXPECT_TRUE(Near(normal, 8, 8, 10, 200, 30));
  EXPECT_TRUE(Near(normal, 0, 0, 0, 0, 0)) << "the border";
  button->Enable(false);
  const wxColour inactive = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER);
  // The disabled border may be drawn in the system colour itself or in its grey, the mean of the
  // three channels, so both are accepted below.
  const int grey = (inactive.Red() + inactive.Green() + inactive.Blue()) / 3;
  wxImage disabled = Render(button);
  EXPECT_TRUE(Near(disabled, 1, 1, inactive.Red(), inactive.Green(), inactive.Blue()) ||
              Near(disabled, 1, 1, grey, grey, grey));
  // Disabling recolours the border but leaves the chosen colour in the middle as it was.
  EXPECT_TRUE(Near(disabled, 8, 8, 10, 200, 30));

  // Without a fill colour the key area keeps its key colour. The search for an unused colour
  // starts at (1, 0, 0), and this picture does not contain it.
  VowxColorButton* clear = new VowxColorButton(panel, wxID_ANY, wxSize(8, 8), wxNullColour, *wxBLACK);
  EXPECT_TRUE(Near(Render(clear), 4, 4, 1, 0, 0)) << "the first colour the picture does not use";
}

TEST_F(Buttons, CanBeCreatedByClassName) {
  wxObject* object = wxCreateDynamicObject("VowxCustomButton");
  VowxCustomButton* button = wxDynamicCast(object, VowxCustomButton);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->GetStyle(), 0);
  EXPECT_EQ(button->GetValue(), 0);
  EXPECT_TRUE(button->IsToggleOffAllowed());
  // Create was not called, so there is no parent window to delete the object.
  delete object;
}
