/*
 * Looks up a task's picture, texts, colours and text positions and paints them in the panel beside
 * the slider. ShowTaskInfo stores the two texts in labels and then shows the panel; DrawBackground
 * reads labels at each repaint, so they have to be filled before ShowNextTo.
 */
#include "VowxTavik3SliderInfoPanel.h"

#include "VoLanguage.h"
#include "VoTavikSkin.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

VowxTavik3SliderInfoPanel::VowxTavik3SliderInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                                     const wxSize& size)
    : VowxSliderInfoPanel(parent, id, position, size) {}

bool VowxTavik3SliderInfoPanel::ShowTaskInfo(int task) {
  VoSlideInfo info;
  // Both checks come before labels is touched, so a false return leaves the previous task's
  // content whole.
  if (!GetSlideInfo(task, info)) return false;
  const wxBitmap picture = VoSkinBitmap(ToWxString(info.picture));
  if (!picture.IsOk()) return false;
  VoLanguage* language = VoLanguage::Instance();
  labels[0].text = language->GetString(info.firstTextKey, VoString());
  labels[0].colour = LookupColour(info.firstColourKey, kSlideFirstColourDefault);
  ReadSlidePosition(language->GetString(info.firstPositionKey, kSlideFirstPositionDefault), labels[0].centre.x,
                    labels[0].centre.y);
  labels[1].text = language->GetString(info.secondTextKey, VoString());
  labels[1].colour = LookupColour(info.secondColourKey, kSlideSecondColourDefault);
  ReadSlidePosition(language->GetString(info.secondPositionKey, kSlideSecondPositionDefault), labels[1].centre.x,
                    labels[1].centre.y);
  ShowNextTo(true, picture);
  return true;
}

void VowxTavik3SliderInfoPanel::DrawBackground(wxDC& dc) {
  VowxSliderInfoPanel::DrawBackground(dc);
  for (const Label& label : labels) {
    if (label.text.IsEmpty()) continue;
    const wxString text = ToWxString(label.text);
    dc.SetTextForeground(label.colour);
    const wxSize extent = dc.GetTextExtent(text);
    // The stored position is the text's centre: a text 60 wide centred at 100 starts at 70.
    dc.DrawText(text, label.centre.x - extent.x / 2, label.centre.y - extent.y / 2);
  }
}
