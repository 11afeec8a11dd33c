#include "VoTavikTexts.h"

#include <map>

#include "VoLanguage.h"
#include "VoStringTools.h"

namespace {

VoString Text(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText, false);
}

constexpr int kEllipsisLength = 3;

} // namespace

VoString FitTextToWidth(const VoString& text, int width,
                        const std::function<int(const VoString&)>& measure) {
  VoString current = text;
  int length = text.GetLength();
  int measured = measure(text);
  while (measured >= width && measured > 0 && length > kEllipsisLength) {
    measured = measure(current);
    --length;
    current = AbbreviateText(text, length, 0);
  }
  return current;
}

VoString CleanConfigurationName(const VoString& proposed) {
  return proposed.ReplaceLast(" (edited)", "").ReplaceLast(" (imported)", "");
}

VoString GetAppInfoText(bool withBuild) {
  VoString info = Text("AppName", "Tavik 5") + " v" + Text("AppVersion", "5.0");
  if (withBuild) info += VoString(" build ") + Text("AppVersionRelease", "32004");
  return info + "; " + Text("AppCopyright", "Copyright (c) The Tavik developers");
}

VoString TranslateBatchResultText(const VoString& text) {
  VoLanguage* language = VoLanguage::Instance();
  return text.Replace("{{PROFILE}}", language->GetString("Profile", "Profile"))
      .Replace("{{FAILED}}", language->GetString("Failed", "Failed"))
      .Replace("{{SUCCESS}}", language->GetString("Success", "Success"));
}

bool HasTextChanged(int key, const VoString& text) {
  static std::map<int, VoString> remembered;
  VoString& last = remembered[key];
  if (last == text) return false;
  last = text;
  return true;
}
