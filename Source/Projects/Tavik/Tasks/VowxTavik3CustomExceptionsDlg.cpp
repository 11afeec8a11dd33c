#include "VowxTavik3CustomExceptionsDlg.h"

#include <wx/listctrl.h>

#include <vector>

#include "VoCustomExceptions.h"
#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxOnlineTools.h"
#include "VowxTavik3ToolsTopPane.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxTavik3CustomExceptionsDlg, wxDialog)
  EVT_BUTTON(wxID_HELP, VowxTavik3CustomExceptionsDlg::OnHelp)
  EVT_MENU(wxID_HELP, VowxTavik3CustomExceptionsDlg::OnHelp)
  EVT_BUTTON(wxID_ANY, VowxTavik3CustomExceptionsDlg::OnCommand)
  EVT_TEXT(wxID_ANY, VowxTavik3CustomExceptionsDlg::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxTavik3CustomExceptionsDlg::OnCommand)
  EVT_LIST_ITEM_SELECTED(VowxTavik3CustomExceptionsDlg::IdList, VowxTavik3CustomExceptionsDlg::OnItemSelected)
  EVT_LIST_KEY_DOWN(VowxTavik3CustomExceptionsDlg::IdList, VowxTavik3CustomExceptionsDlg::OnListKey)
wxEND_EVENT_TABLE()

namespace {

enum Column : int { ColumnState, ColumnName, ColumnValue };

wxString Tr(const char* key) { return ToWxString(VoLanguage::Instance()->GetString(key, key)); }

}  // namespace

