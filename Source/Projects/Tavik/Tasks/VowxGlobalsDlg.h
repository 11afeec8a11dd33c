// VowxGlobalsDlg: the expert dialog over the library's global switches and parameters. The library
// sends the globals text (4651); the dialog shows it whole on its first page and ties the check
// boxes and fields of the other pages to its top-level keys (VoGlobalsOptions): a change of a page
// control rewrites the text, and a new text or a page change refreshes the controls. Its buttons
// hand the text back or ask the library to refresh, reload, reset or save it.
#pragma once

#include <wx/bookctrl.h>

#include "VowxDialog.h"
#include "VowxUIHelpers.h"

class wxTextCtrl;

enum VowxGlobalsMessageId : int {
  MsgOpenGlobals = 4650,
  MsgGlobalsText = 4651,
  MsgGlobalsApply = 4652,
  MsgGlobalsRefresh = 4653,
  MsgGlobalsReload = 4654,
  MsgGlobalsReset = 4655,
  MsgGlobalsSave = 4656,
};

class VowxGlobalsDlg : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxGlobalsDlg, VowxDialog)

  enum Ids : int {
    IdText = 1,
    IdApply = 2,
    IdRefresh = 3,
    IdReload = 4,
    IdReset = 5,
    IdSave = 6,
    IdNotebook = 10000,
  };

  // commId: the library's handle from 4650, which the dialog's messages go to.
  VowxGlobalsDlg(wxWindow* parent, VoCommId commId);
  ~VowxGlobalsDlg() override;

  void HandleMessage(const VoCommMessage& message) override;

  virtual void OnCommand(wxCommandEvent& event);
  virtual void OnPageChanged(wxBookCtrlEvent& event);

  // The page controls follow the text; a text that does not read as a data base changes nothing.
  void TextToControls();
  // The text follows the control with that id; a text that does not read stays as it is.
  void ControlsToText(int id);

  wxTextCtrl* GetTextControl() const { return textControl; }
  // The globals text: as the library sent it (or the page controls rewrote it) while the field is
  // unedited, else as the user edited it.
  VoString GetText() const;

private:
  bool updating = false;
  wxTextCtrl* textControl = nullptr;
  VowxWholeFieldText globalsText{kMaxShownTextBytes};  // the whole globals document

  wxDECLARE_EVENT_TABLE();
};
