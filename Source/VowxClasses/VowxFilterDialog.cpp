/*
 * Builds a dialog for a search text and a time interval and sends the two to the library as one
 * filter. Edits only raise searchPending or intervalPending; ApplyChanges then compares the
 * controls with filterText and interval, which hold what was last applied, and sends on a
 * difference. The same comparison in check-only mode decides whether the Apply buttons are
 * enabled. Column clicks and the command button send messages of their own and leave the filter
 * alone.
 */
#include "VowxFilterDialog.h"

#include <wx/choicebk.h>
#include <wx/datectrl.h>
#include <wx/srchctrl.h>

#include "VoDataBase.h"
#include "VoLanguage.h"
#include "VowxClientData.h"
#include "VowxControlAccess.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxFilterDialog, VowxDialog)
  EVT_TEXT(wxID_ANY, VowxFilterDialog::OnCommand)
  EVT_BUTTON(wxID_ANY, VowxFilterDialog::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxFilterDialog::OnCommand)
  EVT_LISTBOX(wxID_ANY, VowxFilterDialog::OnCommand)
  EVT_CHECKLISTBOX(wxID_ANY, VowxFilterDialog::OnCommand)
  EVT_RADIOBUTTON(wxID_ANY, VowxFilterDialog::OnCommand)
  EVT_LIST_COL_CLICK(wxID_ANY, VowxFilterDialog::OnColumnClick)
  EVT_DATE_CHANGED(wxID_ANY, VowxFilterDialog::OnDateChanged)
  EVT_NOTEBOOK_PAGE_CHANGED(wxID_ANY, VowxFilterDialog::OnBookPageChanged)
  EVT_CHOICEBOOK_PAGE_CHANGED(wxID_ANY, VowxFilterDialog::OnBookPageChanged)
wxEND_EVENT_TABLE()

namespace {

wxString Tr(const char* key, const char* defaultText) {
  return ToWxString(VoLanguage::Instance()->GetString(key, defaultText));
}

// Gives a default VoDate when the window is missing, is no date picker or holds no valid date.
VoDate PickerDate(wxWindow* window) {
  wxDatePickerCtrl* picker = wxDynamicCast(window, wxDatePickerCtrl);
  if (!picker) return VoDate();
  const wxDateTime date = picker->GetValue();
  if (!date.IsValid()) return VoDate();
  // The toolkit counts months from 0, so March arrives as 2 and becomes 3. The time of day is set
  // to midnight.
  return VoDate(date.GetYear(), static_cast<int>(date.GetMonth()) + 1, date.GetDay(), 0, 0, 0);
}

// An interval that filters anything: active, and a repetition with a unit or a range.
bool IsUsable(const VoInterval& i) {
  return i.active && ((i.type == VoInterval::TypeRepeat && i.unit != 0) || i.type == VoInterval::TypeRange);
}

}  // namespace

