// The page switch, the information area under the pages and the status rows of the task pages.
#include <wx/statbmp.h>

#include <optional>

#include "VoDataBase.h"
#include "VoLanguage.h"
#include "VoTavikMessageIds.h"
#include "VoTavikTexts.h"
#include "VowxApp.h"
#include "VowxBannerBottomPane.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxFilteredComboBox.h"
#include "VowxKBXBatchObj.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxPrefs.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

constexpr int kBackId = 10232;
constexpr int kNextId = 10233;
constexpr int kStatusIconId = 10230;
constexpr int kStatusTextId = 10231;
constexpr int kReprofilingStartPage = 9;
constexpr int kWrapWidth = 360;

// Information kinds and the pictures of TavikBitmapsFunc.
constexpr int kKindBusy = 999;
enum : int { kPictureNone = -1, kPictureEmpty = 0, kPictureError = 2, kPictureSuccess = 3, kPictureWarning = 4,
             kPictureInformation = 6, kPictureBusy = 8 };

int InfoPicture(int kind) {
  switch (kind) {
  case kKindBusy: return kPictureBusy;
  case 1000: return kPictureSuccess;
  case 1001: return kPictureWarning;
  case 1002: return kPictureError;
  default: return kPictureNone;
  }
}

wxBitmap Picture(int index) { return index == kPictureNone ? wxNullBitmap : TavikBitmapsFunc(index); }

bool IsStatusKind(int kind) { return kind == kKindBusy || (kind >= 1000 && kind <= 1002); }

// The picture of a chart or 3D status row.
int ChartPicture(const VoString& text, int kind) {
  if (text.IsEmpty() || !IsStatusKind(kind)) return kPictureEmpty;
  return kind == kKindBusy ? kPictureBusy : kPictureWarning;
}

struct StatusRow {
  int page;
  int iconId;
  int textId;
};

// The chart status row of a page; page -1 stands for every other page.
const StatusRow kChartRows[] = {{2, 10339, 10340}, {7, 10565, 10566}, {12, 10602, 10603}};
const StatusRow kPageRows[] = {{4, 10420, 10421}, {16, 0, 10389}, {-1, 10246, 10247}};

// The profile boxes of a page being left. A list one dropped down is a window of its own: it would
// stay over the next page, and closing it would give the keyboard back to the hidden box.
void LeaveFilteredBoxes(wxWindow* window) {
  if (auto* box = dynamic_cast<VowxFilteredComboBox*>(window)) {
    box->Leave();
    return;
  }
  for (wxWindow* child : window->GetChildren()) LeaveFilteredBoxes(child);
}

const StatusRow* FindRow(const StatusRow* begin, const StatusRow* end, int page) {
  for (const StatusRow* row = begin; row != end; ++row)
    if (row->page == page || row->page == -1) return row;
  return nullptr;
}

} // namespace

int VowxTavik3Dlg::GetStartPage() {
  VowxPrefs prefs;
  const int page = prefs.GetInt("PrefsViewOptions/DoShowStartpage", 0);
  if (page == kReprofilingStartPage) {
    pageFlags |= 1;
    return TavikPage::ICCData;
  }
  pageFlags &= ~1;
  // A stored page the book does not have starts at home.
  return page >= 0 && page < TavikPage::Count ? page : TavikPage::Home;
}

