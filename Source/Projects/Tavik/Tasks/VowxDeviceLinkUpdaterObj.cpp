/*
 * Ties a page for updating device links to the library that does the work. Library messages enter
 * through HandleMessage and fill the profile lists, the grid and the naming options; the user's
 * choices go back as numbered items through SendItem, or as refresh and template messages. The
 * grid shows a table owned by this object, and rowMessages holds the matching texts under the same
 * row numbers, so the two are emptied together. InitPanel must run before the grid handlers have
 * any effect, because it finds the grid. The running flag follows the library's run item, not the
 * user's click.
 */
#include "VowxDeviceLinkUpdaterObj.h"

#include <wx/scopeguard.h>
#include <wx/valtext.h>

#include "VoDebug.h"
#include "VoLanguage.h"
#include "VoTaskTrace.h"
#include "VowxApp.h"
#include "VowxControlAccess.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxMessageIds.h"
#include "VowxPopupMenu.h"
#include "VowxPrefs.h"
#include "VoTavikTexts.h"
#include "VowxTextByteLimit.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

// The grid menu's check entry carries this id, and OnCommand takes it to flip the stored
// preference.
constexpr int kShowFullPathsId = 5042;
constexpr const char* kShowPathsKey = "DeviceLinkUpdaterDlg/ShowFilePaths";

enum Control {
  OldProfile = 10025,
  NewProfile = 10027,
  CreateNew = 10028,
  Overwrite = 10029,
  MakeCopy = 10030,
  TemplateText = 10033,
  TemplateChoice = 10034,
  TemplateHint = 10035,
  SelectAll = 10037,
  SelectNone = 10038,
  SelectInvert = 10039,
  LinkGrid = 10040,
  Information = 10041,
  StartButton = 10043,
};

// The order is also the table's column order, and ColumnCount bounds the loops, so a new column
// goes before it.
enum Column { ColumnCheck, ColumnOldName, ColumnNewName, ColumnCount };

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

bool ShowFilePaths() { return VowxPrefs().GetBool(kShowPathsKey, false); }

// Relabelled from translated keys: the control or group, the key and the English default.
struct Label {
  // Used when group is null; the group entries leave it 0.
  int id;
  // The address of the sizer variable, not its value: the loop in InitPanel then reads the sizer
  // the variable holds once the page has been built.
  wxSizer** group;
  const char* key;
  const char* text;
};
const Label kLabels[] = {
    {0, &DLUSelectProfilesSizer, "DLUpdaterSelectProfilesSizer", "Select Profiles"},
    {10024, nullptr, "DLUpdaterOldProfileLabel", "Old profile"},
    {10026, nullptr, "DLUpdaterNewProfileLabel", "New Profile"},
    {0, &DLUUpdateProfilesSizer, "DLUpdaterSelectionSizer", "Select DL-Profiles for Updating"},
    {10036, nullptr, "DLUpdaterSelectionLabel", "Selection:"},
    {SelectAll, nullptr, "DLUpdaterSelectAllLink", "All"},
    {SelectNone, nullptr, "DLUpdaterSelectNoneLink", "None"},
    {SelectInvert, nullptr, "DLUpdaterSelectInvertLink", "Invert"},
    {0, &DLUNamingOptionsSizer, "DLUpdaterNamingOptsSizer", "Naming Options"},
    {CreateNew, nullptr, "DLUpdaterCreateNewLabel", "Create new profiles"},
    {Overwrite, nullptr, "DLUpdaterOverwriteLabel", "Overwrite existing profiles"},
    {MakeCopy, nullptr, "DLUpdaterCreateCopyLabel", "Make a copy before overwriting"},
    {10032, nullptr, "DLUpdaterTemplateLabel", "Template"},
    {TemplateHint, nullptr, "DLUpdaterCreateCopyAppendInfoLabel", "If left empty a default template is used."},
};

} // namespace

VowxDeviceLinkUpdaterObj::VowxDeviceLinkUpdaterObj(wxWindow* panel, VoCommId commId)
    : VowxCommObject(commId), panel(panel) {}

