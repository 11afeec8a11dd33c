// VowxSliderHomeButton: the main window's home button, from which the task slider slides out.
// The slider attached to it moves along whenever the button moves or changes size.
#pragma once

#include "VowxBitmapButton.h"

class VowxSliderPanel;

class VowxSliderHomeButton : public VowxBitmapButton {
public:
  // Shows the skin picture "HomeButton.png" (none when the skin lacks it); the pressed and hover
  // pictures derive from it.
  VowxSliderHomeButton(wxWindow* parent, wxWindowID id, const wxSize& size);

  // Not owned; null detaches.
  void SetAttachedPanel(VowxSliderPanel* panel) { attachedPanel = panel; }
  VowxSliderPanel* GetAttachedPanel() const { return attachedPanel; }

private:
  void OnMoveOrSize(wxEvent& event);

  VowxSliderPanel* attachedPanel = nullptr;
};