void VowxTavik3Dlg::ShowPage(int page, int flags) {
  if (!book) return;
  if (IsOEM() && page == TavikPage::Home) page = pageHistory.GetFirstPage();
  if (page < 0 || page >= static_cast<int>(book->GetPageCount())) return;
  BuildPage(page);

  struct DeferPaints {
    int& depth;
    explicit DeferPaints(int& d) : depth(d) { ++depth; }
    ~DeferPaints() { --depth; }
  };
  listsAskedInSwitch = 0;
  std::optional<DeferPaints> deferred(std::in_place, paintsDeferred);

  PushPageHistory(book->GetSelection());
  pageFlags = flags;
  measureContext = 0;
  SetInfoText(VoString(), -1, true);

  if (wxWindow* left = book->GetCurrentPage(); left && book->GetSelection() != page) LeaveFilteredBoxes(left);
  book->SetSelection(page);
  // Under GTK the banner's repaint would paint the whole new page as well, and the steps below
  // change it again: it is painted with the rest when the switch ends.
  if (wxWindow* banner = FindControl(10200)) banner->Refresh(false);

  const bool navigation = page != TavikPage::Home && page != TavikPage::Batch && page != TavikPage::ProfileMgr;
  VowxControlAccess(GetNavigationButton(kBackId)).Show(navigation);
  VowxControlAccess(GetNavigationButton(kNextId)).Show(navigation);

  if (slidePanel) {
    slidePanel->Slide(page == TavikPage::Home);
    slidePanel->SetAutoClose(page != TavikPage::Home);
  }

  EnterPage(page);
  EnableConfigurationMenus(page);

  RefreshCurrentTaskLists();
  ApplySkin();
  if (page != TavikPage::Home) SetInfoText(lastStatusText, lastStatusKind, true);
  deferred.reset();
  Layout();
  Refresh();
  // A user who chose the page (by shortcut, menu, the task slider, Next or Back) works on from
  // its first control; the control focused before is on a hidden page now, or is Next.
  if (page != TavikPage::Home) {
    // Chosen from inside the task slider, which slides away now: the keyboard comes back at once,
    // not when the slider is gone, so that no key typed meanwhile goes to it.
    if (slidePanel && slidePanel->wxTopLevelWindow::IsActive()) Raise();
    FocusFirstControl();
  }
}

void VowxTavik3Dlg::RequestContext(int id) {
  const bool cursor = !wxIsBusy();
  if (cursor) wxBeginBusyCursor();
  SendToApp(VoCommMessage(id));
  if (cursor) wxEndBusyCursor();
}

void VowxTavik3Dlg::SendToTask(Task task, int id, int64_t param, int64_t value, const VoString& text) {
  // Without a context the library could not tell the task the message is for.
  if (taskHandles[task] != 0) SendToApp(VoCommMessage(id, taskHandles[task], param, text, value));
}

void VowxTavik3Dlg::EnterPage(int page) {
  const int request = GetContextRequest(page);
  VowxControlAccess back(GetNavigationButton(kBackId));
  VowxControlAccess next(GetNavigationButton(kNextId));
  const bool firstPageWithoutHistory = page == GetTavikPageInfo(page).firstPage && pageHistory.IsEmpty();

  switch (GetPageTask(page)) {
  case VoTavikTask::Home:
    SetInfoText(VoString(), -1, true);
    // The home page is worked in the task slider: the keyboard starts on its first task.
    if (slidePanel) slidePanel->RequestKeyboard();
    return;
  case VoTavikTask::DeviceLink:
    if (request && !taskHandles[DeviceLinkTask]) RequestContext(request);
    SetNavigation(page);
    back.Enable(!firstPageWithoutHistory);
    next.Enable(HasRealSelection(this, 10238) && HasRealSelection(this, 10241));
    SendToTask(DeviceLinkTask, MsgTaskPageShown);
    return;
  case VoTavikTask::EditLink: {
    if (request && !taskHandles[EditLinkTask]) RequestContext(request);
    if (page == TavikPage::ELSave) {
      VowxControlAccess(this, 10439).Show(true);
      if (gELSaveOptionsBoxSizer) gELSaveOptionsBoxSizer->ShowItems(true);
      const bool twoLinks = VowxControlAccess(this, 10403).GetInt() >= 2 && VowxControlAccess(this, 10405).GetInt() >= 2;
      VowxControlAccess(this, 10441).Show(twoLinks);
      if (gELSaveOptionsRowSizer) gELSaveOptionsRowSizer->Layout();
    }
    SetNavigation(page);
    back.Enable(!firstPageWithoutHistory);
    auto* patches = dynamic_cast<VowxCmpColorPatchesPane*>(FindControl(10406));
    next.Enable(patches && patches->GetPatchCount() > 0);
    for (int id : {10403, 10405}) VowxControlAccess(this, id).EnableIfNotEmpty();
    SendToTask(EditLinkTask, MsgTaskPageShown);
    return;
  }
  case VoTavikTask::Printer:
    if (request && !taskHandles[PrinterTask]) RequestContext(request);
    if (gICCDataSettingsSizer) {
      gICCDataSettingsSizer->ShowItems(!IsReprofiling());
      gICCDataSettingsSizer->Layout();
    }
    SendToTask(PrinterTask, MsgRefMatchSelect, IsReprofiling() ? referenceMatchIndex : -1, IsReprofiling() ? 1 : 0);
    if (page == TavikPage::ICCReprofiler && IsReprofiling() && referenceMatchIndex < 0)
      SendToTask(PrinterTask, MsgRefMatch);
    // Next keeps its state: the printer pages' data decide it.
    SetNavigation(page);
    back.Enable(!firstPageWithoutHistory);
    SendToTask(PrinterTask, MsgTaskPageShown);
    return;
  case VoTavikTask::InkSaving:
    if (request && !taskHandles[InkSavingTask]) RequestContext(request);
    SetNavigation(page);
    back.Enable(!firstPageWithoutHistory);
    next.Enable(HasRealSelection(this, 10605));
    SendToTask(InkSavingTask, MsgTaskPageShown);
    return;
  case VoTavikTask::ColorMatch:
    if (!colorMatch->GetCommId()) {
      RequestContext(request);
      UpdateProfileLists(colorMatch->GetCommId());
    }
    SetInfoText(VoString(), -1, true);
    VowxControlAccess(this, 10643).SetString(VoString(), "dCMStart");
    SetNavigation(page);
    return;
  case VoTavikTask::Linearisation:
    if (request && !taskHandles[LinearisationTask]) RequestContext(request);
    SetInfoText(VoString(), -1, true);
    SetNavigation(page);
    back.Enable(!firstPageWithoutHistory);
    next.Enable(VowxControlAccess(this, 10364).IsEnabled());
    return;
  case VoTavikTask::Batch:
    SetInfoText(VoString(), -1, true);
    SetNavigation(page);
    batch->FitColumns();
    return;
  case VoTavikTask::ProfileMgr:
    if (!profileMgr->GetCommId()) RequestContext(request);
    // Its profiles can go to the device-link task, whose context it needs then.
    if (!taskHandles[DeviceLinkTask]) SendToApp(VoCommMessage(MsgDeviceLinkTask));
    SetNavigation(page);
    return;
  case VoTavikTask::Updater:
    if (!linkUpdater->GetCommId()) {
      RequestContext(request);
      if (const VoCommId updater = linkUpdater->GetCommId()) {
        SendToApp(VoCommMessage(MsgUpdaterRefresh, updater));
        SendOEMSignature(updater);
      }
    }
    SetNavigation(page);
    linkUpdater->FitColumns();
    return;
  case VoTavikTask::Optimiser:
    if (!linkOptimiser->GetCommId()) RequestContext(request);
    SetNavigation(page);
    return;
  case VoTavikTask::None: return;
  }
}

