#include "VoTavikTexts.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "VoLanguage.h"
#include "VoStringTools.h"

namespace {

VoString Text(const char* key, const char* defaultText) {
  return VoLanguage::Instance()->GetString(key, defaultText, false);
}

constexpr int kEllipsisLength = 3;

// One character of UTF-8 that a name field does not take: a refused one, or a control character
// (C0, DEL, C1), which no key types into a name and a description may hold (a TAB, a line break).
bool IsRefusedInFileName(std::string_view character, std::string_view refused) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return lead < 0x20 || lead == 0x7F || refused.find(character[0]) != std::string_view::npos;
  return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

// The proposed text without the refused and control characters, cut between characters to the
// bounds.
VoString FitProposed(const VoString& proposed, std::string_view refused, int maxCharacters, size_t maxBytes) {
  std::string fitted;
  int characters = 0;
  const char* text = proposed.GetCString();
  for (int at = 0, n = proposed.GetLength(); at < n;) {
    // One character: its lead byte and the continuation bytes after it.
    int end = at + 1;
    while (end < n && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    if (IsRefusedInFileName(std::string_view(text + at, static_cast<size_t>(end - at)), refused)) {
      at = end;
      continue;
    }
    if (characters == maxCharacters || fitted.size() + static_cast<size_t>(end - at) > maxBytes) break;
    fitted.append(text + at, static_cast<size_t>(end - at));
    ++characters;
    at = end;
  }
  return VoString(fitted.data(), static_cast<int32_t>(fitted.size()));
}

} // namespace

VoString FitTextToWidth(const VoString& text, int width,
                        const std::function<int(const VoString&)>& measure) {
  const int length = text.GetLength();
  if (length <= kEllipsisLength) return text;
  auto fits = [&](int n) {
    const int measured = measure(AbbreviateText(text, n, 0));
    return measured < width || measured <= 0;
  };
  // The longest form that fits, searched from the short end: a library text of a megabyte is
  // measured whole only when all of it fits, and a few dozen times in all rather than once a byte.
  int fitting = kEllipsisLength;  // "...", the shortest form, whether it fits or not
  int tooWide = -1;
  for (int probe = kEllipsisLength + 1; fitting < length - 1; probe = probe > length / 2 ? length - 1 : probe * 2) {
    const int n = std::min(probe, length - 1);
    if (!fits(n)) {
      tooWide = n;
      break;
    }
    fitting = n;
  }
  if (tooWide < 0) {
    if (fits(length)) return text;
    tooWide = length;
  }
  while (tooWide - fitting > 1) {
    const int middle = fitting + (tooWide - fitting) / 2;
    (fits(middle) ? fitting : tooWide) = middle;
  }
  return AbbreviateText(text, std::max(fitting - 1, kEllipsisLength), 0);
}

VoString CleanConfigurationName(const VoString& proposed) {
  return proposed.ReplaceLast(" (edited)", "").ReplaceLast(" (imported)", "");
}

VoString FitProposedFileName(const VoString& proposed) {
  return FitProposed(proposed, kFileNameRefused, kFileNameMaxLength, kFileNameMaxBytes);
}

VoString FitProposedPath(const VoString& proposed) {
  return FitProposed(proposed, {}, std::numeric_limits<int>::max(), std::numeric_limits<size_t>::max());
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
