// The library's messages to the profile manager: the profile list, its counts and filters, the
// selected profile's header, colorant tables, curves, gamut and workflow fields, the enabled
// states of buttons and context-menu entries, and the gamut comparison.
#include <wx/listctrl.h>

#include <vector>

#include "VoProfileMgrMessageIds.h"
#include "VoTaskTrace.h"
#include "Vowx3DColorPane.h"
#include "VowxColorPane.h"
#include "VowxControlAccess.h"
#include "VowxGraphPane.h"
#include "VowxItemEditor.h"
#include "VowxProfileCompareDlg.h"
#include "VowxProfileMgrObj.h"
#include "VowxUIHelpers.h"
#include "VowxVirtualListCtrl.h"

namespace {

// Marks an empty control slot in the table below: SetElementState skips it, and an empty
// outputControl falls back to control.
constexpr int kNone = 0;

// What MsgElementState does for the element its param names: a context-menu flag, and the
// controls it enables (the 'clot' one in place of the first for the output colorant table).
const struct {
  // Matched against the message's param; the search stops at the first hit, so each number may
  // stand here once.
  int param;
  int flag;  // a VoProfileMenuFlag, or -1
  int control;
  // Takes the place of control when the message's value is kTagColorantOut; kNone keeps control
  // for either table.
  int outputControl;
  // Enabled and disabled together with whichever of the two controls above was picked.
  int secondControl;
} kElementStates[] = {
    {7, -1, 10042, kNone, kNone},
    {4231, MenuFlagLinkSource, kNone, kNone, kNone},
    {4233, MenuFlagLinkDestination, kNone, kNone, kNone},
    {4985, MenuFlagViewer, kNone, kNone, kNone},
    {5318, -1, 10133, 10145, kNone},
    {5319, -1, 10134, 10146, kNone},
    {5322, -1, 10050, kNone, 10051},
    {5323, -1, 10053, kNone, 10054},
    {5324, -1, 10056, kNone, kNone},
    {5325, -1, 10058, kNone, kNone},
    {5326, -1, 10062, kNone, kNone},
    {5327, -1, 10060, kNone, kNone},
    {5328, -1, 10063, kNone, kNone},
    {5334, MenuFlagReport, kNone, kNone, kNone},
    {5335, MenuFlagPreview, kNone, kNone, kNone},
    // "Set as Reference" also needs a selected row (UpdateControlStates).
    {5336, MenuFlagReference, kNone, kNone, kNone},
    {5472, MenuFlagReprofiler, kNone, kNone, kNone},
    {5476, MenuFlagReportVariant, kNone, kNone, kNone},
    {11148, -1, 10048, kNone, kNone},
    {12401, MenuFlagGray, kNone, kNone, kNone},
    {12402, MenuFlagSmooth, kNone, kNone, kNone},
};

// Messages that set a field's text, and the field.
const struct {
  // A message listed here returns from HandleMessage before the switch, so a case for it there
  // would never run.
  int message;
  int field;
} kTextFields[] = {{MsgWorkflowSource, 10050},        {MsgWorkflowDestination, 10053},
                   {MsgPdfxOutputConditionId, 10056}, {MsgPdfxOutputCondition, 10058},
                   {MsgPdfxRegistryName, 10062},      {MsgPdfxInfo, 10060}};

// The colorant-table ids of the table the tag names: row ids (the output table adds 200) and
// head, swatch and button ids (it adds 12).
int RowOffset(int32_t tag) { return tag == kTagColorantOut ? 200 : 0; }
// For the output table the heads 10123 and 10124 become 10135 and 10136, and the swatches 10125 to
// 10132 become 10137 to 10144.
int HeadOffset(int32_t tag) { return tag == kTagColorantOut ? 12 : 0; }

// Rows are added to control ids, so a number outside the eight rows would address some other
// control.
bool IsColorantRow(int row) { return row >= 0 && row <= 7; }

// The item protocol; texts of items (and the text an item is selected by) are translated, the
// numbers and line lists of the other codes are not.
void EditItems(wxWindow* panel, int id, int index, const VoString& text) {
  const bool translated = index >= 0 || index == -3;
  VowxControlAccess(panel, id).SetItemString(index, text, translated ? text : VoString());
}

}  // namespace

