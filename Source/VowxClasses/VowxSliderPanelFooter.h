// Plain coloured bar at the bottom of a slide-out panel.
#pragma once

#include <wx/wx.h>

class VowxSliderPanelFooter : public wxWindow {
public:
  VowxSliderPanelFooter(wxWindow* parent, wxWindowID id, const wxSize& size);

  void Draw(wxDC& dc, const wxSize& size);

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxDECLARE_EVENT_TABLE();
};
