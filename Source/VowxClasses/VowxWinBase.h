// VowxWinBase: the window side of a message object, mixed into VowxFrame, VowxDialog and
// VowxModalDialog: the close protocol (1101), the help request, forwarding of library requests
// addressed to the window and saving the geometry on every move and resize.
//
// Close() here closes the window at once; it hides wxWindow::Close(bool) in the window classes
// (call wxWindow::Close explicitly for the toolkit's close event).
#pragma once

#include <wx/wx.h>

#include "VowxCommObject.h"

class VowxWinBase : public VowxCommObject {
public:
  VO_DECLARE_CLASS(VowxWinBase, VowxCommObject)

  explicit VowxWinBase(VoCommId commId) : VowxCommObject(commId) {}

  // Saves the geometry when remembered, then destroys the window (ends a modal dialog).
  virtual void Close() = 0;
  // With a comm id: asks the library (1101) and leaves the window open; without: Close().
  virtual void RequestClose(wxCloseEvent& event);
  virtual void OnCloseCommand(wxCommandEvent& event);
  virtual void OnMove(wxMoveEvent& event);
  virtual void OnSize(wxSizeEvent& event);
  // Runs a library request addressed to this window with the window as parent.
  virtual void ForwardRequest(const VoCommMessage& request);
  virtual void SendHelpRequest(const VoString& text);


protected:
  // The messages every window base handles: 12 and 1101 close, 1103 title, 1115 raise (when
  // raise is allowed), requests with a target, 1005 geometry. True when the id was one of them.
  bool HandleWindowMessage(const VoCommMessage& message, bool raise);
};

// Request ids the library may address to a window.
bool IsRequestMessage(int id);
