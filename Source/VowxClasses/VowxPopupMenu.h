// Pop-up menus through one seam. Showing a menu blocks until the user closes it, and the chosen
// entry's command event reaches the window's handlers meanwhile; a test display has nobody to
// choose, so tests put a chooser (or a whole runner) of their own in place of the toolkit's menu.
#pragma once

#include <wx/menu.h>
#include <wx/window.h>

#include <functional>

// Pops the menu up over the window at the position (the window's client coordinates; the default
// position is the mouse) and returns once it has closed. The chosen entry's command event
// (wxEVT_MENU with the entry's id) reaches the window and goes on up to its parents, as the
// toolkit sends it; a check entry changes its state first.
void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position = wxDefaultPosition);

// Closes every menu ShowPopupMenu has open, as Escape would: nothing is chosen, and each showing
// returns. A menu runs an event loop of its own until it closes, so a program asked to quit while
// one is up (the library's quit arrives in that loop too) must close it first, or its main loop
// never gets back control to end.
void CloseOpenPopupMenus();

// A chooser sees the menu in place of the user and returns the id of the entry to choose, or
// wxID_NONE to close the menu without a choice; an entry that is missing, disabled or a separator
// chooses nothing. An empty chooser restores the toolkit's menu.
using VowxPopupMenuChooser = std::function<int(wxWindow* window, wxMenu& menu, const wxPoint& position)>;
void SetPopupMenuChooser(VowxPopupMenuChooser chooser);

// A runner takes the whole showing over: it sees the window, the menu and the position and sends
// what it likes. An empty runner restores the toolkit's menu.
using VowxPopupMenuRunner = std::function<void(wxWindow* window, wxMenu& menu, const wxPoint& position)>;
void SetPopupMenuRunner(VowxPopupMenuRunner runner);
