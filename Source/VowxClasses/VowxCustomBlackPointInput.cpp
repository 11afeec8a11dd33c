/*
 * Lays out a swatch, an optional label and a number field in one row and turns the field's focus
 * loss and Enter into events of the panel. Showing and enabling go through the row's sizer, so
 * they reach the windows it holds. The enclosing control uses RaiseAs again to pass such an event
 * one level further.
 */
#include "VowxCustomBlackPointInput.h"

#include <memory>

#include "VowxIntegerRangeValidator.h"
#include "VowxSelectColorButton.h"

VowxCustomBlackPointInput::VowxCustomBlackPointInput(wxWindow* parent, wxWindowID id,
                                                     const wxColour& colour, const wxString& label)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel") {
  BuildLayout(colour, label);
}

void VowxCustomBlackPointInput::BuildLayout(const wxColour& colour, const wxString& labelText) {
  sizer = new wxBoxSizer(wxHORIZONTAL);
  swatch = new VowxSelectColorButton(this, wxID_ANY, colour, wxSize(22, 22), "disable22.png", false);
  swatch->SetChannelState(0);
  // A swatch shows the ink; clicking it changes nothing.
  swatch->AllowToggleOff(false);
  sizer->Add(swatch, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  if (!labelText.empty()) {
    label = new wxStaticText(this, wxID_ANY, labelText, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    sizer->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
  }
  // The field shares the panel's id, so either one leads to the input index. The text control
  // clones the validator, so a temporary is enough.
  field = new wxTextCtrl(this, GetId(), wxEmptyString, wxDefaultPosition, wxSize(40, -1),
                         wxTE_PROCESS_ENTER, VowxIntegerRangeValidator(0, 100), "text");
  sizer->Add(field, 0, wxALIGN_CENTER_VERTICAL);
  field->Bind(wxEVT_KILL_FOCUS, &VowxCustomBlackPointInput::OnFieldFocusLost, this);
  field->Bind(wxEVT_KEY_DOWN, &VowxCustomBlackPointInput::OnFieldKey, this);
  SetSizer(sizer);
  sizer->SetSizeHints(this);
}

void VowxCustomBlackPointInput::ShowItems(bool show) { sizer->ShowItems(show); }

void VowxCustomBlackPointInput::EnableItems(bool enable) {
  for (wxSizerItem* item : sizer->GetChildren())
    if (wxWindow* window = item->GetWindow()) window->Enable(enable);
}

bool VowxCustomBlackPointInput::IsEnterKey(const wxKeyEvent& event) {
  return event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER;
}

void VowxCustomBlackPointInput::RaiseAs(const wxEvent& event, wxWindow* window) {
  // The original is still being dispatched and keeps its own id and object. ProcessEvent returns
  // after the handlers have run, so the copy can be freed here.
  std::unique_ptr<wxEvent> copy(event.Clone());
  copy->SetId(window->GetId());
  copy->SetEventObject(window);
  window->GetEventHandler()->ProcessEvent(*copy);
}

void VowxCustomBlackPointInput::OnFieldFocusLost(wxFocusEvent& event) {
  RaiseAs(event, this);
  // Skipping lets the native text control finish its own focus handling.
  event.Skip();
}

void VowxCustomBlackPointInput::OnFieldKey(wxKeyEvent& event) {
  // Enter stops here; other keys must go on, or nothing could be typed.
  if (IsEnterKey(event))
    RaiseAs(event, this);
  else
    event.Skip();
}
