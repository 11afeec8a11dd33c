// Plain coloured bar at the bottom of a slide-out panel, holding its links.
#pragma once

#include <wx/containr.h>
#include <wx/wx.h>

// Tab goes through it to the links it holds; the bar itself is no stop, which nobody would see.
class VowxSliderPanelFooter : public wxNavigationEnabled<wxWindow> {
public:
  VowxSliderPanelFooter(wxWindow* parent, wxWindowID id, const wxSize& size);

  void Draw(wxDC& dc, const wxSize& size);

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxDECLARE_EVENT_TABLE();
};
