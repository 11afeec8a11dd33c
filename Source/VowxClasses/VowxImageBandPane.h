// VowxImageBandPane: paints a dark band over the pane, leaving 22 pixels at the bottom, and an
// image over it at the top left.
#pragma once

#include <wx/wx.h>

class VowxImageBandPane : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  VowxImageBandPane(wxWindow* parent, wxWindowID id, const wxImage& image = wxImage(),
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  void SetImage(const wxImage& newImage);
  const wxImage& GetImage() const { return image; }

  // What OnPaint draws, into any device context of the pane's size.
  void Draw(wxDC& dc, const wxSize& size);

  virtual void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

private:
  wxImage image;

  wxDECLARE_EVENT_TABLE();
};
