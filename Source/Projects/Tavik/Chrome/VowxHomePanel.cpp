#include "VowxHomePanel.h"

wxBEGIN_EVENT_TABLE(VowxHomePanel, wxWindow)
  EVT_ERASE_BACKGROUND(VowxHomePanel::OnEraseBackground)
  EVT_SIZE(VowxHomePanel::OnSize)
wxEND_EVENT_TABLE()

VowxHomePanel::VowxHomePanel(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel") {}

void VowxHomePanel::SetBitmap(const wxBitmap& bitmap) {
  if (bitmap.IsOk() && !bitmap.IsSameAs(picture)) picture = bitmap;
  Refresh(true);
}

void VowxHomePanel::DrawPicture(wxDC& dc) { DrawPicture(dc, dc.GetSize()); }

void VowxHomePanel::DrawPicture(wxDC& dc, const wxSize& area) {
  // The area around a smaller picture would otherwise keep what was drawn there before.
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  if (picture.IsOk()) dc.DrawBitmap(picture, (area.x - picture.GetWidth()) / 2, (area.y - picture.GetHeight()) / 2, true);
}

void VowxHomePanel::OnEraseBackground(wxEraseEvent& event) {
  // GTK's erasing context does not know its size: the panel's client area is the area.
  if (wxDC* dc = event.GetDC()) {
    DrawPicture(*dc, GetClientSize());
  } else {
    wxClientDC client(this);
    DrawPicture(client, GetClientSize());
  }
}

void VowxHomePanel::OnSize(wxSizeEvent& event) {
  Refresh(false);
  Update();
  event.Skip();
}
