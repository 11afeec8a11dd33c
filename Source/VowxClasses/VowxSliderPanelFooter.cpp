/*
 * Fills a slide-out panel's footer bar with a single colour, painting the whole bar again whenever
 * it is exposed or resized.
 */
#include "VowxSliderPanelFooter.h"

#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxSliderPanelFooter, wxWindow)
  EVT_PAINT(VowxSliderPanelFooter::OnPaint)
  EVT_SIZE(VowxSliderPanelFooter::OnSize)
wxEND_EVENT_TABLE()

VowxSliderPanelFooter::VowxSliderPanelFooter(wxWindow* parent, wxWindowID id, const wxSize& size) {
  Create(parent, id, wxDefaultPosition, size, 0, "panel");
  m_container.DisableSelfFocus();
}

void VowxSliderPanelFooter::Draw(wxDC& dc, const wxSize& size) {
  const wxColour back = LookupColour("SliderFooterBGColor", "0 43 71");
  dc.SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(back, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(0, 0, size.x, size.y);
}

void VowxSliderPanelFooter::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  Draw(dc, GetSize());
}

void VowxSliderPanelFooter::OnSize(wxSizeEvent& event) {
  // No background erase is needed, because Draw covers the whole bar; the skipped event still
  // reaches the default size handling.
  Refresh(false);
  event.Skip();
}
