/*
 * Turns paths with slashes into menus of a menu bar. AddMenuItemByPath cuts the last part off as
 * the label and has FindOrCreateMenu walk the rest, one menu level per part; when that yields no
 * menu, nothing is added.
 */
#include "VowxMenuTools.h"

#include <vector>

#include "VoError.h"
#include "VowxIconBitmaps.h"
#include "VowxUIHelpers.h"

wxMenu* FindOrCreateMenu(wxMenuBar* menuBar, const VoString& path) {
  if (!menuBar) return nullptr;
  std::vector<VoString> parts;
  // GTK's menus grow slow with every submenu: a library path of thousands of parts made that many.
  // Past the bound the path is not split further.
  path.Split(parts, '/', static_cast<size_t>(kMaxMenuDepth) + 1);
  if (path.IsEmpty() || parts.empty()) VO_THROW(ErrIndex);
  // The split asks for one part more than allowed, so a ninth part reveals a path that is too deep
  // before any menu is made.
  if (parts.size() > static_cast<size_t>(kMaxMenuDepth)) return nullptr;

  wxMenu* menu = nullptr;
  int index = menuBar->FindMenu(ToWxLabel(parts[0]));
  if (index != wxNOT_FOUND) {
    menu = menuBar->GetMenu(index);
  } else {
    menu = new wxMenu;
    menuBar->Append(menu, ToWxLabel(parts[0]));
  }
  for (size_t i = 1; i < parts.size(); ++i) {
    const wxString label = ToWxLabel(parts[i]);
    wxMenuItem* found = nullptr;
    for (wxMenuItem* item : menu->GetMenuItems()) {
      if (item->GetItemLabel() == label) {
        found = item;
        break;
      }
    }
    if (found) {
      menu = found->GetSubMenu();
      // A menu made on this walk has no items, so a plain item in the way is met only under older
      // menus, and giving up leaves nothing half built.
      if (!menu) return nullptr;
    } else {
      wxMenu* sub = new wxMenu;
      menu->Append(wxID_ANY, label, sub);
      menu = sub;
    }
  }
  return menu;
}

void AddMenuItemByPath(wxMenuBar* menuBar, int id, const VoString& path, int bitmapIndex,
                       const VoString& helpText) {
  // "Tools/Export/As text" has its last slash at 12: the menu path is "Tools/Export", the label
  // "As text".
  const int slash = path.ReverseFindChar('/');
  wxMenu* menu = FindOrCreateMenu(menuBar, slash >= 0 ? path.Left(slash) : VoString("Tools"));
  if (!menu) return;
  const VoString label = slash >= 0 ? path.Mid(slash + 1) : path;
  if (label.IsEmpty() || label == "-") {
    menu->AppendSeparator();
    return;
  }
  wxMenuItem* item = new wxMenuItem(menu, id, ToWxLabel(label), ToWxLabel(helpText));
  // The toolkit wants the bitmap set before the item is appended.
  if (bitmapIndex >= 0) {
    wxBitmap bitmap = IconBitmapsFunc(bitmapIndex);
    if (bitmap.IsOk()) item->SetBitmap(bitmap);
  }
  menu->Append(item);
}
