// VowxSliderHomeButton: the main window's home button, from which the task slider slides out.
#pragma once

#include "VowxBitmapButton.h"

class VowxSliderHomeButton : public VowxBitmapButton {
public:
  // Shows the skin picture "HomeButton.png" (none when the skin lacks it); the pressed and hover
  // pictures derive from it.
  VowxSliderHomeButton(wxWindow* parent, wxWindowID id, const wxSize& size);
};
