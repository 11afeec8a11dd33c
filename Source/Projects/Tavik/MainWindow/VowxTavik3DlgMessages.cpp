// The library's messages for the window as a whole, and the routing of the rest by the page shown.
#include "VoLanguage.h"
#include "VoTavikMessageIds.h"
#include "VoTavikTexts.h"
#include "VowxColorMatchObj.h"
#include "VowxColorSelectControl.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxFileDropTarget.h"
#include "VowxKBXBatchObj.h"
#include "VowxMessageIds.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxSearchProfileDialog.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

using Task = VowxTavik3Dlg::Task;

// The task contexts the window keeps: the message that brings each, and the task command that the
// library enables and disables with message 3.
struct TaskContext {
  int id;
  Task task;
  int command;
};
const TaskContext kTaskContexts[] = {
    {MsgDeviceLinkTask, VowxTavik3Dlg::DeviceLinkTask, 10208},
    {MsgEditLinkTask, VowxTavik3Dlg::EditLinkTask, 10210},
    {MsgPrinterTask, VowxTavik3Dlg::PrinterTask, 10203},
    {MsgInkSavingTask, VowxTavik3Dlg::InkSavingTask, 10212},
    {MsgLinearisationTask, VowxTavik3Dlg::LinearisationTask, 0},
};

const TaskContext* FindTaskContext(int id) {
  for (const TaskContext& context : kTaskContexts)
    if (context.id == id) return &context;
  return nullptr;
}

// The windows of a task's pages that take dropped files, and the message each drop becomes.
struct DropArea {
  Task task;
  int messageId;
  int64_t param;
  std::initializer_list<int> windows;
};
const DropArea kDropAreas[] = {
    {VowxTavik3Dlg::DeviceLinkTask, MsgSourceProfile, -1, {10237, 10238}},
    {VowxTavik3Dlg::DeviceLinkTask, MsgDestinationProfile, -1, {10240, 10241}},
    {VowxTavik3Dlg::DeviceLinkTask, MsgCorrectionProfile, -1, {10266}},
    {VowxTavik3Dlg::DeviceLinkTask, MsgOpenFile, 0, {10243, 10244, 10341, 10342}},
    {VowxTavik3Dlg::EditLinkTask, MsgEditChart, 0, {10399, 10406}},
    {VowxTavik3Dlg::PrinterTask, MsgPrinterMeasurementFile, 0, {10443, 10458}},
    {VowxTavik3Dlg::PrinterTask, MsgIlluminant, 1, {10508, 10509, 10492, 10493}},
    {VowxTavik3Dlg::PrinterTask, MsgOpenFile, 0, {10445, 10446, 10548, 10549, 10476, 10477, 10466, 10467}},
    {VowxTavik3Dlg::InkSavingTask, MsgDestinationProfile, -1, {10604, 10605}},
    {VowxTavik3Dlg::InkSavingTask, MsgOpenFile, 0, {10606, 10607, 10570, 10571}},
    {VowxTavik3Dlg::LinearisationTask, MsgLinearisationData, 0, {10361, 10376}},
    {VowxTavik3Dlg::LinearisationTask, MsgOpenFile, 0, {10364, 10378}},
};

// How a 1017 addressed to a task context is shown while one of the task's pages is current.
struct KindRule {
  Task task;
  bool taskInfoTexts;  // the device-link info texts go to the page's info field
  int saveValue;       // a message of this value goes to the save page's info field; 0 for none
  int taskInfoValue;   // a message of this value goes to the page's info field; 0 for none
};
const KindRule kKindRules[] = {
    {VowxTavik3Dlg::DeviceLinkTask, true, MsgBlackGenerationView, 0},
    {VowxTavik3Dlg::EditLinkTask, true, 0, 0},
    {VowxTavik3Dlg::PrinterTask, false, MsgBlackGenerationView, 0},
    {VowxTavik3Dlg::InkSavingTask, false, MsgInkSavingPreview, 0},
    {VowxTavik3Dlg::LinearisationTask, false, 0, MsgLinearisationGraphScript},
};

