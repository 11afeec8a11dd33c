#include "VoProfilerwxApp.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <wx/imagjpeg.h>
#include <wx/imagpng.h>

#include "VoAppLibrary.h"
#include "VoDataBase.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoFileSpec.h"
#include "VoLanguage.h"
#include "VowxBook.h"
#include "VowxDialogLog.h"
#include "VowxKeyboardFocus.h"
#include "VowxPopupMenu.h"
#include "VowxPrefs.h"
#include "VowxQuitSignals.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavikSplashDlg.h"
#include "VowxTestCommandChannel.h"
#include "VowxUIHelpers.h"
#include "VowxUIReceiver.h"
#include "VowxUserEvents.h"

namespace {

// Of each pair the first file found is loaded; a pair with neither file is skipped.
const char* const kLanguageFiles[][2] = {
    {"VoStrings-UTF8.txt", "Strings-UTF8.txt"},
    {"ProfileMgr-UTF8.txt", "Inspector-UTF8.txt"},
    {"ApplicationStrings-UTF8.txt", "CustomStrings-UTF8.txt"},
};

// The file in the current directory, then in the program folder, those that exist.
std::vector<VoString> FindLanguageFiles(const char* name) {
  std::vector<VoString> found;
  // "./" keeps the language manager from taking a bare name as one in the program folder.
  VoFileSpec spec(VoString("./") + name);
  if (FileExists(spec)) found.push_back(spec.GetOSPath());
  spec = VoFileSpec(name);
  spec.SetFolder(VoFolderProgram);
  if (FileExists(spec)) found.push_back(spec.GetOSPath());
  return found;
}

VoString Translate(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText);
}

template <class Window>
void ShowPageOf(Window* window, int page, int flags) {
  if constexpr (requires { window->ShowPage(page, flags); })
    window->ShowPage(page, flags);
  else
    DebugPrint(0, "The main window has no pages to show\n");
}

template <class Window>
wxBookCtrlBase* BookOf(Window* window) {
  if constexpr (requires { window->GetBook(); })
    return window->GetBook();
  else
    return nullptr;
}

// The windows the user works in that the program opened before the main window came on screen:
// the toolkit maps a frame only once the window manager has told it the frame's borders, so a box
// shown meanwhile (an error the library reports at start, a profile named on the command line) is
// mapped first, and the main window, mapped after, lies over it and takes the keyboard. They come
// forward as they were opened, the newest in front with the keyboard (a modal box among them is
// the newest). Windows without a title bar (the splash, the task slider) keep their own places.
void BringForwardWhatOpenedBefore(wxWindow* mainWindow) {
  wxWindow* front = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    if (window == mainWindow || !window->IsShown() || !window->HasFlag(wxCAPTION) || window->IsBeingDeleted())
      continue;
    if (front) RaiseWithoutActivating(front);
    front = window;
  }
  if (front) front->Raise();
}

}  // namespace

VoProfilerwxApp::VoProfilerwxApp() = default;

VoProfilerwxApp::~VoProfilerwxApp() = default;

VoCastBase* VoProfilerwxApp::Cast(const char* className) {
  if (className && strcmp(className, "VoProfilerwxApp") == 0) return this;
  return VowxApp::Cast(className);
}

bool VoProfilerwxApp::IsOEMName(const VoString& name) { return IsOEMEditionName(name); }

void VoProfilerwxApp::LoadLanguageFiles() {
  bool failed = false;
  for (const auto& pair : kLanguageFiles) {
    // A file without strings or one that cannot be read counts as missing: the next is used.
    bool loaded = false;
    bool pairFailed = false;
    for (const char* name : pair) {
      for (const VoString& path : FindLanguageFiles(name)) {
        try {
          loaded = VoLanguage::Instance()->LoadStringDB(path, true);
          if (!loaded) DebugPrint(0, "Language file %s holds no strings; not used\n", path.GetCString());
        } catch (const VoError& error) {
          DebugPrint(0, "Language file %s not read: %s\n", path.GetCString(), error.GetMessage());
          pairFailed = true;
        }
        if (loaded) break;
      }
      if (loaded) break;
    }
    failed = failed || (pairFailed && !loaded);
  }
  try {
    VoLanguage::Instance()->SelectLanguage();
  } catch (const VoError&) {
    failed = true;
  }
  // Start-up goes on: every text falls back to its compiled-in default.
  if (failed) ShowMessageDialog(nullptr, "Language support not loaded", "Error", wxOK | wxICON_ERROR);
}

