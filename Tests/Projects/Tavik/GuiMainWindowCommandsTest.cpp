// The main window's menus and commands: the menu bars and accelerators of both editions, what
// each command does (pages, help topics, folders, the readme, configurations, support data,
// About, Support and the update check, with and without the partner's plug-in), the page
// handlers' share of the commands and the choices' group headings.
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "VoFileSpec.h"
#include "VoLibrary.h"
#include "VoMainWindowFixture.h"
#include "VoModuleMgr.h"
#include "VoTavikCommands.h"
#include "VoSystem.h"
#include "VowxColorMatchObj.h"
#include "VowxMessageIds.h"
#include "VowxTavik3PrefsDlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxUIHelpers.h"


namespace fs = std::filesystem;

namespace {

// Notes the commands that reach the page handlers of the tasks.
class VoCommandWindow : public VoRecordingMainWindow {
public:
  struct Command {
    std::string task;
    int id;
    int selection;
  };
  void OnDeviceLinkCommand(wxCommandEvent& e) override { Note("DL", e); }
  void OnEditLinkCommand(wxCommandEvent& e) override { Note("EL", e); }
  void OnPrinterCommand(wxCommandEvent& e) override { Note("ICC", e); }
  void OnInkSavingCommand(wxCommandEvent& e) override { Note("SI", e); }
  void OnLinearisationCommand(wxCommandEvent& e) override { Note("LIN", e); }
  std::vector<Command> commands;

private:
  void Note(const char* task, wxCommandEvent& e) { commands.push_back({task, e.GetId(), e.GetSelection()}); }
};

// The shell opener's record.
struct Opened {
  std::string target;
  VoOpenKind kind;
};

class MainWindowCommands : public VoMainWindowTest {
protected:
  void SetUp() override {
    VoMainWindowTest::SetUp();
    SetShellOpener([this](const char* target, VoOpenKind kind) {
      opened.push_back({target, kind});
      return true;
    });
  }
  void TearDown() override {
    SetShellOpener(nullptr);
    SetFileDialogRunner(nullptr);
    VoMainWindowTest::TearDown();
  }

  VoCommandWindow* OpenCommands(bool oem = false) {
    VowxApp::Instance()->GetDataBase()->SetBool("RavensholtOEM", oem);
    auto* commandWindow = new VoCommandWindow();
    window = commandWindow;
    return commandWindow;
  }
  // A menu choice as the toolkit sends it.
  void Menu(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }
  // The ids the window sent since the last Clear, preference reads left out.
  std::vector<int> Sent() const {
    std::vector<int> ids;
    for (const VoFakeCall& call : library.calls)
      if (call.id != MsgPreference) ids.push_back(call.id);
    return ids;
  }

  std::vector<Opened> opened;
};

// A menu as the tests write it: title, then "label|id|enabled" per entry, "-" for a separator.
struct MenuShape {
  std::string title;
  std::vector<std::string> entries;
};

std::vector<MenuShape> ShapeOf(wxMenuBar* bar) {
  std::vector<MenuShape> shape;
  for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
    MenuShape menu{VoUtf8(bar->GetMenuLabel(m)), {}};
    for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
      if (item->IsSeparator()) {
        menu.entries.push_back("-");
        continue;
      }
      EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
      // The toolkit gives the ids it knows (Help, About) help texts of its own.
      EXPECT_TRUE(item->GetHelp().empty() || wxIsStockID(item->GetId())) << item->GetId();
      menu.entries.push_back(VoUtf8(item->GetItemLabel()) + "|" + std::to_string(item->GetId()) + "|" +
                             (item->IsEnabled() ? "on" : "off"));
    }
    shape.push_back(menu);
  }
  return shape;
}

void ExpectMenus(wxMenuBar* bar, const std::vector<MenuShape>& want) {
  ASSERT_NE(bar, nullptr);
  const std::vector<MenuShape> got = ShapeOf(bar);
  ASSERT_EQ(got.size(), want.size());
  for (size_t m = 0; m < want.size(); ++m) {
    EXPECT_EQ(got[m].title, want[m].title);
    EXPECT_EQ(got[m].entries, want[m].entries) << want[m].title;
  }
}

