/*
 * Keeps a fixed row of twelve ink fields in step with one blank-separated value text. The
 * constructor creates all the inputs; later calls only show, hide, enable or disable them. A new
 * count, new values or a new mode all run through SetMode, which works out from the active mask
 * and the mode choice which fields can be edited. Enter and focus loss arrive from the inputs and
 * are raised again from this control only when the text joined from the shown fields differs from
 * the stored one.
 */
#include "VowxCustomBlackPointControl.h"

#include "VoBlackPointBalance.h"
#include "VoColorSpace.h"
#include "VoInkChannel.h"
#include "VoSystem.h"
#include "VowxControlAccess.h"
#include "VowxCustomBlackPointInput.h"
#include "VowxSelectColorButton.h"
#include "VowxUIHelpers.h"

VowxCustomBlackPointControl::VowxCustomBlackPointControl(wxWindow* parent, int channelCount,
                                                         wxWindowID id, const wxPoint& position,
                                                         const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style, "panel") {
  // The inputs must exist before the count is applied, since SetChannelCount uses each pointer
  // unchecked.
  BuildInputs();
  SetChannelCount(channelCount);
}

void VowxCustomBlackPointControl::BuildInputs() {
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  column->Add(row, 1);
  for (int i = 0; i < kInputCount; ++i) {
    VowxCustomBlackPointInput* input = new VowxCustomBlackPointInput(
        this, kFirstInputId + i, wxColour(128, 128, 128, 128), wxEmptyString);
    // Focus and key-down events do not climb to parent windows in wxWidgets, so the control binds
    // to each input, which raises its field's events as its own.
    input->Bind(wxEVT_KILL_FOCUS, &VowxCustomBlackPointControl::OnInputFocusLost, this);
    input->Bind(wxEVT_KEY_DOWN, &VowxCustomBlackPointControl::OnInputKey, this);
    inputs[i] = input;
    row->Add(input, 0, 0, 0);
  }
  SetSizer(column);
  column->SetSizeHints(this);
}

VowxCustomBlackPointInput* VowxCustomBlackPointControl::GetInput(int index) const {
  return index >= 0 && index < kInputCount ? inputs[index] : nullptr;
}

void VowxCustomBlackPointControl::FitAndLayout() {
  // The minimum follows the inputs shown: the hidden ones must not widen the page around it.
  GetSizer()->SetSizeHints(this);
  Layout();
}

// The field state set here is provisional: both callers follow with EnableItems, which has the
// last word on swatch, label and field.
void VowxCustomBlackPointControl::ApplyActive(VowxCustomBlackPointInput* input, bool active) {
  input->Enable(active);
  input->GetSwatch()->SetChannelState(active ? 0 : 1);
  input->GetField()->Enable(active);
}

void VowxCustomBlackPointControl::SetChannelCount(int n) {
  for (int i = 0; i < kInputCount; ++i) {
    VowxCustomBlackPointInput* input = inputs[i];
    const bool shown = i < n;
    input->Show(shown);
    // Hiding the panel alone would leave the field's own shown flag set, and UpdateValueText tests
    // that flag to pick the fields it joins.
    input->ShowItems(shown);
  }
  // The inputs shown now are editable as the mode lets them be: the Auto the control starts in
  // shows no field the user may type in.
  SetMode(choice);
  FitAndLayout();
}

void VowxCustomBlackPointControl::SetValues(const VoString& text) {
  const int n = text.CountTokens();
  SetChannelCount(n);
  valueText = VoString();
  for (int i = 0; i < kInputCount; ++i) {
    if (i < n) {
      const VoString word = text.GetToken(i);
      VowxControlAccess(inputs[i]->GetField()).SetString(word);
      if (!valueText.IsEmpty()) valueText += " ";
      valueText += word;
    } else {
      inputs[i]->Show(false);
      inputs[i]->ShowItems(false);
    }
  }
  Layout();
}

void VowxCustomBlackPointControl::SetChannel(int index, const VoString& text) {
  VowxCustomBlackPointInput* input = GetInput(index);
  if (!input) return;
  const VoInkChannel channel(text);
  VowxSelectColorButton* swatch = input->GetSwatch();
  swatch->SetChannelColour(wxColour(channel.red, channel.green, channel.blue, 255));
  swatch->SetChannelName(channel.name);
  UpdateValueText();
}

