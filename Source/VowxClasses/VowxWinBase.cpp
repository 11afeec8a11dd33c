#include "VowxWinBase.h"

#include "VowxApp.h"
#include "VowxMessageIds.h"
#include "VowxPopupMenu.h"
#include "VowxUIHelpers.h"

bool IsRequestMessage(int id) {
  switch (id) {
    case MsgInfo:
    case MsgAlert:
    case MsgError:
    case MsgAskYesNo:
    case MsgAskOkCancel:
    case MsgAskSaveFile:
    case MsgAskOpenFile:
    case MsgAskOpenFiles:
    case MsgAskChoice:
    case MsgMessageOfKind:
    case MsgAskYesNoDefaultNo:
      return true;
    default:
      return false;
  }
}

void VowxWinBase::RequestClose(wxCloseEvent& event) {
  // A pop-up menu open over the window holds the library's answer (and the window's end) in its
  // own loop until a user closes it; the close request closes it first.
  CloseOpenPopupMenus();
  if (!GetCommId()) {
    Close();
    return;
  }
  // The library decides: it answers with 12 or 1101 addressed to the window, or not at all.
  SendToApp(VoCommMessage(MsgCloseRequest, GetCommId(), 0, VoString(), 0));
  if (event.CanVeto()) event.Veto();
}

void VowxWinBase::OnCloseCommand(wxCommandEvent& event) {
  if (event.GetId() != MsgCloseRequest) {
    event.Skip();
    return;
  }
  wxCloseEvent close(wxEVT_CLOSE_WINDOW, event.GetId());
  close.SetCanVeto(true);
  close.SetEventObject(GetWindow());
  RequestClose(close);
}

void VowxWinBase::OnMove(wxMoveEvent& event) {
  event.Skip();
  if (rememberGeometry) SaveGeometry();
}

void VowxWinBase::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (rememberGeometry) SaveGeometry();
}

void VowxWinBase::ForwardRequest(const VoCommMessage& request) {
  VoCommMessage copy = request;
  copy.SetTarget(VoCommId());
  VowxApp::Instance()->HandleRequest(copy, GetWindow());
}

void VowxWinBase::SendHelpRequest(const VoString& text) {
  SendToApp(VoCommMessage(MsgWindowText, VoCommId(), 0, text, 0));
}

bool VowxWinBase::HandleWindowMessage(const VoCommMessage& message, bool raise) {
  const int id = message.GetId();
  wxWindow* window = GetWindow();
  if (id == MsgClose || id == MsgCloseRequest) {
    CloseOpenPopupMenus();
    Close();
  } else if (id == MsgSetTitle) {
    if (window) window->SetLabel(ToWxLabel(message.GetText()));
  } else if (id == MsgWindowCommand) {
    if (raise && window) window->Raise();
  } else if (IsRequestMessage(id)) {
    // Without a target the application runs it.
    if (message.GetTarget()) ForwardRequest(message);
  } else if (id == MsgApplyGeometry) {
    VowxCommObject::HandleMessage(message);
  } else {
    return false;
  }
  return true;
}