VowxDeviceLinkUpdaterObj::~VowxDeviceLinkUpdaterObj() {
  // The grid stays with its panel; it must not keep the table that goes with this object.
  if (grid) {
    // The handler is bound to this object, so it has to go before the object does. The Tab handler
    // captures nothing and may stay.
    grid->Unbind(wxEVT_GRID_COL_AUTO_SIZE, &VowxDeviceLinkUpdaterObj::OnColAutoSize, this);
    grid->SetTable(nullptr);
  }
}

// The order matters: the page is built first, then the grid and the other controls can be found by
// id. A null page keeps the panel given to the constructor.
void VowxDeviceLinkUpdaterObj::InitPanel(wxWindow* page) {
  if (page) panel = page;
  if (!panel) return;
  VowxDeviceLinkUpdaterDialogFunc(panel, true, true);
  InitGrid();
  if (wxWindow* hint = panel->FindWindow(TemplateHint))
    SetWindowFont(hint, 90, 0, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxString());

  // Create-new wins if both bits are set, as in ApplyItem. Unlike there, these calls also send the
  // options back, which SendItem drops while there is no comm id.
  if (namingFlags & UpdaterNamingCreateNew)
    SelectCreateNew(true);
  else if (namingFlags & UpdaterNamingOverwrite)
    SelectOverwrite(true, namingFlags & UpdaterNamingCopy);

  for (const Label& label : kLabels) {
    const VoString text = Translate(label.key, label.text);
    if (label.group)
      VowxControlAccess(*label.group).SetString(text);
    else
      VowxControlAccess(panel, label.id).SetString(text);
  }
  // The run button names what it does in the state the task is in.
  ApplyItem(UpdaterItemRun, running ? "1" : "0");

  wxTextValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
  validator.SetCharExcludes(kFileNameRefused);
  VowxControlAccess templateText(panel, TemplateText);
  templateText.SetValidator(validator);
  // Characters and bytes are limited separately because one character can take several bytes: in
  // UTF-8 "ä" is one character but two bytes.
  templateText.SetMax(kFileNameMaxLength);
  VowxTextByteLimit::Attach(dynamic_cast<wxTextCtrl*>(templateText.GetWindow()), kFileNameMaxBytes);
  VowxControlAccess(panel, OldProfile).EnableIfNotEmpty();
  VowxControlAccess(panel, NewProfile).EnableIfNotEmpty();

  if (grid) grid->Bind(wxEVT_GRID_COL_AUTO_SIZE, &VowxDeviceLinkUpdaterObj::OnColAutoSize, this);
  // The grid leaves itself on Tab only from a row's last cell and walks the cells before it: the
  // table is one stop, left from whatever cell it marks.
  if (grid)
    grid->Bind(wxEVT_GRID_TABBING, [](wxGridEvent& event) {
      if (auto* table = dynamic_cast<wxWindow*>(event.GetEventObject()))
        table->Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    });
}

void VowxDeviceLinkUpdaterObj::InitGrid() {
  // A grid kept from an earlier call lets go of the table before its rows and columns are rebuilt.
  if (grid) grid->SetTable(nullptr);
  grid = dynamic_cast<wxGrid*>(panel->FindWindow(LinkGrid));
  // Done even when no grid was found, so that row messages still meet a table with its three
  // columns.
  ResetTable(true);
  rowMessages.Clear();
  if (!grid) return;
  // With false the grid does not own the table, which is a member here; the destructor therefore
  // detaches it. Row selection is what lets the click handlers work on whole rows.
  grid->SetTable(&table, false, wxGrid::wxGridSelectRows);
  // Rows are chosen with the arrows; Tab goes on to the page's next control instead of cell by cell.
  grid->SetTabBehaviour(wxGrid::Tab_Leave);
  // Must precede the fixed width below, since AutoSize sets the column widths itself and would
  // overwrite the 20 pixels of the check column.
  grid->AutoSize();
  grid->SetRowLabelSize(0);
  grid->SetColSize(ColumnCheck, 20);
}

