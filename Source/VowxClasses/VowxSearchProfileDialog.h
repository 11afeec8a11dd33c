// VowxSearchProfileDialog: a small modeless dialog for finding colour profiles by text. The
// library runs the search: every edit of the field goes to it (43), it fills the result list
// (44) and a double-click reports the chosen row (44). While the dialog is shown the library's
// background search pauses. Once the user has worked in it, the dialog closes itself when
// another window is activated.
#pragma once

#include "VoString.h"
#include "VowxDialog.h"

enum VowxSearchMessageId : int {
  MsgElementState = 3,
  MsgOpenProfileSearch = 42,
  MsgSearchText = 43,
  MsgSearchResult = 44,
};

// The search field 10081 over the result list 10082; returns the outer sizer.
wxSizer* ProfileSearchDialogFunc(wxWindow* parent, bool callFit, bool setSizer);

class VowxSearchProfileDialog : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxSearchProfileDialog, VowxDialog)

  enum Ids : int { IdSearch = 10081, IdList = 10082 };

  // A comm id that is not positive as a 32-bit number is replaced by one of the dialog's own.
  VowxSearchProfileDialog(wxWindow* parent, VoCommId commId, const wxPoint& position = wxDefaultPosition);
  ~VowxSearchProfileDialog() override;

  // Left edge one pixel over the anchor's right edge, top at the anchor's top; the size is cut
  // to the work area of the anchor's display (never below the minimum size).
  virtual void PlaceBeside(wxWindow* anchor);

  // Showing pauses the background search and announces an empty search; hiding resumes it.
  bool Show(bool show = true) override;
  void HandleMessage(const VoCommMessage& message) override;

  void OnCommand(wxCommandEvent& event);
  void OnListDClick(wxCommandEvent& event);
  void OnActivate(wxActivateEvent& event);
  void OnMouseLeave(wxMouseEvent& event);
  void OnTimer(wxTimerEvent& event);

  bool IsTrackedActive() const { return active; }
  bool IsArmed() const { return armed; }
  wxTimer& GetTimer() { return timer; }

private:
  void Send(int id, int64_t param, const VoString& text);

  bool active = true;
  bool armed = false;
  wxTimer timer;

  wxDECLARE_EVENT_TABLE();
};
