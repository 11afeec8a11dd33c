// Pop-up menus through one seam. Showing a menu blocks until the user closes it, and a chosen
// entry's command event reaches the window's handlers meanwhile; a test display has nobody to
// choose, so tests put a runner of their own in place of the toolkit's.
#pragma once

#include <wx/menu.h>
#include <wx/window.h>

#include <functional>

// Shows the menu on the window at the position (the mouse position for wxDefaultPosition); returns
// when it has closed.
void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position = wxDefaultPosition);

// The runner sees the window, the menu and the position instead of the user; an empty runner
// restores the toolkit's menu.
using VowxPopupMenuRunner = std::function<void(wxWindow* window, wxMenu& menu, const wxPoint& position)>;
void SetPopupMenuRunner(VowxPopupMenuRunner runner);