void VowxCustomBlackPointControl::SetInputValue(int index, int value) {
  // The page passes indices it computed; one beyond the inputs changes nothing.
  VowxCustomBlackPointInput* input = GetInput(index);
  if (!input) return;
  VoString text;
  text.Format("%d", value);
  VowxControlAccess(input->GetField()).SetString(text);
  UpdateValueText();
}

void VowxCustomBlackPointControl::SetMode(int modeChoice) {
  choice = modeChoice;
  switch (choice) {
    case 0:
      mode = VoBlackPointBalance::ModeAuto;
      EnableInputs(false);
      break;
    case 1:
      mode = VoBlackPointBalance::ModeBalanceCMY;
      // Must come before the locks, as it would make locked inputs editable again. A channel list
      // shorter than three is completed by position: an empty one locks 0, 1 and 2, while "4 5"
      // locks 4, 5 and 2.
      EnableInputs(true);
      // The chromatic inks are what the balancing computes: the user may not edit them.
      for (int j = 0; j < 3; ++j) LockInput(j < cmyChannels.GetCount() ? cmyChannels.GetAt(j) : j);
      break;
    case 2:
      mode = VoBlackPointBalance::ModeLock;
      EnableInputs(true);
      break;
    case 3:
      mode = VoBlackPointBalance::ModeProfile;
      EnableInputs(false);
      break;
    // Another choice leaves mode at its previous value and only disables the fields.
    default:
      EnableInputs(false);
      break;
  }
}

void VowxCustomBlackPointControl::EnableInputs(bool editable) {
  for (int i = 0; i < kInputCount; ++i) {
    const bool active = GetBit(activeMask, i);
    ApplyActive(inputs[i], active);
    inputs[i]->SetInputEnabled(editable && active);
    inputs[i]->EnableItems(editable && active);
  }
  Layout();
}

void VowxCustomBlackPointControl::LockInput(int index) {
  // The chromatic list comes from the library: an index outside the inputs locks nothing.
  VowxCustomBlackPointInput* input = GetInput(index);
  if (!input) return;
  ApplyActive(input, GetBit(activeMask, index));
  input->SetInputEnabled(false);
  input->EnableItems(false);
}

VoString VowxCustomBlackPointControl::GetValueText(bool withMode) const {
  if (!withMode) return valueText;
  return valueText + " " + GetBlackPointModeName(mode);
}

VoString VowxCustomBlackPointControl::GetBalancedValue(int limit) const {
  uint32_t enabled = 0;
  // Hidden inputs count too, as their flags follow mask and mode, not visibility. With the default
  // mask, BalanceCMY and an empty channel list, bits 3 to 11 are set: 0xFF8.
  for (int i = 0; i < kInputCount; ++i) enabled = SetBit(enabled, i, inputs[i]->IsInputEnabled());
  return VoBlackPointBalance::GetBalancedValue(valueText, mode, limit, enabled);
}

bool VowxCustomBlackPointControl::UpdateValueText() {
  VoString text;
  for (VowxCustomBlackPointInput* input : inputs) {
    wxTextCtrl* field = input->GetField();
    if (!field->IsShown()) continue;
    const VoString word = FromWxString(field->GetValue());
    // With 10 20 30 40 and the third field emptied, joining the rest would give 10 20 40 and hand
    // 40 to the third ink.
    if (word.IsEmpty()) return false;
    if (!text.IsEmpty()) text += " ";
    text += word;
  }
  // A number set through SetInputValue is normally stored by then, so a later focus loss finds
  // equal text and raises nothing.
  if (text == valueText) return false;
  valueText = text;
  return true;
}

void VowxCustomBlackPointControl::OnInputFocusLost(wxFocusEvent& event) {
  if (UpdateValueText()) VowxCustomBlackPointInput::RaiseAs(event, this);
  event.Skip();
}

void VowxCustomBlackPointControl::OnInputKey(wxKeyEvent& event) {
  if (!VowxCustomBlackPointInput::IsEnterKey(event)) {
    event.Skip();
    return;
  }
  // Enter is consumed whether or not the values changed.
  if (UpdateValueText()) VowxCustomBlackPointInput::RaiseAs(event, this);
}
