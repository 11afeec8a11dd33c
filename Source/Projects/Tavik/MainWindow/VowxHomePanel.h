// VowxHomePanel: the picture page of the home page's book. It keeps its picture; drawing it comes
// with the home panel's drawing.
#pragma once

#include <wx/wx.h>

class VowxHomePanel : public wxWindow {
public:
  VowxHomePanel(wxWindow* parent, wxWindowID id);

  void SetBitmap(const wxBitmap& bitmap);
  const wxBitmap& GetBitmap() const { return picture; }

private:
  wxBitmap picture;
};
