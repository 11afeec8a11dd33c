// The program's entry: toolkit assertions off, toolkit logging at the Info level, then the
// toolkit's own entry, which creates the application object.
#include <csignal>

#include <wx/wx.h>

#include "VoProfilerwxApp.h"
#include "VowxDialogLog.h"

wxIMPLEMENT_APP_NO_MAIN(VoProfilerwxApp);

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) a write past it would end the program; it fails instead,
  // and every save tells a failed write as it tells a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  wxSetAssertHandler(nullptr);
  wxLog::SetLogLevel(wxLOG_Info);
  // Layouts rely on sizer flag combinations that this toolkit version asserts on.
  wxSizerFlags::DisableConsistencyChecks();
  VowxDialogLog::InstallFromEnvironment();
  return wxEntry(argc, argv);
}
