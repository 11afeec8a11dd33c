// Page book that paints a picture centred behind its pages.
#pragma once

#include "VowxBook.h"

class VowxImageBook : public VowxBook {
public:
  VowxImageBook(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

  void SetImage(const wxBitmap& bitmap) { image = bitmap; }
  const wxBitmap& GetImage() const { return image; }
  // Whether the picture is painted while the page is shown; every page by default.
  virtual bool ShowImageForPage(int page);
  // Whether painting draws the picture (otherwise the default painting runs).
  bool PaintsImage();
  // Draws the picture centred in an area of the given size.
  void DrawImage(wxDC& dc, const wxSize& size) const;

protected:
  void OnPaint(wxPaintEvent& event);

  wxBitmap image;

  wxDECLARE_EVENT_TABLE();
};
