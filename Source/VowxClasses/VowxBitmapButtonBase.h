// VowxBitmapButtonBase: a custom button with a normal and a disabled bitmap, both scaled to the
// button once when they are set.
#pragma once

#include "VowxCustomButton.h"

class VowxBitmapButtonBase : public VowxCustomButton {
public:
  // The default size takes the normal bitmap's size (0 x 0 without one).
  VowxBitmapButtonBase(wxWindow* parent, wxWindowID id, const wxSize& size, const wxBitmap& normal,
                       const wxBitmap& disabled, const wxString& label);

  // An invalid bitmap changes nothing.
  void SetBitmap(const wxBitmap& bitmap);
  // An invalid bitmap gives the grey version of the normal one (when there is one).
  void SetBitmapDisabled(const wxBitmap& bitmap);
  // High-quality scaling for the bitmaps set afterwards.
  void SetHighQualityScaling(bool on);
  // The bitmap as an image at the button's minimum size (when it has one), with alpha.
  wxImage MakeScaledImage(const wxBitmap& bitmap) const;

  const wxBitmap& GetNormalBitmap() const { return bitmap; }
  const wxBitmap& GetDisabledBitmap() const { return bitmapDisabled; }

  // Derived state pictures, in place on the RGB channels (alpha kept).
  // Pressed: c / 8 * 6, so 255 becomes 186.
  static void MakeDarkerImage(wxImage& image);
  // Hover: c + (255 - c) * c / 255, so 128 becomes 191 and 0 and 255 stay.
  static void MakeLighterImage(wxImage& image);
  // Disabled: the plain average of the three channels.
  static void MakeGreyImage(wxImage& image);

  void DrawLabel(wxDC& dc) override;

protected:
  wxBitmap bitmap;
  wxBitmap bitmapDisabled;
  wxImageResizeQuality scaleQuality = wxIMAGE_QUALITY_NORMAL;
};
