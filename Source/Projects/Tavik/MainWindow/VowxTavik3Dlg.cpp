#include "VowxTavik3Dlg.h"

#include <wx/notebook.h>

#include "VoDebug.h"
#include "VowxBook.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxIconBitmaps.h"
#include "VowxKBXBatchObj.h"
#include "VowxMessageIds.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3SlidePanel.h"

namespace {

constexpr int kBackId = 10232;
constexpr int kStatusIconId = 10230;
constexpr int kStatusTextId = 10231;

// The notebook whose tabs Back steps through before it leaves the page.
wxBookCtrlBase* FindBackNotebook(wxWindow* window, int page) {
  wxWindow* found = nullptr;
  if (page == TavikPage::DLMode) found = window->FindWindow(10347);
  if (page == TavikPage::ICCCMYKMode || (page == TavikPage::DLMode && !found)) found = window->FindWindow(10552);
  return dynamic_cast<wxBookCtrlBase*>(found);
}

} // namespace

wxBEGIN_EVENT_TABLE(VowxTavik3Dlg, VowxFrame)
  EVT_ACTIVATE(VowxTavik3Dlg::OnActivate)
  EVT_TIMER(wxID_ANY, VowxTavik3Dlg::OnLayoutTimer)
  EVT_WINDOW_CREATE(VowxTavik3Dlg::OnCreate)
  EVT_MENU(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_BUTTON(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_RADIOBUTTON(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_RADIOBOX(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_SLIDER(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_COMBOBOX(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_CHECKBOX(wxID_ANY, VowxTavik3Dlg::OnCommand)
  EVT_TEXT(wxID_ANY, VowxTavik3Dlg::OnCommand)
wxEND_EVENT_TABLE()

VowxTavik3Dlg::VowxTavik3Dlg(wxWindow* parent, VoCommId commId, const wxString& title, bool build)
    : VowxFrame(commId, parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
                "frame"),
      layoutTimer(this) {
  colorMatch = new VowxColorMatchObj(this, commId);
  batch = new VowxKBXBatchObj();
  profileMgr = new VowxProfileMgrObj();
  linkUpdater = new VowxDeviceLinkUpdaterObj(nullptr, 0);
  linkOptimiser = new VowxOptDeviceLinkObj();
  SetIcon(IconResource("Icon16"));
  if (build) CreateContents();
}

VowxTavik3Dlg::~VowxTavik3Dlg() {
  // No message may reach the window once its member objects are gone.
  Unregister(this);
  layoutTimer.Stop();
  slidePanel = nullptr;
  book = nullptr;
  bottomBanner = nullptr;
  for (VoCommObject* member : std::initializer_list<VoCommObject*>{linkOptimiser, linkUpdater, profileMgr, batch, colorMatch})
    member->Release();
  linkOptimiser = nullptr;
  linkUpdater = nullptr;
  profileMgr = nullptr;
  batch = nullptr;
  colorMatch = nullptr;
}

bool VowxTavik3Dlg::IsForMe(const VoCommMessage& message) const {
  if (batch->IsForMe(message) || profileMgr->IsForMe(message)) return true;
  const VoCommId target = message.GetTarget();
  for (VoCommId handle : taskHandles)
    if (handle != 0 && handle == target) return true;
  return VowxFrame::IsForMe(message);
}

int VowxTavik3Dlg::GetCurrentPage() const { return book ? book->GetSelection() : -1; }

void VowxTavik3Dlg::OnClose(wxCloseEvent& event) {
  layoutTimer.Stop();
  if (slidePanel) {
    slidePanel->Hide();
    RemoveChild(slidePanel);
    slidePanel->Destroy();
    slidePanel = nullptr;
  }
  SendToApp(VoCommMessage(MsgClose));
  Close();
  if (event.CanVeto()) event.Veto();
}

void VowxTavik3Dlg::OnMove(wxMoveEvent& event) {
  FitToScreen(false);
  if (slidePanel) slidePanel->OnParentMove(event);
  VowxFrame::OnMove(event);
}

void VowxTavik3Dlg::OnSize(wxSizeEvent& event) {
  // The pages' own size work comes with the event handlers' work.
  layoutTimer.StartOnce(50);
  VowxFrame::OnSize(event);
}

void VowxTavik3Dlg::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (event.GetActive()) {
    if (!slidePanel || !slidePanel->IsActive()) RefreshCurrentTaskLists();
    if (slidePanel && GetCurrentPage() != TavikPage::Home && slidePanel->IsShownOnScreen()) slidePanel->Slide(false);
  } else if (slidePanel && !IsShownOnScreen()) {
    slidePanel->Slide(false);
  }
}

void VowxTavik3Dlg::OnCreate(wxWindowCreateEvent& event) {
  event.Skip();
  if (book && book->GetPageCount() > TavikPage::DLOptimizer) windowComplete = true;
}

void VowxTavik3Dlg::OnLayoutTimer(wxTimerEvent& event) {
  if (event.GetTimer().GetId() != layoutTimer.GetId()) {
    event.Skip();
    return;
  }
  // The pages' own layout steps come with the event handlers' work.
  if (VowxControlAccess(this, kStatusIconId).IsShown())
    SetStaticTextFitted(this, kStatusTextId, lastStatusText, true);
}

void VowxTavik3Dlg::OnCommand(wxCommandEvent& event) {
  if (!book) return;
  const int id = event.GetId();
  if (id != kBackId) {
    recordHistory = true;
    // The commands of the menus and the pages come with the command handler's work.
    event.Skip();
    return;
  }
  const int page = GetCurrentPage();
  wxBookCtrlBase* notebook = FindBackNotebook(this, page);
  if (notebook && notebook->GetSelection() >= 1) {
    notebook->SetSelection(notebook->GetSelection() - 1);
    return;
  }
  // Going back records nothing: the page left is the one Back returns from.
  recordHistory = false;
  const int previous = PopPageHistory();
  ShowPage(previous, pageFlags);
  recordHistory = true;
}

void VowxTavik3Dlg::PushPageHistory(int page) {
  if (recordHistory) pageHistory.Push(page, IsReprofiling());
}

int VowxTavik3Dlg::PopPageHistory() {
  bool reprofiling = IsReprofiling();
  const int page = pageHistory.Pop(reprofiling);
  pageFlags = reprofiling ? pageFlags | 1 : pageFlags & ~1;
  return page;
}

bool CheckSliderEnabled(wxWindow* window, int id, const char* name) {
  if (VowxControlAccess(window, id).IsEnabled()) return true;
  DebugPrint(0, "CheckSliderEnabled: SLIDER '%s' IS NOT ENABLED!", name ? name : "");
  return false;
}

ShowSlidePanelAgain::~ShowSlidePanelAgain() {
  if (!panel) return;
  panel->SetAnimationEnabled(true);
  panel->Show(true);
}
