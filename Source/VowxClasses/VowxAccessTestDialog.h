// VowxAccessTestDialog: a test bench for the control accessor: four item controls of different
// kinds, edited by index and text from buttons.
#pragma once

#include "VowxDialog.h"

class VowxAccessTestDialog : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxAccessTestDialog, VowxDialog)

  enum Ids : int {
    IdChoice = 10070,
    IdListBox = 10071,
    IdComboBox = 10072,
    IdListCtrl = 10073,
    IdFill = 10074,
    IdSetItem = 10075,
    IdDeleteItem = 10076,
    IdInsertItem = 10077,
    IdSelect = 10078,
    IdIndex = 10079,
    IdText = 10080,
  };

  VowxAccessTestDialog(VoCommId commId, wxWindow* parent);

  virtual void OnCommand(wxCommandEvent& event);

private:
  wxDECLARE_EVENT_TABLE();
};

// Mode 1: three items, the second selected; 2: the first item edited; 3: the second deleted;
// 4: an item inserted at 1. Other modes do nothing.
void FillTestControl(wxWindow* window, int mode, int id);
// FillTestControl on 10070 to 10073.
void FillTestItems(wxWindow* window, int mode);
