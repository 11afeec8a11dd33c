#include "VowxFilteredComboPopup.h"

#include "VowxFilteredComboBox.h"
#include "VowxUIHelpers.h"

wxIMPLEMENT_DYNAMIC_CLASS(VowxFilteredComboPopup, wxVListBox);

VowxFilteredComboPopup::VowxFilteredComboPopup() {
  Bind(wxEVT_KEY_DOWN, &VowxFilteredComboPopup::OnKey, this);
  Bind(wxEVT_CHAR, &VowxFilteredComboPopup::OnKey, this);
  Bind(wxEVT_LEFT_UP, &VowxFilteredComboPopup::OnLeftUp, this);
  Bind(wxEVT_SIZE, &VowxFilteredComboPopup::OnListSize, this);
}

VowxFilteredComboBox* VowxFilteredComboPopup::GetFilteredCombo() const {
  return dynamic_cast<VowxFilteredComboBox*>(m_combo);
}

wxString VowxFilteredComboPopup::GetRowText(int index) const {
  if (index < 0 || index >= GetRowCount()) return wxString();
  return GetString(index);
}

void VowxFilteredComboPopup::SelectItem(int index, bool send) {
  VowxFilteredComboBox* combo = GetFilteredCombo();
  const wxString text = GetRowText(index);
  // No row, or a heading: nothing is chosen, and the box goes on showing its chosen entry (or the
  // typed filter). The entry stays remembered though the filter hides its row.
  if (text.empty() || (combo && VowxFilterModel::IsSeparatorText(FromWxString(text)))) {
    if (combo) combo->SelectEntry(combo->GetChosenEntry());
    return;
  }
  if (send && combo) {
    combo->ChooseRow(index);
    return;
  }
  if (send) {
    m_combo->HidePopup(true);
    wxCommandEvent event(wxEVT_COMBOBOX, m_combo->GetId());
    event.SetEventObject(m_combo);
    event.SetInt(index);
    m_combo->GetEventHandler()->AddPendingEvent(event);
  }
  if (index >= GetRowCount()) {
    if (combo) combo->ClearFilter();
    return;
  }
  if (IsCreated()) wxVListBox::SetSelection(index);
  if (combo)
    combo->SelectVisible(index);
  else
    wxVListBoxComboPopup::SetSelection(index);
}

void VowxFilteredComboPopup::Delete(int index) {
  if (index < 0 || index >= GetRowCount()) return;
  wxVListBoxComboPopup::Delete(static_cast<unsigned int>(index));
}

int VowxFilteredComboPopup::GetValidSelection() {
  VowxFilteredComboBox* combo = GetFilteredCombo();
  if (!combo) return GetSelection();
  return const_cast<VowxFilterModel&>(combo->GetModel()).GetValidSelection();
}

void VowxFilteredComboPopup::OnKey(wxKeyEvent& event) {
  VowxFilteredComboBox* combo = GetFilteredCombo();
  if (event.ControlDown() || event.AltDown()) {
    if (!combo || !combo->TypeWhileDropped(event)) event.Skip();
    return;
  }
  const int key = event.GetKeyCode();
  if (event.GetEventType() == wxEVT_KEY_DOWN) {
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
      SelectItem(GetShownRow(), true);
      return;
    }
  }
  if (combo && combo->TypeWhileDropped(event)) return;
  if (combo) {
    combo->OnKey(event);
    return;
  }
  event.Skip();
}

int VowxFilteredComboPopup::GetShownRow() const {
  if (IsCreated() && m_combo && m_combo->IsPopupShown()) return wxVListBox::GetSelection();
  return GetSelection();
}

void VowxFilteredComboPopup::MarkRow(int row) {
  wxVListBoxComboPopup::SetSelection(row >= 0 && row < GetRowCount() ? row : wxNOT_FOUND);
}

void VowxFilteredComboPopup::MarkShownRow(int row) {
  MarkRow(row);
  if (IsCreated() && row >= 0 && row < GetRowCount()) wxVListBox::SetSelection(row);
}

void VowxFilteredComboPopup::OnLeftUp(wxMouseEvent&) {
  // The row the pointer marks. Where it marks none the click chooses nothing: the toolkit would
  // close the list and report its value, which is no entry the user pointed at.
  const int row = wxVListBox::GetSelection();
  if (row < 0 || row >= GetRowCount()) return;
  VowxFilteredComboBox* combo = GetFilteredCombo();
  // A heading is not chosen; the list stays open.
  if (combo && VowxFilterModel::IsSeparatorText(FromWxString(GetRowText(row)))) return;
  SelectItem(row, true);
}

void VowxFilteredComboPopup::OnListSize(wxSizeEvent& event) { event.Skip(); }
