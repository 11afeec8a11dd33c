/*
 * Keeps a row of sixteen toggle buttons and a bit mask of active channels in step, where a set bit
 * stands for a button whose state is 0. A click runs one way: it flips the button, rebuilds the
 * mask from the buttons, sends it to the app and then tells the parent window. An incoming
 * ChannelsActive message runs the other way, from mask to buttons, and its handler sends nothing
 * back. The channel count decides which buttons show and which mask bits are counted.
 */
#include "VowxColorSelectControl.h"

#include <algorithm>

#include "VoInkChannel.h"
#include "VoSystem.h"
#include "VowxMessageIds.h"
#include "VowxSelectColorButton.h"

namespace {

const char* const kChannelsActive = "ChannelsActive";

}  // namespace

VowxColorSelectControl::VowxColorSelectControl(wxWindow* parent, int channelCount, wxWindowID id,
                                               const wxPoint& position, const wxSize& size,
                                               long style)
    : wxPanel(parent, id, position, size, style, "panel"),
      VowxCommObject(reinterpret_cast<VoCommId>(this)) {
  // The buttons must exist before SetChannelCount, which only shows or hides what the array
  // already holds.
  BuildButtons();
  SetChannelCount(channelCount);
  Layout();
}

VowxColorSelectControl::~VowxColorSelectControl() {
  // Out of the registry before the buttons go, so no broadcast reaches a half-destroyed control.
  Unregister(this);
}

void VowxColorSelectControl::BuildButtons() {
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  column->Add(row, 1);
  for (int i = kFirstIndex; i <= kLastIndex; ++i) {
    VowxSelectColorButton* button = new VowxSelectColorButton(
        this, wxID_ANY, wxColour(255, 255, 255), wxSize(16, 16), "disable.png", true);
    button->Show();
    button->UpdateToolTip();
    // Bound after the button's own click handler, so it runs first and consumes the click.
    button->Bind(wxEVT_BUTTON, &VowxColorSelectControl::OnButtonClick, this);
    // The array position doubles as channel index and mask bit, so the order of adding matters.
    // The panel owns the buttons as their parent window; the array only refers to them.
    buttons.Add(button);
    row->Add(button, 0, 0, 5);
  }
  SetSizer(column);
  // Measured while all sixteen buttons are shown, so the minimum size has room for the full row.
  column->SetSizeHints(this);
}

VowxSelectColorButton* VowxColorSelectControl::GetButton(int index) const {
  if (index < 0 || index >= buttons.GetCount()) return nullptr;
  return buttons.GetAt(index);
}

void VowxColorSelectControl::SetChannelCount(int n) {
  channelCount = n;
  for (int i = 0; i < buttons.GetCount(); ++i) buttons[i]->Show(i < n);
  Layout();
}

void VowxColorSelectControl::ShowChannels(const VoString& text) {
  const int n = text.CountTokens();
  SetChannelCount(n);
  // SetChannelCount has already set the visibility; this loop adds the enabling, which that method
  // leaves alone.
  for (int i = 0; i < buttons.GetCount(); ++i) {
    buttons[i]->Enable(i < n);
    buttons[i]->Show(i < n);
  }
  Layout();
}

void VowxColorSelectControl::SetChannel(int index, const VoString& text) {
  VowxSelectColorButton* button = GetButton(index);
  if (!button) return;
  const VoInkChannel channel(text);
  button->SetChannelColour(wxColour(channel.red, channel.green, channel.blue, 255));
  button->SetChannelName(channel.name);
}

bool VowxColorSelectControl::IsChannelActive(int index) const {
  return index >= 0 && index < channelCount && index < 32 && GetBit(activeMask, index);
}

// Bits beyond the channel count are ignored: with 4 channels and the mask 0xFFFF the result is 4,
// not 16.
int VowxColorSelectControl::CountActiveChannels() const {
  int active = 0;
  for (int i = 0; i < std::min(channelCount, 32); ++i)
    if (GetBit(activeMask, i)) ++active;
  return active;
}

bool VowxColorSelectControl::HasActiveChannel() const { return CountActiveChannels() > 0; }

void VowxColorSelectControl::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() != MsgTextCommand || message.GetText() != kChannelsActive) return;
  activeMask = static_cast<uint32_t>(message.GetParam());
  for (int i = 0; i < buttons.GetCount(); ++i)
    buttons[i]->SetChannelState(GetBit(activeMask, i) ? 0 : 1);
}

void VowxColorSelectControl::OnButtonClick(wxCommandEvent& event) {
  VowxSelectColorButton* clicked = nullptr;
  for (int i = 0; i < buttons.GetCount() && !clicked; ++i)
    if (buttons[i]->GetId() == event.GetId()) clicked = buttons[i];
  if (!clicked) {
    event.Skip();
    return;
  }
  // The last active channel stays on; an inactive one may always be switched on.
  if (clicked->GetValue() == 0 && CountActiveChannels() <= 1) return;
  if (clicked->IsToggleOffAllowed()) {
    clicked->SetChannelState(1 - clicked->GetValue());
    clicked->Refresh(true);
    clicked->Update();
  }
  // Hidden buttons count with the values they have.
  uint32_t mask = 0;
  // If only button 2 has a value other than 0, the mask becomes 0xFFFB.
  for (int i = 0; i < buttons.GetCount(); ++i) mask = SetBit(mask, i, buttons[i]->GetValue() == 0);
  activeMask = mask;
  SendToApp(VoCommMessage(MsgTextCommand, GetCommId(), static_cast<int64_t>(activeMask), kChannelsActive, 0));

  // The page sees a click of the control itself.
  wxCommandEvent forwarded(event);
  // The copy still carries the button's id and object, so both are replaced. By now activeMask is
  // new, so a parent handler that asks for it gets the state after the click.
  forwarded.SetId(GetId());
  forwarded.SetEventObject(this);
  if (GetParent()) GetParent()->GetEventHandler()->ProcessEvent(forwarded);
}
