/*
 * Supplies the layout and message id that the text panel base works with.
 */
#include "wxVoViewICCHeaderPanel.h"

#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCHeaderPanel, wxVoViewICCTextPanel);

wxBEGIN_EVENT_TABLE(wxVoViewICCHeaderPanel, wxVoViewICCTextPanel)
  EVT_BUTTON(wxID_ANY, wxVoViewICCHeaderPanel::OnButton)
wxEND_EVENT_TABLE()

wxVoViewICCHeaderPanel::wxVoViewICCHeaderPanel(wxWindow* book, VoCommId handle)
    : wxVoViewICCTextPanel(book, handle, ViewICCHeaderDialogFunc, kMsgText) {}

// Without Skip(), handling the click ends its climb to parent windows.
void wxVoViewICCHeaderPanel::OnButton(wxCommandEvent&) {}