// Tries the text fields first, then the filters, then the switch. The item-list cases only choose
// a vector; the block after the switch fills or clears it, so a new list needs just its case line.
void VowxProfileMgrObj::HandleMessage(const VoCommMessage& message) {
  TraceTaskMessage(*this, message);
  // Everything below looks its controls up through the panel; the trace above still sees the
  // message without one.
  if (!panel) return;
  const int id = message.GetId();
  const int param = message.GetParam();
  const VoString text = message.GetText();
  for (const auto& field : kTextFields) {
    if (field.message == id) {
      VowxControlAccess(panel, field.field).SetString(text);
      return;
    }
  }
  for (const auto& filter : kFilters) {
    if (filter.message == id) {
      UpdateFilter(message, filter);
      return;
    }
  }
  // Stays null except for the five item-list messages, and so the block after the switch does
  // nothing for the others.
  std::vector<VoString>* items = nullptr;
  switch (id) {
  // Only the exact text "1" enables the element; anything else, empty text included, disables it.
  case MsgElementState: SetElementState(param, message.GetValue(), text == "1"); break;
  case MsgClose: PersistLayout(true); break;
  case MsgViewData:
    if (gamut3D) {
      // The view takes its points itself where the broadcast offered it them already.
      gamut3D->HandleOnce(message);
      // Read after the view has handled the message, so that the slider shows the zoom the view
      // now holds.
      VowxControlAccess(panel, 10066).SetInt(static_cast<int32_t>(gamut3D->GetZoomPercent()));
    }
    break;
  case MsgGraphScript:
    if (auto* curves = dynamic_cast<VowxGraphPane*>(panel->FindWindow(10010))) curves->HandleOnce(message);
    break;
  case MsgProfileCounts:
    // Param 1 carries the found count and 2 the listed count; the text is rewritten only when the
    // number differs from the stored one.
    if ((param == 1 && message.GetValue() != foundCount) || (param == 2 && message.GetValue() != listedCount)) {
      (param == 1 ? foundCount : listedCount) = message.GetValue();
      UpdateCountText();
    }
    break;
  case MsgProfileRow: AppendProfileRow(text); break;
  case MsgProfileSelect: SelectProfile(param, text); break;
  case MsgFilterSearch: UpdateSearchFilter(message); break;
  case MsgFilterReset: ResetFreeFilter(); break;
  case MsgHeaderField: SetHeaderField(param, text); break;
  case MsgColorantTable: ShowColorantTable(param, message.GetValue()); break;
  case MsgColorantName:
  case MsgColorantValue:
    // A row outside the table names no field of it.
    if (IsColorantRow(param))
      VowxControlAccess(panel, (id == MsgColorantName ? 2001 : 2101) + RowOffset(message.GetValue()) + param)
          .SetString(text);
    break;
  case MsgColorantSwatch: SetColorantSwatch(param, message.GetValue(), text); break;
  case MsgCurveChoice: EditItems(panel, 10009, param, text); break;
  case MsgSourceProfileItems: items = &sourceProfileItems; break;
  case MsgDestinationProfileItems: items = &destinationProfileItems; break;
  case MsgOutputIntentItems: items = &outputIntentItems; break;
  case MsgColorantTableItems: items = &colorantTableItems; break;
  case MsgOutColorantTableItems: items = &outColorantTableItems; break;
  case MsgReferenceProfile:
    VowxControlAccess(panel, 10047).SetString(text);
    VowxControlAccess(panel, 10046).SetBool(param != 0);
    break;
  case MsgGamutView:
    // A negative param disables the choice, leaves its value alone and turns 10080 on. Zero or
    // more enables it, sets the value and turns 10080 off.
    VowxControlAccess(panel, 10079).Enable(param >= 0);
    if (param >= 0) VowxControlAccess(panel, 10079).SetInt(param);
    VowxControlAccess(panel, 10080).SetBool(param < 0);
    break;
  case MsgGamutScript:
    // Param -1 starts a new drawing with a fixed range, -2 adds a script to it and redraws; other
    // params do nothing.
    if (gamutGraph && param == -1) {
      gamutGraph->Clear();
      gamutGraph->SetRange(-120, -120, 120, 120);
    } else if (gamutGraph && param == -2) {
      gamutGraph->AddScript(text);
      gamutGraph->Redraw();
    }
    break;
  case MsgGamut3DScript:
    if (gamut3D) gamut3D->SetScript(text);
    break;
  // Value 10 selects entry 5; other values are entry numbers already.
  case MsgGamutIntent: VowxControlAccess(panel, 10070).Select(message.GetValue() == 10 ? 5 : message.GetValue()); break;
  case MsgGamutCompare:
    // The comparison is modal, so this message is not finished until the user closes the dialog.
    if (!text.IsEmpty()) ShowComparison(text);
    break;
  case MsgGamutSample:
    VowxControlAccess(panel, 10073).SetBool(param != 0);
    VowxControlAccess(panel, 10074).SetString(text);
    break;
  case MsgUpdateProfileLists:
    if (GetCommId()) Send(MsgUpdateProfileLists);
    break;
  default: break;
  }
  if (items) {
    // Param -1 empties the list and any other param appends, whatever its number. Texts beyond
    // kMaxMenuEntries are dropped.
    if (param == -1)
      items->clear();
    else if (items->size() < static_cast<size_t>(kMaxMenuEntries))  // they become a popup menu
      items->push_back(text);
  }
}