void VowxTavik3Dlg::SetNavigation(int page) {
  VowxControlAccess back(GetNavigationButton(kBackId));
  VowxControlAccess next(GetNavigationButton(kNextId));
  back.SetString(VoString(), "BackButton");
  const char* nextKey = GetTavikPageInfo(page).nextKey;
  next.SetString(VoString(), nextKey ? nextKey : "NextButton");
  if (nextKey) return;
  // The single pages: Back goes where the user came from, Next has nowhere to go.
  back.Show(true);
  back.Enable(!pageHistory.IsEmpty());
  next.Show(false);
  next.Enable(false);
}

void VowxTavik3Dlg::EnableConfigurationMenus(int page) {
  const VoTavikTask task = GetPageTask(page);
  const bool configurable = task == VoTavikTask::DeviceLink || task == VoTavikTask::Printer ||
                            task == VoTavikTask::InkSaving || task == VoTavikTask::Linearisation;
  if (configurable) {
    EnableMenuItem(25004, true);
    return;
  }
  for (int id : {5051, 5052, 25004}) EnableMenuItem(id, false);
}

void VowxTavik3Dlg::EnableMenuItem(int id, bool enable) {
  wxMenuBar* bar = GetMenuBar();
  if (bar && bar->FindItem(id)) bar->Enable(id, enable);
}

wxWindow* VowxTavik3Dlg::GetInfoLabel() {
  if (!infoLabel) infoLabel = FindControl(kStatusTextId);
  return infoLabel;
}

wxWindow* VowxTavik3Dlg::GetNavigationButton(int id) {
  wxWeakRef<wxWindow>& button = id == kBackId ? backButton : nextButton;
  if (!button) button = FindControl(id);
  return button;
}

wxStaticBitmap* VowxTavik3Dlg::GetInfoIcon() {
  if (!infoIcon) infoIcon = FindControl(kStatusIconId);
  return dynamic_cast<wxStaticBitmap*>(infoIcon.get());
}

