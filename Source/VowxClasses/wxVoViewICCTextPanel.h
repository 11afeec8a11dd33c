// wxVoViewICCTextPanel: a viewer panel showing one text the library sends under a message id of
// the panel's kind (header 5004, text dump 4991, hex dump 4989), in the multi-line text 10002.
// The user may edit it; the text goes back under the same id only when the library asks (5005).
#pragma once

#include "wxVoViewICCPanel.h"
#include "VowxUIHelpers.h"

class wxVoViewICCTextPanel : public wxVoViewICCPanel {
public:
  VO_DECLARE_CLASS(wxVoViewICCTextPanel, wxVoViewICCPanel)

  using LayoutFunc = wxSizer* (*)(wxWindow* parent, bool fit, bool setSizer);

  wxVoViewICCTextPanel(wxWindow* book, VoCommId handle, LayoutFunc layout, int textMessageId);

  void Commit() override;
  void HandleMessage(const VoCommMessage& message) override;

  int GetTextMessageId() const { return textMessageId; }

private:
  wxTextCtrl* GetField() const;

  int textMessageId;
  VowxWholeFieldText fieldText{kMaxShownTextBytes};  // a whole dump

  wxDECLARE_CLASS(wxVoViewICCTextPanel);
};