VoTavikTask PageTaskOf(Task task) {
  switch (task) {
  case VowxTavik3Dlg::DeviceLinkTask: return VoTavikTask::DeviceLink;
  case VowxTavik3Dlg::EditLinkTask: return VoTavikTask::EditLink;
  case VowxTavik3Dlg::PrinterTask: return VoTavikTask::Printer;
  case VowxTavik3Dlg::InkSavingTask: return VoTavikTask::InkSaving;
  default: return VoTavikTask::Linearisation;
  }
}

VoCommId HandleInParam(const VoCommMessage& message) { return static_cast<VoCommId>(message.GetParam64()); }

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

// The Tools entries the library supplies, with their labels.
const char* ToolsEntryLabel(int id) {
  if (id == MsgOptimiserTask) return "Optimize DeviceLink-Profile...";
  if (id == MsgOpenGlobals) return "Globals...";
  return nullptr;
}

// No separator has been put before a library-supplied Tools entry yet.
bool gToolsSeparatorPending = true;

constexpr int kInformationPicture = 6;
constexpr int kImportConfigurationId = 5051;

} // namespace

void VowxTavik3Dlg::HandleMessage(const VoCommMessage& message) {
  const int id = message.GetId();
  BuildPagesForMessage(message);
  switch (id) {
  case MsgElementState: HandleElementState(message); break;
  case MsgOpenProfileSearch: OpenProfileSearch(message); break;
  case MsgInfo:
    if (!answeringAbout) SetInfoText(message.GetText(), MsgInfo, true);
    return;
  case MsgMessageOfKind: ShowMessageOfKind(message); return;
  case MsgEditLinkTask:
  case MsgPrinterTask:
  case MsgDeviceLinkTask:
  case MsgInkSavingTask:
  case MsgLinearisationTask: HandleTaskContext(message, FindTaskContext(id)->task); break;
  case MsgOptimiserTask:
    if (!linkOptimiser->GetCommId()) linkOptimiser->SetContext(HandleInParam(message));
    break;
  case MsgOpenGlobals: OpenGlobals(HandleInParam(message)); return;
  case MsgOpenICCViewer: OpenICCViewer(HandleInParam(message)); break;
  case MsgProfileMgrTask:
    if (message.GetParam() < 1)
      ShowPage(TavikPage::ProfileMgr, 0);
    else
      profileMgr->SetContext(HandleInParam(message));
    break;
  case MsgProfileSelect:
    if (message.GetParam() < 0 && !message.GetText().IsEmpty()) ShowPage(TavikPage::ProfileMgr, 0);
    break;
  case MsgChooseMeasurementCondition: ChooseMeasurementCondition(message); break;
  case MsgBatchTask:
    batch->SetCommId(HandleInParam(message));
    UpdateProfileLists(batch->GetCommId());
    break;
  case MsgBatchJob: ShowAddedJob(message); break;
  case MsgBatchResultText:
    if (message.GetParam() < 0) ShowBatchResultText(message.GetText());
    break;
  case MsgLanguageChanged: HandleLanguageChanged(message); break;
  case MsgUpdaterTask: linkUpdater->SetCommId(HandleInParam(message)); return;
  case MsgColorMatchTask:
    if (!colorMatch->GetCommId()) colorMatch->SetContext(HandleInParam(message));
    UpdateProfileLists(colorMatch->GetCommId());
    break;
  default: break;
  }
  RouteByPage(message);
  // Cleared once the page has the new file's data; a note the library sends after it (the
  // printer's count of patches read) then stands.
  if (ShowsTakenFile(message)) SetInfoText(VoString(), -1, true);
}

VoTavikTask VowxTavik3Dlg::GetTargetTask(VoCommId target) const {
  if (!target) return VoTavikTask::None;
  for (const TaskContext& context : kTaskContexts)
    if (taskHandles[context.task] == target) return PageTaskOf(context.task);
  return GetMemberTask(target);
}

