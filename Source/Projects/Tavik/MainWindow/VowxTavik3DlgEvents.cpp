// The window's events besides commands: closing, moving, sizing, iconizing, idle time, the
// list, grid and splitter events of the pages' objects, the mouse and the one-shot layout timer;
// most pass the event to the object of the page shown or start the layout timer.
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>

#include "VoFileSpec.h"
#include "VoTavikCommands.h"
#include "VoTavikMessageIds.h"
#include "VowxBannerBottomPane.h"
#include "VowxBook.h"
#include "VowxColorMatchObj.h"
#include "VowxControlAccess.h"
#include "VowxDeviceLinkUpdaterObj.h"
#include "VowxKBXBatchObj.h"
#include "VowxMessageIds.h"
#include "VowxOptDeviceLinkObj.h"
#include "VowxProfileMgrObj.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

namespace {

constexpr int kStatusIconId = 10230;
constexpr int kStatusTextId = 10231;
constexpr int kSliderButtonId = 10235;
constexpr int kBatchCommand = 10223;
constexpr int kDLSaveNameText = 2015;
// Both delays are in milliseconds. Starting the timer again while it runs restarts the wait, so
// size events at 0, 20 and 40 ms lead to one layout at about 90 ms.
constexpr int kSizeDelay = 50;
constexpr int kSplitterDelay = 200;

void RepaintNow(wxWindow* window) {
  if (!window) return;
  // Refresh only marks the window as needing paint; Update then paints it at once instead of
  // waiting for the event loop. A null window is accepted because callers pass the result of
  // FindControl directly.
  window->Refresh();
  window->Update();
}

}  // namespace

void VowxTavik3Dlg::OnClose(wxCloseEvent& event) {
  // The timer stops first so that no delayed layout starts while the window is being taken down.
  // The slide panel goes next, and its pointer is cleared because OnMove uses it whenever it is
  // set.
  layoutTimer.Stop();
  if (slidePanel) {
    slidePanel->Hide();
    RemoveChild(slidePanel);
    slidePanel->Destroy();
    slidePanel = nullptr;
  }
  SendToApp(VoCommMessage(MsgClose));
  Close();
  // Closed already: the toolkit's own handling must not close it once more.
  if (event.CanVeto()) event.Veto();
}

void VowxTavik3Dlg::OnMove(wxMoveEvent& event) {
  FitToScreen(false);
  if (slidePanel) slidePanel->OnParentMove(event);
  VowxFrame::OnMove(event);
}

void VowxTavik3Dlg::OnSize(wxSizeEvent& event) {
  VowxFrame::OnSize(event);
  // Size events that arrive before the book exists get only the base class's handling: no page is
  // asked for and the timer is not started.
  if (!book) return;
  switch (GetCurrentPage()) {
  case TavikPage::Home: RepaintNow(this); break;
  case TavikPage::DLSave: SendToTask(DeviceLinkTask, kDLSaveNameText, 0, 0, VowxControlAccess(this, 10351).GetString()); break;
  case TavikPage::ColorMatch: colorMatch->RequestPreview(); break;
  case TavikPage::ProfileMgr: profileMgr->OnSize(event); break;
  default: break;
  }
  VowxControlAccess(this, kSliderButtonId).Layout(0);
  // Work that can wait for the final size is left to OnLayoutTimer, which runs once the size
  // events pause.
  layoutTimer.StartOnce(kSizeDelay);
}

void VowxTavik3Dlg::OnIconize(wxIconizeEvent& event) {
  event.Skip();
  if (GetCurrentPage() == TavikPage::ColorMatch) colorMatch->RequestPreview();
}

void VowxTavik3Dlg::OnMaximize(wxMaximizeEvent& event) {
  event.Skip();
  Update();
  if (GetCurrentPage() == TavikPage::ColorMatch) colorMatch->RequestPreview();
}

void VowxTavik3Dlg::OnInternalIdle() {
  // This runs on whichever page is shown, so the OnIdle of both objects is called often, even
  // while their pages are hidden, and should stay cheap.
  VowxFrame::OnInternalIdle();
  ForgetChangedValues();
  profileMgr->OnIdle();
  batch->OnIdle();
}

void VowxTavik3Dlg::OnListEvent(wxListEvent& event) {
  const int page = GetCurrentPage();
  if (page == TavikPage::Batch)
    batch->OnListEvent(event);
  else if (page == TavikPage::ProfileMgr)
    profileMgr->OnListEvent(event);
  else
    event.Skip();
}

void VowxTavik3Dlg::OnGridClick(wxGridEvent& event) { linkUpdater->OnGridClick(event); }

void VowxTavik3Dlg::OnGridContextMenu(wxGridEvent& event) { linkUpdater->OnGridContextMenu(event); }

