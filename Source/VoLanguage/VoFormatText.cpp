/*
 * Splits printf formats into their conversions and lets a translated format through when its list
 * equals that of the default format; on a mismatch VoTranslateFormat hands back the default.
 */
#include "VoFormatText.h"

#include <cstring>

#include "VoLanguage.h"

bool VoFormatConversions(const char* format, std::vector<std::string>& conversions) {
  conversions.clear();
  if (!format) return true;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    // A '%' at the very end leaves p on the terminator; the check after the length modifiers then
    // returns false, before the loop could step past the end.
    ++p;
    if (*p == '%') continue;
    while (*p && strchr("-+ #0'", *p)) ++p;
    while (*p >= '0' && *p <= '9') ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9') ++p;
    }
    // '*' and '$' take arguments the caller does not pass.
    if (*p == '*' || *p == '$') return false;
    // "%-5.2lf" is kept as "lf": flags, width and precision are dropped, so a translation may
    // change them.
    std::string conversion;
    while (*p && strchr("hlLqjzt", *p)) conversion += *p++;
    if (!*p || !strchr("diouxXeEfFgGaAcsp", *p)) return false;
    conversion += *p;
    conversions.push_back(conversion);
  }
  return true;
}

bool VoFormatMatches(const char* format, const char* reference) {
  std::vector<std::string> have, want;
  return VoFormatConversions(format, have) && VoFormatConversions(reference, want) && have == want;
}

VoString VoTranslateFormat(const VoString& key, const VoString& defaultFormat) {
  VoString translated = VoLanguage::Instance()->GetString(key, defaultFormat);
  if (VoFormatMatches(translated.GetCString(), defaultFormat.GetCString())) return translated;
  return defaultFormat;
}