// Empties the rows, and with withColumns rebuilds the columns too. Deleting from position 0 needs
// something there, so the counts are tested first.
void VowxDeviceLinkUpdaterObj::ResetTable(bool withColumns) {
  table.Clear();
  if (table.GetNumberRows() > 0) table.DeleteRows(0, table.GetNumberRows());
  if (!withColumns) return;
  if (table.GetNumberCols() > 0) table.DeleteCols(0, table.GetNumberCols());
  table.AppendCols(ColumnCount);
  table.SetColLabelValue(ColumnCheck, " ");
  table.SetColLabelValue(ColumnOldName, ToWxString(Translate("Original Name", "Original Name")));
  table.SetColLabelValue(ColumnNewName, ToWxString(Translate("Updated Name", "Updated Name")));
  // Called for its side effect: wxWidgets creates the table's attribute provider here if there is
  // none, and SetColAttr below needs one to store anything.
  table.CanHaveAttributes();
  for (int column = 0; column < ColumnCount; ++column) {
    auto* attr = new wxGridCellAttr;
    if (column == ColumnCheck) {
      attr->SetRenderer(new wxGridCellBoolRenderer);
      attr->SetEditor(new wxGridCellBoolEditor);
      attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
    } else {
      attr->SetRenderer(new wxGridCellStringRenderer);
      attr->SetEditor(new wxGridCellTextEditor);
    }
    // No cell is edited in place. Check marks change through SetRowCheck instead, which also tells
    // the library.
    attr->SetReadOnly();
    table.SetColAttr(attr, column);
  }
}

void VowxDeviceLinkUpdaterObj::HandleMessage(const VoCommMessage& message) {
  TraceTaskMessage(*this, message);
  const int32_t param = message.GetParam();
  const int32_t value = message.GetValue();
  switch (message.GetId()) {
  case MsgAskChoice:
    // Unaddressed, the request is the application's own.
    if (GetCommId() && message.GetTarget() == GetCommId()) VowxApp::Instance()->HandleRequest(message, panel);
    return;
  // The value picks the target: 0 the old profile list, 1 the grid, 2 the new profile list. The
  // param is the entry or row number, with negative numbers for special cases.
  case VoUpdaterMsg::kRefresh:
    if (value == 0) {
      VowxControlAccess list(panel, OldProfile);
      list.SetItemString(param, message.GetText());
      list.EnableIfNotEmpty();
    } else if (value == 1) {
      SetGridRow(param, message.GetText());
    } else if (value == 2) {
      VowxControlAccess list(panel, NewProfile);
      // This marker clears the selection instead of setting an entry, and without a new profile
      // the run button goes off as well.
      if (param == -1 && message.GetText() == "<EMPTY_SELECTION>") {
        list.SetInt(-1);
        EnableStart(false);
      } else
        list.SetItemString(param, message.GetText());
      list.EnableIfNotEmpty();
    }
    return;
  case VoUpdaterMsg::kTemplate: HandleTemplateMessage(message); return;
  case VoUpdaterMsg::kItem: ApplyItem(param, message.GetText()); return;
  // Dropped here so that it does not reach the base class.
  case 9182: return;
  default: VowxCommObject::HandleMessage(message); return;
  }
}

// Value 0 builds the tool tip: param -1 empties it, params from 0 add a line, -2 shows it. So -1,
// 0 "a", 1 "b", -2 shows "a" and "b" on two lines. Value 1 edits the choice's entries, or with
// param -2 proposes a template as "entry, tab, template".
void VowxDeviceLinkUpdaterObj::HandleTemplateMessage(const VoCommMessage& message) {
  const int32_t param = message.GetParam();
  const VoString text = message.GetText();
  if (message.GetValue() == 0) {
    // The choice's tool tip comes line by line and is shown as a whole.
    if (param == -1) templateTip = VoString();
    if (param == -2) VowxControlAccess(panel, TemplateChoice).SetToolTip(templateTip);
    if (param >= 0) templateTip += text + "\n";
  } else if (message.GetValue() == 1) {
    if (param != -2) {
      EditChoiceItems(panel ? panel->FindWindow(TemplateChoice) : nullptr, param, text);
      return;
    }
    // The entry is only looked up, not selected; a template for an entry the choice does not have
    // is ignored.
    if (VowxControlAccess(panel, TemplateChoice).FindString(text.GetToken(0, false, "\t"), false) >= 0) {
      // The template of the chosen entry counts as typed: the library learns it as item 6, as it
      // would the user's own edit.
      reportingTemplate = true;
      // Resets the flag however the block is left. It has to stand while SetString runs, because
      // OnCommand reads it to let the resulting text event past its gate.
      wxON_BLOCK_EXIT_SET(reportingTemplate, false);
      VowxControlAccess(panel, TemplateText).SetString(FitProposedFileName(text.GetToken(1, false, "\t")));
    }
  }
}

