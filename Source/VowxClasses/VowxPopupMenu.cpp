#include "VowxPopupMenu.h"

namespace {

VowxPopupMenuChooser& Chooser() {
  static VowxPopupMenuChooser chooser;
  return chooser;
}

} // namespace

void SetPopupMenuChooser(VowxPopupMenuChooser chooser) { Chooser() = std::move(chooser); }

void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position) {
  if (!window) return;
  if (!Chooser()) {
    window->PopupMenu(&menu, position);
    return;
  }
  const int id = Chooser()(window, menu, position);
  wxMenuItem* item = id == wxID_NONE ? nullptr : menu.FindItem(id);
  if (!item || !item->IsEnabled() || item->IsSeparator() || item->IsSubMenu()) return;
  if (item->IsCheckable()) item->Check(!item->IsChecked());
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(&menu);
  event.SetInt(item->IsCheckable() && item->IsChecked() ? 1 : 0);
  window->HandleWindowEvent(event);
}
