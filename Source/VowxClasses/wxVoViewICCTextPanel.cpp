#include "wxVoViewICCTextPanel.h"

#include "VowxControlAccess.h"
#include "VowxUIHelpers.h"
#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCTextPanel, wxVoViewICCPanel);

wxVoViewICCTextPanel::wxVoViewICCTextPanel(wxWindow* book, VoCommId handle, LayoutFunc layout,
                                           int textMessageId)
    : wxVoViewICCPanel(book, handle), textMessageId(textMessageId) {
  layout(this, false, true);
  if (wxWindow* text = FindWindow(IdViewICCText)) SetMonospaceFont(text, 0);
}

void wxVoViewICCTextPanel::Commit() {
  const VoString text = VowxControlAccess(this, IdViewICCText).GetString();
  SendToApp(VoCommMessage(textMessageId, GetCommId(), 0, text, 0));
}

void wxVoViewICCTextPanel::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == textMessageId)
    VowxControlAccess(this, IdViewICCText).SetString(message.GetText());
  else
    wxVoViewICCPanel::HandleMessage(message);
}
