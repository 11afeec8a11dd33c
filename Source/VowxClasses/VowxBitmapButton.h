// VowxBitmapButton: a bitmap button with pressed and hover pictures (derived from the normal one
// when not given); a button whose value is on shows its pressed picture also at rest.
#pragma once

#include "VowxBitmapButtonBase.h"

class VowxBitmapButton : public VowxBitmapButtonBase {
public:
  // Missing pictures are passed as invalid bitmaps.
  VowxBitmapButton(wxWindow* parent, wxWindowID id, const wxSize& size, const wxBitmap& normal,
                   const wxBitmap& disabled, const wxBitmap& pressed, const wxBitmap& hover);

  // An invalid bitmap gives the darker version of the normal one.
  void SetBitmapPressed(const wxBitmap& bitmap);
  // An invalid bitmap gives the lighter version of the normal one.
  void SetBitmapCurrent(const wxBitmap& bitmap);
  const wxBitmap& GetPressedBitmap() const { return bitmapPressed; }
  const wxBitmap& GetCurrentBitmap() const { return bitmapCurrent; }
  // The picture the current state and value show (invalid when there is none).
  const wxBitmap& ChooseBitmap() const;

  void Draw(wxDC& dc) override;

protected:
  wxBitmap bitmapPressed;
  wxBitmap bitmapCurrent;
};
