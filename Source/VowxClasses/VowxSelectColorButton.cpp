#include "VowxSelectColorButton.h"

#include "VoLanguage.h"
#include "VowxUIHelpers.h"

namespace {

// The crossed-out picture's key area is painted this much darker than the ink.
constexpr int kPressedLightness = 85;

}  // namespace

VowxSelectColorButton::VowxSelectColorButton(wxWindow* parent, wxWindowID id,
                                             const wxColour& colour, const wxSize& size,
                                             const wxString& image, bool acceptsFocus)
    : VowxColorButton(parent, id, size, colour, colour),
      channelColour(colour),
      tintPressedLook(size),
      imageFile(image),
      acceptsFocus(acceptsFocus) {
  tintPressedLook.LoadImage(image, wxNullColour, colour, wxNullColour);
  SetHighQualityScaling(true);
  UpdateBitmaps();
  SetValue(0);
  Bind(wxEVT_BUTTON, &VowxSelectColorButton::OnClick, this);
}

void VowxSelectColorButton::Draw(wxDC& dc) {
  // A toggle button shows pressed and disabled alike (crossed out); a swatch that may not be
  // toggled never looks pressed. Only the drawing sees the mapped state: kept, it would survive
  // re-enabling and show an active channel crossed out.
  const int stored = state;
  if (state == StatePressed || state == StateDisabled)
    state = IsToggleOffAllowed() ? StatePressed : StateNormal;
  VowxColorButton::Draw(dc);
  state = stored;
}

void VowxSelectColorButton::UpdateBitmaps() {
  SetBitmap(tintNormal.ToBitmap());
  SetBitmapDisabled(tintDisabled.ToBitmap());
  SetBitmapPressed(tintPressedLook.ToBitmap());
  SetBitmapCurrent(tintCurrent.ToBitmap());
}

void VowxSelectColorButton::SetChannelState(int newValue) {
  SetValue(newValue);
  UpdateToolTip();
}

void VowxSelectColorButton::SetChannelColour(const wxColour& colour) {
  channelColour = colour;
  UpdateToolTip();
  // Without its picture the crossed-out look is derived from the normal one.
  if (!tintPressedLook.GetMask().IsEmpty()) tintPressedLook.ColorBitmap(colour.ChangeLightness(kPressedLightness));
  SetColour(colour);
  Update();
}

void VowxSelectColorButton::SetChannelName(const VoString& name) {
  channelName = name;
  UpdateToolTip();
}

void VowxSelectColorButton::UpdateToolTip() {
  // A nameless channel keeps no tool tip of an ink it was before.
  if (channelName.IsEmpty()) {
    UnsetToolTip();
    return;
  }
  VoLanguage* language = VoLanguage::Instance();
  const VoString word = value != 0 ? language->GetString("SelectColorDisabled", "Disabled")
                                   : language->GetString("SelectColorEnabled", "Enabled");
  SetToolTip(ToWxString(channelName + " - " + word));
}

void VowxSelectColorButton::OnClick(wxCommandEvent&) {
  if (!IsToggleOffAllowed()) return;
  SetChannelState(1 - value);
  Refresh();
  Update();
}
