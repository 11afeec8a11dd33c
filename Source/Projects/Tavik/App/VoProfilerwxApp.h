// VoProfilerwxApp: the program's application object. It carries start-up (language files,
// edition, the application library, the main window) and shut-down in the reverse direction;
// the tick, the post queue and the library's modal requests come from VowxApp.
#pragma once

#include <memory>

#include "VoQuitWait.h"
#include "VowxApp.h"
#include "VoString.h"

class VowxTavik3Dlg;
class VowxTestCommandChannel;

class VoProfilerwxApp : public VowxApp {
public:
  // The message the library sends once it has started.
  static constexpr int32_t kMsgAppStarted = 1011;
  static constexpr int32_t kMsgOpenFile = 6;

  VoProfilerwxApp();
  ~VoProfilerwxApp() override;

  // The toolkit's start; where it cannot start (no display to open) the program says so, as the
  // toolkit itself does not.
  bool Initialize(int& argc, wxChar** argv) override;
  bool OnInit() override;
  int OnExit() override;
  void HandleMessage(const VoCommMessage& message) override;
  // After the library's tick, the next command of the test command channel, when one is open.
  void OnTick(wxTimerEvent& event) override;

  const VoString& GetInternalName() const { return internalName; }
  VowxTavik3Dlg* GetMainWindow() const { return mainWindow; }

  // True when the internal name names the OEM edition ("Ravensholt" or "Forva", any case).
  static bool IsOEMName(const VoString& internalName);
  // Start-up: the internal name, the edition and the OEM edition's profile signature, from the
  // language files loaded so far.
  void ReadEdition();
  // Start-up: the main window, built, shown and checked for updates (maker's edition).
  void CreateMainWindow();

  const char* ClassName() const override { return "VoProfilerwxApp"; }
  VoCastBase* Cast(const char* className) override;

  // A quit asked for from outside (SIGTERM, SIGHUP): the program ends as when the user closes
  // the main window, once the modal dialogs open are cancelled and, for a few seconds at most,
  // what the user did just before has been carried out.
  void RequestQuit();

private:
  void LoadLanguageFiles();
  bool LoadLibrary();
  // Carries a requested quit on as far as the program's state allows; the tick goes on.
  void ContinueQuit();

  VoString internalName;
  bool oemEdition = false;
  VowxTavik3Dlg* mainWindow = nullptr;
  std::unique_ptr<VowxTestCommandChannel> commandChannel;
  VoQuitWait quitWait;
  bool mainWindowClosed = false;
  bool mainWindowOnScreen = false;
};
