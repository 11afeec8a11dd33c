/*
 * Fills the whole pane with the band colour and draws the picture, loaded once at construction,
 * over it.
 */
#include "VowxForvaBannerTopPane.h"

#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxForvaBannerTopPane, wxWindow)
  EVT_PAINT(VowxForvaBannerTopPane::OnPaint)
  EVT_SIZE(VowxForvaBannerTopPane::OnSize)
wxEND_EVENT_TABLE()

VowxForvaBannerTopPane::VowxForvaBannerTopPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, kHeight), 0, "panel"),
      picture(VoSkinBitmap("BannerPict.png")) {}

void VowxForvaBannerTopPane::Draw(wxDC& dc, const wxSize& size) {
  const wxColour back = LookupColour("TopBannerBackColor", "0 43 71");
  dc.SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(back, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(0, 0, size.x, size.y);
  // An 800-pixel pane and a 500-pixel picture give x = 150. A wider picture gets a negative x and
  // loses both sides equally.
  if (picture.IsOk()) dc.DrawBitmap(picture, (size.x - picture.GetWidth()) / 2, 4, false);
}

void VowxForvaBannerTopPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Draw(dc, GetClientSize());
}

void VowxForvaBannerTopPane::OnSize(wxSizeEvent& event) {
  // The centred position depends on the width, so the whole pane has to be redrawn.
  Refresh(false);
  event.Skip();
}
