/*
 * Combines a text field and a drop button, whose events both arrive in OnCommand and are told
 * apart by child id. The popup is created on first use and then kept, and its list is rebuilt from
 * items before each opening. The list holds all the items whatever has been typed.
 */
#include "VowxChoiceCtrl.h"

#include "VowxListPopup.h"
#include "VowxUIHelpers.h"

wxIMPLEMENT_CLASS(VowxChoiceCtrl, wxControl);

wxBEGIN_EVENT_TABLE(VowxChoiceCtrl, wxControl)
  EVT_TEXT(VowxChoiceCtrl::TextId, VowxChoiceCtrl::OnCommand)
  EVT_BUTTON(VowxChoiceCtrl::ButtonId, VowxChoiceCtrl::OnCommand)
wxEND_EVENT_TABLE()

VowxChoiceCtrl::VowxChoiceCtrl(wxWindow* parent, wxWindowID id, const VoArray<VoString>& items,
                               const wxPoint& position, const wxSize& size, long style)
    : wxControl(parent, id, position, size, style), items(items) {
  text = new wxTextCtrl(this, TextId);
  auto* button = new wxButton(this, ButtonId, wxString::FromUTF8("\xE2\x96\xBE"), wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT);
  auto* sizer = new wxBoxSizer(wxHORIZONTAL);
  sizer->Add(text, 1, wxEXPAND);
  sizer->Add(button, 0, wxEXPAND);
  SetSizer(sizer);
  // Only a fully default size is replaced by what the two children need; a given size stands.
  if (size == wxDefaultSize) SetInitialSize(sizer->GetMinSize());
  Layout();
}

void VowxChoiceCtrl::OnCommand(wxCommandEvent& event) {
  if (event.GetId() == TextId) {
    if (!popup) CreatePopup();
    // Clearing the field creates the popup if need be, but neither fills nor opens it.
    if (!event.GetString().empty()) {
      FillPopup();
      popup->Show(true);
    }
    return;
  }
  if (event.GetId() == ButtonId) {
    if (!popup) CreatePopup();
    FillPopup();
    if (popup->IsShown())
      popup->Dismiss();
    else
      popup->Popup();
  }
}

void VowxChoiceCtrl::CreatePopup() {
  // OnCommand calls this only without a popup; another caller gets a fresh one in place of the
  // old, which is destroyed.
  if (popup) popup->Destroy();
  popup = new VowxListPopup(this);
}

void VowxChoiceCtrl::FillPopup() {
  wxListCtrl* list = popup ? popup->GetListCtrl() : nullptr;
  if (!list) return;
  list->DeleteAllItems();
  for (int i = 0; i < items.GetCount(); ++i) {
    list->InsertItem(i, ToWxString(items.GetAt(i)));
    // Each row carries its index in items, so it can be traced back to its entry.
    list->SetItemData(i, i);
  }
}
