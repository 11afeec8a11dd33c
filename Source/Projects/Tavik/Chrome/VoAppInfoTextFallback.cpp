// The application text of the splash screen until the main window's texts (VoTavikTexts) are
// part of the program; once they are, this file compiles to nothing and can go.
#if !__has_include("VoTavikTexts.h")
#include "VoLanguage.h"
#include "VoString.h"

VoString GetAppInfoText(bool withBuild) {
  VoLanguage* language = VoLanguage::Instance();
  VoString info = language->GetString("AppName", "Tavik 5") + " v" + language->GetString("AppVersion", "5.0");
  if (withBuild) info += VoString(" build ") + language->GetString("AppVersionRelease", "32004");
  return info + "; " + language->GetString("AppCopyright", "Copyright (c) The Tavik developers");
}
#endif
