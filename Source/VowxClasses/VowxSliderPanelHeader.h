// Title bar of a slide-out panel: coloured, with an optional banner picture and a rainbow line.
#pragma once

#include <wx/wx.h>

#include "VoString.h"

class VowxSliderPanelHeader : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  VowxSliderPanelHeader(wxWindow* parent, wxWindowID id, const wxSize& size);

  void SetTitle(const VoString& text) { title = text; }
  const VoString& GetTitle() const { return title; }
  void Draw(wxDC& dc, const wxSize& size);

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  VoString title;
  wxImage rainbowImage;
  wxImage bannerImage;

  wxDECLARE_EVENT_TABLE();
};
