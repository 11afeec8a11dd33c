#include "VowxDialog.h"

#include "VowxFrame.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxDialog, wxDialog)
  EVT_CLOSE(VowxDialog::OnClose)
  EVT_CHAR_HOOK(VowxDialog::OnCharHook)
  EVT_MENU(wxID_ANY, VowxDialog::OnMenu)
  EVT_MOVE(VowxDialog::OnMove)
  EVT_SIZE(VowxDialog::OnSize)
wxEND_EVENT_TABLE()

VowxDialog::VowxDialog(VoCommId commId, wxWindow* parent, wxWindowID id,
                       const wxString& title, const wxPoint& position, const wxSize& size,
                       long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, VowxFrame::AdjustStyle(style), name),
      VowxWinBase(commId) {
  SetHelpAccelerator(this);
}

VowxDialog::~VowxDialog() { Unregister(this); }

void VowxDialog::Close() {
  if (rememberGeometry) SaveGeometry();
  Destroy();
  // The toolkit deletes the window at its next idle time, which a yield inside a later message's
  // handler can reach: a closed window takes no more messages.
  Unregister(this);
}

void VowxDialog::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == MsgTextCommand) return;
  HandleWindowMessage(message, true);
}

void VowxDialog::OnClose(wxCloseEvent& event) { RequestClose(event); }

void VowxDialog::OnCharHook(wxKeyEvent& event) {
  // A dialog without a Cancel button closes with Escape as with its close box; one with a Cancel
  // button presses it, as the toolkit does.
  if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers() && GetEscapeId() == wxID_ANY &&
      !FindWindow(wxID_CANCEL) && !FindWindow(GetAffirmativeId())) {
    wxDialog::Close(false);
    return;
  }
  event.Skip();
}

void VowxDialog::OnMenu(wxCommandEvent& event) {
  if (event.GetId() == wxID_HELP)
    SendHelpRequest(FromWxString(GetTitle()));
  else
    OnCloseCommand(event);
}

void VowxDialog::OnMove(wxMoveEvent& event) { VowxWinBase::OnMove(event); }
void VowxDialog::OnSize(wxSizeEvent& event) { VowxWinBase::OnSize(event); }
