// TEMPORARY until the main window's texts land: GetAppInfoText as they give it.
#include "VoLanguage.h"
#include "VoString.h"

__attribute__((weak)) VoString GetAppInfoText(bool withBuild) {
  VoLanguage* language = VoLanguage::Instance();
  VoString info = language->GetString("AppName", "Tavik 5", false) + " v" + language->GetString("AppVersion", "5.0", false);
  if (withBuild) info += VoString(" build ") + language->GetString("AppVersionRelease", "32004", false);
  return info + "; " + language->GetString("AppCopyright", "Copyright (c) The Tavik developers", false);
}