// The row under the pages: information icon and text, Back and Next.
wxRect VowxTavik3Dlg::GetNavigationArea() {
  wxRect area;
  if (MainInfoSizer) area = wxRect(MainInfoSizer->GetPosition(), MainInfoSizer->GetSize());
  for (wxWindow* window : {GetInfoLabel(), static_cast<wxWindow*>(GetInfoIcon()), GetNavigationButton(kBackId),
                           GetNavigationButton(kNextId)})
    if (window && window->GetParent() == this) area.Union(window->GetRect());
  return area;
}

void VowxTavik3Dlg::SetInfoText(const VoString& text, int kind, bool remember) {
  ShowInfoText(text, kind, remember, InfoPicture(kind));
}

void VowxTavik3Dlg::ShowInfoText(const VoString& text, int kind, bool remember, int picture) {
  VowxControlAccess label(GetInfoLabel());
  bool changed = false;
  if (text != lastStatusText || text != label.GetString()) {
    const VoString before = label.GetString();
    SetStaticTextFitted(GetInfoLabel(), text, true, fittedInfoTexts);
    changed = label.GetString() != before;
    if (remember) lastStatusText = text;
  }
  if (text.IsEmpty()) kind = 0;
  if (wxStaticBitmap* icon = GetInfoIcon()) {
    if (remember) {
      lastStatusKind = kind;
      lastStatusPicture = picture;
    }
    if (picture != shownInfoPicture) {
      icon->SetBitmap(Picture(picture));
      shownInfoPicture = picture;
      changed = true;
    }
    changed |= icon->Show(!text.IsEmpty());
    if (changed)
      if (wxSizer* sizer = icon->GetContainingSizer()) sizer->Layout();
  }
  layoutTimer.StartOnce(50);
  // The same text and icon again (the library repeats its notes) need no new layout or paint.
  if (!changed) return;
  if (wxSizer* sizer = label.GetWindow() ? label.GetWindow()->GetContainingSizer() : nullptr) sizer->Layout();
  if (MainInfoSizer) MainInfoSizer->Layout();
  RefreshRect(GetNavigationArea());
  UpdateUnlessDeferred();
}

void VowxTavik3Dlg::SetStatusRow(int iconId, int textId, const wxBitmap& picture, const VoString& text, bool wrap) {
  wxWindow* textWindow = FindControl(textId);
  if (!textWindow) return;
  VowxControlAccess label(textWindow);
  if (label.GetString() != text) {
    label.SetString(text);
    if (wrap) {
      if (auto* staticText = dynamic_cast<wxStaticText*>(textWindow)) staticText->Wrap(kWrapWidth);
    }
  }
  auto* icon = dynamic_cast<wxStaticBitmap*>(iconId ? FindControl(iconId) : nullptr);
  if (icon) {
    icon->SetBitmap(picture);
    icon->Show(!text.IsEmpty());
  }
  if (wxSizer* sizer = textWindow->GetContainingSizer()) sizer->Layout();
  if (text.IsEmpty()) return;
  // A row below the part a scrolled page shows would go unseen.
  if (icon) ScrollIntoView(icon);
  ScrollIntoView(textWindow);
}

void VowxTavik3Dlg::SetPageStatus(const VoString& text, int kind) {
  const StatusRow* row = FindRow(std::begin(kPageRows), std::end(kPageRows), GetCurrentPage());
  int picture = kPictureNone;
  if (text.IsEmpty())
    picture = kPictureEmpty;
  else if (IsStatusKind(kind))
    picture = kind == kKindBusy ? kPictureBusy : kPictureInformation;
  SetStatusRow(row->iconId, row->textId, Picture(picture), text, false);
}

void VowxTavik3Dlg::SetChartStatus(const VoString& text, int kind) {
  const int page = GetCurrentPage();
  for (const StatusRow& row : kChartRows) {
    if (row.page == page) SetStatusRow(row.iconId, row.textId, Picture(ChartPicture(text, kind)), text, true);
  }
}

void VowxTavik3Dlg::Set3DStatus(const VoString& text, int kind) {
  SetStatusRow(10568, 10569, Picture(ChartPicture(text, kind)), text, true);
}

void VowxTavik3Dlg::ShowBatchResultText(const VoString& text) {
  if (!bottomBanner || text == lastBatchResultText) return;
  lastBatchResultText = text;
  const VoString result = TranslateBatchResultText(text);
  if (result == bottomBanner->GetCentreText()) return;
  bottomBanner->SetCentreText(result);
  bottomBanner->Refresh(true);
  bottomBanner->Update();
}