// Row -1 empties the grid, -2 resets the column fitting to mode 0, and other negative rows do
// nothing. From 0 on the row is filled, and appended first if needed.
void VowxDeviceLinkUpdaterObj::SetGridRow(int row, const VoString& text) {
  if (row == -1) {
    table.Clear();
    if (table.GetNumberRows() > 0) table.DeleteRows(0, table.GetNumberRows());
    rowMessages.Clear();
    return;
  }
  if (row == -2) fitMode = 0;
  if (row < 0) return;
  // Tested before the table grows, because the number in the message decides how many rows are
  // appended.
  if (!VoUpdaterRowMessages::IsRowAllowed(row)) {
    DebugPrint(0, "Updater: row %d refused\n", row);
    return;
  }

  const VoUpdaterRow link = ReadUpdaterRow(text);
  // Rows may arrive with gaps: row 4 in a table of 2 rows appends 4 + 1 - 2 = 3, and rows 2 and 3
  // stay blank until their own messages come.
  if (table.GetNumberRows() <= row) table.AppendRows(row + 1 - table.GetNumberRows());
  const bool showPaths = ShowFilePaths();
  table.SetValue(row, ColumnCheck, link.checked ? "1" : "");
  table.SetValue(row, ColumnOldName, ToWxString(GetUpdaterCellName(link.oldPath, showPaths)));
  table.SetValue(row, ColumnNewName, ToWxString(GetUpdaterCellName(link.newPath, showPaths)));
  // Set even when empty, so that a row sent again loses its old messages.
  rowMessages.Set(row, link.messages);

  wxGridCellAttr* invalid = nullptr;
  if (!link.messages.IsEmpty()) {
    invalid = new wxGridCellAttr;
    invalid->SetBackgroundColour(LookupColour("DLUGridRowInvalidColor", "224 96 96"));
  }
  // A row sent again without messages is valid again.
  table.SetRowAttr(invalid, row);
  // The row attribute belongs to the table by now; it is only read here, and the cells get clones
  // of it.
  ColourGridRow(row, invalid);
}

// Colours the cells one by one because a cell's attribute outranks its row's in wxGrid: an
// alternate colour left from an earlier call would hide the row's invalid colour.
void VowxDeviceLinkUpdaterObj::ColourGridRow(int row, const wxGridCellAttr* invalid) {
  // Rows count from 0 but the colour names count from 1, so row 0, the first, takes the odd
  // colour.
  const wxColour alternate = row % 2 == 0 ? LookupColour("DLUGridRowOddColor", "255 255 255")
                                          : LookupColour("DLUGridRowEvenColor", "224 224 224");
  for (int column = 0; column < ColumnCount; ++column) {
    // SetAttr takes over one reference, so the cells cannot share a single object without extra
    // counting.
    wxGridCellAttr* cell = invalid ? invalid->Clone() : new wxGridCellAttr;
    if (!invalid) cell->SetBackgroundColour(alternate);
    table.SetAttr(cell, row, column);
  }
  if (grid) {
    grid->AutoSizeRow(row, false);
    grid->Refresh();
  }
}

