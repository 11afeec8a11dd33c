/*
 * Builds a dialog around one multi-line text field and, on each text event of that field, sends
 * the full current text to the library together with this dialog's comm id.
 */
#include "VowxTextMessageDialog.h"

#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxTextMessageDialog, VowxDialog)
  EVT_TEXT(wxID_ANY, VowxTextMessageDialog::OnText)
wxEND_EVENT_TABLE()

VowxTextMessageDialog::VowxTextMessageDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                                             int32_t messageId_)
    : VowxDialog(commId, parent, wxID_ANY, ToWxLabel(title), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      messageId(messageId_) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxTextCtrl(this, IdField, wxString(), wxDefaultPosition, wxSize(400, 200),
                          wxTE_MULTILINE),
           1, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
}

void VowxTextMessageDialog::OnText(wxCommandEvent& event) {
  // The event table takes text events of any id, so the field's own are picked out here; a message
  // id of 0 keeps the dialog silent.
  if (messageId == 0 || event.GetId() != IdField) return;
  wxTextCtrl* field = wxDynamicCast(FindWindow(IdField), wxTextCtrl);
  if (!field) return;
  SendToApp(VoCommMessage(messageId, GetCommId(), 0, FromWxString(field->GetValue()), 0));
}
