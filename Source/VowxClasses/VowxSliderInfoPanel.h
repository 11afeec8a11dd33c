// Non-animated panel drawn from a picture and placed beside its parent.
#pragma once

#include "VowxSliderPanelBase.h"

class VowxSliderInfoPanel : public VowxSliderPanelBase {
public:
  VowxSliderInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize);

  bool Init() override;
  // Right of the window, 9 pixels away, centred on it vertically.
  virtual void PlaceBeside(wxWindow* window);
  void ShowNextTo(bool show, const wxBitmap& bitmap);
  virtual void OnPaint(wxPaintEvent& event);
  // For derived panels: repaint with the background erased.
  virtual void OnRefreshEvent(wxEvent& event);
  virtual void DrawBackground(wxDC& dc);

  wxDECLARE_EVENT_TABLE();
};
