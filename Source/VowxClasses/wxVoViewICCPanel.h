// wxVoViewICCPanel: one page of the ICC viewer's panel book. It is a message object under the
// handle the library gave it, so the library fills it (and asks for its content back) by
// messages targeted at that handle.
#pragma once

#include <wx/panel.h>

#include "VoCommObject.h"

class wxVoViewICCPanel : public wxPanel, public VoCommObject {
public:
  VO_DECLARE_CLASS(wxVoViewICCPanel, VoCommObject)

  // The library asks for a panel's content with this message to the panel's handle.
  static constexpr int kMsgCommit = 5005;

  wxVoViewICCPanel(wxWindow* book, VoCommId handle);
  ~wxVoViewICCPanel() override;

  // Sends the panel's content to the library; a panel without editable content sends nothing.
  virtual void Commit() {}
  void HandleMessage(const VoCommMessage& message) override;

  wxDECLARE_CLASS(wxVoViewICCPanel);
};