void VowxTavik3Dlg::BuildPagesForMessage(const VoCommMessage& message) {
  // The batch's messages reach only its page (the batch object, which takes them after the
  // window, keeps that page's controls); the task commands and Tools entries the library enables,
  // the information row and closing are the window's own. Any other message may be for a control
  // of any page.
  const int id = message.GetId();
  const VoCommId target = message.GetTarget();
  if (id == MsgBatchTask || id == MsgBatchJob || id == MsgBatchResultText || (target && target == batch->GetCommId())) {
    BuildPage(TavikPage::Batch);
    return;
  }
  const bool windowElement = FindTaskContext(message.GetParam()) || ToolsEntryLabel(message.GetParam());
  if ((id == MsgElementState && windowElement) || id == MsgInfo || id == MsgClose || id == MsgCloseRequest) return;
  BuildAllPages();
}

void VowxTavik3Dlg::RouteByPage(const VoCommMessage& message) {
  const VoCommId target = message.GetTarget();
  if (!target) {
    RouteByTarget(message);
    return;
  }
  auto routeTo = [&](Task task, void (VowxTavik3Dlg::*handler)(const VoCommMessage&)) {
    if (taskHandles[task] && taskHandles[task] == target)
      (this->*handler)(message);
    else
      RouteByTarget(message);
  };
  auto routeToMember = [&](VoCommObject* member) {
    if (member->GetCommId() && member->IsForMe(message))
      member->HandleOnce(message);
    else
      RouteByTarget(message);
  };
  switch (GetPageTask(GetCurrentPage())) {
  case VoTavikTask::DeviceLink: routeTo(DeviceLinkTask, &VowxTavik3Dlg::HandleDeviceLinkMessage); return;
  case VoTavikTask::EditLink: routeTo(EditLinkTask, &VowxTavik3Dlg::HandleEditLinkMessage); return;
  case VoTavikTask::Printer: routeTo(PrinterTask, &VowxTavik3Dlg::HandlePrinterMessage); return;
  case VoTavikTask::InkSaving: routeTo(InkSavingTask, &VowxTavik3Dlg::HandleInkSavingMessage); return;
  case VoTavikTask::Linearisation: routeTo(LinearisationTask, &VowxTavik3Dlg::HandleLinearizationMessage); return;
  case VoTavikTask::ProfileMgr: RouteByTarget(message); return;
  case VoTavikTask::Updater: routeToMember(linkUpdater); return;
  case VoTavikTask::Optimiser: routeToMember(linkOptimiser); return;
  default:
    // A task's or member's handle is no window: only a close without a target closes this one.
    if (target && (message.GetId() == MsgClose || message.GetId() == MsgCloseRequest)) return;
    VowxFrame::HandleMessage(message);
    return;
  }
}

void VowxTavik3Dlg::HandleTaskContext(const VoCommMessage& message, Task task) {
  // The first context stays for the window's life.
  if (taskHandles[task]) return;
  const VoCommId handle = HandleInParam(message);
  taskHandles[task] = handle;
  // The channel selections take their task's messages themselves.
  if (task == DeviceLinkTask && panel10320) panel10320->SetCommId(handle);
  if (task == PrinterTask && panel10530) panel10530->SetCommId(handle);
  GivePatchGridsTheirTasks();
  if (task != LinearisationTask) UpdateProfileLists(handle);
  InstallTaskDropTargets(task);
}

void VowxTavik3Dlg::InstallTaskDropTargets(Task task) {
  for (const DropArea& area : kDropAreas) {
    if (area.task != task) continue;
    for (int id : area.windows) {
      if (wxWindow* window = FindControl(id)) InstallFileDropTarget(window, area.messageId, taskHandles[task], area.param, 0);
    }
  }
}

void VowxTavik3Dlg::HandleElementState(const VoCommMessage& message) {
  const bool state = message.GetText().ToInt() != 0;
  const int element = message.GetParam();
  if (const TaskContext* context = FindTaskContext(element); context && context->command) {
    VowxControlAccess(this, context->command).Enable(state);
    return;
  }
  const char* label = ToolsEntryLabel(element);
  wxMenuBar* bar = GetMenuBar();
  if (!label || !bar) return;
  wxMenu* menu = nullptr;
  wxMenuItem* item = bar->FindItem(element, &menu);
  if (!item) bar->FindItem(kImportConfigurationId, &menu);
  if (item) {
    item->Enable(state);
    return;
  }
  if (!state || !menu) return;
  if (menu->GetMenuItemCount() > 0 && gToolsSeparatorPending) {
    menu->AppendSeparator();
    gToolsSeparatorPending = false;
  }
  menu->Append(element, ToWxString(Translate(label, label)), wxString());
}

