/*
 * Paints a centred image on a book for the pages that ShowImageForPage accepts, which here is
 * every page until a subclass overrides it; otherwise the paint event passes on.
 */
#include "VowxImageBook.h"

wxBEGIN_EVENT_TABLE(VowxImageBook, VowxBook)
  EVT_PAINT(VowxImageBook::OnPaint)
wxEND_EVENT_TABLE()

VowxImageBook::VowxImageBook(wxWindow* parent, wxWindowID id, const wxPoint& position,
                             const wxSize& size, long style)
    : VowxBook(parent, id, position, size, style, "VowxImageBook") {}

bool VowxImageBook::ShowImageForPage(int) { return true; }

bool VowxImageBook::PaintsImage() { return ShowImageForPage(GetSelection()) && image.IsOk(); }

void VowxImageBook::DrawImage(wxDC& dc, const wxSize& size) const {
  const wxSize own = image.IsOk() ? image.GetSize() : wxSize(0, 0);
  // An image larger than the area gets a negative offset and is cropped evenly: 300 in 200 starts
  // at -50.
  dc.DrawBitmap(image, (size.x - own.x) / 2, (size.y - own.y) / 2, false);
}

void VowxImageBook::OnPaint(wxPaintEvent& event) {
  if (!PaintsImage()) {
    event.Skip();
    return;
  }
  wxPaintDC dc(this);
  const wxSize size = dc.GetSize();
  PrepareDC(dc);
  DrawImage(dc, size);
}
