// VowxRadioBoxDialog: the radio-choice dialog of the library's choice request: a caption, a
// label and one radio button per choice, with separator lines between them.
#pragma once

#include <wx/wx.h>

#include <vector>

#include "VoString.h"

class VowxRadioBoxDialog : public wxDialog {
public:
  static constexpr int kFirstId = 1000;
  // Fields past these are left out: GTK links each radio button to every other of its group, and
  // no screen shows thousands of choices.
  static constexpr int kMaxFields = 256;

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

  wxDECLARE_EVENT_TABLE();
};
