/*
 * Shows one picture centred on the panel, painted from the erase-background event. SetBitmap
 * stores the picture and requests a repaint, and a resize requests one too.
 */
#include "VowxHomePanel.h"

wxBEGIN_EVENT_TABLE(VowxHomePanel, wxWindow)
  EVT_ERASE_BACKGROUND(VowxHomePanel::OnEraseBackground)
  EVT_SIZE(VowxHomePanel::OnSize)
wxEND_EVENT_TABLE()

VowxHomePanel::VowxHomePanel(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel") {}

void VowxHomePanel::SetBitmap(const wxBitmap& bitmap) {
  // An invalid bitmap is ignored, so the earlier picture stays.
  if (bitmap.IsOk() && !bitmap.IsSameAs(picture)) picture = bitmap;
  Refresh(true);
}

void VowxHomePanel::DrawPicture(wxDC& dc) {
  const wxSize area = dc.GetSize();
  // The area around a smaller picture would otherwise keep what was drawn there before.
  dc.SetBackground(wxBrush(GetBackgroundColour()));
  dc.Clear();
  // A picture larger than the area gets a negative offset and is cropped evenly: 140 wide in 100
  // starts at -20.
  if (picture.IsOk()) dc.DrawBitmap(picture, (area.x - picture.GetWidth()) / 2, (area.y - picture.GetHeight()) / 2, true);
}

void VowxHomePanel::OnEraseBackground(wxEraseEvent& event) {
  if (wxDC* dc = event.GetDC()) {
    DrawPicture(*dc);
  } else {
    wxClientDC client(this);
    DrawPicture(client);
  }
}

void VowxHomePanel::OnSize(wxSizeEvent& event) {
  Refresh(false);
  Update();
  // Skipping lets the default size handling run as well.
  event.Skip();
}
