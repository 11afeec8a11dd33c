/*
 * Gives the text panel base the text dump's layout and its message id.
 */
#include "wxVoViewICCTextDumpPanel.h"

#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCTextDumpPanel, wxVoViewICCTextPanel);

wxVoViewICCTextDumpPanel::wxVoViewICCTextDumpPanel(wxWindow* book, VoCommId handle)
    : wxVoViewICCTextPanel(book, handle, ViewICCTextDumpDialogFunc, kMsgText) {}
