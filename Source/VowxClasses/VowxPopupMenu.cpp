#include "VowxPopupMenu.h"

namespace {

VowxPopupMenuRunner& Runner() {
  static VowxPopupMenuRunner runner;
  return runner;
}

}  // namespace

void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position) {
  if (!window) return;
  if (Runner())
    Runner()(window, menu, position);
  else
    window->PopupMenu(&menu, position);
}

void SetPopupMenuRunner(VowxPopupMenuRunner runner) { Runner() = std::move(runner); }