// The command an accelerator of the window gives for a key; -1 for none.
int AcceleratorCommand(wxWindow* window, int modifiers, int key) {
  wxKeyEvent event(wxEVT_KEY_DOWN);
  event.m_keyCode = key;
  event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
  return window->GetAcceleratorTable()->GetCommand(event);
}

// The partner's plug-in, loaded while it lives.
class PartnerPlugin {
public:
  PartnerPlugin() {
    const fs::path path = fs::read_symlink("/proc/self/exe").parent_path() / "plugins" / "VoPartnerPlugin.so";
    VoModuleMgr::Instance()->LoadLibrary(VoFileSpec(path.string().c_str()));
    library = VoModuleMgr::Instance()->FindLibrary("VoPartnerPlugin");
  }
  ~PartnerPlugin() {
    if (library) VoModuleMgr::Instance()->UnloadLibrary(library);
  }
  bool IsLoaded() const { return library != nullptr; }
  std::string Commands() const {
    return reinterpret_cast<const char* (*)()>(library->GetProc("VoPartnerPluginCommands"))();
  }

private:
  VoLibrary* library = nullptr;
};

}  // namespace

TEST_F(MainWindowCommands, TheMakersMenusWithTheirShortcutsAndStates) {
  Open();
  // On the home page the configuration entries wait for a task.
  ExpectMenus(window->GetMenuBar(),
              {{"MenuNavigation",
                {"MenuHomepage\tCtrl+0|25008|on", "-", "MenuPrinterProfiling\tCtrl+1|10203|on",
                 "MenuPrinterReprofiling\tCtrl+2|10205|on", "-", "MenuDeviceLink\tCtrl+3|10208|on",
                 "MenuDeviceLinkEdit\tCtrl+4|10210|on", "MenuSaveInk\tCtrl+5|10212|on",
                 "MenuDeviceLinkRecalculate\tCtrl+6|9180|on", "MenuLIN\tCtrl+7|10217|on", "-",
                 "MenuColorMatch\tCtrl+8|10219|on", "MenuProfileManager\tCtrl+9|10221|on", "-",
                 "MenuBatch\tCtrl+B|10223|on", "-", "MenuPreferences|25009|on"}},
               {"MenuTools",
                {"Import Configuration...|5051|off", "Export Configuration...|5052|off", "-",
                 "Cleanup Configurations...|25004|off", "-", "Open EditTargets folder...|25001|on",
                 "Open Testcharts folder...|25002|on"}},
               {"HelpMenu",
                {"Help\tF1|5009|on", "HelpQuickStartText|25005|on", "-", "WhatsNewText|5015|on",
                 "readme.txt|5020|on", "-", "Check for update...|25003|on", "Save support data|34|on", "-",
                 "About|5014|on"}}});
}

TEST_F(MainWindowCommands, TheOEMMenusHaveNoHomeFolderOrReadmeEntries) {
  Open(true);
  ExpectMenus(window->GetMenuBar(),
              {{"MenuNavigation",
                {"PrinterProfilingButtonCaption\tCtrl+1|10203|on", "MenuPrinterReprofiling\tCtrl+2|10205|on", "-",
                 "DLProfilingButtonCaption\tCtrl+3|10208|on", "DLEditingButtonCaption\tCtrl+4|10210|on",
                 "SIProfilingButtonCaption\tCtrl+5|10212|on", "MenuDeviceLinkRecalculate\tCtrl+6|9180|on",
                 "MenuLIN\tCtrl+7|10217|on", "-", "MenuColorMatch\tCtrl+8|10219|on",
                 "MenuProfileManager\tCtrl+9|10221|on", "-", "MenuBatch\tCtrl+B|10223|on", "-",
                 "MenuPreferences|25009|on"}},
               // The OEM edition starts on a device-link page, which has configurations.
               {"MenuTools",
                {"Import Configuration...|5051|on", "Export Configuration...|5052|on", "-",
                 "Cleanup Configurations...|25004|on"}},
               {"HelpMenu",
                {"Support|25006|on", "Check for update...|25003|on", "-", "About|5014|on", "-",
                 "Save support data|34|on"}}});
}

