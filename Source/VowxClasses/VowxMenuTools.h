// Menu items added by path ("Tools/Export/As text"), as the library adds them to the profile
// viewer's menus.
#pragma once

#include <wx/menu.h>

#include "VoString.h"

// Adds an item under the menus of the path (created on the way); a path without "/" goes to the
// "Tools" menu. A last part of "-" or "" adds a separator. Pass -1 as bitmap index; an index of
// 0 or more adds an item showing that icon of IconBitmapsFunc.
void AddMenuItemByPath(wxMenuBar* menuBar, int id, const VoString& path, int bitmapIndex,
                       const VoString& helpText);

// The menu at the path: the menu-bar menu titled with the first part, then submenus by their
// exact labels, each created when missing. Null when an item of that label is not a submenu, or
// for a path of more than kMaxMenuDepth parts. ErrIndex for an empty path.
constexpr int kMaxMenuDepth = 8;
wxMenu* FindOrCreateMenu(wxMenuBar* menuBar, const VoString& path);
