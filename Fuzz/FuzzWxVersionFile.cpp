// Version files as the update check downloads them: read as a string data base in its own
// language manager, then compared with the running version.
#include <cstddef>
#include <cstdint>

#include "VoDebug.h"
#include "VoError.h"
#include "VoLanguage.h"
#include "VowxOnlineTools.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = [] {
    SetChannelEnabled(-1, false);
    return true;
  }();
  (void)quiet;
  VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
  VoLanguage strings;
  strings.SetTextEncoding(VoLanguage::EncodingUTF8);
  try {
    strings.AddStringDB(text, true);
    strings.SelectLanguage();
    IsNewerVersion("5.1", "300", strings.GetString("Version", "0", false),
                   strings.GetString("Build", "0", false));
    strings.GetString("Header", "<body>", false);
    strings.GetString("Text", "", false);
  } catch (const VoError&) {
  }
  return 0;
}
