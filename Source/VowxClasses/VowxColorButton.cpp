/*
 * Keeps three flat colour pictures with one fill and different frames, and hands them to the
 * bitmap button as its normal, disabled and current bitmaps.
 */
#include "VowxColorButton.h"

#include <wx/settings.h>

VowxColorButton::VowxColorButton(wxWindow* parent, wxWindowID id, const wxSize& size,
                                 const wxColour& fill, const wxColour& border)
    : VowxBitmapButton(parent, id, size, wxNullBitmap, wxNullBitmap, wxNullBitmap, wxNullBitmap),
      tintNormal(size),
      tintDisabled(size),
      tintCurrent(size) {
  tintNormal.CreateRect(size, fill, border, 1);
  tintDisabled.CreateRect(size, fill, wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER), 2);
  tintCurrent.CreateRect(size, fill, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT), 1);
  UpdateBitmaps();
}

void VowxColorButton::Draw(wxDC& dc) { VowxBitmapButton::Draw(dc); }

void VowxColorButton::DrawLabel(wxDC& dc) { VowxBitmapButtonBase::DrawLabel(dc); }

void VowxColorButton::UpdateBitmaps() {
  SetBitmap(tintNormal.ToBitmap());
  SetBitmapDisabled(tintDisabled.ToBitmap());
  SetBitmapCurrent(tintCurrent.ToBitmap());
}

void VowxColorButton::SetColour(const wxColour& colour) {
  // The pictures are recoloured first because UpdateBitmaps converts them as they stand at the
  // call; only then does the repaint find the new bitmaps.
  tintNormal.ColorBitmap(colour);
  tintDisabled.ColorBitmap(colour);
  tintCurrent.ColorBitmap(colour);
  UpdateBitmaps();
  Refresh(true);
}
