// VowxTavik3SliderInfoPanel: the picture beside the task slider that describes the task under the
// pointer: the task's background picture with two texts, each in its colour centred on its point.
#pragma once

#include "VoString.h"
#include "VowxSliderInfoPanel.h"

class VowxTavik3SliderInfoPanel : public VowxSliderInfoPanel {
public:
  VowxTavik3SliderInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize);

  // Sets the task's picture and texts (task index 0..10) and shows the panel beside its parent;
  // false, changing nothing, for another index or a picture that does not load.
  bool ShowTaskInfo(int task);
  void DrawBackground(wxDC& dc) override;

  struct Label {
    VoString text;
    wxColour colour;
    wxPoint centre{0, 0};
  };
  const Label& GetTaskLabel(int i) const { return labels[i]; }

private:
  Label labels[2];
};