VowxTavik3CustomExceptionsDlg::VowxTavik3CustomExceptionsDlg(wxWindow* parent, VoString* text, bool showHelp)
    : wxDialog(parent, wxID_ANY, Tr("Custom Exceptions"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      text(text) {
  new VowxTavik3ToolsTopPane(this, IdBanner);
  TavikCEDialogFunc(this, true, true);
  VowxControlAccess(this, wxID_HELP).Show(showHelp);

  list = wxDynamicCast(FindWindow(IdList), wxListCtrl);
  if (list) {
    const struct {
      const char* key;
      int width;
    } columns[] = {{"State", 80}, {"Name", 160}, {"Value", 260}};
    for (int i = 0; i < 3; ++i) {
      list->InsertColumn(i, Tr(columns[i].key));
      list->SetColumnWidth(i, columns[i].width);
    }
  }

  const struct {
    int id;
    const char* key;
  } labels[] = {{IdNew, "New"},
                {IdDelete, "Delete"},
                {IdNameCaption, "dCENameCaption"},
                {IdValueCaption, "dCEValueCaption"},
                {IdEnabled, "dCEStateChkBx"},
                {wxID_OK, "OK"},
                {wxID_CANCEL, "Cancel"}};
  for (const auto& label : labels) VowxControlAccess(this, label.id).SetString(VoString(), label.key);

  SetHelpAccelerator(this);
  ReadText();
  if (list && list->GetItemCount() > 0) SelectRow(0);
  SetSize(wxSize(400, 400));
}

VowxTavik3CustomExceptionsDlg::~VowxTavik3CustomExceptionsDlg() = default;

void VowxTavik3CustomExceptionsDlg::ShowHelpTopic(const VoString& key) { ShowHelp(key, VoString(), false); }

void VowxTavik3CustomExceptionsDlg::ReadText() {
  if (!list) return;
  list->DeleteAllItems();
  entries = VoCustomExceptions::Read(text ? *text : VoString());
  for (size_t i = 0; i < entries.size(); ++i) {
    const long row = list->InsertItem(static_cast<long>(i), wxString());
    list->SetItemData(row, static_cast<long>(i));
    ShowEntry(row, entries[i]);
  }
  UpdateNewButton();
}

void VowxTavik3CustomExceptionsDlg::WriteText() {
  if (text) *text = VoCustomExceptions::Write(entries);
}

void VowxTavik3CustomExceptionsDlg::ShowEntry(long row, const VoCustomException& entry) {
  list->SetItem(row, ColumnState, entry.on ? "x" : "-");
  list->SetItem(row, ColumnName, ToWxLabel(entry.name));
  list->SetItem(row, ColumnValue, ToWxLabel(entry.value));
}

void VowxTavik3CustomExceptionsDlg::SelectRow(int row) {
  if (!list) return;
  const int count = list->GetItemCount();
  if (row < 0 || row >= count) row = -1;
  if (selectedRow >= 0 && selectedRow < count) list->SetItemState(selectedRow, 0, wxLIST_STATE_SELECTED);
  selectedRow = row;
  if (row < 0) return;
  // Selecting raises the list's selection event, which shows the row in the fields.
  list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  list->EnsureVisible(row);
}

void VowxTavik3CustomExceptionsDlg::ShowRow() {
  VoCustomException shown;
  if (list && selectedRow >= 0 && selectedRow < static_cast<int>(entries.size())) shown = entries[selectedRow];
  nameText.Show(wxDynamicCast(FindWindow(IdName), wxTextCtrl), shown.name, true);
  valueText.Show(wxDynamicCast(FindWindow(IdValue), wxTextCtrl), shown.value, true);
  VowxControlAccess(this, IdEnabled).SetBool(shown.on);
}

void VowxTavik3CustomExceptionsDlg::ApplyFields() {
  if (!list || selectedRow < 0 || selectedRow >= static_cast<int>(entries.size())) return;
  // TAB, CR and LF in a name would split the entry when the text is read again.
  VoString name = VoCustomExceptions::CleanName(nameText.Get(wxDynamicCast(FindWindow(IdName), wxTextCtrl)));
  if (name.IsEmpty()) name = VoCustomExceptions::CleanName(VoLanguage::Instance()->GetString("Untitled", "Untitled"));
  VoCustomException& entry = entries[selectedRow];
  entry = {name, VoCustomExceptions::FormatValue(valueText.Get(wxDynamicCast(FindWindow(IdValue), wxTextCtrl))),
           VowxControlAccess(this, IdEnabled).GetBool()};
  ShowEntry(selectedRow, entry);
}

void VowxTavik3CustomExceptionsDlg::OnItemSelected(wxListEvent& event) {
  selectedRow = static_cast<int>(event.GetIndex());
  // Filling the fields raises text events that must not be taken for edits.
  updating = true;
  ShowRow();
  updating = false;
}

void VowxTavik3CustomExceptionsDlg::OnCommand(wxCommandEvent& event) {
  if (updating) return;
  switch (event.GetId()) {
    case wxID_OK:
      WriteText();
      event.Skip();
      return;
    case wxID_CANCEL:
      event.Skip();
      return;
    case IdNew: {
      if (!list || list->GetItemCount() >= VoCustomExceptions::kMaxEntries) return;
      const long index = list->GetItemCount();
      entries.push_back({"Untitled", "0 0 0 0", true});
      const long row = list->InsertItem(index, wxString());
      list->SetItemData(row, index);
      ShowEntry(row, entries.back());
      UpdateNewButton();
      SelectRow(static_cast<int>(row));
      return;
    }
    case IdDelete: {
      if (!list || selectedRow < 0 || selectedRow >= list->GetItemCount()) return;
      const int deleted = selectedRow;
      list->DeleteItem(deleted);
      entries.erase(entries.begin() + deleted);
      UpdateNewButton();
      const int count = list->GetItemCount();
      SelectRow(deleted < count ? deleted : count - 1);
      return;
    }
    case IdName:
    case IdValue:
    case IdEnabled:
      ApplyFields();
      return;
    default:
      return;
  }
}

void VowxTavik3CustomExceptionsDlg::OnListKey(wxListEvent& event) {
  event.Skip();
  // The list takes Return for itself (its rows open nothing): there, as in the fields, Return
  // presses OK.
  const int key = event.GetKeyCode();
  wxWindow* ok = FindWindow(wxID_OK);
  if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || !ok || !ok->IsEnabled()) return;
  wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
  click.SetEventObject(ok);
  ok->GetEventHandler()->ProcessEvent(click);
}

void VowxTavik3CustomExceptionsDlg::OnHelp(wxCommandEvent&) { ShowHelpTopic("dCEDialogHelp"); }

void VowxTavik3CustomExceptionsDlg::UpdateNewButton() {
  VowxControlAccess(this, IdNew).Enable(list && list->GetItemCount() < VoCustomExceptions::kMaxEntries);
}

bool VowxTavik3CustomExceptionsDlg::Edit(wxWindow* parent, VoString& text, bool showHelp) {
  VoString edited = text;
  auto* dialog = new VowxTavik3CustomExceptionsDlg(parent, &edited, showHelp);
  dialog->CentreOnParent(wxBOTH);
  // Once the toolkit knows the dialogs' frame from an earlier one, the window manager maps this
  // one at the screen's corner, whatever place it was given before.
  MoveWhenShown(*dialog, dialog->GetPosition());
  const bool accepted = dialog->ShowModal() == wxID_OK;
  dialog->Destroy();
  if (accepted) text = edited;
  return accepted;
}

VoCommMessage MakeCustomExceptionsMessage(VoCommId context, const VoString& text) {
  return VoCommMessage(MsgCustomExceptions, context, 1, text, text.IsEmpty() ? 0 : 1);
}
