// The menu bars of both editions and the window's keyboard accelerators. The menus are data:
// one table per menu, built by one loop.
#include <wx/menu.h>

#include <vector>

#include "VoLanguage.h"
#include "VowxTavik3Dlg.h"
#include "VowxUIHelpers.h"

namespace {

// One menu entry; id 0 is a separator. A null default text means the key is its own default.
struct MenuEntry {
  int id;
  const char* key;
  const char* defaultText;
  const char* accelerator;
};

struct MenuTable {
  const char* titleKey;
  std::initializer_list<MenuEntry> entries;
};

constexpr MenuEntry kSeparator = {0, nullptr, nullptr, nullptr};

const MenuTable kMakerMenus[] = {
    {"MenuNavigation",
     {{25008, "MenuHomepage", nullptr, "Ctrl+0"},
      kSeparator,
      {10203, "MenuPrinterProfiling", nullptr, "Ctrl+1"},
      {10205, "MenuPrinterReprofiling", nullptr, "Ctrl+2"},
      kSeparator,
      {10208, "MenuDeviceLink", nullptr, "Ctrl+3"},
      {10210, "MenuDeviceLinkEdit", nullptr, "Ctrl+4"},
      {10212, "MenuSaveInk", nullptr, "Ctrl+5"},
      {9180, "MenuDeviceLinkRecalculate", nullptr, "Ctrl+6"},
      {10217, "MenuLIN", nullptr, "Ctrl+7"},
      kSeparator,
      {10219, "MenuColorMatch", nullptr, "Ctrl+8"},
      {10221, "MenuProfileManager", nullptr, "Ctrl+9"},
      kSeparator,
      {10223, "MenuBatch", nullptr, "Ctrl+B"},
      kSeparator,
      {25009, "MenuPreferences", nullptr, nullptr}}},
    {"MenuTools",
     {{5051, "MenuImportConfig", "Import Configuration...", nullptr},
      {5052, "MenuExportConfig", "Export Configuration...", nullptr},
      kSeparator,
      {25004, "MenuCleanupConfig", "Cleanup Configurations...", nullptr},
      kSeparator,
      {25001, "Open EditTargets folder...", nullptr, nullptr},
      {25002, "Open Testcharts folder...", nullptr, nullptr}}},
    {"HelpMenu",
     {{5009, "Help", nullptr, "F1"},
      {25005, "HelpQuickStartText", nullptr, nullptr},
      kSeparator,
      {5015, "WhatsNewText", nullptr, nullptr},
      {5020, "readme.txt", nullptr, nullptr},
      kSeparator,
      {25003, "Check for update...", nullptr, nullptr},
      {34, "Save support data", nullptr, nullptr},
      kSeparator,
      {5014, "About", nullptr, nullptr}}},
};

// The OEM edition has no home page, and four tasks take the captions of its task buttons.
const MenuTable kOEMMenus[] = {
    {"MenuNavigation",
     {{10203, "PrinterProfilingButtonCaption", nullptr, "Ctrl+1"},
      {10205, "MenuPrinterReprofiling", nullptr, "Ctrl+2"},
      kSeparator,
      {10208, "DLProfilingButtonCaption", nullptr, "Ctrl+3"},
      {10210, "DLEditingButtonCaption", nullptr, "Ctrl+4"},
      {10212, "SIProfilingButtonCaption", nullptr, "Ctrl+5"},
      {9180, "MenuDeviceLinkRecalculate", nullptr, "Ctrl+6"},
      {10217, "MenuLIN", nullptr, "Ctrl+7"},
      kSeparator,
      {10219, "MenuColorMatch", nullptr, "Ctrl+8"},
      {10221, "MenuProfileManager", nullptr, "Ctrl+9"},
      kSeparator,
      {10223, "MenuBatch", nullptr, "Ctrl+B"},
      kSeparator,
      {25009, "MenuPreferences", nullptr, nullptr}}},
    {"MenuTools",
     {{5051, "MenuImportConfig", "Import Configuration...", nullptr},
      {5052, "MenuExportConfig", "Export Configuration...", nullptr},
      kSeparator,
      {25004, "MenuCleanupConfig", "Cleanup Configurations...", nullptr}}},
    {"HelpMenu",
     {{25006, "Support", nullptr, nullptr},
      {25003, "Check for update...", nullptr, nullptr},
      kSeparator,
      {5014, "About", nullptr, nullptr},
      kSeparator,
      {34, "Save support data", nullptr, nullptr}}},
};

struct Accelerator {
  int flags;
  int key;
  int id;
};

// The maker's edition; the OEM edition has all but F1 and Ctrl+0.
const Accelerator kAccelerators[] = {
    {wxACCEL_NORMAL, WXK_F1, 5009}, {wxACCEL_CTRL, '0', 25008}, {wxACCEL_CTRL, '1', 10203},
    {wxACCEL_CTRL, '2', 10205},     {wxACCEL_CTRL, '3', 10208}, {wxACCEL_CTRL, '4', 10210},
    {wxACCEL_CTRL, '5', 10212},     {wxACCEL_CTRL, '6', 9180},  {wxACCEL_CTRL, '7', 10217},
    {wxACCEL_CTRL, '8', 10219},     {wxACCEL_CTRL, '9', 10221}, {wxACCEL_CTRL, 'B', 10223},
};

wxString Translate(const char* key, const char* defaultText) {
  return ToWxString(VoLanguage::Instance()->GetString(key, defaultText ? defaultText : key));
}

wxMenuBar* BuildMenuBar(const MenuTable* begin, const MenuTable* end) {
  auto* bar = new wxMenuBar();
  for (const MenuTable* table = begin; table != end; ++table) {
    auto* menu = new wxMenu();
    for (const MenuEntry& entry : table->entries) {
      if (entry.id == 0) {
        menu->AppendSeparator();
        continue;
      }
      wxString label = Translate(entry.key, entry.defaultText);
      // The shortcut shows in the label even when the translation is empty.
      if (entry.accelerator) label << "\t" << entry.accelerator;
      menu->Append(entry.id, label, wxString(), wxITEM_NORMAL);
    }
    bar->Append(menu, Translate(table->titleKey, nullptr));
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
  SetMenuBar(BuildMenuBar(std::begin(kMakerMenus), std::end(kMakerMenus)));
  InstallAccelerators();
}

void VowxTavik3Dlg::BuildForvaMenus() {
  SetMenuBar(BuildMenuBar(std::begin(kOEMMenus), std::end(kOEMMenus)));
  InstallAccelerators();
}

void VowxTavik3Dlg::InstallAccelerators() {
  std::vector<wxAcceleratorEntry> entries;
  for (const Accelerator& accelerator : kAccelerators) {
    const bool makerOnly = accelerator.id == 5009 || accelerator.id == 25008;
    if (edition == kEditionMaker || (edition == kEditionOEM && !makerOnly))
      entries.emplace_back(accelerator.flags, accelerator.key, accelerator.id);
  }
  if (entries.empty())
    SetAcceleratorTable(wxNullAcceleratorTable);
  else
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}