TEST_F(MainWindowCommands, MenuLabelsComeFromTheLanguageFilesAndKeepTheirShortcuts) {
  VoLanguage::Instance()->AddStringDB(
      "MenuHomepage =\n{\n\teng = \"Home Page\"\n\tger = Startseite\n}\n"
      "MenuNavigation =\n{\n\teng = Navigation\n\tger = Navigation\n}\n"
      "MenuImportConfig =\n{\n\teng = \"Import...\"\n\tger = \"Importieren...\"\n}\n"
      "MenuDeviceLink =\n{\n\teng = $EMPTY\n}\n",
      true);
  VoLanguage::Instance()->ChooseLanguage("ger");
  Open();
  wxMenuBar* bar = window->GetMenuBar();
  EXPECT_EQ(VoUtf8(bar->GetLabel(25008)), "Startseite\tCtrl+0");
  EXPECT_EQ(VoUtf8(bar->GetLabel(5051)), "Importieren...");
  EXPECT_EQ(VoUtf8(bar->GetLabel(10208)), "\tCtrl+3") << "an empty translation keeps the shortcut";
}

TEST_F(MainWindowCommands, AcceleratorsOfBothEditions) {
  struct Key {
    int modifiers;
    int key;
    int maker;
    int oem;
  } keys[] = {
      {wxMOD_NONE, WXK_F1, 5009, -1},        {wxMOD_CONTROL, '0', 25008, -1},
      {wxMOD_CONTROL, '1', 10203, 10203},   {wxMOD_CONTROL, '2', 10205, 10205},
      {wxMOD_CONTROL, '3', 10208, 10208},   {wxMOD_CONTROL, '4', 10210, 10210},
      {wxMOD_CONTROL, '5', 10212, 10212},   {wxMOD_CONTROL, '6', 9180, 9180},
      {wxMOD_CONTROL, '7', 10217, 10217},   {wxMOD_CONTROL, '8', 10219, 10219},
      {wxMOD_CONTROL, '9', 10221, 10221},   {wxMOD_CONTROL, 'B', 10223, 10223},
      {wxMOD_NONE, '3', -1, -1},
  };
  for (bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM edition" : "maker's edition");
    Open(oem);
    for (const Key& k : keys) EXPECT_EQ(AcceleratorCommand(window, k.modifiers, k.key), oem ? k.oem : k.maker) << k.key;
    VoDestroyTopLevelWindows();
  }
}

TEST_F(MainWindowCommands, NavigationCommandsShowTheirPages) {
  struct Case {
    int id;
    int page;
    bool reprofiling;
  } cases[] = {
      {25008, 0, false}, {10203, 6, false}, {10205, 6, true},   {10208, 1, false}, {10210, 4, false},
      {10212, 11, false}, {9180, 20, false}, {10214, 20, false}, {10217, 15, false}, {4720, 15, false},
      {10219, 14, false}, {12300, 14, false}, {10221, 19, false}, {10223, 18, false}, {4270, 21, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    window->ShowPage(TavikPage::SIMode, 1);
    Menu(c.id);
    EXPECT_EQ(Page(), c.page);
    if (c.page == TavikPage::ICCData) {
      EXPECT_EQ(window->IsReprofiling(), c.reprofiling);
    }
  }
  // Colour match also tells its object that the page opened.
  library.Clear();
  Menu(10219);
  const auto opened = library.Calls(12311);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].target, window->GetColorMatch()->GetCommId());
}

TEST_F(MainWindowCommands, HyperlinksRunTheirCommandsAndOthersGoOn) {
  Open();
  for (int id : {10221, 10223, 10219, 25008}) {
    wxHyperlinkEvent link(window, id, "");
    window->GetEventHandler()->ProcessEvent(link);
  }
  EXPECT_EQ(Page(), 0) << "each link ran its command, the last one home";
  wxHyperlinkEvent other(window, 10037, "");
  library.Clear();
  window->GetEventHandler()->ProcessEvent(other);
  EXPECT_EQ(Page(), 0);
  EXPECT_EQ(Sent(), std::vector<int>{}) << "another link is none of the window's commands";
}

