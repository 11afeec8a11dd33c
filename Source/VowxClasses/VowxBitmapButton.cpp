/*
 * Adds pressed and hover pictures to the bitmap button and picks one at each paint. The setters
 * store a given picture scaled to the button or derive one from the normal picture; ChooseBitmap
 * maps state and value to one of the four, and Draw paints it under the label.
 */
#include "VowxBitmapButton.h"

#include "VowxUIHelpers.h"

VowxBitmapButton::VowxBitmapButton(wxWindow* parent, wxWindowID id, const wxSize& size,
                                   const wxBitmap& normal, const wxBitmap& disabled,
                                   const wxBitmap& pressed, const wxBitmap& hover)
    : VowxBitmapButtonBase(parent, id, size, normal, disabled, wxString()) {
  SetWindowDoubleBuffered(this, true);
  // The base constructor has already stored the normal picture, which both setters may derive
  // from. A later SetBitmap does not refresh the derived pictures; these setters must be called
  // again.
  SetBitmapPressed(pressed);
  SetBitmapCurrent(hover);
}

void VowxBitmapButton::SetBitmapPressed(const wxBitmap& source) {
  if (source.IsOk()) {
    bitmapPressed = wxBitmap(MakeScaledImage(source));
  } else if (bitmap.IsOk()) {
    // The normal picture was scaled when it was set, so its darker copy needs no scaling. Without
    // a normal picture the old pressed one stays.
    wxImage darker = bitmap.ConvertToImage();
    MakeDarkerImage(darker);
    bitmapPressed = wxBitmap(darker);
  }
}

void VowxBitmapButton::SetBitmapCurrent(const wxBitmap& source) {
  if (source.IsOk()) {
    bitmapCurrent = wxBitmap(MakeScaledImage(source));
  } else if (bitmap.IsOk()) {
    wxImage lighter = bitmap.ConvertToImage();
    MakeLighterImage(lighter);
    bitmapCurrent = wxBitmap(lighter);
  }
}

// A state whose own picture is invalid falls through to the normal one. While the value is on,
// hovering shows the pressed picture, not the lighter one. The reference is to a member, so a
// later setter call changes what it shows.
const wxBitmap& VowxBitmapButton::ChooseBitmap() const {
  const bool on = value != 0;
  if (state == StatePressed && bitmapPressed.IsOk()) return bitmapPressed;
  if (state == StateDisabled && bitmapDisabled.IsOk()) return bitmapDisabled;
  if (state == StateHover) {
    if (on && bitmapPressed.IsOk()) return bitmapPressed;
    if (bitmapCurrent.IsOk()) return bitmapCurrent;
  } else if (state != StatePressed && state != StateDisabled && on && bitmapPressed.IsOk()) {
    return bitmapPressed;
  }
  return bitmap;
}

void VowxBitmapButton::Draw(wxDC& dc) {
  // The pictures carry alpha, so the parent's colour is laid down first to show through their
  // transparent parts.
  const wxColour background = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
  dc.SetBackground(wxBrush(background));
  dc.Clear();
  dc.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
  dc.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
  dc.DrawRectangle(wxPoint(0, 0), GetSize());
  const wxBitmap& chosen = ChooseBitmap();
  if (chosen.IsOk()) dc.DrawBitmap(chosen, 0, 0, false);
  if (!GetLabel().empty()) DrawLabel(dc);
}