void VowxDeviceLinkUpdaterObj::ApplyItem(int item, const VoString& text) {
  switch (item) {
  case UpdaterItemRun:
    running = text.ToInt() == 1;
    VowxControlAccess(panel, StartButton).SetString(running ? "eStopStr" : "eStartStr", running ? "eStopStr" : "eStartStr");
    return;
  case UpdaterItemOldProfile:
  case UpdaterItemNewProfile: {
    VowxControlAccess list(panel, item == UpdaterItemOldProfile ? OldProfile : NewProfile);
    // The list is searched for the name as shown without its path. If nothing matches, the
    // selection stays as it is.
    const int index = list.FindString(GetUpdaterCellName(text, false), false);
    if (index >= 0) list.Select(index);
    return;
  }
  case UpdaterItemNaming:
    // The library's own choice: nothing goes back.
    namingFlags = static_cast<uint32_t>(text.ToInt());
    if (namingFlags & UpdaterNamingCreateNew)
      VowxControlAccess(panel, CreateNew).SetBool(true);
    else if (namingFlags & UpdaterNamingOverwrite)
      EnableOverwriteOptions(true);
    return;
  case UpdaterItemTemplate:
    VowxControlAccess(panel, TemplateText).ChangeString(FitProposedFileName(text.GetToken(0, false, "\t")));
    return;
  case UpdaterItemRowCheck: {
    // The text is row, tab, state: "3\t1" checks row 3. A row the table does not have is ignored.
    const int row = text.GetToken(0, false, "\t").ToInt();
    if (row < 0 || row >= table.GetNumberRows()) return;
    // Written straight to the table, since SetRowCheck would send the library its own change back.
    table.SetValue(row, ColumnCheck, text.GetToken(1, false, "\t").ToBool() ? "1" : "");
    if (grid) grid->Refresh();
    return;
  }
  case UpdaterItemStartEnabled: EnableStart(text.ToBool()); return;
  case UpdaterItemInfo: SetInfoText(text); return;
  default: return;
  }
}

void VowxDeviceLinkUpdaterObj::EnableStart(bool on) {
  // A run needs a new profile, and the user must see which one: never with an empty list shown.
  const bool newShown = VowxControlAccess(panel, NewProfile).GetInt() >= 0;
  // During a run this button is the way to stop it, so an empty list does not disable it then.
  // Passing false disables it in both states.
  VowxControlAccess(panel, StartButton).Enable(on && (running || newShown));
}

// The controls are set first because SendNamingOptions reads the bits back from them; an empty
// template item follows.
void VowxDeviceLinkUpdaterObj::SelectCreateNew(bool on) {
  VowxControlAccess(panel, CreateNew).SetBool(on);
  VowxControlAccess(panel, MakeCopy).Enable(!on);
  VowxControlAccess(panel, Overwrite).SetBool(!on);
  if (DLUTemplateSizer) VowxControlAccess(DLUTemplateSizer).Enable(on);
  SendNamingOptions();
  SendItem(UpdaterItemTemplate, VoString());
}

void VowxDeviceLinkUpdaterObj::SelectOverwrite(bool on, bool copy) {
  VowxControlAccess(panel, CreateNew).SetBool(!on);
  VowxControlAccess(panel, MakeCopy).Enable(on);
  VowxControlAccess(panel, Overwrite).SetBool(on);
  // The copy box and the template group change only when overwriting is turned on. The template is
  // then open just for a copy, so without one its group is disabled.
  if (on) {
    VowxControlAccess(panel, MakeCopy).SetBool(copy);
    if (DLUTemplateSizer) VowxControlAccess(DLUTemplateSizer).Enable(copy);
  }
  SendNamingOptions();
  SendItem(UpdaterItemTemplate, VoString());
}

// The part of SelectOverwrite that ApplyItem needs for the library's own choice: it sends nothing
// and leaves the state of the copy box alone.
void VowxDeviceLinkUpdaterObj::EnableOverwriteOptions(bool on) {
  VowxControlAccess(panel, MakeCopy).Enable(on);
  VowxControlAccess(panel, Overwrite).SetBool(on);
}

