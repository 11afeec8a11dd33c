/*
 * Turns the library's batch messages into list rows, button states and a context menu, and turns
 * clicks and selections into messages back. The control setters have to run before InitPanel,
 * which fills, labels and disables whatever controls it finds. A row carries its job id as item
 * data, and later messages find it by that id because row numbers shift when a job is deleted. One
 * availability mask drives both the menu and the action buttons. A right click is only stored when
 * it happens; OnIdle shows the menu for it.
 */
#include "VowxKBXBatchObj.h"

#include <wx/imaglist.h>

#include "VoArray.h"
#include "VoBatchRules.h"
#include "VoTaskTrace.h"
#include "VowxICCCreatorDlg_wdr.h"
#include "VowxPopupMenu.h"
#include "VowxUIHelpers.h"
#include "VowxUserEvents.h"

namespace {

// In this message the parameter names the element, using the same constants that serve as message
// ids, and the value holds its state.
constexpr int32_t kMsgElementState = 3;

// The order is that of the list's columns and of kColumnKeys; ColumnCount sizes that array and
// tells FitColumns whether the columns exist.
enum Column { ColumnType, ColumnSpace, ColumnName, ColumnState, ColumnCount };
const char* const kColumnKeys[ColumnCount] = {"Type", "Space", "Name", "State"};

wxString Translated(const char* key) { return ToWxString(TranslateBatchKey(key)); }

} // namespace

VowxKBXBatchObj::VowxKBXBatchObj() : VoCommObject(0) {}

// The menu and a waiting right click are the object's own; the controls belong to the page.
VowxKBXBatchObj::~VowxKBXBatchObj() = default;

void VowxKBXBatchObj::SetJobButtons(wxButton* startButton, wxButton* stopButton, wxButton* deleteButton) {
  start = startButton;
  stop = stopButton;
  remove = deleteButton;
}

// An action listed by GetBatchActions but without a case here gets no tool tip, enabling or click
// mapping through a button; its code still works as a menu id.
wxButton* VowxKBXBatchObj::GetActionButton(int code) const {
  switch (code) {
  case BatchActionStart: return start;
  case BatchActionStop: return stop;
  case BatchActionDelete: return remove;
  case BatchActionProfileReportPDF: return profileReportPDF;
  case BatchActionProfileReportXML: return profileReportXML;
  case BatchActionPreviewProfile: return previewProfile;
  case BatchActionOpenProfileReport: return openProfileReport;
  case BatchActionOpenReprofileReport: return openReprofileReport;
  case BatchActionShowProfile: return showProfile;
  case BatchActionRevealProfile: return revealProfile;
  case BatchActionReprofileReportPDF: return reprofileReportPDF;
  case BatchActionReprofileReportXML: return reprofileReportXML;
  default: return nullptr;
  }
}

void VowxKBXBatchObj::InitPanel(wxWindow* page, bool popup) {
  panel = page;
  popupEnabled = popup;
  if (jobList) {
    // ClearAll drops the columns as well as the rows, so a second InitPanel does not double them.
    jobList->ClearAll();
    if (wxBitmap first = VowxKBXBatchIconsFunc(0); first.IsOk()) {
      auto* icons = new wxImageList(first.GetWidth(), first.GetHeight(), true, 1);
      // The first invalid bitmap ends the loop, so the icons need consecutive numbers from 0.
      // Those numbers are the ones a kJob message sends as its value.
      for (int i = 0;; ++i) {
        const wxBitmap icon = VowxKBXBatchIconsFunc(i);
        if (!icon.IsOk()) break;
        icons->Add(icon);
      }
      // The list takes ownership of the image list here, so it is not deleted in this class.
      jobList->AssignImageList(icons, wxIMAGE_LIST_SMALL);
    }
    for (int column = 0; column < ColumnCount; ++column)
      jobList->InsertColumn(column, Translated(kColumnKeys[column]), wxLIST_FORMAT_LEFT);
  }

  const std::pair<wxButton*, const char*> labels[] = {{start, "eStartStr"}, {stop, "eStopStr"}, {remove, "eDeleteStr"}};
  for (auto [button, key] : labels) {
    // A bitmap button shows its picture, so it gets the word only as a tool tip in the next loop.
    if (button && !dynamic_cast<wxBitmapButton*>(button)) button->SetLabel(Translated(key));
  }
  for (auto [button, key] : labels) {
    if (button) button->SetToolTip(Translated(key));
  }
  for (const VoBatchActionInfo& action : GetBatchActions()) {
    // Start, stop and delete have their tool tips already; the comparison relies on their codes
    // not lying above BatchActionDelete.
    if (action.code <= BatchActionDelete) continue;
    if (wxButton* button = GetActionButton(action.code)) button->SetToolTip(Translated(action.key));
  }

  // Nothing can be clicked until the library's state messages enable it.
  DisableButtons();
  FitColumns();
}

