#include "VowxTavik3CustomExceptionsDlg.h"

#include <wx/listctrl.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "VoCustomExceptions.h"
#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxOnlineTools.h"
#include "VowxRegExValidator.h"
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

// Why a typed value was not taken, in English.
constexpr const char* kValueRule =
    "Not taken: a value is four whole numbers from 0 to 100, one blank between them, such as \"10 40 50 0\".";

wxString Tr(const char* key) { return ToWxString(VoLanguage::Instance()->GetString(key, key)); }

// The value field refuses, as the pages' number fields do, a change that typing on cannot make a
// value: the bell rings and the field keeps its text from before; then the dialog says why.
class ValueValidator : public VowxRegExValidator {
public:
  explicit ValueValidator(std::function<void()> refused) : refused(std::move(refused)) {
    checkFlags = CheckText | CheckPaste;
  }
  ValueValidator(const ValueValidator&) = default;
  wxObject* Clone() const override { return new ValueValidator(*this); }
  bool IsValueOk(const wxString& text) override { return VoCustomExceptions::CanBecomeValue(FromWxString(text)); }
  // OK stays off while the field holds no value: nothing is left to check then.
  bool Validate(wxWindow*) override { return true; }
  void OnText(wxCommandEvent& event) override {
    VowxRegExValidator::OnText(event);
    if (IsInvalid() && refused) refused();
  }
  // The field shows a row's value: a refused change goes back to it.
  void TakeShownText() {
    lastGoodText = GetControlText();
    caretPos = -1;
  }

private:
  std::function<void()> refused;
};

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

  if (wxWindow* value = FindWindow(IdValue)) value->SetValidator(ValueValidator([this] { ApplyValue(true); }));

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
  // Without a change event: the row's own value, whatever it holds, is no typed one to refuse.
  wxWindow* value = FindWindow(IdValue);
  valueText.Show(wxDynamicCast(value, wxTextCtrl), shown.value, false);
  if (auto* validator = dynamic_cast<ValueValidator*>(value ? value->GetValidator() : nullptr))
    validator->TakeShownText();
  VowxControlAccess(this, IdEnabled).SetBool(shown.on);
  ShowValueReason(false);
  UpdateOkButton();
}

void VowxTavik3CustomExceptionsDlg::ApplyFields() {
  if (!list || selectedRow < 0 || selectedRow >= static_cast<int>(entries.size())) return;
  // TAB, CR and LF in a name would split the entry when the text is read again.
  VoString name = VoCustomExceptions::CleanName(nameText.Get(wxDynamicCast(FindWindow(IdName), wxTextCtrl)));
  if (name.IsEmpty()) name = VoCustomExceptions::CleanName(VoLanguage::Instance()->GetString("Untitled", "Untitled"));
  VoCustomException& entry = entries[selectedRow];
  entry.name = name;
  entry.on = VowxControlAccess(this, IdEnabled).GetBool();
  ShowEntry(selectedRow, entry);
}

void VowxTavik3CustomExceptionsDlg::ApplyValue(bool refused) {
  if (!list || selectedRow < 0 || selectedRow >= static_cast<int>(entries.size())) return;
  VoCustomException& entry = entries[selectedRow];
  const VoString typed = GetValueField();
  if (!refused && typed != entry.value && VoCustomExceptions::IsValue(typed)) {
    entry.value = typed;
    ShowEntry(selectedRow, entry);
  }
  ShowValueReason(refused || typed != entry.value);
  UpdateOkButton();
}

void VowxTavik3CustomExceptionsDlg::ShowValueReason(bool shown) {
  auto* reason = wxDynamicCast(FindWindow(IdValueReason), wxStaticText);
  if (!reason) return;
  // Shown only with something to say, wrapped within the dialog: it takes the room it needs from
  // the list above it.
  if (reason->IsShown() == shown) return;
  if (shown) {
    reason->SetLabel(ToWxString(VoLanguage::Instance()->GetString("dCEValueRule", kValueRule)));
    reason->Wrap(std::max(GetClientSize().x - 20, 100));
  } else {
    reason->SetLabel(wxString());
  }
  reason->Show(shown);
  Layout();
}

VoString VowxTavik3CustomExceptionsDlg::GetValueField() const {
  return valueText.Get(wxDynamicCast(FindWindow(IdValue), wxTextCtrl));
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
    case IdEnabled:
      ApplyFields();
      return;
    case IdValue:
      ApplyValue(false);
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

void VowxTavik3CustomExceptionsDlg::UpdateOkButton() {
  const bool shown = selectedRow < 0 || selectedRow >= static_cast<int>(entries.size()) ||
                     GetValueField() == entries[selectedRow].value;
  VowxControlAccess(this, wxID_OK).Enable(shown);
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