// Takes the bits from the controls as they stand, not from namingFlags, which is not updated here.
void VowxDeviceLinkUpdaterObj::SendNamingOptions() {
  const uint32_t bits = GetUpdaterNamingBits(VowxControlAccess(panel, CreateNew).GetBool(),
                                             VowxControlAccess(panel, Overwrite).GetBool(),
                                             VowxControlAccess(panel, MakeCopy).GetBool());
  VoString text;
  text.Format("%u", bits);
  SendItem(UpdaterItemNaming, text);
}

void VowxDeviceLinkUpdaterObj::SendItem(int item, const VoString& text) {
  // Without the updater's context the library has nobody to give the item to; the context's
  // first refresh tells the page the library's own naming options.
  if (!GetCommId()) return;
  SendToApp(VoCommMessage(VoUpdaterMsg::kItem, GetCommId(), item, text, 0));
}

void VowxDeviceLinkUpdaterObj::SetInfoText(const VoString& text) {
  auto* label = dynamic_cast<wxStaticText*>(panel ? panel->FindWindow(Information) : nullptr);
  if (!label) return;
  const wxString shown = ToWxLabel(text);
  // The same text again returns early and spares the forced repaint.
  if (label->GetLabel() == shown) return;
  label->SetLabel(shown);
  label->Refresh();
  // Paints at once instead of on the next turn of the event loop, so the text is visible even if
  // longer work follows.
  label->Update();
}

void VowxDeviceLinkUpdaterObj::OnCommand(wxCommandEvent& event) {
  // The flag is tested first, so a proposed template's text event goes straight on although a
  // library message is being handled. Other events pass only if ActNowOrWhenFree returns true.
  if (!(reportingTemplate && event.GetId() == TemplateText) &&
      !ActNowOrWhenFree(panel, this, &VowxDeviceLinkUpdaterObj::OnCommand, event))
    return;
  VoString index;
  switch (event.GetId()) {
  case kShowFullPathsId: {
    VowxPrefs prefs;
    // SetGridRow reads this preference while it fills a row, so rows already shown keep their form
    // until they are sent again.
    prefs.SetBool(kShowPathsKey, !prefs.GetBool(kShowPathsKey, false));
    // The library answers with fresh rows.
    SendToApp(VoCommMessage(VoUpdaterMsg::kRefresh, GetCommId(), 0, VoString(), 1));
    return;
  }
  case OldProfile:
  case NewProfile: {
    // Typing in the list's filter is no choice.
    if (event.GetEventType() == wxEVT_TEXT) return;
    const bool old = event.GetId() == OldProfile;
    // True if this call is the one to start the busy cursor; only then does it end it below,
    // leaving a caller's cursor alone.
    const bool busy = !wxIsBusy();
    if (busy) wxBeginBusyCursor();
    // Outgoing, these items carry the list index, whereas ApplyItem finds the entry by name.
    index.Format("%d", VowxControlAccess(panel, event.GetId()).GetInt());
    SendItem(old ? UpdaterItemOldProfile : UpdaterItemNewProfile, index);
    if (old) {
      // The library has filled the grid while the choice was sent.
      SetInfoText(GetUpdaterFoundText(table.GetNumberRows()));
      FitNameColumns(0);
      // Later FitColumns calls use mode 1 until a row message of -2 sets it back to 0.
      fitMode = 1;
    } else {
      SendNamingOptions();
    }
    if (busy) wxEndBusyCursor();
    return;
  }
  case CreateNew: SelectCreateNew(true); return;
  case Overwrite:
  // A click on the copy box takes the same way, so its new state reaches both the template group
  // and the naming bits.
  case MakeCopy: SelectOverwrite(true, VowxControlAccess(panel, MakeCopy).GetBool()); return;
  case TemplateText: SendItem(UpdaterItemTemplate, VowxControlAccess(panel, TemplateText).GetString()); return;
  case TemplateChoice: {
    VowxControlAccess choice(panel, TemplateChoice);
    SendToApp(VoCommMessage(VoUpdaterMsg::kTemplate, GetCommId(), choice.GetInt(), choice.GetString(), 1));
    return;
  }
  // Only a request: running and the button's text change when the library sends its run item.
  case StartButton: SendItem(UpdaterItemRun, running ? "0" : "1"); return;
  default: return;
  }
}