// Stores the flag that ShowContextMenu hands to BuildProfileMenu the next time the menu opens, and
// enables the controls at once. A param without a table row changes nothing.
void VowxProfileMgrObj::SetElementState(int param, int32_t value, bool enabled) {
  for (const auto& state : kElementStates) {
    if (state.param != param) continue;
    if (state.flag >= 0) menuFlags[state.flag] = enabled;
    // Param 5318 addresses 10145 for the output table and 10133 otherwise; 5322 has no output
    // control and addresses 10050 for both.
    const int control = value == kTagColorantOut && state.outputControl ? state.outputControl : state.control;
    for (int id : {control, state.secondControl})
      if (id != kNone) VowxControlAccess(panel, id).Enable(enabled);
    if (state.flag == MenuFlagReference) UpdateControlStates();
    return;
  }
}

// Empty text clears the list; any other text is one row with its cells separated by TABs.
void VowxProfileMgrObj::AppendProfileRow(const VoString& text) {
  if (!profileList) return;
  if (text.IsEmpty()) {
    // The selection goes with the rows: the count and the buttons no longer show it.
    profileList->ClearRows();
    // IsSelectionUntold uses -1 for no selected row; an old number kept here would look like a
    // change still to be reported.
    reportedRow = -1;
    for (auto& fitted : fittedCells) fitted.clear();
    UpdateControlStates();
    UpdateCountText();
    return;
  }
  std::vector<VoString> cells;
  text.Split(cells, '\t', 4);
  std::vector<wxString> shown;
  bool grown = false;
  for (size_t column = 0; column < cells.size() && column < kProfileColumns; ++column) {
    shown.push_back(ToWxLabel(cells[column]));
    // The call stands left of the ||, so each column after the first is fitted even when an
    // earlier one has grown already.
    if (column > 0) grown = FitColumnToCell(static_cast<int>(column), shown.back()) || grown;
  }
  // Runs once, when the other columns have the widths this row needs.
  if (grown) FitNameColumn();
  // Numbered in the library's order: the library reads the selection by these numbers.
  profileList->AppendRow(std::move(shown), profileList->GetItemCount());
}