// The cast back to 32 bits restores the id exactly as kJob stored it, negative ones included. If
// two rows held the same id, the first would be found.
long VowxKBXBatchObj::FindJobRow(int32_t job) const {
  if (!jobList) return -1;
  for (long row = 0; row < jobList->GetItemCount(); ++row)
    if (static_cast<int32_t>(jobList->GetItemData(row)) == job) return row;
  return -1;
}

// Messages about rows are finished in the first switch. Only kMsgElementState breaks out of it to
// the second one, where the parameter picks the button or menu; kDelete therefore appears in both,
// first as a message and then as an element.
void VowxKBXBatchObj::HandleMessage(const VoCommMessage& message) {
  TraceTaskMessage(*this, message);
  const int32_t param = message.GetParam();
  const int32_t value = message.GetValue();
  const VoString text = message.GetText();
  switch (message.GetId()) {
  case VoBatchMsg::kJob: {
    if (!jobList) return;
    // A job message without text empties the whole list instead of adding a row.
    if (text.IsEmpty()) {
      jobList->DeleteAllItems();
      return;
    }
    // An icon the list does not hold shows none.
    const wxImageList* icons = jobList->GetImageList(wxIMAGE_LIST_SMALL);
    const int icon = icons && value >= 0 && value < icons->GetImageCount() ? value : -1;
    const long row = jobList->InsertItem(jobList->GetItemCount(), wxEmptyString, icon);
    jobList->SetItem(row, ColumnType, wxEmptyString, icon);
    jobList->SetItem(row, ColumnName, ToWxLabel(text.GetToken(0, false, "\n")));
    // Without this id the update, details and delete messages could not find the row.
    jobList->SetItemData(row, param);
    return;
  }
  case VoBatchMsg::kJobUpdate: {
    const long row = FindJobRow(param);
    if (row < 0) return;
    // The value selects the column: 1 is the colour space, 0 the name, and other values change
    // nothing.
    if (value == 1) jobList->SetItem(row, ColumnSpace, ToWxLabel(text));
    if (value == 0) jobList->SetItem(row, ColumnName, ToWxLabel(GetBatchNameText(text)));
    return;
  }
  case VoBatchMsg::kDelete:
    if (const long row = FindJobRow(param); row >= 0) jobList->DeleteItem(row);
    return;
  case VoBatchMsg::kJobDetails:
    if (const long row = FindJobRow(param); row >= 0)
      jobList->SetItem(row, ColumnState, ToWxLabel(GetBatchStateText(value, text)));
    return;
  case kMsgElementState: break;
  default: return;
  }

  const bool on = value != 0;
  switch (param) {
  case VoBatchMsg::kStart:
    if (start) start->Enable(on);
    return;
  case VoBatchMsg::kStop:
    if (stop) stop->Enable(on);
    return;
  case VoBatchMsg::kDelete:
    if (remove) remove->Enable(on);
    return;
  case VoBatchMsg::kAction: {
    // Here the value is a bit mask, not an on/off state.
    const auto availability = static_cast<uint32_t>(value);
    BuildContextMenu(text, availability);
    for (const VoBatchActionInfo& action : GetBatchActions()) {
      wxButton* button = GetActionButton(action.code);
      // With a mask of 5 (binary 101) the actions with bits 0 and 2 are enabled and the one with
      // bit 1 is disabled. A negative bit means that the mask does not govern the button.
      if (button && action.availableBit >= 0) button->Enable((availability >> action.availableBit) & 1);
    }
    return;
  }
  default: return;
  }
}

void VowxKBXBatchObj::BuildContextMenu(const VoString& actions, uint32_t availability) {
  // The menu on the screen stays as it is; the next mask brings the new one.
  if (popupMenu && popupShown) return;
  // The assignment destroys the previous menu, which is why the test above must come first:
  // ShowPopupMenu would still be using it.
  popupMenu = std::make_unique<wxMenu>();
  for (int code : GetBatchMenuEntries(actions, availability)) {
    if (code == BatchMenuSeparator)
      popupMenu->AppendSeparator();
    else
      popupMenu->Append(code, Translated(FindBatchAction(code)->key));
  }
}

void VowxKBXBatchObj::DisableButtons() {
  for (const VoBatchActionInfo& action : GetBatchActions())
    if (wxButton* button = GetActionButton(action.code)) button->Disable();
}