bool VowxDeviceLinkUpdaterObj::IsRowChecked(int row) {
  return row >= 0 && row < table.GetNumberRows() && table.GetValue(row, ColumnCheck) == "1";
}

// The table stores "1" or an empty text, but the message says "1" or "0": checking row 3 sends
// "3\t1", the form ApplyItem reads.
void VowxDeviceLinkUpdaterObj::SetRowCheck(int row, bool on) {
  if (row < 0 || row >= table.GetNumberRows()) return;
  table.SetValue(row, ColumnCheck, on ? "1" : "");
  VoString text;
  text.Format("%d\t%s", row, on ? "1" : "0");
  SendItem(UpdaterItemRowCheck, text);
}

// With no row selected, all rows are meant. False therefore means that the table is empty.
bool VowxDeviceLinkUpdaterObj::CheckSelectedRows(bool on) {
  wxArrayInt rows = grid ? grid->GetSelectedRows() : wxArrayInt();
  if (rows.empty())
    for (int row = 0; row < table.GetNumberRows(); ++row) rows.push_back(row);
  for (int row : rows) SetRowCheck(row, on);
  return !rows.empty();
}

void VowxDeviceLinkUpdaterObj::OnGridClick(wxGridEvent& event) {
  if (!grid || event.GetCol() != ColumnCheck || IsLibraryChange()) {
    event.Skip();
    return;
  }
  if (!ActNowOrWhenFree(panel, this, &VowxDeviceLinkUpdaterObj::OnGridClick, event)) return;
  const int row = event.GetRow();
  const bool checked = IsRowChecked(row);
  // Outside the selection, a click toggles its own row and adds it to or takes it from the
  // selection. Inside, all selected rows get the clicked row's new state: with rows 2 and 5
  // selected and row 2 unchecked, a click on 2 checks both.
  if (!grid->IsInSelection(row, ColumnCheck)) {
    if (checked)
      grid->DeselectRow(row);
    else
      grid->SelectRow(row, true);
    SetRowCheck(row, !checked);
  } else if (!CheckSelectedRows(!checked)) {
    event.Skip();
    return;
  }
  // Consumed: the grid's own selection handling must not undo what the click did.
  grid->Refresh();
}

void VowxDeviceLinkUpdaterObj::OnSelectLink(wxCommandEvent& event) {
  const int id = event.GetId();
  if (id != SelectAll && id != SelectNone && id != SelectInvert) {
    event.Skip();
    return;
  }
  // Handled even without a grid: a skipped link would open its label as an address.
  if (!grid || !ActNowOrWhenFree(panel, this, &VowxDeviceLinkUpdaterObj::OnSelectLink, event)) return;
  // Clears the selection in one go, which is why the loop deselects rows for the inversion alone.
  if (id == SelectNone) grid->ClearSelection();
  for (int row = 0; row < table.GetNumberRows(); ++row) {
    // Read before SetRowCheck changes the row: inverting checked, unchecked, checked gives
    // unchecked, checked, unchecked. The library gets one item per row.
    const bool on = id == SelectAll || (id == SelectInvert && !IsRowChecked(row));
    if (on)
      grid->SelectRow(row, true);
    else if (id == SelectInvert)
      grid->DeselectRow(row);
    SetRowCheck(row, on);
  }
  grid->Refresh();
}

std::unique_ptr<wxMenu> VowxDeviceLinkUpdaterObj::BuildGridMenu() {
  auto menu = std::make_unique<wxMenu>();
  menu->AppendCheckItem(kShowFullPathsId, ToWxString(Translate("Show Full Paths", "Show Full Paths")));
  // The menu is built anew for each opening, so the mark shows the current preference.
  menu->Check(kShowFullPathsId, ShowFilePaths());
  return menu;
}