TEST_F(MainWindowCommands, HelpOpensTheTopicOfThePageAndItsTab) {
  // Each topic names itself; the prefix and postfix make it an address.
  std::string topics = "HelpPrefix =\n{\n\teng = https://help.test/\n}\nHelpPostfix =\n{\n\teng = .html\n}\n";
  for (const char* topic : {"TaskHelp", "DLProfileHelp", "DLModeExceptionsHelp", "ICCUpdatePrinterHelp",
                            "ICCUpdatePrinterModeBlackGenerationHelp", "ICCPrinterModeGeneralHelp", "ColorMatchHelp",
                            "ProfileMgrDialogHelp", "DLOptimizeHelp", "WhatsNewHelp", "HelpQuickStartLink"})
    topics += std::string(topic) + " =\n{\n\teng = " + topic + "\n}\n";
  VoLanguage::Instance()->AddStringDB(topics.c_str(), true);
  VoLanguage::Instance()->ChooseLanguage("eng");
  Open();
  struct Case {
    int page;
    int flags;
    int notebook;
    int tab;
    int command;
    const char* topic;
  } cases[] = {
      {0, 0, 0, 0, 5009, "TaskHelp"},
      {1, 0, 0, 0, 5009, "DLProfileHelp"},
      {2, 0, 10347, 1, 5009, "DLModeExceptionsHelp"},
      {6, 1, 0, 0, 5009, "ICCUpdatePrinterHelp"},
      {7, 1, 10552, 1, 5009, "ICCUpdatePrinterModeBlackGenerationHelp"},
      {7, 0, 10552, 0, 5009, "ICCPrinterModeGeneralHelp"},
      {14, 0, 0, 0, 5009, "ColorMatchHelp"},
      {19, 0, 0, 0, 5009, "ProfileMgrDialogHelp"},
      {21, 0, 0, 0, 5009, "DLOptimizeHelp"},
      {3, 0, 0, 0, 5015, "WhatsNewHelp"},
      {3, 0, 0, 0, 25005, "HelpQuickStartLink"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.topic);
    window->ShowPage(c.page, c.flags);
    if (c.notebook) wxDynamicCast(window->FindWindow(c.notebook), wxBookCtrlBase)->SetSelection(c.tab);
    opened.clear();
    Menu(c.command);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].target, std::string("https://help.test/") + c.topic + ".html");
    EXPECT_EQ(opened[0].kind, VoOpenKind::Url);
  }
}

TEST_F(MainWindowCommands, FolderAndReadmeCommandsOpenTheProgramsFilesAndIgnoreMissingOnes) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path files[] = {program / "EditTargets", program / "Testcharts", program / "readme.txt"};
  for (const fs::path& file : files) ASSERT_FALSE(fs::exists(file)) << file << " is not ours to touch";
  Open();
  library.Clear();
  // Missing: nothing opens and nothing is said.
  VO_EXPECT_NO_DIALOG({
    Menu(25001);
    Menu(25002);
    Menu(5020);
  });
  EXPECT_TRUE(opened.empty());

  fs::create_directories(files[0]);
  fs::create_directories(files[1]);
  std::ofstream(files[2]) << "read me\n";
  Menu(25001);
  Menu(25002);
  Menu(5020);
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[0].target, (program / "EditTargets/").string());
  EXPECT_EQ(opened[1].target, (program / "Testcharts/").string());
  EXPECT_EQ(opened[2].target, (program / "readme.txt").string());
  for (const Opened& o : opened) EXPECT_EQ(o.kind, VoOpenKind::Document);
  EXPECT_EQ(Sent(), std::vector<int>{}) << "these commands never reach the generic handler";

  // Nor is a file the shell cannot open.
  SetShellOpener([](const char*, VoOpenKind) { return false; });
  VO_EXPECT_NO_DIALOG(Menu(5020));
  for (const fs::path& file : files) fs::remove_all(file);
}

