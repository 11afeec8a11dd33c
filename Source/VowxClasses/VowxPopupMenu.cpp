#include "VowxPopupMenu.h"

namespace {

VowxPopupMenuRunner& Runner() {
  static VowxPopupMenuRunner runner;
  return runner;
}

// What a user's click on the entry sends.
void Choose(wxWindow* window, wxMenu& menu, int id) {
  wxMenuItem* item = id == wxID_NONE ? nullptr : menu.FindItem(id);
  if (!item || !item->IsEnabled() || item->IsSeparator() || item->IsSubMenu()) return;
  if (item->IsCheckable()) item->Check(!item->IsChecked());
  wxCommandEvent event(wxEVT_MENU, id);
  event.SetEventObject(&menu);
  event.SetInt(item->IsCheckable() && item->IsChecked() ? 1 : 0);
  window->HandleWindowEvent(event);
}

} // namespace

void SetPopupMenuRunner(VowxPopupMenuRunner runner) { Runner() = std::move(runner); }

void SetPopupMenuChooser(VowxPopupMenuChooser chooser) {
  if (!chooser) {
    Runner() = nullptr;
    return;
  }
  Runner() = [chooser = std::move(chooser)](wxWindow* window, wxMenu& menu, const wxPoint& position) {
    Choose(window, menu, chooser(window, menu, position));
  };
}

void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position) {
  if (!window) return;
  if (Runner())
    Runner()(window, menu, position);
  else
    window->PopupMenu(&menu, position);
}
