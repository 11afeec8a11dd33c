/*
 * Paints a band and an image in one routine, Draw, which serves both OnPaint and callers with a
 * device context of their own. A new image or size only asks for a repaint.
 */
#include "VowxImageBandPane.h"

wxBEGIN_EVENT_TABLE(VowxImageBandPane, wxWindow)
  EVT_PAINT(VowxImageBandPane::OnPaint)
  EVT_SIZE(VowxImageBandPane::OnSize)
wxEND_EVENT_TABLE()

namespace {
constexpr int kBottomBand = 22;
}

VowxImageBandPane::VowxImageBandPane(wxWindow* parent, wxWindowID id, const wxImage& image_,
                                     const wxPoint& position, const wxSize& size)
    : wxWindow(parent, id, position, size), image(image_) {}

void VowxImageBandPane::SetImage(const wxImage& newImage) {
  image = newImage;
  Refresh();
}

void VowxImageBandPane::Draw(wxDC& dc, const wxSize& size) {
  const wxColour dark(0, 43, 71, 255);
  dc.SetPen(wxPen(dark, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(dark, wxBRUSHSTYLE_SOLID));
  // A pane 200 high gets a band of 178.
  dc.DrawRectangle(0, 0, size.GetWidth(), size.GetHeight() - kBottomBand);
  if (image.IsOk()) dc.DrawBitmap(wxBitmap(image, -1), 0, 0, false);
}

void VowxImageBandPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  Draw(dc, GetSize());
}

void VowxImageBandPane::OnSize(wxSizeEvent& event) {
  // The band's height follows the pane's, so a new size needs a full repaint.
  Refresh(false);
  event.Skip();
}
