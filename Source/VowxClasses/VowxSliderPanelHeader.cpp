/*
 * Paints a slide-out panel's title bar in layers: a solid colour, the banner picture stretched
 * over it, a one-pixel strip along the bottom edge and the title text on top. Both pictures are
 * read once, at construction, and rescaled on each paint; one that could not be loaded just leaves
 * its layer out.
 */
#include "VowxSliderPanelHeader.h"

#include <wx/filename.h>

#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxSliderPanelHeader, wxWindow)
  EVT_PAINT(VowxSliderPanelHeader::OnPaint)
  EVT_SIZE(VowxSliderPanelHeader::OnSize)
wxEND_EVENT_TABLE()

namespace {

wxImage LoadPng(const wxString& file) {
  wxImage image;
  if (wxFileName::FileExists(file)) {
    wxLogNull quiet;
    // The image stays invalid when the file is absent or cannot be decoded, which Draw tests with
    // IsOk.
    image.LoadFile(file, wxBITMAP_TYPE_PNG);
  }
  return image;
}

}  // namespace

VowxSliderPanelHeader::VowxSliderPanelHeader(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxWindow(parent, id, wxDefaultPosition, size, 0, "panel"),
      title("VowxSliderPanelHeader"),
      rainbowImage(LoadPng("Rainbow.png")),
      bannerImage(LoadPng("BannerLeftPict.png")) {}

void VowxSliderPanelHeader::Draw(wxDC& dc, const wxSize& size) {
  const int w = size.x, h = size.y;
  const wxColour back = LookupColour("SliderHeaderBGColor", "0 43 71");
  dc.SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(back, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(0, 0, w, h);
  // wxImage cannot be scaled to a zero side, so an empty bar skips both pictures.
  if (w > 0 && h > 0) {
    if (bannerImage.IsOk()) dc.DrawBitmap(wxBitmap(bannerImage.Scale(w, h, wxIMAGE_QUALITY_NORMAL)), 0, 0);
    if (rainbowImage.IsOk()) dc.DrawBitmap(wxBitmap(rainbowImage.Scale(w, 1, wxIMAGE_QUALITY_NORMAL)), 0, h - 1);
  }
  dc.SetTextForeground(LookupColour("SliderHeaderFGColor", "255 255 255"));
  dc.SetFont(DeriveFont(GetFont(), 110, 12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                        wxFONTWEIGHT_NORMAL, false, wxString()));
  const wxString text = ToWxString(title);
  const wxSize extent = dc.GetTextExtent(text);
  // Centred vertically: a 40-pixel bar and 16-pixel text give y = 12.
  dc.DrawText(text, 10, (h - extent.y) / 2);
}

void VowxSliderPanelHeader::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  Draw(dc, GetSize());
}

void VowxSliderPanelHeader::OnSize(wxSizeEvent& event) {
  Refresh(false);
  event.Skip();
}
