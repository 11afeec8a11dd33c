#include "VowxPopupMenu.h"

#include <dlfcn.h>

#include <algorithm>
#include <vector>

namespace {

// The menus being shown, the innermost last.
std::vector<wxMenu*>& OpenMenus() {
  static std::vector<wxMenu*> menus;
  return menus;
}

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
  OpenMenus().push_back(&menu);
  // Taken off again however the showing ends, an exception of a handler included.
  struct Shown {
    wxMenu* menu;
    ~Shown() {
      auto& menus = OpenMenus();
      menus.erase(std::remove(menus.begin(), menus.end(), menu), menus.end());
    }
  } shown{&menu};
  if (Runner())
    Runner()(window, menu, position);
  else
    window->PopupMenu(&menu, position);
}

void CloseOpenPopupMenus() {
#ifdef __WXGTK__
  // GTK's own call, looked up at run time, so that building needs no GTK headers. Cancelling
  // hides the menu, and the toolkit's loop of the showing ends with it.
  using Cancel = void (*)(void*);
  static const auto cancel = reinterpret_cast<Cancel>(dlsym(RTLD_DEFAULT, "gtk_menu_shell_cancel"));
  if (!cancel) return;
  // The innermost first: each one's loop runs inside the one before.
  const std::vector<wxMenu*> menus = OpenMenus();
  for (auto it = menus.rbegin(); it != menus.rend(); ++it)
    if ((*it)->m_menu) cancel((*it)->m_menu);
#endif
}