void VowxTavik3Dlg::OnSplitter(wxSplitterEvent& event) {
  event.Skip();
  // The layout is marked as out of date now, but the profile manager is called again only when the
  // timer fires, and only if its page is still the one shown.
  profileMgr->InvalidateLayout();
  layoutTimer.StartOnce(kSplitterDelay);
}

void VowxTavik3Dlg::OnLayoutTimer(wxTimerEvent& event) {
  // Timer events with another id are passed on, so they do not trigger a layout.
  if (event.GetTimer().GetId() != layoutTimer.GetId()) {
    event.Skip();
    return;
  }
  switch (GetCurrentPage()) {
  case TavikPage::DLMode: RepaintNow(FindControl(10338)); break;
  // The text is fitted again from the control's own string, because the width available may have
  // changed.
  case TavikPage::ELSelect: SetStaticTextFitted(this, 10401, VowxControlAccess(this, 10401).GetString(), false); break;
  case TavikPage::ICCCMYKMode: RepaintNow(FindControl(10564)); break;
  case TavikPage::Batch: batch->FitColumns(); break;
  case TavikPage::ProfileMgr: profileMgr->OnLayoutTimer(); break;
  case TavikPage::DLUpdater: linkUpdater->FitColumns(); break;
  default: break;
  }
  // The status text is fitted again only while its icon is shown. The sizer is laid out first, so
  // that the label has its new width when the text is measured against it.
  auto* icon = dynamic_cast<wxStaticBitmap*>(FindControl(kStatusIconId));
  if (!icon || !icon->IsShown()) return;
  if (MainInfoSizer) MainInfoSizer->Layout();
  // The label may show the text shortened; its tool tip holds it whole.
  wxWindow* label = FindControl(kStatusTextId);
  if (!label) return;
  // Fitting must start from the whole text. Taken from a label already shortened, the text would
  // stay short even after the window had grown.
  const wxString full = label->GetToolTipText().empty() ? label->GetLabel() : label->GetToolTipText();
  SetStaticTextFitted(this, kStatusTextId, FromWxString(full), true);
}

void VowxTavik3Dlg::OnMouse(wxMouseEvent& event) {
  event.Skip();
  const int page = GetCurrentPage();
  if (page == TavikPage::DLUpdater) linkUpdater->OnGridMouseMove(event);
  if (page == TavikPage::ProfileMgr) profileMgr->SyncZoomSlider(event);
  if (!bottomBanner || !event.LeftIsDown()) return;
  // The event may come from a child that passed it on: its position is in that child's terms.
  auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
  const wxPoint screen = source ? source->ClientToScreen(event.GetPosition()) : wxGetMousePosition();
  // The position goes through screen coordinates to reach the banner's own. With a source at (100,
  // 200) on the screen and an event at (5, 6), the screen point is (105, 206); for a banner at
  // (90, 180) that becomes (15, 26).
  const wxPoint point = bottomBanner->ScreenToClient(screen);
  const wxRect client(wxPoint(0, 0), bottomBanner->GetClientSize());
  // The client area is tested too, so a part of the centre rectangle that reaches past the
  // banner's edge does not count.
  if (!client.Contains(point) || !bottomBanner->GetCentreRect().Contains(point)) return;
  // A button event is built by hand and given straight to OnCommand, so a click on the banner's
  // centre is handled like the command with that id.
  wxCommandEvent batchCommand(wxEVT_BUTTON, kBatchCommand);
  batchCommand.SetEventObject(bottomBanner);
  OnCommand(batchCommand);
}

void VowxTavik3Dlg::SetButtonBitmapFromFile(int id, const VoString& file) {
  auto* button = dynamic_cast<wxButton*>(FindControl(id));
  // All checks come before the first change: a missing button, a missing file or a picture that
  // does not load leaves the button as it was.
  if (!button || !FileExists(VoFileSpec(file))) return;
  wxBitmap picture(ToWxString(file), wxBITMAP_TYPE_PNG);
  if (!picture.IsOk()) return;
  button->SetBitmap(picture);
  button->SetBitmapPosition(wxLEFT);
  // No pictures of their own: the toolkit derives those states from the normal one.
  button->SetBitmapDisabled(wxNullBitmap);
  button->SetBitmapFocus(wxNullBitmap);
  button->SetBitmapCurrent(wxNullBitmap);
  button->SetBitmapPressed(wxNullBitmap);
  RepaintNow(button);
}

void VowxTavik3Dlg::RecordControlEnabled(VoEnabledRecord& record, int id) {
  // The record keeps the state as it is at this call; a later change to the control does not reach
  // it.
  record.Set(id, VowxControlAccess(this, id).IsEnabled());
}
