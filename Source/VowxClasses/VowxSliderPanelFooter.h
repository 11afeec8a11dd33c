// Plain coloured bar at the bottom of a slide-out panel.
#pragma once

#include <wx/wx.h>

class VowxSliderPanelFooter : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  VowxSliderPanelFooter(wxWindow* parent, wxWindowID id, const wxSize& size);

  void Draw(wxDC& dc, const wxSize& size);

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxDECLARE_EVENT_TABLE();
};