// Makes the row the only selected one; with row -1 a name is looked up instead. When neither gives
// a row the selection stays, but the layout, buttons and count are still refreshed.
void VowxProfileMgrObj::SelectProfile(int row, const VoString& name) {
  if (!profileList) return;
  // Compares the whole label from the top of the list; without a match row is -1 again and the
  // selection block is skipped.
  if (row == -1 && !name.IsEmpty()) row = profileList->FindItem(-1, ToWxString(name), false);
  if (row >= 0) {
    // Rows already in the wanted state are left untouched. A row number past the end matches none,
    // so it clears the selection.
    for (int i = 0; i < profileList->GetItemCount(); ++i) {
      const bool wanted = i == row;
      if ((profileList->GetItemState(i, wxLIST_STATE_SELECTED) != 0) == wanted) continue;
      if (wanted) {
        profileList->SetItemState(i, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        profileList->EnsureVisible(i);
      } else {
        profileList->SetItemState(i, 0, wxLIST_STATE_SELECTED);
      }
    }
    // The selected row becomes the list's current one as well, as after a click: without a
    // current row the list drops the next click, and a click or key counts from the current row.
    if (row < profileList->GetItemCount()) {
      profileList->SetItemState(row, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
      // Recorded as known to the library, so that IsSelectionUntold does not take the library's
      // own choice for one made by the user.
      reportedRow = row;
    }
  }
  // The layout is applied here instead of waiting for the next OnLayoutTimer.
  layoutPending = true;
  ApplyLayout();
  UpdateControlStates();
  UpdateCountText();
}

// A message with text only edits the choice's items. One with empty text also carries the invert
// setting in its value, and its param is then taken as the choice.
void VowxProfileMgrObj::UpdateFilter(const VoCommMessage& message, const FilterControls& filter) {
  const int param = message.GetParam();
  EditItems(panel, filter.choice, param, message.GetText());
  if (!message.GetText().IsEmpty()) return;
  VowxControlAccess(panel, filter.invert).SetInt(message.GetValue());
  ShowFilterChoice(filter, param);
}

// A choice of 0 or below counts as no filter: the invert control is disabled and the label takes
// the inactive colour.
void VowxProfileMgrObj::ShowFilterChoice(const FilterControls& filter, int choice) {
  VowxControlAccess(panel, filter.invert).Enable(choice > 0);
  VowxControlAccess(panel, filter.label)
      .SetForegroundColour(choice >= 1 ? activeFilterColour : inactiveFilterColour, 0, 0, wxFONTWEIGHT_NORMAL);
}

// Follows the same protocol as UpdateFilter, but the label's colour also depends on the search
// text, which ShowSearchChoice reads from its field.
void VowxProfileMgrObj::UpdateSearchFilter(const VoCommMessage& message) {
  const int param = message.GetParam();
  EditItems(panel, 10032, param, message.GetText());
  if (!message.GetText().IsEmpty()) return;
  VowxControlAccess(panel, 10033).SetInt(message.GetValue());
  ShowSearchChoice(param);
}

// The label is active only with a kind of at least 1 and some search text, while 10033 needs only
// the kind. Kind 2 with an empty field therefore enables 10033 and leaves the label inactive.
void VowxProfileMgrObj::ShowSearchChoice(int kind) {
  UpdateControlStates();
  VowxControlAccess(panel, 10033).Enable(kind > 0);
  const VoString searched = VowxControlAccess(panel, 10034).GetString();
  const bool active = kind >= 1 && !searched.IsEmpty();
  VowxControlAccess(panel, 10031)
      .SetForegroundColour(active ? activeFilterColour : inactiveFilterColour, 0, 0, wxFONTWEIGHT_NORMAL);
}

// Params known to GetHeaderRow go to the header list, 18 and 19 to the two text fields and 20 to
// the path; others are ignored.
void VowxProfileMgrObj::SetHeaderField(int param, const VoString& text) {
  int row = 0;
  const char* caption = nullptr;
  if (GetHeaderRow(param, row, caption)) {
    SetHeaderRow(row, caption, text);
  } else if (param == 18 || param == 19) {
    const int id = param == 18 ? 10004 : 10006;
    HeaderText(id)->Show(dynamic_cast<wxTextEntry*>(panel->FindWindow(id)), text, false);
  } else if (param == 20) {
    profilePath = text;
    VowxControlAccess(panel, 10045).SetStringFit(GetProfilePath(), 2);
    panel->Layout();
  }
}

// Gives null for other ids. SetHeaderField uses the result without a test, so the ids it passes
// must be these two.
VowxWholeFieldText* VowxProfileMgrObj::HeaderText(int id) {
  return id == 10004 ? &descriptionText : id == 10006 ? &copyrightText : nullptr;
}

// Rows may arrive in any order. Row 3 on an empty list first inserts blank rows 0 to 2; when row 1
// comes later, it finds its place and fills in both cells.
void VowxProfileMgrObj::SetHeaderRow(int row, const VoString& caption, const VoString& value) {
  if (!headerList || row < 0) return;
  while (headerList->GetItemCount() < row) {
    const long added = headerList->InsertItem(headerList->GetItemCount(), wxEmptyString);
    // Each row carries its own index as item data, blank ones included.
    headerList->SetItemData(added, added);
  }
  if (row < headerList->GetItemCount()) {
    headerList->SetItem(row, 0, ToWxLabel(caption));
  } else {
    const long added = headerList->InsertItem(row, ToWxLabel(caption));
    headerList->SetItemData(added, row);
  }
  headerList->SetItem(row, 1, ToWxLabel(value));
}

// With a count of 3, rows 0 to 2 and the heads are shown and rows 3 to 7 hidden. A count of 0
// hides the whole table, and one above 8 shows just the eight rows there are.
void VowxProfileMgrObj::ShowColorantTable(int count, int32_t tag) {
  const int rows = RowOffset(tag), heads = HeadOffset(tag);
  for (int i = 0; i < 8; ++i) {
    // Row 2 of the output table, for example, has the controls 2253, 2203, 2303 and 10139.
    for (int id : {2051 + rows + i, 2001 + rows + i, 2101 + rows + i, 10125 + heads + i})
      VowxControlAccess(panel, id).Show(i < count);
  }
  for (int id : {10123 + heads, 10124 + heads}) VowxControlAccess(panel, id).Show(count > 0);
  // Comes last, when the visibility of the table's controls is settled.
  FitColorantPage();
}

// Row 3 of the output table is pane 10125 + 12 + 3 = 10140. Empty text paints the swatch white, so
// an old colour does not linger.
void VowxProfileMgrObj::SetColorantSwatch(int row, int32_t tag, const VoString& text) {
  if (!IsColorantRow(row)) return;
  auto* swatch = dynamic_cast<VowxColorPane*>(panel->FindWindow(10125 + HeadOffset(tag) + row));
  if (!swatch) return;
  if (text.IsEmpty())
    swatch->SetColour(wxColour(255, 255, 255));
  else
    swatch->SetColourText(text);
}

// The results go in before ShowModal, which returns only once the dialog is closed.
void VowxProfileMgrObj::ShowComparison(const VoString& text) {
  VowxProfileCompareDlg dialog(panel);
  dialog.SetResults(text);
  dialog.CentreOnParent(wxBOTH);
  dialog.ShowModal();
}
