// VowxConfirmTextDialog: accepts a text only when it was typed identically into two fields (a
// new name or password, say). OK stays disabled while the fields differ.
#pragma once

#include "VoString.h"
#include "VowxModalDialog.h"

class VowxConfirmTextDialog : public VowxModalDialog {
public:
  VO_DECLARE_CLASS(VowxConfirmTextDialog, VowxModalDialog)

  enum { IdText = 10063, IdRepeat = 10065 };

  VowxConfirmTextDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                        const VoString& prompt, const VoString& repeatPrompt);

  // The accepted text; empty until OK.
  const VoString& GetAcceptedText() const { return acceptedText; }

  // OK (code 1 with the text) only while both fields hold the same bytes; Cancel ends with 0;
  // every other command re-enables OK by that rule.
  virtual void OnCommand(wxCommandEvent& event);

private:
  VoString FieldText(int id) const;

  VoString acceptedText;

  wxDECLARE_EVENT_TABLE();
};
