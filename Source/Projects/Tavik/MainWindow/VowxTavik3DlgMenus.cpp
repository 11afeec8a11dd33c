// The menu bars of both editions and the window's keyboard accelerators. The menus are data:
// one table per menu for both editions, built by one loop.
#include <wx/menu.h>

#include <vector>

#include "VoLanguage.h"
#include "VowxTavik3Dlg.h"
#include "VowxUIHelpers.h"

namespace {

enum class Edition { Both, Maker, OEM };

// One menu entry; id 0 is a separator. A null default text means the key is its own default;
// where the OEM edition labels an entry otherwise, oemKey names its key.
struct MenuEntry {
  Edition edition;
  int id;
  const char* key;
  const char* defaultText = nullptr;
  const char* accelerator = nullptr;
  const char* oemKey = nullptr;
};

struct MenuTable {
  const char* titleKey;
  std::initializer_list<MenuEntry> entries;
};

constexpr MenuEntry Separator(Edition edition = Edition::Both) { return {edition, 0, nullptr}; }

constexpr Edition kBoth = Edition::Both;
constexpr Edition kMaker = Edition::Maker;
constexpr Edition kOEM = Edition::OEM;

// Both editions' menus, each entry in its place; the OEM edition has no home page, and four tasks
// take the captions of its task buttons.
const MenuTable kMenus[] = {
    {"MenuNavigation",
     {{kMaker, 25008, "MenuHomepage", nullptr, "Ctrl+0"},
      Separator(kMaker),
      {kBoth, 10203, "MenuPrinterProfiling", nullptr, "Ctrl+1", "PrinterProfilingButtonCaption"},
      {kBoth, 10205, "MenuPrinterReprofiling", nullptr, "Ctrl+2"},
      Separator(),
      {kBoth, 10208, "MenuDeviceLink", nullptr, "Ctrl+3", "DLProfilingButtonCaption"},
      {kBoth, 10210, "MenuDeviceLinkEdit", nullptr, "Ctrl+4", "DLEditingButtonCaption"},
      {kBoth, 10212, "MenuSaveInk", nullptr, "Ctrl+5", "SIProfilingButtonCaption"},
      {kBoth, 9180, "MenuDeviceLinkRecalculate", nullptr, "Ctrl+6"},
      {kBoth, 10217, "MenuLIN", nullptr, "Ctrl+7"},
      Separator(),
      {kBoth, 10219, "MenuColorMatch", nullptr, "Ctrl+8"},
      {kBoth, 10221, "MenuProfileManager", nullptr, "Ctrl+9"},
      Separator(),
      {kBoth, 10223, "MenuBatch", nullptr, "Ctrl+B"},
      Separator(),
      {kBoth, 25009, "MenuPreferences"}}},
    {"MenuTools",
     {{kBoth, 5051, "MenuImportConfig", "Import Configuration..."},
      {kBoth, 5052, "MenuExportConfig", "Export Configuration..."},
      Separator(),
      {kBoth, 25004, "MenuCleanupConfig", "Cleanup Configurations..."},
      Separator(kMaker),
      {kMaker, 25001, "Open EditTargets folder..."},
      {kMaker, 25002, "Open Testcharts folder..."}}},
    {"HelpMenu",
     {{kMaker, 5009, "Help", nullptr, "F1"},
      {kMaker, 25005, "HelpQuickStartText"},
      Separator(kMaker),
      {kMaker, 5015, "WhatsNewText"},
      {kMaker, 5020, "readme.txt"},
      Separator(kMaker),
      {kOEM, 25006, "Support"},
      {kBoth, 25003, "Check for update..."},
      {kMaker, 34, "Save support data"},
      Separator(),
      {kBoth, 5014, "About"},
      Separator(kOEM),
      {kOEM, 34, "Save support data"}}},
};

struct Accelerator {
  Edition edition;
  int flags;
  int key;
  int id;
};

const Accelerator kAccelerators[] = {
    {kMaker, wxACCEL_NORMAL, WXK_F1, 5009}, {kMaker, wxACCEL_CTRL, '0', 25008}, {kBoth, wxACCEL_CTRL, '1', 10203},
    {kBoth, wxACCEL_CTRL, '2', 10205},      {kBoth, wxACCEL_CTRL, '3', 10208},  {kBoth, wxACCEL_CTRL, '4', 10210},
    {kBoth, wxACCEL_CTRL, '5', 10212},      {kBoth, wxACCEL_CTRL, '6', 9180},   {kBoth, wxACCEL_CTRL, '7', 10217},
    {kBoth, wxACCEL_CTRL, '8', 10219},      {kBoth, wxACCEL_CTRL, '9', 10221},  {kBoth, wxACCEL_CTRL, 'B', 10223},
};

bool IsIn(Edition entry, Edition edition) { return entry == Edition::Both || entry == edition; }

wxString Translate(const char* key, const char* defaultText) {
  return ToWxString(VoLanguage::Instance()->GetString(key, defaultText ? defaultText : key));
}

wxMenuBar* BuildMenuBar(Edition edition) {
  auto* bar = new wxMenuBar();
  for (const MenuTable& table : kMenus) {
    auto* menu = new wxMenu();
    for (const MenuEntry& entry : table.entries) {
      if (!IsIn(entry.edition, edition)) continue;
      if (entry.id == 0) {
        menu->AppendSeparator();
        continue;
      }
      const char* key = edition == Edition::OEM && entry.oemKey ? entry.oemKey : entry.key;
      wxString label = Translate(key, entry.defaultText);
      // The shortcut shows in the label even when the translation is empty.
      if (entry.accelerator) label << "\t" << entry.accelerator;
      menu->Append(entry.id, label, wxString(), wxITEM_NORMAL);
    }
    bar->Append(menu, Translate(table.titleKey, nullptr));
  }
  return bar;
}

}  // namespace

void VowxTavik3Dlg::CreateMenus() {
  if (edition == kEditionMaker)
    BuildMenus();
  else if (edition == kEditionOEM)
    BuildForvaMenus();
}

void VowxTavik3Dlg::BuildMenus() {
  SetMenuBar(BuildMenuBar(Edition::Maker));
  InstallAccelerators();
}

void VowxTavik3Dlg::BuildForvaMenus() {
  SetMenuBar(BuildMenuBar(Edition::OEM));
  InstallAccelerators();
}

void VowxTavik3Dlg::InstallAccelerators() {
  std::vector<wxAcceleratorEntry> entries;
  // An unknown edition gets none.
  if (edition == kEditionMaker || edition == kEditionOEM) {
    const Edition ours = edition == kEditionMaker ? Edition::Maker : Edition::OEM;
    for (const Accelerator& accelerator : kAccelerators)
      if (IsIn(accelerator.edition, ours)) entries.emplace_back(accelerator.flags, accelerator.key, accelerator.id);
  }
  if (entries.empty())
    SetAcceleratorTable(wxNullAcceleratorTable);
  else
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}
