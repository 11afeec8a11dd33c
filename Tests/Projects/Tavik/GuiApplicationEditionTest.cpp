// The edition as start-up reads it from the language data: the internal name, the OEM edition's
// profile signature, and the names the main window and the report folder show afterwards.
#include <dlfcn.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "VoMainWindowFixture.h"
#include "VoProgramApp.h"
#include "VowxTavik3PrefsDlg.h"

namespace {

using Strings = std::vector<std::pair<const char*, const char*>>;

// Language data with English texts for the keys.
std::string LanguageData(const Strings& strings) {
  std::string text;
  for (const auto& [key, value] : strings) text += std::string(key) + " =\n{\n\teng = \"" + value + "\"\n}\n";
  return text;
}

class ApplicationEdition : public VoMainWindowTest {
protected:
  // Start-up's edition step over fresh language data.
  void ReadEdition(VoProgramApp& app, const Strings& strings) {
    VoLanguage::DeleteInstance();
    if (!strings.empty()) VoLanguage::Instance()->AddStringDB(LanguageData(strings).c_str(), true);
    app->ReadEdition();
  }
};

// The class the desktop knows a shown window by (the second part of its WM_CLASS), read from the
// X server through the toolkit's own libraries.
std::string WindowClass(wxWindow* window) {
  struct ClassHint {  // Xlib's XClassHint
    char* name;
    char* windowClass;
  };
  const auto widgetWindow = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
  const auto xid = reinterpret_cast<unsigned long (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
  const auto defaultDisplay = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
  const auto xDisplay = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_x11_display_get_xdisplay"));
  const auto classHint = reinterpret_cast<int (*)(void*, unsigned long, ClassHint*)>(dlsym(RTLD_DEFAULT, "XGetClassHint"));
  const auto xFree = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "XFree"));
  if (!widgetWindow || !xid || !defaultDisplay || !xDisplay || !classHint || !xFree) return "<no X11 functions>";
  void* gdkWindow = widgetWindow(window->GetHandle());
  if (!gdkWindow) return "<not realized>";
  ClassHint hint{};
  if (!classHint(xDisplay(defaultDisplay()), xid(gdkWindow), &hint)) return "<no class>";
  const std::string found = hint.windowClass ? hint.windowClass : "";
  if (hint.name) xFree(hint.name);
  if (hint.windowClass) xFree(hint.windowClass);
  return found;
}

} // namespace

TEST_F(ApplicationEdition, TheInternalNameChoosesIt) {
  const struct {
    Strings strings;
    const char* internalName;
    bool oem;
  } cases[] = {
      {{}, "Tavik5", false},
      {{{"AppNameInternal", "Tavik Pro"}}, "Tavik Pro", false},
      {{{"AppNameInternal", "Forva Tavik"}}, "Forva Tavik", true},
      {{{"AppNameInternal", "RAVENSHOLT Suite"}}, "RAVENSHOLT Suite", true},
      {{{"AppNameInternal", "ravensHolt"}}, "ravensHolt", true},
      // An empty internal name counts as none: the application's name decides.
      {{{"AppNameInternal", ""}, {"Application", "Studio fOrVa"}}, "Studio fOrVa", true},
      {{{"AppNameInternal", ""}}, "Tavik5", false},
      {{{"AppNameInternal", "Ravens Holt"}, {"Application", "Forva"}}, "Ravens Holt", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.internalName);
    VoProgramApp app;
    ReadEdition(app, c.strings);
    EXPECT_EQ(std::string(app->GetInternalName().GetCString()), c.internalName);
    VoDataBase* settings = app->GetDataBase();
    EXPECT_EQ(settings->GetBool("RavensholtOEM", !c.oem), c.oem);
    // Only the OEM edition signs the profiles.
    EXPECT_EQ(settings->Exists("ProfileCreator"), c.oem);
    EXPECT_EQ(settings->Exists("ProfileCopyright"), c.oem);
    if (c.oem) {
      EXPECT_EQ(std::string(settings->GetString("ProfileCreator", "").GetCString()), "rVHL");
    }
  }
}

TEST_F(ApplicationEdition, TheOEMSignatureLeavesTheLaterNamesTheirDefaults) {
  const struct {
    Strings strings;
    const char* copyright;
    const char* title;
    const char* reportFolder;
  } cases[] = {
      // The partner's texts missing: the signature names the keys, the window keeps its own
      // default. The report folder has the internal name, whatever the full one.
      {{{"AppNameInternal", "Forva Tavik"}},
       "AppNameFull vAppVersion build 32004 - AppCopyright",
       "Ravensholt Forva 4",
       "Forva Tavik"},
      {{{"AppNameInternal", "Forva Tavik"},
        {"AppNameFull", "Partner Suite"},
        {"AppVersion", "7.1"},
        {"AppCopyright", "(c) Partner"}},
       "Partner Suite v7.1 build 32004 - (c) Partner",
       "Partner Suite 7.1",
       "Forva Tavik"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    VoProgramApp app;
    ReadEdition(app, c.strings);
    ASSERT_TRUE(app->GetDataBase()->GetBool("RavensholtOEM", false));
    EXPECT_EQ(std::string(app->GetDataBase()->GetString("ProfileCopyright", "").GetCString()), c.copyright);

    // The window reads the edition from the program's settings.
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", true);
    app->CreateMainWindow();
    ASSERT_TRUE(app->GetMainWindow());
    EXPECT_EQ(VoUtf8(app->GetMainWindow()->GetTitle()), c.title);
    const std::string folder = VowxTavik3PrefsDlg::GetDefaultReportFolder().GetCString();
    const std::string ending = std::string("/") + c.reportFolder + "/Reports/";
    EXPECT_EQ(folder.substr(folder.size() - std::min(folder.size(), ending.size())), ending) << folder;
    VoDestroyTopLevelWindows();
  }
}

// A task switcher names a window by its class, which the toolkit takes from the application's
// display name, by default the program's file name: the OEM edition's windows carry the
// partner's product name, as the title does; the maker's keep the program's.
TEST_F(ApplicationEdition, TheOEMWindowsCarryThePartnersNameAsTheirClass) {
  const wxString harnessName = wxTheApp->GetAppDisplayName();
  const struct {
    Strings strings;
    const char* name;  // null: the toolkit's default
  } cases[] = {
      {{{"AppNameInternal", "Forva Tavik"}}, "Ravensholt Forva"},
      {{{"AppNameInternal", "Forva Tavik"}, {"AppNameFull", "Partner Suite"}}, "Partner Suite"},
      {{{"AppNameFull", "Tavik 5"}}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "maker");
    VoProgramApp app;
    const wxString before = app->GetAppDisplayName();
    ReadEdition(app, c.strings);
    EXPECT_EQ(app->GetAppDisplayName(), c.name ? wxString::FromUTF8(c.name) : before);
    // The program's application object is the toolkit's one in the program; here the harness's is.
    if (c.name) wxTheApp->SetAppDisplayName(app->GetAppDisplayName());
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", c.name != nullptr);
    app->CreateMainWindow();
    ASSERT_TRUE(app->GetMainWindow());
    VoPumpEvents();
    EXPECT_EQ(WindowClass(app->GetMainWindow()), c.name ? c.name : VoUtf8(harnessName));
    VoDestroyTopLevelWindows();
    wxTheApp->SetAppDisplayName(harnessName);
  }
}
