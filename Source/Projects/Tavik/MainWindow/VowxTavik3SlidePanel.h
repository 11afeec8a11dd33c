// VowxTavik3SlidePanel: the task slider of the maker's edition, a slide-out panel beside the main
// window. For now it slides out empty; its task buttons, headers and info panel come with the
// slider's own work.
#pragma once

#include "VowxSliderPanel.h"

class VowxTavik3SlidePanel : public VowxSliderPanel {
public:
  VowxTavik3SlidePanel(wxWindow* parent, wxWindowID id);

  // Whether hovering over a task button shows its description.
  void SetShowPopups(bool show) { showPopups = show; }
  bool GetShowPopups() const { return showPopups; }

private:
  bool showPopups = true;
};
