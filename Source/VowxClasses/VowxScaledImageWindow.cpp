#include "VowxScaledImageWindow.h"

#include <wx/dcbuffer.h>
#include <wx/filename.h>

VowxScaledImageWindow::VowxScaledImageWindow(wxWindow* parent, wxWindowID id, const wxSize& size,
                                             const wxString& imageFile)
{
  // A transparent background can only be asked for before the window exists; whether the
  // display offers it is the same for the parent.
  const bool transparent = parent && parent->IsTransparentBackgroundSupported();
  SetBackgroundStyle(transparent ? wxBG_STYLE_TRANSPARENT : wxBG_STYLE_SYSTEM);
  Create(parent, id, wxDefaultPosition, size, 0, "panel");
  if (!imageFile.empty() && wxFileName::FileExists(imageFile)) {
    wxLogNull quiet;  // a damaged file simply shows nothing
    image.LoadFile(imageFile, wxBITMAP_TYPE_PNG);
  }
  Bind(wxEVT_PAINT, &VowxScaledImageWindow::OnPaint, this);
  Bind(wxEVT_SIZE, &VowxScaledImageWindow::OnSize, this);
}

void VowxScaledImageWindow::DrawScaled(wxDC& dc, int width, int height) const {
  if (!image.IsOk() || width <= 0 || height <= 0) return;
  dc.DrawBitmap(wxBitmap(image.Scale(width, height, wxIMAGE_QUALITY_NORMAL)), 0, 0, false);
}

void VowxScaledImageWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  dc.Clear();
  const wxSize size = GetSize();
  DrawScaled(dc, size.x, size.y);
}

void VowxScaledImageWindow::OnSize(wxSizeEvent& event) {
  Refresh(false);
  event.Skip();
}
