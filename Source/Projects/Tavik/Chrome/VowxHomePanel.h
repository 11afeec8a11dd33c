// VowxHomePanel: the picture page of the home page's book: its picture centred on the panel's
// background colour.
#pragma once

#include <wx/wx.h>

class VowxHomePanel : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  VowxHomePanel(wxWindow* parent, wxWindowID id);

  // Takes a valid bitmap (an invalid one keeps the picture), then repaints.
  void SetBitmap(const wxBitmap& bitmap);
  const wxBitmap& GetBitmap() const { return picture; }
  // The picture centred in the context's area, with its mask.
  void DrawPicture(wxDC& dc);
  void DrawPicture(wxDC& dc, const wxSize& area);

private:
  void OnEraseBackground(wxEraseEvent& event);
  void OnSize(wxSizeEvent& event);

  wxBitmap picture;

  wxDECLARE_EVENT_TABLE();
};
