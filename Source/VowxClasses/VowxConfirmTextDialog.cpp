/*
 * Builds a modal dialog with two text fields and returns a text only when both hold the same one.
 * Typing and button presses reach one command handler, which compares the fields afresh at each
 * event, then ends the dialog or switches OK on or off. The accepted text is stored before the
 * modal loop ends, so the caller can read it afterwards.
 */
#include "VowxConfirmTextDialog.h"

#include "VowxUIHelpers.h"

// Chained to the toolkit dialog's table: of the window base only the close handler runs here.
wxBEGIN_EVENT_TABLE(VowxConfirmTextDialog, wxDialog)
  EVT_TEXT(wxID_ANY, VowxConfirmTextDialog::OnCommand)
  EVT_BUTTON(wxID_ANY, VowxConfirmTextDialog::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxConfirmTextDialog::OnCommand)
  EVT_CLOSE(VowxConfirmTextDialog::OnClose)
wxEND_EVENT_TABLE()

VowxConfirmTextDialog::VowxConfirmTextDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                                             const VoString& prompt, const VoString& repeatPrompt)
    : VowxModalDialog(commId, parent, wxID_ANY, ToWxLabel(title)) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, ToWxLabel(prompt)), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(new wxTextCtrl(this, IdText, wxString(), wxDefaultPosition, wxSize(250, -1)), 0,
           wxEXPAND | wxALL, 10);
  top->Add(new wxStaticText(this, wxID_ANY, ToWxLabel(repeatPrompt)), 0, wxLEFT | wxRIGHT, 10);
  top->Add(new wxTextCtrl(this, IdRepeat, wxString(), wxDefaultPosition, wxSize(250, -1)), 0,
           wxEXPAND | wxALL, 10);
  if (wxSizer* buttons = CreateButtonSizer(wxOK | wxCANCEL)) top->Add(buttons, 0, wxEXPAND | wxALL, 10);
  // Comes before the fit, which measures the buttons with the labels they then have.
  TranslateStockButtons(this);
  SetSizerAndFit(top);
}

VoString VowxConfirmTextDialog::FieldText(int id) const {
  wxTextCtrl* field = wxDynamicCast(FindWindow(id), wxTextCtrl);
  return field ? FromWxString(field->GetValue()) : VoString();
}

void VowxConfirmTextDialog::OnCommand(wxCommandEvent& event) {
  const bool same = FieldText(IdText) == FieldText(IdRepeat);
  switch (event.GetId()) {
    // Two empty fields are equal too, so code 1, not a non-empty text, tells acceptance from
    // Cancel.
    case wxID_OK:
      if (same) {
        acceptedText = FieldText(IdText);
        EndModal(1);
      }
      break;
    case wxID_CANCEL:
      EndModal(0);
      break;
    default:
      if (wxWindow* ok = FindWindow(wxID_OK)) ok->Enable(same);
      break;
  }
}
