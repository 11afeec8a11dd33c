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

namespace {

bool IsOEMEdition() {
  VowxApp* app = VowxApp::Instance();
  return app && app->GetDataBase() && app->GetDataBase()->GetBool("RavensholtOEM", false);
}

}  // namespace

void VowxProfileMgrObj::OnListEvent(wxListEvent& event) {
  // A selection the library makes while its message is handled is never reported back to it.
  if (!panel || GetBroadcastDepth() != 0) return;
  const wxEventType type = event.GetEventType();
  if ((type == wxEVT_LIST_ITEM_SELECTED || type == wxEVT_LIST_ITEM_DESELECTED) && event.GetId() == 10036) {
    selectionChanged = true;
  } else if (!pendingRightClick && type == wxEVT_LIST_ITEM_RIGHT_CLICK) {
    SendSingleSelection();
    pendingRightClick.reset(static_cast<wxListEvent*>(event.Clone()));
  } else if (type == wxEVT_LIST_COL_END_DRAG) {
    autoFitNameColumn = false;
  }
}

void VowxProfileMgrObj::OnIdle() {
  if (GetBroadcastDepth() != 0) return;
  // A virtual list changes its selection without an event for some gestures (a range taken with
  // Shift, a plain click inside a selection): the count shows it.
  if (profileList && profileList->GetSelectedItemCount() != selectedCount) selectionChanged = true;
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
