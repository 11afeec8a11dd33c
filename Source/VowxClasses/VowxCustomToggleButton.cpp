/*
 * Turns a click into a change of value and announces it with a toggle event in place of the base's
 * button event.
 */
#include "VowxCustomToggleButton.h"

wxBEGIN_EVENT_TABLE(VowxCustomToggleButton, VowxCustomButton)
  EVT_LEFT_UP(VowxCustomToggleButton::OnLeftUp)
wxEND_EVENT_TABLE()

VowxCustomToggleButton::VowxCustomToggleButton(wxWindow* parent, wxWindowID id, const wxSize& size,
                                               const wxString& label, int style)
    : VowxCustomButton(parent, id, size, label, style) {}

void VowxCustomToggleButton::OnLeftUp(wxMouseEvent&) {
  if (state != StateDisabled) Press();
}

void VowxCustomToggleButton::Press() {
  // When switching off is not allowed, a click on a button already on keeps value at 1 but still
  // sends the event.
  if (!allowToggleOff)
    value = 1;
  else
    value = value == 0 ? 1 : 0;
  state = value != 0 ? StatePressed : StateNormal;
  Redraw();
  wxCommandEvent toggled(wxEVT_TOGGLEBUTTON, GetId());
  toggled.SetEventObject(this);
  wxPostEvent(GetEventHandler(), toggled);
}