void VoProfilerwxApp::ReadEdition() {
  internalName = VoLanguage::Instance()->GetString("AppNameInternal", "", false);
  if (internalName.IsEmpty())
    internalName = VoLanguage::Instance()->GetString("Application", "Tavik5", false);
  oemEdition = IsOEMName(internalName);
  GetDataBase()->SetBool("RavensholtOEM", oemEdition);
  if (!oemEdition) return;
  // Not recorded as missing: a recorded key would answer every later look-up with its own name,
  // in place of the defaults the window title and the report folder give.
  auto text = [](const char* key) { return VoLanguage::Instance()->GetString(key, key, false); };
  VoString copyright = text("AppNameFull") + " v" + text("AppVersion") + " build " + "32004" + " - " +
                       text("AppCopyright");
  GetDataBase()->SetString("ProfileCopyright", copyright);
  GetDataBase()->SetString("ProfileCreator", "rVHL");
  // The toolkit names each window's class (what a task switcher shows) and its own message
  // boxes after the application's display name, by default the program's file name: the
  // partner's product, as the window's title names it.
  SetAppDisplayName(ToWxString(VoLanguage::Instance()->GetString("AppNameFull", "Ravensholt Forva", false)));
}

bool VoProfilerwxApp::LoadLibrary() {
  // The library, its ".link" file and everything the library reads lie beside the program.
  VoString folder = VoFileSpec::GetFolderPath(VoFolderProgram);
  if (!folder.IsEmpty() && chdir(folder.GetCString()) != 0)
    DebugPrint(0, "Cannot change to the program folder %s\n", folder.GetCString());
  // A "<library>.link" file there may name another library to load.
  LoadAppLibrary(GetAppLibraryTarget(GetAppLibraryFileName(oemEdition)).GetCString());
  return IsAppLibraryLoaded();
}

void VoProfilerwxApp::CreateMainWindow() {
  // Not recorded either: the OEM edition's own title look-up comes after.
  VoString title = VoLanguage::Instance()->GetString("AppNameFull", internalName, false);
  mainWindow = new VowxTavik3Dlg(nullptr, 0, ToWxString(title), false);
  // The task pages are built once the window is shown, or when needed before.
  mainWindow->CreateContents(true);
  mainWindow->Refresh(true);
  // Shown is when the window is mapped, not when Show is asked: that may come much later.
  mainWindow->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown() || mainWindowOnScreen) return;
    mainWindowOnScreen = true;
    // After what else the window's showing tells the window manager (the task slider renews its
    // place over it, which matchbox answers by putting the main window in front).
    mainWindow->CallAfter([this] { BringForwardWhatOpenedBefore(mainWindow); });
  });
  mainWindow->Show();
  mainWindow->Update();
  if (!mainWindow->IsShownOnScreen()) CentreOnMonitor(mainWindow, 0);
  // The splash screen lasts while the main window is built; the start-up update check ends it.
  mainWindow->StartupUpdateCheck(false);
  // Before a file named on the command line opens its own window in front.
  mainWindow->TakeKeyboard();
  commandChannel = VowxTestCommandChannel::CreateFromEnvironment();
  if (commandChannel) {
    VowxTavik3Dlg* window = mainWindow;
    commandChannel->SetWindow(
        window, [window](int page, int flags) { ShowPageOf(window, page, flags); },
        [window] {
          // The channel looks for controls on any page.
          window->BuildAllPages();
          return BookOf(window);
        });
  }
}

void VoProfilerwxApp::RequestQuit() {
  // Once the window has closed, a box still open is the quit's own last word (preferences that
  // could not be saved): a further signal ends it as its OK does, and the end goes on.
  if (mainWindowClosed) {
    VowxQuitSignals::EndModalDialogs();
    return;
  }
  quitWait.Ask(VoQuitWait::Clock::now());
  ContinueQuit();
}

