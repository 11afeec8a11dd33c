// VowxRadioBoxDialog: the radio-choice dialog of the library's choice request: a caption, a
// label and one radio button per choice, with separator lines between them.
#pragma once

#include <wx/wx.h>

#include <vector>

#include "VoString.h"

class VowxRadioBoxDialog : public wxDialog {
public:
  static constexpr int kFirstId = 1000;
  // Fields past these are left out: no screen shows more than some thirty choices, and the
  // toolkit lays out each one as it is made. The caption and the label are cut like labels, each
  // choice like a list item; the reply still carries the whole choice.
  static constexpr int kMaxFields = 32;

  // fields: caption, label, then one line each: a choice, "AddSeparator" or "AddBitmap".
  VowxRadioBoxDialog(wxWindow* parent, const std::vector<VoString>& fields, const VoString& caption,
                     int defaultIndex, const wxSize& size, const wxPoint& position);

  virtual wxSizer* CreateControls(wxWindow* parent, const std::vector<VoString>& fields);
  virtual void OnRadio(wxCommandEvent& event);
  // -1 while no choice is picked.
  virtual int GetSelection() const { return selection; }
  virtual VoString GetSelectionText() const { return selectionText; }

protected:
  int firstId = kFirstId;
  int selection = -1;
  int defaultIndex = 0;
  VoString selectionText;
  std::vector<VoString> choiceTexts;

  wxDECLARE_EVENT_TABLE();
};
