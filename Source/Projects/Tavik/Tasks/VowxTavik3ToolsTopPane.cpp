#include "VowxTavik3ToolsTopPane.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxTavik3ToolsTopPane, wxWindow)
  EVT_PAINT(VowxTavik3ToolsTopPane::OnPaint)
  EVT_SIZE(VowxTavik3ToolsTopPane::OnSize)
wxEND_EVENT_TABLE()

VowxTavik3ToolsTopPane::VowxTavik3ToolsTopPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, 20), 0, "panel") {
  // A picture only: the keyboard passes it by and the dialog's first control takes the focus.
  SetCanFocus(false);
  if (wxFileName::FileExists("Rainbow.png")) {
    wxLogNull quiet;  // a damaged picture leaves the plain bar
    bannerImage.LoadFile("Rainbow.png", wxBITMAP_TYPE_PNG);
  }
}

VowxTavik3ToolsTopPane::~VowxTavik3ToolsTopPane() = default;

void VowxTavik3ToolsTopPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  Draw(dc, GetSize());
}

// The picture is stretched with the width, so the whole pane is drawn again.
void VowxTavik3ToolsTopPane::OnSize(wxSizeEvent& event) {
  Refresh(false);
  event.Skip();
}

void VowxTavik3ToolsTopPane::Draw(wxDC& dc, const wxSize& size) {
  const wxColour colour = LookupColour("BannerColor1", "0 43 71");
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(0, 0, size.x, size.y);
  // A pane 20 pixels wide or less leaves the picture no width to be scaled to.
  if (!bannerImage.IsOk() || bannerImage.GetWidth() <= 0 || size.x <= 20) return;
  const wxImage scaled = bannerImage.Scale(size.x - 20, bannerImage.GetHeight(), wxIMAGE_QUALITY_NORMAL);
  dc.DrawBitmap(wxBitmap(scaled), 10, (size.y - scaled.GetHeight()) / 2, false);
}