TEST_F(MainWindowCommands, ConfigurationsGoToTheTaskOfThePageAndTheLibraryAsksForTheFile) {
  // The library answers an import with a file request, as the real one does.
  library.onCall = [this, previous = library.onCall](const VoFakeCall& call) {
    if (previous) previous(call);
    if ((call.id == 4249 || call.id == 4142) && call.value == 5)
      library.Send(MsgAskOpenFile, 0, 77, "Import configuration\t\tConfigurations|*.vcfg\t/tmp");
  };
  std::string asked;
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    asked = VoUtf8(dialog.GetMessage());
    paths.push_back("/tmp/settings.vcfg");
    return wxID_OK;
  });
  Open();
  struct Case {
    int page;
    int message;
    int context;
  } cases[] = {
      // Each task's first page first: its context arrives there.
      {1, 4249, MsgDeviceLinkTask},  {3, 4249, MsgDeviceLinkTask},  {6, 4142, MsgPrinterTask},
      {8, 4142, MsgPrinterTask},     {10, 4142, MsgPrinterTask},    {11, 4249, MsgInkSavingTask},
      {13, 4249, MsgInkSavingTask},  {15, 4249, MsgLinearisationTask}, {17, 4249, MsgLinearisationTask},
      {9, 0, 0}, {14, 0, 0}, {18, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    window->ShowPage(c.page, 0);
    library.Clear();
    asked.clear();
    Menu(5051);
    Menu(5052);
    Menu(25004);
    if (!c.message) {
      for (int id : {4249, 4142, 2010}) EXPECT_EQ(library.Count(id), 0) << id;
      continue;
    }
    const auto presets = library.Calls(c.message);
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_EQ(presets[0].value, 5) << "import";
    EXPECT_EQ(presets[1].value, 4) << "export";
    for (const VoFakeCall& call : presets) {
      EXPECT_EQ(call.target, VoHandleOf(c.context));
      EXPECT_EQ(call.param, -1);
      EXPECT_EQ(call.text, "");
    }
    const auto cleanups = library.Calls(2010);
    ASSERT_EQ(cleanups.size(), 1u);
    EXPECT_EQ(cleanups[0].target, VoHandleOf(c.context));
    EXPECT_EQ(asked, "Import configuration");
    const auto replies = library.Calls(MsgReply);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].target, VoTarget(77));
    EXPECT_EQ(replies[0].text, "/tmp/settings.vcfg");
  }
}

TEST_F(MainWindowCommands, SupportDataGoesWhereTheUserSaysAndAnExistingFileIsOnlyReplacedWhenAsked) {
  const fs::path folder = fs::temp_directory_path() / ("vo-support-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path existing = folder / "old.txt";
  std::ofstream(existing) << "kept\n";

  struct Answer {
    int code;
    std::string path;
  };
  std::vector<Answer> answers;
  struct Seen {
    std::string message, name, wildcard, windowName;
    bool save, overwritePrompt, sliderShown;
  };
  std::vector<Seen> seen;
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    seen.push_back({VoUtf8(dialog.GetMessage()), VoUtf8(dialog.GetFilename()), VoUtf8(dialog.GetWildcard()),
                    VoUtf8(dialog.GetName()), dialog.HasFlag(wxFD_SAVE), dialog.HasFlag(wxFD_OVERWRITE_PROMPT),
                    window->GetSlidePanel() && window->GetSlidePanel()->IsShown()});
    const Answer answer = answers.at(seen.size() - 1);
    if (answer.code == wxID_OK) paths.push_back(answer.path);
    // The shown chooser runs the event loop while it waits for the user; so does this stand-in.
    // GTK's file chooser finishes loading its folder after its widgets are gone when several are
    // made and destroyed with no loop between them, and complains of its own tree view.
    VoPumpEvents();
    return answer.code;
  });
  const VoCommId ownId = VoTarget(4711);
  Open(false, ownId);
  answers = {{wxID_CANCEL, ""},
             {wxID_OK, (folder / "new.txt").string()},
             {wxID_OK, existing.string()},
             {wxID_OK, existing.string()}};
  library.Clear();
  Menu(34);  // cancelled
  Menu(34);  // a new file
  VoSeenMessageBox question;
  wxTEST_DIALOG(Menu(34), VoExpectMessageBox(wxID_NO, &question));
  wxTEST_DIALOG(Menu(34), VoExpectMessageBox(wxID_YES));

  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].message, "Save support data");
  EXPECT_EQ(seen[0].name, "SaveSupportData.txt");
  EXPECT_EQ(seen[0].wildcard, "Text files (*.txt)|*.txt");
  EXPECT_EQ(seen[0].windowName, "filedlg");
  EXPECT_TRUE(seen[0].save);
  EXPECT_FALSE(seen[0].overwritePrompt) << "the window asks itself, in every chooser";
  EXPECT_FALSE(seen[0].sliderShown) << "the task slider is out of the way meanwhile";
  EXPECT_TRUE(window->GetSlidePanel()->IsShown());
  EXPECT_TRUE(window->GetSlidePanel()->IsEnabled());

  EXPECT_NE(question.message.find(existing.string()), std::string::npos) << question.message;
  const auto sent = library.Calls(34);
  ASSERT_EQ(sent.size(), 2u) << "nothing for the cancel and for the refused replacement";
  EXPECT_EQ(sent[0].text, (folder / "new.txt").string());
  EXPECT_EQ(sent[1].text, existing.string());
  EXPECT_EQ(sent[0].target, ownId) << "addressed to the window itself";
  EXPECT_EQ(sent[1].target, ownId);
  fs::remove_all(folder);
}

