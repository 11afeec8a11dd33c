// The program's entry: the user's message locale, toolkit assertions off, toolkit logging at the
// Info level, then the toolkit's own entry, which creates the application object.
#include <langinfo.h>

#include <clocale>
#include <csignal>
#include <cstring>

#include <wx/wx.h>

#include "VoProfilerwxApp.h"

wxIMPLEMENT_APP_NO_MAIN(VoProfilerwxApp);

namespace {

// GTK's own texts (the file chooser, stock buttons) follow the user's language as in any GTK
// program, and the toolkit keeps GTK from taking the locale itself. Only the messages are taken,
// with the character set gettext converts them to, which is UTF-8 as everywhere in this program;
// everything else, numbers above all, stays "C", so that files, messages to the library (loaded
// into this process) and fields keep one form of number in every locale.
// A user's locale that is not installed leaves both as they were.
void TakeUserMessageLocale() {
  const char* ctype = setlocale(LC_CTYPE, "");
  const bool plain = !ctype || strcmp(ctype, "C") == 0 || strcmp(ctype, "POSIX") == 0;
  if (!plain && strcmp(nl_langinfo(CODESET), "UTF-8") != 0 && !setlocale(LC_CTYPE, "C.UTF-8"))
    setlocale(LC_CTYPE, "C");
  setlocale(LC_MESSAGES, "");
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit (ulimit -f) a write past it would end the program; it fails instead,
  // and every save tells a failed write as it tells a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  TakeUserMessageLocale();
  wxSetAssertHandler(nullptr);
  wxLog::SetLogLevel(wxLOG_Info);
  // Layouts rely on sizer flag combinations that this toolkit version asserts on.
  wxSizerFlags::DisableConsistencyChecks();
  return wxEntry(argc, argv);
}
