// Routing of library messages by their target, busy pages and the profile-list updates.
#include <wx/bookctrl.h>

#include "VoLanguage.h"
#include "VoTavikMessageIds.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3Dlg.h"

namespace {

using Task = VowxTavik3Dlg::Task;
using Handler = void (VowxTavik3Dlg::*)(const VoCommMessage&);

// The ids each task handler takes when a message is routed by its target; empty: every id.
struct TargetRoute {
  // Index into taskHandles: IsTaskMessage looks up the task's handle there to decide whether a
  // message is meant for it.
  Task task;
  Handler handler;
  std::initializer_list<int> ids;
};
// The array order is also the call order when one message suits several tasks. Each task with a
// list names MsgUpdateProfileLists in it, because Takes turns down any id missing from a list that
// isn't empty.
const TargetRoute kTargetRoutes[] = {
    {VowxTavik3Dlg::DeviceLinkTask, &VowxTavik3Dlg::HandleDeviceLinkMessage, {MsgSourceProfile, MsgDestinationProfile, MsgUpdateProfileLists}},
    {VowxTavik3Dlg::EditLinkTask, &VowxTavik3Dlg::HandleEditLinkMessage, {4050, 4051, MsgUpdateProfileLists}},
    {VowxTavik3Dlg::PrinterTask, &VowxTavik3Dlg::HandlePrinterMessage, {MsgRefMatchEntry, MsgUpdateProfileLists}},
    {VowxTavik3Dlg::InkSavingTask, &VowxTavik3Dlg::HandleInkSavingMessage, {MsgDestinationProfile, MsgUpdateProfileLists}},
    {VowxTavik3Dlg::LinearisationTask, &VowxTavik3Dlg::HandleLinearizationMessage, {}},
};

bool Takes(std::initializer_list<int> ids, int id) {
  return ids.size() == 0 || std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The page's settings lists (unchanged by a busy page) and the notebook Back and Next step through.
struct BusyPage {
  int page;
  int notebook;
};
// SetPageBusy does nothing on a page that has no entry here. A notebook of 0 means the page has no
// tabs to step through.
const BusyPage kBusyPages[] = {{1, 0}, {2, 10347}, {6, 0}, {7, 10552}, {8, 0}, {9, 0}, {11, 0}, {12, 0}, {15, 0}, {16, 0}};

constexpr int kBackId = 10232;
constexpr int kNextId = 10233;
constexpr int kBusyKind = 999;

// Brings a button to the state; true when that changed it.
bool EnableButton(wxWindow* parent, int id, bool enable) {
  // A missing button counts as unchanged, so it causes no repaint in SetPageBusy.
  VowxControlAccess button(parent, id);
  if (!button.GetWindow() || button.IsEnabled() == enable) return false;
  button.Enable(enable);
  return true;
}

} // namespace

// A task without a handle takes nothing, and a message without a target suits each task that has
// one. With handle 7, targets 0 and 7 pass and 9 does not; with handle 0 even target 0 fails.
bool VowxTavik3Dlg::IsTaskMessage(Task task, const VoCommMessage& message) const {
  return taskHandles[task] && (!message.GetTarget() || message.GetTarget() == taskHandles[task]);
}

bool VowxTavik3Dlg::IsColorMatchMessage(const VoCommMessage& message) const {
  return colorMatch->GetCommId() && colorMatch->IsForMe(message);
}
bool VowxTavik3Dlg::IsLinearisationMessage(const VoCommMessage& message) const {
  return IsTaskMessage(LinearisationTask, message);
}
bool VowxTavik3Dlg::IsDeviceLinkMessage(const VoCommMessage& message) const {
  return IsTaskMessage(DeviceLinkTask, message);
}
bool VowxTavik3Dlg::IsOptimiserMessage(const VoCommMessage& message) const {
  return linkOptimiser->GetCommId() && linkOptimiser->IsForMe(message);
}
bool VowxTavik3Dlg::IsUpdaterMessage(const VoCommMessage& message) const {
  return linkUpdater->GetCommId() && linkUpdater->IsForMe(message);
}
bool VowxTavik3Dlg::IsEditLinkMessage(const VoCommMessage& message) const {
  return IsTaskMessage(EditLinkTask, message);
}
bool VowxTavik3Dlg::IsPrinterMessage(const VoCommMessage& message) const {
  return IsTaskMessage(PrinterTask, message);
}
bool VowxTavik3Dlg::IsInkSavingMessage(const VoCommMessage& message) const {
  return IsTaskMessage(InkSavingTask, message);
}

VoTavikTask VowxTavik3Dlg::GetMemberTask(VoCommId target) const {
  // Must come first: a member object may have no id yet, and a target of 0 would then equal its 0.
  if (!target) return VoTavikTask::None;
  if (target == colorMatch->GetCommId()) return VoTavikTask::ColorMatch;
  if (target == linkOptimiser->GetCommId()) return VoTavikTask::Optimiser;
  return VoTavikTask::None;
}

void VowxTavik3Dlg::RouteByTarget(const VoCommMessage& message) {
  const int id = message.GetId();
  for (const TargetRoute& route : kTargetRoutes) {
    // The loop goes on after a match, since a message without a target can belong to several
    // tasks. An untargeted MsgDestinationProfile reaches the device link, ink saving and
    // linearisation handlers, as far as those tasks have handles.
    if (IsTaskMessage(route.task, message) && Takes(route.ids, id)) (this->*route.handler)(message);
  }
  // The member objects have the message from the broadcast too: each handles it once.
  if (IsColorMatchMessage(message)) colorMatch->HandleOnce(message);
  const bool listsChanged = id == MsgUpdateProfileLists;
  if (IsUpdaterMessage(message) && (listsChanged || id == MsgUpdaterRefresh)) linkUpdater->HandleOnce(message);
  if (listsChanged && profileMgr->GetCommId() && profileMgr->IsForMe(message)) profileMgr->HandleOnce(message);
  if (listsChanged && IsOptimiserMessage(message)) linkOptimiser->HandleOnce(message);
}

// Called in pairs: false with a text before the work, true with an empty text after it, which
// brings back the last status.
void VowxTavik3Dlg::SetPageBusy(bool ready, const VoString& statusText) {
  const int page = GetCurrentPage();
  const BusyPage* busy = nullptr;
  for (const BusyPage& entry : kBusyPages)
    if (entry.page == page) busy = &entry;
  if (!busy) return;

  // Inside a notebook Back and Next step through its tabs first.
  auto* notebook = busy->notebook ? dynamic_cast<wxBookCtrlBase*>(FindControl(busy->notebook)) : nullptr;
  // GetSelection gives -1 when no tab is selected, which counts as the first tab.
  const int tab = notebook ? notebook->GetSelection() : 0;
  const bool firstTab = !notebook || tab <= 0;
  // The cast keeps the subtraction signed: an empty notebook gives -1 rather than a huge unsigned
  // number. With three tabs, only tab 2 is the last.
  const bool lastTab = !notebook || tab >= static_cast<int>(notebook->GetPageCount()) - 1;
  // Away from the first tab Back stays enabled even while busy, as it only changes tabs; on the
  // first tab FilterEnableState decides.
  bool changed = EnableButton(this, kBackId, firstTab ? FilterEnableState(kBackId, ready) : true);
  // The |= still runs the call when Back has already changed, so Next is always brought up to
  // date.
  changed |= EnableButton(this, kNextId, lastTab ? FilterEnableState(kNextId, ready) : true);

  if (statusText.IsEmpty())
    SetInfoText(lastStatusText, lastStatusKind, false);
  else
    SetInfoText(statusText, kBusyKind, false);
  if (changed) {
    Refresh();
    UpdateUnlessDeferred();
  }

  static const wxCursor busyCursor(wxCURSOR_ARROWWAIT);
  if (ready) {
    // Busy cursors nest in wxWidgets. The wxIsBusy tests keep repeated busy calls from adding
    // levels, so one ready call is enough to end them.
    if (wxIsBusy()) wxEndBusyCursor();
  } else if (!wxIsBusy()) {
    wxBeginBusyCursor(&busyCursor);
  }
}

void VowxTavik3Dlg::UpdateProfileLists(VoCommId handle) {
  if (handle <= 0) return;
  // While paints are deferred, a second request for the same colour match handle is dropped, so
  // its lists are not updated twice in a row.
  if (paintsDeferred && handle == colorMatch->GetCommId()) {
    if (handle == listsAskedInSwitch) return;
    listsAskedInSwitch = handle;
  }
  SetPageBusy(false, VoLanguage::Instance()->GetString("ProfileListUpdate", "Updating Profile Lists..."));
  SendToApp(VoCommMessage(MsgUpdateProfileLists, handle));
  SetPageBusy(true, VoString());
}

void VowxTavik3Dlg::RefreshCurrentTaskLists() {
  // Never while a library message is delivered: the update would call back into the library.
  if (VoCommObject::GetBroadcastDepth() != 0) return;
  switch (GetPageTask(GetCurrentPage())) {
  case VoTavikTask::DeviceLink: UpdateProfileLists(taskHandles[DeviceLinkTask]); break;
  case VoTavikTask::EditLink: UpdateProfileLists(taskHandles[EditLinkTask]); break;
  case VoTavikTask::Printer: UpdateProfileLists(taskHandles[PrinterTask]); break;
  case VoTavikTask::InkSaving: UpdateProfileLists(taskHandles[InkSavingTask]); break;
  case VoTavikTask::ColorMatch: UpdateProfileLists(colorMatch->GetCommId()); break;
  case VoTavikTask::ProfileMgr: UpdateProfileLists(profileMgr->GetCommId()); break;
  case VoTavikTask::Updater: UpdateProfileLists(linkUpdater->GetCommId()); break;
  case VoTavikTask::Linearisation:
    // Sent directly, without the busy display, so the handle test that UpdateProfileLists makes
    // for the other tasks is needed here.
    if (taskHandles[LinearisationTask]) SendToApp(VoCommMessage(MsgUpdateProfileLists, taskHandles[LinearisationTask]));
    break;
  default: break;
  }
}
