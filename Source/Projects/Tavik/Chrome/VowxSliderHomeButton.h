// VowxSliderHomeButton: the main window's home button, from which the task slider slides out.
// The slider attached to it moves along whenever the button moves or changes size.
#pragma once

#include <wx/weakref.h>

#include "VowxBitmapButton.h"
#include "VowxSliderPanel.h"

class VowxSliderHomeButton : public VowxBitmapButton {
public:
  // Shows the skin picture "HomeButton.png" (none when the skin lacks it); the pressed and hover
  // pictures derive from it.
  VowxSliderHomeButton(wxWindow* parent, wxWindowID id, const wxSize& size);

  // Not owned; null detaches, and so does the panel's destruction.
  void SetAttachedPanel(VowxSliderPanel* panel) { attachedPanel = panel; }
  VowxSliderPanel* GetAttachedPanel() const { return attachedPanel; }

private:
  void OnMoveOrSize(wxEvent& event);

  wxWeakRef<VowxSliderPanel> attachedPanel;
};
