/*
 * Joins a toolkit dialog to VowxWinBase: the handlers in the event table pass closing, menu
 * commands, moves and sizes on to the base, and so does HandleMessage with the messages it does
 * not drop.
 */
#include "VowxModalDialog.h"

#include "VowxFrame.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxModalDialog, wxDialog)
  EVT_CLOSE(VowxModalDialog::OnClose)
  EVT_MENU(wxID_ANY, VowxModalDialog::OnMenu)
  EVT_MOVE(VowxModalDialog::OnMove)
  EVT_SIZE(VowxModalDialog::OnSize)
wxEND_EVENT_TABLE()

VowxModalDialog::VowxModalDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& position, const wxSize& size, long style,
                                 const wxString& name)
    : VowxModalDialog(VoCommId(), parent, id, title, position, size, style, name) {}

VowxModalDialog::VowxModalDialog(VoCommId commId, wxWindow* parent, wxWindowID id,
                                 const wxString& title, const wxPoint& position,
                                 const wxSize& size, long style, const wxString& name)
    : wxDialog(parent, id, title, position, size, VowxFrame::AdjustStyle(style), name),
      VowxWinBase(commId) {
  SetHelpAccelerator(this);
}

// Unregistering happens here because the object is still whole; the base destructors run
// afterwards.
VowxModalDialog::~VowxModalDialog() { Unregister(this); }

void VowxModalDialog::Close() {
  if (rememberGeometry) SaveGeometry();
  // A return code of 0 counts as not set. A code set before, say wxID_OK, reaches the caller of
  // ShowModal unchanged.
  const int code = GetReturnCode() ? GetReturnCode() : wxID_CLOSE;
  // EndModal is valid only while a modal loop runs, so a dialog shown otherwise stores the code
  // and hides.
  if (IsModal()) {
    EndModal(code);
  } else {
    SetReturnCode(code);
    Hide();
  }
}

void VowxModalDialog::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == MsgTextCommand) return;
  HandleWindowMessage(message, false);
}

void VowxModalDialog::OnClose(wxCloseEvent& event) { RequestClose(event); }

// F1 in a modal dialog sends no help request.
void VowxModalDialog::OnMenu(wxCommandEvent& event) { OnCloseCommand(event); }

// The base has to be named: a plain OnMove(event) would call this override again without end.
void VowxModalDialog::OnMove(wxMoveEvent& event) { VowxWinBase::OnMove(event); }
void VowxModalDialog::OnSize(wxSizeEvent& event) { VowxWinBase::OnSize(event); }
