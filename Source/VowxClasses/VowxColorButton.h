// VowxColorButton: a bitmap button whose pictures are flat colour rectangles (a clickable colour
// swatch). The pressed picture is never set, so a pressed colour button shows its normal one.
#pragma once

#include "VowxBitmapButton.h"
#include "VowxTintBitmap.h"

class VowxColorButton : public VowxBitmapButton {
public:
  // The size must be positive in both directions (VoError otherwise). An invalid fill colour
  // stands for a transparent fill: the first colour the picture does not use.
  VowxColorButton(wxWindow* parent, wxWindowID id, const wxSize& size, const wxColour& fill,
                  const wxColour& border);

  void Draw(wxDC& dc) override;
  void DrawLabel(wxDC& dc) override;
  // Hands the tint pictures to the button again after they changed.
  virtual void UpdateBitmaps();
  // Paints the key area of the three pictures with the colour and shows them.
  void SetColour(const wxColour& colour);

protected:
  VowxTintBitmap tintNormal;
  VowxTintBitmap tintDisabled;
  VowxTintBitmap tintCurrent;
};