void VowxTavik3Dlg::ShowMessageOfKind(const VoCommMessage& message) {
  const int kind = message.GetParam();
  const VoString text = message.GetText();
  const VoCommId target = message.GetTarget();
  const int page = GetCurrentPage();
  const VoTavikTask pageTask = GetPageTask(page);

  const VoString kind1 = Translate("DLInfoTextReprofilerDLCombi", "DLInfoTextReprofilerDLCombi");
  const VoString kind2 = Translate("DLInfoTextIncompleteProfileSelection", "DLInfoTextIncompleteProfileSelection");
  const bool taskInfoText = text == kind1 || text == kind2;

  if (target && target == measureContext) {
    SetInfoText(text, kind, true);
    return;
  }
  if (const VoTavikTask member = GetMemberTask(target); member != VoTavikTask::None) {
    if (pageTask == member) SetInfoText(text, kind, true);
    return;
  }
  for (const KindRule& rule : kKindRules) {
    if (!target || taskHandles[rule.task] != target) continue;
    if (rule.task == DeviceLinkTask && page == TavikPage::ProfileMgr) {
      // The profile manager shows only why no matching profile was found.
      if (text == Translate("AlertNoDstProfileFound", "No matching destination profile found!") ||
          text == Translate("AlertNoSrcProfileFound", "No matching source profile found!"))
        SetInfoText(text, kind, true);
      return;
    }
    if (pageTask != PageTaskOf(rule.task)) return;
    if (rule.taskInfoTexts && taskInfoText)
      SetPageStatus(text, kind);
    else if (rule.taskInfoTexts && text == "%DELETE_DEVICELINK_INFO%")
      SetPageStatus(VoString(), 0);
    else if (rule.saveValue && message.GetValue() == rule.saveValue)
      SetChartStatus(text, kind);
    else if (rule.taskInfoValue && message.GetValue() == rule.taskInfoValue)
      SetPageStatus(text, kind);
    else
      SetInfoText(text, kind, true);
    return;
  }
  SetInfoText(text, kind, true);
}

void VowxTavik3Dlg::OpenProfileSearch(const VoCommMessage& message) {
  // The dialog opened before stays open on its own.
  searchDialog = new VowxSearchProfileDialog(this, HandleInParam(message), wxDefaultPosition);
  // Beside the profile list the search is for, when the page shows it.
  const int anchor = message.GetValue() == MsgDestinationProfile ? 10241 : 10238;
  if (wxWindow* list = FindControl(anchor); list && list->IsShownOnScreen()) searchDialog->PlaceBeside(list);
  searchDialog->Show();
  searchDialog->SetFocus();
}

void VowxTavik3Dlg::ShowAddedJob(const VoCommMessage& message) {
  // A note of kind 1000 under the information picture, not the success one of that kind.
  ShowInfoText(Translate("Added job:", "Added job:") + " " + message.GetText(), MsgInfo, true, kInformationPicture);
}

void VowxTavik3Dlg::HandleLanguageChanged(const VoCommMessage& message) {
  const VoString text = message.GetText();
  const int start = text.Find("Language=");
  if (start < 0) return;
  const VoString setting = text.Mid(start + static_cast<int>(strlen("Language=")));
  VoLanguage* language = VoLanguage::Instance();
  if (setting.Find(VoLanguage::GetLanguageCode(language->GetLanguageIndex())) >= 0) return;

  VoString notice = language->GetString(
      "Language changed",
      "The language has been set to %1. The change will take affect after the next program start.");
  language->ChooseLanguage(setting.GetToken(0, false, ","));
  notice = notice.Replace("%1", VoLanguage::GetLanguageName(language->GetLanguageIndex()));
  if (windowComplete) ShowMessageDialog(nullptr, notice, "Info", wxOK);
}
