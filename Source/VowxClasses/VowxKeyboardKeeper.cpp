#include "VowxKeyboardKeeper.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <utility>

#include "VowxUIHelpers.h"

namespace {

// The keeper the program installed; a check still queued when it went finds none.
VowxKeyboardKeeper* installedKeeper = nullptr;

std::vector<std::pair<wxWeakRef<wxWindow>, wxWeakRef<wxWindow>>>& Homes() {
  static std::vector<std::pair<wxWeakRef<wxWindow>, wxWeakRef<wxWindow>>> homes;
  return homes;
}

wxWindow* HomeOf(wxWindow* page) {
  for (const auto& [owner, home] : Homes())
    if (owner.get() == page) return home.get();
  return nullptr;
}

bool TakesKeys(const wxWindow* window) { return window && window->IsShownOnScreen() && window->IsEnabled(); }

// A page of a book, or the window itself.
bool IsPage(const wxWindow* window) {
  return window->IsTopLevel() || dynamic_cast<const wxBookCtrlBase*>(window->GetParent());
}

}  // namespace

VowxKeyboardKeeper::VowxKeyboardKeeper() { installedKeeper = this; }

VowxKeyboardKeeper::~VowxKeyboardKeeper() {
  if (installedKeeper == this) installedKeeper = nullptr;
}

void VowxKeyboardKeeper::SetHome(wxWindow* page, wxWindow* home) {
  auto& homes = Homes();
  homes.erase(std::remove_if(homes.begin(), homes.end(),
                             [page](const auto& entry) { return !entry.first || entry.first.get() == page; }),
              homes.end());
  if (page && home) homes.emplace_back(page, home);
}

bool VowxKeyboardKeeper::HandOn(wxWindow* lost) {
  if (!lost) return false;
  // Only within a page still shown: a page the user left takes the keyboard along, and the new
  // page's own rules place it.
  wxWindow* page = lost->GetParent();
  while (page && !IsPage(page)) page = page->GetParent();
  if (!page || !page->IsShownOnScreen()) return false;
  for (wxWindow* window = lost->GetParent(); window; window = window->IsTopLevel() ? nullptr : window->GetParent())
    if (wxWindow* home = HomeOf(window); home != lost && TakesKeys(home)) {
      home->SetFocus();
      return true;
    }
  // The toolkit's own first Tab stop, as Tab enters the page; an outer page where this one has
  // none left.
  for (wxWindow* window = page; window; window = window->IsTopLevel() ? nullptr : window->GetParent())
    if (IsPage(window) && window->IsShownOnScreen() && FocusFirstTabStop(window)) return true;
  return false;
}

int VowxKeyboardKeeper::FilterEvent(wxEvent& event) {
  const wxEventType type = event.GetEventType();
  if (type != wxEVT_SET_FOCUS && type != wxEVT_KILL_FOCUS && type != wxEVT_ACTIVATE) return Event_Skip;
  auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
  if (!window) return Event_Skip;
  if (type == wxEVT_SET_FOCUS)
    Remember(window);
  else if (type == wxEVT_KILL_FOCUS && (!window->IsEnabled() || !window->IsShownOnScreen()))
    CheckLater(wxGetTopLevelParent(window), true);
  else if (type == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive())
    CheckLater(window, false);
  return Event_Skip;
}

void VowxKeyboardKeeper::Remember(wxWindow* control) {
  wxWindow* top = wxGetTopLevelParent(control);
  if (!top || top == control) return;
  holders.erase(std::remove_if(holders.begin(), holders.end(),
                               [top](const Holder& holder) { return !holder.top || holder.top.get() == top; }),
                holders.end());
  holders.push_back({top, control});
}

wxWindow* VowxKeyboardKeeper::LastHolder(wxWindow* top) {
  for (const Holder& holder : holders)
    if (holder.top.get() == top) return holder.control.get();
  return nullptr;
}

void VowxKeyboardKeeper::CheckLater(wxWindow* top, bool lostToDisabling) {
  if (!top || !wxTheApp) return;
  wxTheApp->CallAfter([window = wxWeakRef<wxWindow>(top), lostToDisabling] {
    if (installedKeeper && window) installedKeeper->Check(window.get(), lostToDisabling);
  });
}

void VowxKeyboardKeeper::Check(wxWindow* top, bool lostToDisabling) {
  // Focusing a control of a window that is not the active one brings it forward under GTK: a
  // window the user left is mended when they come back to it.
  auto* window = dynamic_cast<wxTopLevelWindow*>(top);
  if (!window || window->IsBeingDeleted() || !window->IsShownOnScreen() || !window->IsActive()) return;
  if (wxWindow::FindFocus() || ToolkitFocusIn(window)) return;
  // A control enabled again by the time the toolkit is done (the library refilled a list, took
  // the selection and gave it back) has lost the keyboard all the same.
  wxWindow* lost = LastHolder(window);
  if (!lost || (!lostToDisabling && TakesKeys(lost))) return;
  HandOn(lost);
}
