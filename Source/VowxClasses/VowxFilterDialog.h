// VowxFilterDialog: narrows a list the library fills by a search text and a time interval (none,
// every n units, or a date range) and sorts it by column. Apply buttons are lit only while the
// controls differ from the filter last applied; an apply sends text, interval and end (9310,
// 9311, 9312). Column clicks cycle a sort state per column and report it at once (9308).
#pragma once

#include <wx/dateevt.h>
#include <wx/listctrl.h>

#include "VoArray.h"
#include "VoInterval.h"
#include "VoString.h"
#include "VowxDialog.h"

enum VowxFilterMessageId : int {
  MsgFilterDialogCommand = 9307,
  MsgColumnSortState = 9308,
  MsgApplyFilterText = 9310,
  MsgApplyFilterInterval = 9311,
  MsgApplyFilterEnd = 9312,
};

class VowxFilterDialog : public VowxDialog {
public:
  VO_DECLARE_CLASS(VowxFilterDialog, VowxDialog)

  enum Ids : int {
    IdList = 10060,
    IdCommand = 10067,
    IdExtra = 10068,
    IdSearch = 10083,
    IdBook = 10084,
    IdStartDate = 10085,
    IdEndDate = 10086,
    IdApply = 10087,
    IdCount = 10088,
    IdUnit = 10089,
    IdApplyRepeat = 10090,
    IdApplyRange = 10091,
  };
  // Unit codes of the repetition choice.
  enum Unit : int { UnitNone = 0, UnitHours = 1, UnitDays = 2, UnitWeeks = 3, UnitMonths = 4, UnitYears = 5 };

  // One sort state per column title.
  VowxFilterDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                   const std::vector<VoString>& columns);

  // Run by button 10068: resets the controls to no filter (the next apply sends it).
  virtual void ExtraCommand();
  virtual void OnCommand(wxCommandEvent& event);
  void OnDateChanged(wxDateEvent& event);
  virtual void OnBookPageChanged(wxBookCtrlEvent& event);
  virtual void OnColumnClick(wxListEvent& event);
  virtual void UpdateApplyButtons();
  // True when a change is pending; unless checkOnly, it is applied and sent.
  virtual bool ApplyChanges(bool checkOnly);
  // True when the interval in the controls differs from the one applied; unless checkOnly, the
  // controls' interval is taken over.
  virtual bool ReadInterval(bool checkOnly);
  virtual void SendFilter();

  const VoString& GetFilterText() const { return filterText; }
  const VoInterval& GetInterval() const { return interval; }
  int32_t GetColumnState(int column) const;
  bool IsSearchPending() const { return searchPending; }
  bool IsIntervalPending() const { return intervalPending; }

private:
  VoArray<int32_t> columnStates;
  bool searchPending = false;
  bool intervalPending = false;
  VoString filterText;
  VoInterval interval;

  wxDECLARE_EVENT_TABLE();
};