void VowxDeviceLinkUpdaterObj::OnGridContextMenu(wxGridEvent& event) {
  event.Skip();
  if (!grid) return;
  // The row's tip would cover the menu and stay over the grid once it closed; it comes back when
  // the pointer moves on.
  wxWindow* cells = grid->GetGridWindow();
  cells->UnsetToolTip();
  // The grid gives a cell event's position in its own terms, headers included.
  tipHeldAt = grid->ClientToScreen(event.GetPosition());
  std::unique_ptr<wxMenu> menu = BuildGridMenu();
  ShowPopupMenu(grid, *menu, event.GetPosition());
  // The grid is tested again, as other handlers can run while the menu is open.
  if (grid) grid->GetGridWindow()->UnsetToolTip();
}

void VowxDeviceLinkUpdaterObj::OnGridMouseMove(wxMouseEvent& event) { ShowGridToolTip(event); }

void VowxDeviceLinkUpdaterObj::ShowGridToolTip(wxMouseEvent& event) {
  event.Skip();
  // Positions are the cells' window's own: motion over any other window says nothing of a cell.
  if (!grid || event.GetEventObject() != grid->GetGridWindow()) return;
  if (tipHeldAt != wxDefaultPosition) {
    // A motion event at the held point is no real move and keeps the tip away; the first one
    // elsewhere ends the hold.
    if (event.GetEventType() != wxEVT_MOTION || grid->GetGridWindow()->ClientToScreen(event.GetPosition()) == tipHeldAt)
      return;
    tipHeldAt = wxDefaultPosition;
  }
  // Rows and columns are looked up in unscrolled coordinates: scrolled down by 200 pixels, a
  // pointer at y 30 means 230.
  const wxPoint position = grid->CalcUnscrolledPosition(event.GetPosition());
  const int row = grid->YToRow(position.y);
  const int column = grid->XToCol(position.x);
  VoString tip;
  // Both lookups give -1 beyond the cells; the tip then stays empty and replaces the last one.
  if (row >= 0 && column >= 0) {
    const VoString cell = column < ColumnCount && row < table.GetNumberRows() ? FromWxString(table.GetValue(row, column))
                                                                             : VoString();
    tip = GetUpdaterCellTip(column, cell, rowMessages.Get(row));
  }
  grid->GetGridWindow()->SetToolTip(ToWxString(tip));
}

void VowxDeviceLinkUpdaterObj::OnColAutoSize(wxGridSizeEvent& event) {
  // The check column, number 0, keeps its fixed width. The others are fitted to their contents,
  // where the grid's own handling would fit the label.
  if (grid && event.GetRowOrCol() > 0) grid->AutoSizeColumn(event.GetRowOrCol(), false);
}

void VowxDeviceLinkUpdaterObj::FitColumns() { FitNameColumns(fitMode); }

void VowxDeviceLinkUpdaterObj::FitNameColumns(int mode) {
  if (!grid || grid->GetNumberCols() < ColumnCount) return;
  VoUpdaterGridMetrics metrics;
  metrics.clientWidth = grid->GetClientSize().x;
  metrics.borderWidth = grid->GetWindowBorderSize().x;
  metrics.scrollBarWidth = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
  int rowsHeight = 0;
  // Added up to learn whether the rows need a scroll bar: 20 rows of 25 pixels make 500 and
  // overflow a window 480 high.
  for (int row = 0; row < grid->GetNumberRows(); ++row) rowsHeight += grid->GetRowSize(row);
  metrics.rowsOverflow = rowsHeight > grid->GetGridWindow()->GetClientSize().y;
  metrics.hasRows = grid->GetNumberRows() > 0;
  metrics.checkWidth = grid->GetColSize(ColumnCheck);
  metrics.oldNameWidth = grid->GetColSize(ColumnOldName);
  metrics.newNameWidth = grid->GetColSize(ColumnNewName);
  const VoUpdaterColumnFit fit = FitUpdaterNameColumns(mode, metrics);
  // A negative width means that the column stays as it is.
  if (fit.oldName >= 0) grid->SetColSize(ColumnOldName, fit.oldName);
  if (fit.newName >= 0) grid->SetColSize(ColumnNewName, fit.newName);
}
