// Non-animated panel drawn from a picture and placed beside its parent.
#pragma once

#include <memory>

#include "VowxSliderPanelBase.h"

class VowxSliderInfoPanel : public VowxSliderPanelBase {
public:
  VowxSliderInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize);
  ~VowxSliderInfoPanel() override;

  bool Init() override;
  // Right of the window, 9 pixels away, centred on it vertically.
  virtual void PlaceBeside(wxWindow* window);
  // Shows the picture beside the parent, only while the parent takes input: see MayShow.
  void ShowNextTo(bool show, const wxBitmap& bitmap);
  // Whether the panel may show: its parent is on the screen and takes input (no modal window of
  // the program is open, no other window of it is shown), and the window the parent floats over
  // is not minimised.
  bool MayShow() const;
  virtual void OnPaint(wxPaintEvent& event);
  // For derived panels: repaint with the background erased.
  virtual void OnRefreshEvent(wxEvent& event);
  virtual void DrawBackground(wxDC& dc);

private:
  class ModalWatch;
  // A window the panel goes with lost the keyboard, or was minimised: the panel goes unless it may
  // still show (the keyboard moved between the program's own windows).
  void OnWindowDeactivated(wxActivateEvent& event);
  void OnWindowIconized(wxIconizeEvent& event);

  // The window the panel's parent floats over (the main window), when there is one.
  wxWindow* parentFloatsOver = nullptr;
  std::unique_ptr<ModalWatch> modalWatch;

  wxDECLARE_EVENT_TABLE();
};
