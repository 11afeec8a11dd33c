// VowxTextMessageDialog: sends its text field's whole contents to the library on every change,
// under a message id its creator chooses (0: nothing is sent).
#pragma once

#include "VoString.h"
#include "VowxDialog.h"

class VowxTextMessageDialog : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxTextMessageDialog, VowxDialog)

  enum { IdField = 1 };

  VowxTextMessageDialog(VoCommId commId, wxWindow* parent, const VoString& title, int32_t messageId);

  int32_t GetMessageId() const { return messageId; }
  void SetMessageId(int32_t id) { messageId = id; }

  virtual void OnText(wxCommandEvent& event);

private:
  int32_t messageId = 0;

  wxDECLARE_EVENT_TABLE();
};
