// The profile list's events, the idle step that acts on them, the context menu, the zoom slider's
// sync with the 3D view and the deferred layout.
#include <wx/listctrl.h>

#include <optional>

#include "VoDataBase.h"
#include "Vowx3DColorPane.h"
#include "VowxApp.h"
#include "VowxControlAccess.h"
#include "VowxPopupMenu.h"
#include "VowxProfileMgrObj.h"
#include "VowxUIHelpers.h"
#include "VowxVirtualListCtrl.h"
#include "VowxUserEvents.h"

namespace {

bool IsOEMEdition() {
  VowxApp* app = VowxApp::Instance();
  return app && app->GetDataBase() && app->GetDataBase()->GetBool("RavensholtOEM", false);
}

}  // namespace

void VowxProfileMgrObj::OnListEvent(wxListEvent& event) {
  if (!panel) return;
  const wxEventType type = event.GetEventType();
  // The idle step reports the selection once the program is free, and only where it differs from
  // the one the library holds: a selection the library made is never reported back to it.
  if ((type == wxEVT_LIST_ITEM_SELECTED || type == wxEVT_LIST_ITEM_DESELECTED) && event.GetId() == 10036) {
    selectionChanged = true;
    return;
  }
  if (!ActNowOrWhenFree(panel, this, &VowxProfileMgrObj::OnListEvent, event)) return;
  if (!pendingRightClick && type == wxEVT_LIST_ITEM_RIGHT_CLICK) {
    SendSingleSelection();
    pendingRightClick.reset(static_cast<wxListEvent*>(event.Clone()));
  } else if (type == wxEVT_LIST_COL_END_DRAG) {
    autoFitNameColumn = false;
  }
}

void VowxProfileMgrObj::OnIdle() {
  if (IsProgramBusy()) return;
  // A virtual list changes its selection without an event for some gestures (a range taken with
  // Shift, a plain click inside a selection), and a library message handled before this step may
  // have shown the count already: what the list holds against what the library was told shows it.
  if (IsSelectionUntold()) selectionChanged = true;
  // A right click selects its row after reporting itself: the row goes out before the menu opens.
  const std::unique_ptr<wxListEvent> rightClick = std::move(pendingRightClick);
  if (selectionChanged) {
    // Only a busy cursor begun here is ended here.
    std::optional<wxBusyCursor> busy;
    if (!wxIsBusy()) busy.emplace();
    selectionChanged = false;
    SendSingleSelection();
  }
  if (rightClick && rightClick->GetId() == 10036 && profileList) ShowContextMenu(rightClick->GetPoint());
}

bool VowxProfileMgrObj::IsSelectionUntold() const {
  if (!profileList) return false;
  const int count = profileList->GetSelectedItemCount();
  if (count != selectedCount) return true;
  // Several rows leave the details where they are.
  if (count > 1) return false;
  const long row = count == 1 ? profileList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
  return row != reportedRow;
}

void VowxProfileMgrObj::ShowContextMenu(const wxPoint& at) {
  wxMenu menu;
  for (const VoProfileMenuEntry& entry : BuildProfileMenu(menuFlags, IsOEMEdition())) {
    if (entry.id == 0)
      menu.AppendSeparator();
    else
      menu.Append(entry.id, ToWxString(entry.label));
  }
  ShowPopupMenu(profileList, menu, at);
}

void VowxProfileMgrObj::SyncZoomSlider(wxMouseEvent& event) {
  event.Skip();
  if (!gamut3D || !(event.ControlDown() || event.RightIsDown())) return;
  if (event.GetEventObject() != gamut3D) {
    ShowZoomOnSlider();
    return;
  }
  // The view's own handler zooms after this one: the slider takes the zoom it leaves. A call
  // still queued goes with the view.
  gamut3D->CallAfter([this] { ShowZoomOnSlider(); });
}

void VowxProfileMgrObj::ShowZoomOnSlider() {
  if (gamut3D) VowxControlAccess(panel, 10066).SetInt(static_cast<int32_t>(gamut3D->GetZoomPercent()));
}

void VowxProfileMgrObj::OnSize(wxSizeEvent& event) {
  layoutPending = true;
  autoFitNameColumn = true;
  FitInfoTexts();
  event.Skip();
}

void VowxProfileMgrObj::InvalidateLayout() {
  layoutPending = true;
  autoFitNameColumn = true;
}

void VowxProfileMgrObj::OnLayoutTimer() {
  ApplyLayout();
  CommitFilterText();
}