VowxFilterDialog::VowxFilterDialog(VoCommId commId, wxWindow* parent, const VoString& title,
                                   const std::vector<VoString>& columns)
    : VowxDialog(commId, parent, wxID_ANY, ToWxLabel(title), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);

  wxBoxSizer* searchRow = new wxBoxSizer(wxHORIZONTAL);
  wxSearchCtrl* search = new wxSearchCtrl(this, IdSearch, wxString(), wxDefaultPosition,
                                          wxSize(200, -1), wxTE_PROCESS_ENTER);
  search->ShowCancelButton(true);
  searchRow->Add(search, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  searchRow->Add(new wxButton(this, IdApply, Tr("FilterApply", "Apply")), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(searchRow, 0, wxEXPAND | wxALL, 5);

  wxChoicebook* book = new wxChoicebook(this, IdBook);
  // The order of the pages matters: ReadInterval takes the page index as the mode, 0 for no
  // interval, 1 for a repetition and 2 for a range.
  book->AddPage(new wxPanel(book), Tr("FilterNoInterval", "Any time"), true);
  wxPanel* repeat = new wxPanel(book);
  wxBoxSizer* repeatRow = new wxBoxSizer(wxHORIZONTAL);
  repeatRow->Add(new wxStaticText(repeat, wxID_ANY, Tr("FilterLast", "The last")), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  repeatRow->Add(new wxTextCtrl(repeat, IdCount, wxString(), wxDefaultPosition, wxSize(60, -1)), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  wxChoice* unit = new wxChoice(repeat, IdUnit);
  const struct {
    const char* key;
    const char* text;
    int code;
  } units[] = {{"FilterHours", "Hours", UnitHours}, {"FilterDays", "Days", UnitDays},
               {"FilterWeeks", "Weeks", UnitWeeks}, {"FilterMonths", "Months", UnitMonths},
               {"FilterYears", "Years", UnitYears}};
  // Each item carries its unit code as client data, so the units can be reordered without changing
  // what ReadInterval gets. The choice owns these objects.
  for (const auto& u : units) unit->Append(Tr(u.key, u.text), new VowxClientData(u.code));
  // Index 1 preselects days.
  unit->SetSelection(1);
  repeatRow->Add(unit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  repeatRow->Add(new wxButton(repeat, IdApplyRepeat, Tr("FilterApply", "Apply")), 0,
                 wxALIGN_CENTER_VERTICAL);
  repeat->SetSizer(repeatRow);
  book->AddPage(repeat, Tr("FilterRepeat", "Recently"));
  wxPanel* range = new wxPanel(book);
  wxBoxSizer* rangeRow = new wxBoxSizer(wxHORIZONTAL);
  rangeRow->Add(new wxDatePickerCtrl(range, IdStartDate), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  rangeRow->Add(new wxDatePickerCtrl(range, IdEndDate), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  rangeRow->Add(new wxButton(range, IdApplyRange, Tr("FilterApply", "Apply")), 0, wxALIGN_CENTER_VERTICAL);
  range->SetSizer(rangeRow);
  book->AddPage(range, Tr("FilterRange", "Between"));
  top->Add(book, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

  wxListCtrl* list = new wxListCtrl(this, IdList, wxDefaultPosition, wxSize(500, 250),
                                    wxLC_REPORT | wxLC_SINGLE_SEL);
  for (size_t i = 0; i < columns.size(); ++i) {
    list->AppendColumn(ToWxString(columns[i]));
    // Keeps one state for each column, in column order; OnColumnClick uses the column number as
    // index.
    columnStates.Add(0);
  }
  top->Add(list, 1, wxEXPAND | wxALL, 5);

  wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, IdCommand, Tr("FilterCommand", "Open")), 0, wxRIGHT, 5);
  buttons->Add(new wxButton(this, IdExtra, Tr("FilterReset", "Reset filter")), 0);
  top->Add(buttons, 0, wxALL, 5);
  SetSizerAndFit(top);

  // The search control's own buttons and Enter come as events of their own.
  search->Bind(wxEVT_SEARCH, &VowxFilterDialog::OnCommand, this);
  search->Bind(wxEVT_SEARCH_CANCEL, &VowxFilterDialog::OnCommand, this);
  search->Bind(wxEVT_TEXT_ENTER, &VowxFilterDialog::OnCommand, this);
  // New buttons are enabled by default; this sets the three Apply buttons to match the pending
  // state from the start.
  UpdateApplyButtons();
}

int32_t VowxFilterDialog::GetColumnState(int column) const {
  // A column out of range reads as 0, the same as one that was never clicked.
  return column >= 0 && column < columnStates.GetCount() ? columnStates.GetAt(column) : 0;
}

// Empties the search field and goes back to the page without an interval. This only prepares the
// change: the library hears of it when the user applies it.
void VowxFilterDialog::ExtraCommand() {
  VowxControlAccess(this, IdSearch).SetString(VoString(), VoString());
  // The flags are set here so that the result does not depend on whether changing a control from
  // code raises an event.
  searchPending = true;
  VowxControlAccess(this, IdBook).SetInt(0);
  intervalPending = true;
  UpdateApplyButtons();
}

void VowxFilterDialog::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  switch (id) {
    case IdCommand:
      SendToApp(VoCommMessage(MsgFilterDialogCommand, GetCommId(), 0, VoString(), 0));
      return;
    case IdExtra:
      ExtraCommand();
      return;
    case IdSearch: {
      searchPending = true;
      // Typing, Enter and the control's two buttons all arrive under the same id, so the event
      // type tells them apart. Plain typing only marks the text as pending.
      const wxEventType type = event.GetEventType();
      if (type == wxEVT_SEARCH || type == wxEVT_TEXT_ENTER) {
        ApplyChanges(false);
      } else if (type == wxEVT_SEARCH_CANCEL) {
        // The field is emptied first because ApplyChanges reads the text from the control.
        VowxControlAccess(this, IdSearch).SetString(VoString(), VoString());
        ApplyChanges(false);
      }
      break;
    }
    case IdStartDate:
    case IdEndDate:
    case IdCount:
    case IdUnit:
      intervalPending = true;
      break;
    case IdApply:
    case IdApplyRepeat:
    case IdApplyRange:
      // The three Apply buttons are equal: each applies the search text as well as the interval.
      ApplyChanges(false);
      break;
    default:
      return;
  }
  UpdateApplyButtons();
}

// A date event is a command event too, so the two pickers can share the pending logic of the other
// fields.
void VowxFilterDialog::OnDateChanged(wxDateEvent& event) { OnCommand(event); }

void VowxFilterDialog::OnBookPageChanged(wxBookCtrlEvent& event) {
  if (event.GetId() != IdBook) return;
  // The page itself selects the kind of interval, so turning to another one counts as an edit.
  intervalPending = true;
  UpdateApplyButtons();
}

void VowxFilterDialog::OnColumnClick(wxListEvent& event) {
  if (event.GetId() != IdList) return;
  const int c = event.GetColumn();
  if (c < 0) return;
  while (columnStates.GetCount() <= c) columnStates.Add(0);
  // A click takes 0 to 1, 1 to 0 and 2 to 1. Another value stays as it is, but the message is
  // still sent with it.
  int32_t state = columnStates.GetAt(c);
  if (state == 0 || state == 2)
    state = 1;
  else if (state == 1)
    state = 0;
  columnStates[c] = state;
  SendToApp(VoCommMessage(MsgColumnSortState, GetCommId(), c, VoString(), state));
}

void VowxFilterDialog::UpdateApplyButtons() {
  // A trial run: it sends nothing and changes neither the stored filter nor the pending flags.
  const bool pending = ApplyChanges(true);
  for (int id : {IdApplyRange, IdApplyRepeat, IdApply}) VowxControlAccess(this, id).Enable(pending);
}

// Returns whether the controls hold something that differs from the applied filter. With checkOnly
// false it also takes the new values over and sends them.
bool VowxFilterDialog::ApplyChanges(bool checkOnly) {
  bool result = false;
  if (searchPending) {
    const VoString t = VowxControlAccess(this, IdSearch).GetString().Trim(" \t\n\r");
    // The comparison uses trimmed text, so adding a blank after "abc" is no change. Typing a
    // letter and deleting it again also leaves nothing to apply, although searchPending stays set.
    if (t != filterText) {
      if (!checkOnly) {
        filterText = t;
        SendFilter();
        searchPending = false;
      }
      result = true;
    }
  }
  // The flag is tested first, so the interval controls are read only after an edit to them. The
  // text was handled above, so a send from here already carries the new filterText.
  if (intervalPending && ReadInterval(checkOnly)) {
    if (!checkOnly) {
      SendFilter();
      intervalPending = false;
    }
    return true;
  }
  return result;
}

// Builds an interval from the visible page and reports whether it differs from the applied one in
// a way that affects filtering.
bool VowxFilterDialog::ReadInterval(bool checkOnly) {
  VoInterval r;
  bool changed = false;
  const int mode = VowxControlAccess(this, IdBook).GetInt();
  if (mode == 0) {
    r.active = false;
  } else if (mode == 1) {
    const VoString count = VowxControlAccess(this, IdCount).GetString();
    // An empty count means no interval, as on the first page.
    if (count.Trim(" \t\n\r").IsEmpty()) {
      r.active = false;
    } else {
      r.active = true;
      r.type = VoInterval::TypeRepeat;
      r.count = count.ToInt();
      VowxControlAccess unit(this, IdUnit);
      r.unit = unit.GetItemData(unit.GetInt());
      // Only fields that belong to the chosen type are compared; a change of type or activity is
      // caught below.
      changed = r.unit != interval.unit || r.count != interval.count;
    }
  } else if (mode == 2) {
    r.active = true;
    r.type = VoInterval::TypeRange;
    r.start = PickerDate(FindWindow(IdStartDate));
    r.end = PickerDate(FindWindow(IdEndDate));
    changed = r.start != interval.start || r.end != interval.end;
  }
  if (r.active == interval.active && r.type == interval.type && !changed) return false;
  // A difference matters only if the old or the new interval filters something. Going from the
  // last 3 days to any time counts, because the old one was usable and has to be lifted.
  changed = IsUsable(interval) || IsUsable(r);
  // Taken over even when the result is false, so the next comparison starts from what the controls
  // show now.
  if (!checkOnly) interval = r;
  return changed;
}

// Sends the whole filter whichever half changed: first the text, then the interval, then the end
// message. Both members must hold their new values before the call.
void VowxFilterDialog::SendFilter() {
  SetCursor(wxCursor(wxCURSOR_WAIT));
  SendToApp(VoCommMessage(MsgApplyFilterText, GetCommId(), 0, filterText, 0));
  VoDataBase db;
  // An inactive interval is written and sent as well, so the library is also told when there is
  // none.
  interval.WriteTo(db);
  SendToApp(VoCommMessage(MsgApplyFilterInterval, GetCommId(), 0, db.GetText(), 0));
  SendToApp(VoCommMessage(MsgApplyFilterEnd, GetCommId(), 0, VoString(), 0));
  // The null cursor gives the window its default pointer back.
  SetCursor(wxNullCursor);
}
