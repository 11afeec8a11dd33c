/*
 * Gives the text panel base the hex dump's layout and message id.
 */
#include "wxVoViewICCHexDumpPanel.h"

#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCHexDumpPanel, wxVoViewICCTextPanel);

wxVoViewICCHexDumpPanel::wxVoViewICCHexDumpPanel(wxWindow* book, VoCommId handle)
    : wxVoViewICCTextPanel(book, handle, ViewICCHexDumpDialogFunc, kMsgText) {}