void VoProfilerwxApp::ContinueQuit() {
  if (!quitWait.IsAsked() || mainWindowClosed) return;
  CloseOpenPopupMenus();
  // Closing the window under a modal dialog would destroy the dialog inside its own loop, and the
  // code that opened it would go on with its window gone: the dialogs are cancelled first, one a
  // tick from the innermost out, and the window closes at a later tick, once every ShowModal has
  // returned.
  // Nor while a library message is handled further down the stack.
  if (VowxQuitSignals::EndModalDialogs() || IsRequestActive() || IsGuardedYieldRunning() || IsProgramBusy()) return;
  // What the user did just before, while the program was busy, is carried out first: a tick
  // made before a logout is saved with the rest. For a few seconds only: a queue that never
  // empties must not keep a logout from ending the program.
  if (quitWait.Waits(HasGesturesWaiting() || HasPendingEvents(), VoQuitWait::Clock::now())) return;
  mainWindowClosed = true;
  // The user's quit: the window tells the library and keeps its place; the library's answer and
  // the end of the main loop save the rest.
  wxWindow* window = mainWindow;
  if (window && wxTopLevelWindows.Find(window) && !window->IsBeingDeleted())
    window->Close(true);
  else
    ExitMainLoop();
}

void VoProfilerwxApp::OnTick(wxTimerEvent& event) {
  VowxApp::OnTick(event);
  ContinueQuit();
  // A dialog the library asked for holds its request open: the channel goes on then, for its
  // commands reach that dialog first.
  if (commandChannel && (!IsRequestActive() || VowxTestCommandChannel::ModalDialog())) commandChannel->OnTick();
}

bool VoProfilerwxApp::Initialize(int& argc, wxChar** argv) {
  if (VowxApp::Initialize(argc, argv)) return true;
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr, "Tavik: cannot open display: %s\n", display && *display ? display : "(DISPLAY is not set)");
  return false;
}

bool VoProfilerwxApp::OnInit() {
  // First of all: a logout during start-up ends the program as soon as its loop runs. The test
  // runs' dialog log comes after it: a dialog that log answers unshown is never seen as open.
  if (!VowxQuitSignals::Install([this] { RequestQuit(); })) DebugPrint(0, "SIGTERM and SIGHUP are not taken\n");
  VowxDialogLog::InstallFromEnvironment();
  wxImage::AddHandler(new wxPNGHandler);
  wxImage::AddHandler(new wxJPEGHandler);
  UseCompactTextFields();
  UseListPopupsForDropDowns();
  KeepKeyboardWithWhatIsShown();
  LoadLanguageFiles();
  SetLanguageEncoding();
  ReadEdition();
  if (!LoadLibrary()) {
    ShowMessageDialog(nullptr,
                      Translate("Application library not found - terminating program.",
                                "Application library not found - terminating program."),
                      Translate("Error", "Error"), wxOK | wxICON_ERROR);
    return false;
  }
  SetUIReceiver(UIReceiver);
  CallAppInit(internalName.GetCString());
  SendToApp(VoCommMessage(kMsgAppStarted));
  CreateMainWindow();
  if (argc > 1) SendToApp(VoCommMessage(kMsgOpenFile, 0, 0, VoString(argv[1].utf8_str().data())));
  return VowxApp::OnInit();
}

void VoProfilerwxApp::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() != kMsgAppStarted) {
    VowxApp::HandleMessage(message);
    return;
  }
  // The library's answer names the splash screen's handle (32 bits); the OEM edition has none.
  if (!GetDataBase()->GetBool("RavensholtOEM", false)) ShowSplashDialog(VoCommId(message.GetParam()));
}

int VoProfilerwxApp::OnExit() {
  mainWindowClosed = true;
  commandChannel.reset();
  // What the windows wrote as they closed (their places, the columns) is committed while the
  // library can still tell the user that it could not be saved: once the receiver is cleared,
  // nothing it says reaches anyone.
  VowxPrefs().Flush();
  SetUIReceiver(nullptr);
  CallAppDeInit();
  // Everything is saved: a signal from now on ends the program at once.
  VowxQuitSignals::Uninstall();
  VoLanguage::DeleteInstance();
  UnloadAppLibrary();
  mainWindow = nullptr;
  return VowxApp::OnExit();
}
