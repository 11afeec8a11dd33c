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
  VoString text = VowxControlAccess(this, IdViewICCText).GetString();
  // Unedited, the field may show long lines cut: the library gets its own text back whole.
  if (text == shownText) text = receivedText;
  SendToApp(VoCommMessage(textMessageId, GetCommId(), 0, text, 0));
}

void wxVoViewICCTextPanel::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == textMessageId) {
    VowxControlAccess field(this, IdViewICCText);
    field.SetString(message.GetText());
    receivedText = message.GetText();
    shownText = field.GetString();
  } else {
    wxVoViewICCPanel::HandleMessage(message);
  }
}