// The support data's chooser opens like every other chooser: in the folder the user saved to
// last, else in their documents or home folder; never in the program folder.
TEST_F(MainWindowCommands, TheSupportDataChooserOpensInTheFolderLastUsed) {
  const fs::path folder = fs::temp_directory_path() / ("vo-support-folder-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::vector<std::string> openedIn;
  std::string answer;
  SetFileDialogRunner([&](wxFileDialog& dialog, wxArrayString& paths) {
    openedIn.push_back(VoUtf8(dialog.GetDirectory()));
    // As the shown chooser does while it waits: GTK's chooser finishes loading its folder.
    VoPumpEvents();
    if (answer.empty()) return static_cast<int>(wxID_CANCEL);
    paths.push_back(wxString::FromUTF8(answer));
    return static_cast<int>(wxID_OK);
  });
  Open();
  const std::string start = GetChooserStartFolder("");
  ASSERT_FALSE(start.empty());
  Menu(34);  // cancelled: nothing to remember
  answer = (folder / "support.txt").string();
  Menu(34);
  answer.clear();
  Menu(34);
  fs::remove_all(folder);
  Menu(34);  // the folder is gone
  EXPECT_EQ(openedIn, (std::vector<std::string>{start, start, folder.string(), start}));
  EXPECT_NE(openedIn[0], VoFileSpec::GetFolderPath(VoFolderProgram).GetCString());
}

TEST_F(MainWindowCommands, AboutAndTheUpdateCheckInTheMakersEdition) {
  std::vector<bool> checks;
  VowxTavik3Dlg::SetUpdateCheckRunner(
      [&](const VoString&, const VoString&, const VoString&, bool manual, wxWindow*) { checks.push_back(manual); });
  Open();
  library.Clear();
  Menu(5014);
  Menu(25003);
  VowxTavik3Dlg::SetUpdateCheckRunner({});
  EXPECT_EQ(Sent(), std::vector<int>{9000}) << "About goes to the library, and only there";
  EXPECT_EQ(checks, std::vector<bool>{true}) << "the user asked for it";
}

TEST_F(MainWindowCommands, WithoutThePartnersPlugInTheOEMCommandsSayTheFunctionIsNotThere) {
  ASSERT_LT(VoModuleMgr::Instance()->FindModule("RVHLFrameworkPlugin"), 0);
  Open(true);
  library.Clear();
  for (int id : {5014, 25006, 25003}) {
    SCOPED_TRACE(id);
    VoSeenMessageBox box;
    wxTEST_DIALOG(Menu(id), VoExpectMessageBox(wxID_OK, &box));
    EXPECT_EQ(box.message, "This function is not available.");
    EXPECT_TRUE(box.style & wxICON_INFORMATION);
  }
  EXPECT_EQ(Sent(), std::vector<int>{}) << "and the window goes on as before";
  EXPECT_EQ(Page(), 1);
}

TEST_F(MainWindowCommands, TheOEMCommandsRunThePartnersPlugIn) {
  PartnerPlugin plugin;
  ASSERT_TRUE(plugin.IsLoaded());
  Open(true);
  library.Clear();
  VO_EXPECT_NO_DIALOG({
    Menu(5014);
    Menu(25006);
    Menu(25003);
  });
  EXPECT_EQ(plugin.Commands(), "5() 6() 8()");
  EXPECT_EQ(Sent(), std::vector<int>{}) << "no About message to the library in this edition";
}

TEST_F(MainWindowCommands, PreferencesRefreshTheSavePagesAndTellTheTaskContextsAfterAnyClose) {
  Open();
  library.Clear();
  library.preferences["PrefsReportOptions/DefaultReportFormat"] = "1";
  wxTEST_DIALOG(Menu(25009), VoExpectDialog<VowxTavik3PrefsDlg>([](VowxTavik3PrefsDlg*) { return wxID_CLOSE; }));
  std::vector<std::pair<int, int64_t>> sent;
  for (const VoFakeCall& call : library.calls)
    if (call.id == MsgElementState || call.id == 12152 || call.id == 12151) sent.push_back({call.id, call.param});
  EXPECT_EQ(sent, (std::vector<std::pair<int, int64_t>>{{3, 12152}, {12152, 0}, {12151, 0}}));
  // The report option of every save page that names the format: device link, edit link,
  // printer profile, linearisation.
  for (int id : {10357, 10439, 10559, 10398}) {
    ASSERT_TRUE(window->FindWindow(id)) << id;
    EXPECT_NE(VoUtf8(window->FindWindow(id)->GetLabel()).find("(XML)"), std::string::npos) << id;
  }
  EXPECT_TRUE(window->GetSlidePanel()->IsShown());
}

TEST_F(MainWindowCommands, AClosedTaskSliderStaysHiddenAfterThePreferences) {
  Open();
  window->ShowPage(1, 0);
  VowxTavik3SlidePanel* slider = window->GetSlidePanel();
  ASSERT_NE(slider, nullptr);
  // The slide to the side, step by step as its timer drives it.
  wxTimer timer;
  wxTimerEvent tick(timer);
  for (int step = 0; step < 1000 && slider->GetState() != VowxSliderPanelBase::Closed; ++step) slider->OnTimer(tick);
  ASSERT_EQ(slider->GetState(), VowxSliderPanelBase::Closed);
  ASSERT_FALSE(slider->IsShown());
  wxTEST_DIALOG(Menu(25009), VoExpectDialog<VowxTavik3PrefsDlg>([](VowxTavik3PrefsDlg*) { return wxID_CLOSE; }));
  EXPECT_FALSE(slider->IsShown()) << "no strip of the closed slider over the page";
  EXPECT_TRUE(slider->IsEnabled());
}

TEST_F(MainWindowCommands, PageHandlersGetTheCommandsOfTheirPagesAndTheHomePageForwardsThem) {
  VoCommandWindow* commands = OpenCommands();
  struct Case {
    int page;
    const char* task;
  } cases[] = {{1, "DL"}, {3, "DL"}, {4, "EL"}, {5, "EL"}, {6, "ICC"}, {10, "ICC"}, {11, "SI"}, {13, "SI"},
               {15, "LIN"}, {17, "LIN"}};
  for (const Case& c : cases) {
    window->ShowPage(c.page, 0);
    commands->commands.clear();
    Click(10245);
    ASSERT_EQ(commands->commands.size(), 1u) << c.page;
    EXPECT_EQ(commands->commands[0].task, c.task) << c.page;
  }
  // A page switch that ends the command leaves the page handler out; one that does not goes on
  // to the handler of the page it was chosen on.
  window->ShowPage(1, 0);
  commands->commands.clear();
  Menu(10210);
  EXPECT_TRUE(commands->commands.empty());
  window->ShowPage(1, 0);
  Menu(10203);
  ASSERT_EQ(commands->commands.size(), 1u);
  EXPECT_EQ(commands->commands[0].task, "DL");
  EXPECT_EQ(commands->commands[0].id, 10203);

  // The home page's buttons reach the library by their ids; the globals entry once as itself.
  window->ShowPage(0, 0);
  library.Clear();
  Click(10208 + 10000);
  Menu(4650);
  EXPECT_EQ(Sent(), (std::vector<int>{20208, 4650, 0}));
  // Other single pages keep their commands.
  window->ShowPage(18, 0);
  library.Clear();
  Click(20208);
  EXPECT_EQ(Sent(), std::vector<int>{});
}

// Every entry of the menu bar (the library's two Tools entries with them) chosen on every page of
// both editions: what goes out with the entry's id is the window's own doing alone. A page object
// (colour match, batch, profile manager, updater, optimiser) sent what it did not know with its
// own handle: Globals... twice, the second time to the profile manager's handle.
TEST_F(MainWindowCommands, EveryMenuEntryOnEveryPageSendsOnlyWhatTheWindowSends) {
  SetFileDialogRunner([](wxFileDialog&, wxArrayString&) { return wxID_CANCEL; });
  VowxTavik3Dlg::SetUpdateCheckRunner([](const VoString&, const VoString&, const VoString&, bool, wxWindow*) {});
  for (const bool oem : {false, true}) {
    SCOPED_TRACE(oem ? "OEM" : "maker");
    Open(oem);
    for (const int entry : {4270, static_cast<int>(MsgOpenGlobals)}) library.Send(MsgElementState, 0, entry, "1");
    std::vector<int> ids;
    for (wxMenu* menu : {window->GetMenuBar()->GetMenu(0), window->GetMenuBar()->GetMenu(1),
                         window->GetMenuBar()->GetMenu(2)})
      for (wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator()) ids.push_back(item->GetId());
    ASSERT_NE(std::find(ids.begin(), ids.end(), MsgOpenGlobals), ids.end());
    // The OEM edition's About, Support and update check belong to the partner's plug-in, which
    // is not there: each says so.
    const std::vector<int> partnerCommands = oem ? std::vector<int>{5014, 25006, 25003} : std::vector<int>{};
    for (int page = 0; page < TavikPage::Count; ++page) {
      for (const int id : ids) {
        SCOPED_TRACE(testing::Message() << "page " << page << ", menu " << id);
        if (Page() != page) window->ShowPage(page, 0);
        library.Clear();
        if (id == 25009) {
          wxTEST_DIALOG(Menu(id), VoExpectDialog<VowxTavik3PrefsDlg>([](VowxTavik3PrefsDlg*) { return wxID_CLOSE; }));
        } else if (std::find(partnerCommands.begin(), partnerCommands.end(), id) != partnerCommands.end()) {
          wxTEST_DIALOG(Menu(id), VoExpectMessageBox(wxID_OK));
        } else {
          Menu(id);
        }
        const std::vector<VoFakeCall> sent = library.Calls(id);
        for (const VoFakeCall& call : sent) EXPECT_EQ(call.target, VoCommId()) << "to a task's handle";
        // The home page hands the window's commands to the library by their ids, Globals... as 0.
        if (id == MsgOpenGlobals) {
          EXPECT_EQ(sent.size(), 1u);
        } else if (page != TavikPage::Home) {
          EXPECT_EQ(sent.size(), 0u);
        }
      }
    }
    VoDestroyTopLevelWindows();
  }
  VowxTavik3Dlg::SetUpdateCheckRunner({});
}

TEST_F(MainWindowCommands, AChoiceNeverStopsOnAGroupHeading) {
  VoCommandWindow* commands = OpenCommands();
  window->ShowPage(2, 0);
  auto* choice = wxDynamicCast(window->FindWindow(10252), wxChoice);
  ASSERT_NE(choice, nullptr);
  ASSERT_TRUE(IsHeadingEntry(FromWxString(choice->GetString(4))));
  auto select = [&](int index) {
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, 10252);
    event.SetEventObject(choice);
    event.SetInt(index);
    window->GetEventHandler()->ProcessEvent(event);
  };
  select(4);
  EXPECT_EQ(choice->GetSelection(), 5);
  ASSERT_EQ(commands->commands.size(), 1u);
  EXPECT_EQ(commands->commands[0].selection, 5) << "the page handler reads the entry after the heading";

  // A heading at the end has no entry after it: the one before it is taken.
  while (choice->GetCount() > 5) choice->Delete(5);
  select(4);
  EXPECT_EQ(choice->GetSelection(), 3);
  EXPECT_EQ(commands->commands.back().selection, 3);
}
