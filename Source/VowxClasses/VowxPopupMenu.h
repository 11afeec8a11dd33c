// Context menus go through one function, so that tests can choose an entry: the toolkit's popup
// menu cannot be answered without a user.
#pragma once

#include <wx/menu.h>
#include <wx/window.h>

#include <functional>

// Pops the menu up over the window at the position (the window's client coordinates; the default
// position is the mouse) and returns once it has closed. The chosen entry's command event
// (wxEVT_MENU with the entry's id) reaches the window and goes on up to its parents, as the
// toolkit sends it; a check entry changes its state first.
void ShowPopupMenu(wxWindow* window, wxMenu& menu, const wxPoint& position = wxDefaultPosition);

// A chooser sees the menu in place of the user and returns the id of the entry to choose, or
// wxID_NONE to close the menu without a choice; an entry that is missing, disabled or a separator
// chooses nothing. An empty chooser restores the toolkit's menu.
using VowxPopupMenuChooser = std::function<int(wxWindow* window, wxMenu& menu, const wxPoint& position)>;
void SetPopupMenuChooser(VowxPopupMenuChooser chooser);
