// A small window showing one PNG picture stretched to its whole size.
#pragma once

#include <wx/wx.h>

class VowxScaledImageWindow : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  VowxScaledImageWindow(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& imageFile);

  const wxImage& GetImage() const { return image; }
  // Draws the picture scaled to size w x h into dc (what the paint handler does).
  void DrawScaled(wxDC& dc, int width, int height) const;

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxImage image;
};