void VowxKBXBatchObj::OnCommand(wxCommandEvent& event) {
  if (!ActNowOrWhenFree(panel, this, &VowxKBXBatchObj::OnCommand, event)) return;
  // A menu entry's id is already the action code and stays as it is; a button's window id is
  // translated by the loop.
  int code = event.GetId();
  for (const VoBatchActionInfo& action : GetBatchActions()) {
    const wxButton* button = GetActionButton(action.code);
    if (button && button->GetId() == event.GetId()) {
      code = action.code;
      break;
    }
  }
  SendAction(code);
}

void VowxKBXBatchObj::SendAction(int code) {
  const VoBatchActionInfo* action = FindBatchAction(code);
  // An event id that is no action ends here and sends nothing.
  if (!action) return;
  // Start, stop and delete act on the selection the library has from 6101.
  if (action->message == VoBatchMsg::kAction)
    SendToApp(VoCommMessage(action->message, GetCommId(), action->request, VoString(), 1));
  else
    SendToApp(VoCommMessage(action->message, GetCommId()));
}

void VowxKBXBatchObj::OnListEvent(wxListEvent& event) {
  if (!jobList) return;
  const wxEventType type = event.GetEventType();
  if (type == wxEVT_LIST_ITEM_RIGHT_CLICK) {
    // The event lives only as long as this handler, so a clone is kept. Further right clicks
    // before the next idle step are dropped.
    if (!pendingRightClick) pendingRightClick.reset(static_cast<wxListEvent*>(event.Clone()));
    return;
  }
  if (type != wxEVT_LIST_ITEM_SELECTED && type != wxEVT_LIST_ITEM_DESELECTED) return;
  if (!ActNowOrWhenFree(panel, this, &VowxKBXBatchObj::OnListEvent, event)) return;
  // The whole selection is read afresh on each event rather than taken from the event's own row:
  // with jobs 4 and 7 selected, both ids go out together.
  VoArray<int> jobs;
  for (long row = jobList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row >= 0;
       row = jobList->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    jobs.Add(static_cast<int32_t>(jobList->GetItemData(row)));
  SendToApp(VoCommMessage(VoBatchMsg::kJob, GetCommId(), -1, jobs.ToString(), 0));
  // Without a selection the buttons go off at once, not waiting for the library's answer.
  if (jobs.IsEmpty()) DisableButtons();
}

void VowxKBXBatchObj::OnIdle() {
  if (!pendingRightClick) return;
  const wxPoint position = pendingRightClick->GetPoint();
  // The click is used up before the menu opens, so an idle step during the popup finds nothing
  // waiting. It is used up too when no menu can be shown.
  pendingRightClick.reset();
  if (!popupMenu || !popupEnabled || !jobList) return;
  popupShown = true;
  // A mask that arrives while the menu is shown waits for the next one; the menu stays alive.
  struct Shown {
    bool& flag;
    ~Shown() { flag = false; }
  } shown{popupShown};
  ShowPopupMenu(jobList, *popupMenu, position);
}

void VowxKBXBatchObj::FitColumns() {
  if (!jobList || jobList->GetColumnCount() < ColumnCount) return;
  // Only a freeze made here is undone at the end; one made by the caller stays in force.
  const bool freeze = !jobList->IsFrozen();
  if (freeze) jobList->Freeze();
  if (jobList->GetItemCount() > 0) {
    jobList->SetColumnWidth(ColumnSpace, wxLIST_AUTOSIZE_USEHEADER);
    // The header's width is the lower limit: with a header of 60 and content of 45 the column gets
    // 60, with content of 90 it gets 90.
    const int header = jobList->GetColumnWidth(ColumnSpace);
    jobList->SetColumnWidth(ColumnSpace, wxLIST_AUTOSIZE);
    if (jobList->GetColumnWidth(ColumnSpace) < header) jobList->SetColumnWidth(ColumnSpace, header);
  } else {
    jobList->SetColumnWidth(ColumnType, wxLIST_AUTOSIZE_USEHEADER);
    jobList->SetColumnWidth(ColumnSpace, wxLIST_AUTOSIZE_USEHEADER);
    // This width is provisional, as the calculation below replaces it; the 200 of the State column
    // stays and enters that calculation.
    jobList->SetColumnWidth(ColumnName, 200);
    jobList->SetColumnWidth(ColumnState, 200);
  }
  // This must come last, because it reads the final widths of the other three columns.
  jobList->SetColumnWidth(ColumnName, GetBatchNameColumnWidth(jobList->GetClientSize().x,
                                                              jobList->GetColumnWidth(ColumnType),
                                                              jobList->GetColumnWidth(ColumnSpace),
                                                              jobList->GetColumnWidth(ColumnState),
                                                              jobList->GetWindowBorderSize().x));
  if (freeze) jobList->Thaw();
}
