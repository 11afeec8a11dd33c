/*
 * Shows and returns one text through fieldText, so that Commit() and HandleMessage() share its
 * record of what the field holds.
 */
#include "wxVoViewICCTextPanel.h"

#include "VowxUIHelpers.h"
#include "VowxViewICC_wdr.h"

wxIMPLEMENT_CLASS(wxVoViewICCTextPanel, wxVoViewICCPanel);

wxVoViewICCTextPanel::wxVoViewICCTextPanel(wxWindow* book, VoCommId handle, LayoutFunc layout,
                                           int textMessageId)
    : wxVoViewICCPanel(book, handle), textMessageId(textMessageId) {
  // The layout creates the controls, so the field can be found only after this call.
  layout(this, false, true);
  if (wxWindow* text = FindWindow(IdViewICCText)) SetMonospaceFont(text, 0);
}

void wxVoViewICCTextPanel::Commit() {
  SendToApp(VoCommMessage(textMessageId, GetCommId(), 0, fieldText.Get(GetField()), 0));
}

// Null when the layout has no text control under that id.
wxTextCtrl* wxVoViewICCTextPanel::GetField() const { return wxDynamicCast(FindWindow(IdViewICCText), wxTextCtrl); }

void wxVoViewICCTextPanel::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == textMessageId) {
    fieldText.Show(GetField(), message.GetText(), true);
  } else {
    wxVoViewICCPanel::HandleMessage(message);
  }
}
