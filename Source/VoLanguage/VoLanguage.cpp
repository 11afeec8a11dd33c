/*
 * Looks up the texts of the program by key in a list of string data bases and decides which
 * language they answer in. GetString searches from the data base added last to the first, applies
 * the substitutions of the PostTranslate data base to a text it found, and encodes the result for
 * output. The choice of language turns a locale into a numeric id, the id into a row of the
 * language table, and passes that row to the data bases. Two members hold positions in the list,
 * so data bases are appended at its end and a failed load is taken off there again.
 */
#include "VoLanguage.h"

#include <iconv.h>
#include <langinfo.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <string>

#include "VoError.h"
#include "VoFileSpec.h"
#include "VoSystem.h"

namespace {

VoLanguage* singleton = nullptr;

// A file that is not read is always told with its reason: errors from deep down (a text too long
// for a string, memory) carry none of their own, so they are described by what they are.
const char* DescribeError(int32_t code) {
  switch (code) {
    case ErrTooLarge:
    case ErrOverflow: return "too large";
    case ErrOutOfMemory:
    case ErrNoData: return "not enough memory";
    case ErrSyntax: return "not in the form of a strings file";
    case ErrFileNotOpen: return "cannot be opened";
    default: return "cannot be read";
  }
}

// An error that has a message passes through as it is. One without gets a text made from its code,
// while code, file and line still tell where it arose. Lack of memory is turned into a VoError
// too, so that it carries a reason like the others.
void ReadWithReason(VoStringDB& db, const VoFileSpec& spec, const VoString& lineEnd) {
  try {
    db.ReadFile(spec, lineEnd);
  } catch (const VoError& error) {
    if (*error.GetMessage()) throw;
    VoString reason;
    reason.Format("%s (error %d, %s line %d)", DescribeError(error.code), error.code, error.GetFile(), error.line);
    throw VoError(error.code, reason.GetCString(), error.GetFile(), error.line, VoErrorNoLog);
  } catch (const std::bad_alloc&) {
    VO_THROW_MSG(ErrOutOfMemory, DescribeError(ErrOutOfMemory));
  }
}

struct LanguageRow {
  const char* name;
  const char* code;
};

// The row number is the language index. IndexFromLanguageId returns rows as plain numbers (21 for
// "Chinese(TR)"), and kEnglishUK (19) and kTestLanguage (26) name two more, so moving or inserting
// a row means changing those as well.
const LanguageRow kLanguages[VoLanguage::kLanguageCount] = {
    {"English", "eng"},        {"German", "ger"},          {"French", "fra"},      {"Spanish", "spa"},
    {"Italian", "ita"},        {"Danish", "dan"},          {"Norwegian", "nor"},   {"Swedish", "swe"},
    {"Finnish", "fin"},        {"Japanese", "jap"},        {"Korean", "kor"},      {"Chinese", "chi"},
    {"Dutch", "dut"},          {"Russian", "rus"},         {"Greek", "grc"},       {"Portuguese", "por"},
    {"Polish", "pol"},         {"Croatian", "cro"},        {"Thai", "tha"},        {"English(UK)", "eng_uk"},
    {"Portuguese(BR)", "por_br"}, {"Chinese(TR)", "chi_tr"}, {"Hebrew", "hew"},   {"Czech", "cze"},
    {"Bosnian", "bos"},        {"Serbian", "srp"},         {"TestLanguage", "tst"},
};

// Language ids keep the layout the language table was made for: primary language in the low
// 10 bits, sublanguage above. The locale is translated into that form.
constexpr int kUnknownPrimary = 0x3FF;

// "en_GB" gives 0x09 | 2 << 10 = 0x809, which IndexFromLanguageId takes apart again and maps to
// kEnglishUK.
int MakeLanguageId(int primary, int sub) { return primary | (sub << 10); }

struct LocaleLanguage {
  const char* language;
  int primary;
};

// Several locale names may share a primary language: "he" and "iw" are the same one, while "hr",
// "sr" and "bs" differ just in the sublanguage that SubLanguage adds.
const LocaleLanguage kLocaleLanguages[] = {
    {"en", 0x09}, {"zh", 0x04}, {"cs", 0x05}, {"da", 0x06}, {"de", 0x07}, {"el", 0x08},
    {"es", 0x0A}, {"fi", 0x0B}, {"fr", 0x0C}, {"he", 0x0D}, {"iw", 0x0D}, {"it", 0x10},
    {"ja", 0x11}, {"ko", 0x12}, {"nl", 0x13}, {"nb", 0x14}, {"nn", 0x14}, {"no", 0x14},
    {"pl", 0x15}, {"pt", 0x16}, {"ru", 0x19}, {"hr", 0x1A}, {"sr", 0x1A}, {"bs", 0x1A},
    {"sv", 0x1D}, {"th", 0x1E},
};

// Sublanguage of a locale, for the languages whose sublanguage picks another table row.
int SubLanguage(const std::string& language, const std::string& territory, const std::string& modifier) {
  if (language == "en") return territory == "GB" ? 2 : 1;
  if (language == "zh") {
    if (territory == "TW") return 1;
    if (territory == "HK") return 3;
    if (territory == "SG") return 4;
    if (territory == "MO") return 5;
    return 2;
  }
  if (language == "pt") return territory == "BR" ? 1 : 2;
  if (language == "hr") return territory == "BA" ? 4 : 1;
  if (language == "sr") return modifier == "latin" ? 2 : 3;
  if (language == "bs") return modifier == "cyrillic" ? 8 : 5;
  return 1;
}

// Takes the locale apart from its end. "sr_RS.UTF-8@latin" gives the modifier "latin", loses
// ".UTF-8" and splits into "sr" and "RS"; with sublanguage 2 the id is 0x81A. The modifier has to
// be cut off first, because erasing from the dot onwards would take it along.
int LanguageIdFromLocale(const char* locale) {
  if (locale == nullptr || *locale == '\0') return 0;
  std::string text(locale);
  std::string modifier;
  size_t at = text.find('@');
  if (at != std::string::npos) {
    modifier = text.substr(at + 1);
    text.erase(at);
  }
  size_t dot = text.find('.');
  if (dot != std::string::npos) text.erase(dot);
  std::string language = text, territory;
  size_t underscore = text.find('_');
  if (underscore != std::string::npos) {
    language = text.substr(0, underscore);
    territory = text.substr(underscore + 1);
  }
  // 0 stands for "no language named"; ChooseLanguage then asks the system-wide settings.
  if (language == "C" || language == "POSIX" || language.empty()) return 0;
  for (const LocaleLanguage& row : kLocaleLanguages) {
    if (language == row.language) return MakeLanguageId(row.primary, SubLanguage(language, territory, modifier));
  }
  // A language without a row still gets an id other than 0. It names a language, so "auto" does
  // not go on to the system settings, and IndexFromLanguageId answers -1 for it.
  return MakeLanguageId(kUnknownPrimary, 0);
}

// The locale variables in the order the C library lets them decide the language of messages.
const char* const kLocaleVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// Set by tests; empty: the system's own settings files.
std::string gSystemLocaleFile;

// The locale a file of shell assignments (the system-wide locale settings) gives; empty when
// it names none.
std::string LocaleFromSettingsFile(const std::string& path) {
  // A file that cannot be opened yields no lines, so the result is empty as for a file without
  // locale settings.
  std::ifstream in(path);
  std::string values[3];
  for (std::string line; std::getline(in, line);) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') continue;
    const size_t equals = line.find('=', start);
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(start, equals - start);
    std::string value = line.substr(equals + 1);
    // Trailing blanks go before the quotes are looked at, since a closing quote is recognised as
    // the last character.
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
      value.pop_back();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // Values are stored by the rank of their variable, not by their place in the file: LC_ALL wins
    // over LANG even when it comes later. Of two assignments to the same variable the later one
    // counts.
    for (int i = 0; i < 3; ++i)
      if (name == kLocaleVariables[i]) values[i] = value;
  }
  for (const std::string& value : values)
    if (!value.empty()) return value;
  return std::string();
}

// Converts UTF-8 to the character set of the current locale; unchanged when that is UTF-8
// or when the text cannot be converted.
VoString ToLocaleCharset(const VoString& text) {
  const char* bytes = text.GetCString();
  bool ascii = true;
  // Text of ASCII characters alone returns here, without a converter being opened.
  for (const char* c = bytes; *c != '\0' && ascii; ++c) ascii = static_cast<unsigned char>(*c) < 0x80;
  if (ascii) return text;
  const char* charset = nl_langinfo(CODESET);
  if (charset == nullptr || *charset == '\0' || strcmp(charset, "UTF-8") == 0) return text;
  iconv_t cd = iconv_open(charset, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string in(text.GetCString(), text.GetLength());
  // Four output bytes for each input byte and a little more. Should that not suffice, iconv fails
  // and the text is returned unconverted.
  std::string out(in.size() * 4 + 16, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // On failure the buffer may hold the part converted so far; it is dropped in favour of the whole
  // original text.
  if (done == static_cast<size_t>(-1) || outPtr == out.data()) return text;
  return VoString(out.data(), static_cast<int>(outPtr - out.data()));
}

}  // namespace

VoLanguage* VoLanguage::Instance() {
  if (singleton == nullptr) singleton = new VoLanguage();
  return singleton;
}

void VoLanguage::DeleteInstance() {
  delete singleton;
  singleton = nullptr;
}

// languageIndex starts at -1, so this call is not taken for "no change" and the manager begins in
// English.
VoLanguage::VoLanguage() : lineEnd("\r\n") { SetLanguage(0); }

VoLanguage::~VoLanguage() {
  // Deleting the shared manager directly clears the pointer as well, and the next Instance() makes
  // a new one. The destructor of another VoLanguage object leaves it alone.
  if (singleton == this) singleton = nullptr;
}

int VoLanguage::ClampIndex(int index) { return (index < 0 || index >= kLanguageCount) ? 0 : index; }

VoString VoLanguage::GetLanguageName(int index) { return VoString(kLanguages[ClampIndex(index)].name); }

VoString VoLanguage::GetLanguageCode(int index) { return VoString(kLanguages[ClampIndex(index)].code); }

VoString VoLanguage::GetString(const VoString& key, const VoString& defaultText, bool recordMissing) {
  // An empty key gives an empty text, even when a default is passed.
  if (key.IsEmpty()) return VoString();
  // No string file has a key this long: a library text of megabytes is neither looked up nor
  // kept as a missing key.
  const bool isKey = key.GetLength() <= kMaxKeyBytes;

  VoString found;
  // A data base added later overrides the earlier ones. Each is asked with an empty default, so an
  // empty answer means "not here" and the search goes on. The PostTranslate data base is left out
  // because its keys are pieces of text to replace, not keys of texts.
  for (int i = stringDBs.GetCount() - 1; i >= 0 && isKey && found.IsEmpty(); --i) {
    if (i == postTranslateIndex) continue;
    found = stringDBs[i].Lookup(key, VoString(), false);
  }

  VoString result;
  if (found.IsEmpty()) {
    // A default is not substituted, but it is encoded and may be "$EMPTY" like any text.
    result = defaultText;
    if (recordMissing && isKey) {
      // The data base for missing keys is made at the first miss. Its position stays valid,
      // because a failed load removes nothing below the position at which that load began.
      if (missingStringsIndex < 0) {
        AppendStringDB(VoStringDB());
        missingStringsIndex = stringDBs.GetCount() - 1;
      }
      result = stringDBs[missingStringsIndex].Lookup(key, defaultText, true);
    }
  } else {
    result = ApplyPostTranslate(found);
  }

  result = Encode(result);
  // An empty text counts as missing, so a language file writes "$EMPTY" for one that is meant to
  // be blank. The comparison covers six characters: a text that merely begins with them is blank
  // too.
  if (strncmp(result.GetCString(), "$EMPTY", 6) == 0) return VoString();
  return result;
}

// Runs the substitutions one after the other over the whole text, each on the result of those
// before it. With "a" to "b" followed by "b" to "c", an "a" ends up as "c", so the order of the
// entries matters.
VoString VoLanguage::ApplyPostTranslate(const VoString& text) {
  if (postTranslateIndex < 0 || postTranslateIndex >= stringDBs.GetCount()) return text;
  VoStringDB& substitutions = stringDBs[postTranslateIndex];
  VoString result = text;
  int count = substitutions.GetCount();
  for (int i = 0; i < count; ++i) {
    VoString key = substitutions.GetKey(i);
    if (key.IsEmpty()) continue;
    // With the key as its own default, an entry that has no text in this language or in English
    // replaces the key by itself.
    result = result.Replace(key, substitutions.Lookup(key, key, false), false);
  }
  return result;
}

VoString VoLanguage::Encode(const VoString& text) const {
  switch (textEncoding) {
    case EncodingSystem: return ToLocaleCharset(text);
    case EncodingLatin1: return text.ToLatin1();
    case EncodingMacRoman: return text.ToMacRoman();
    default: return text;
  }
}

void VoLanguage::AppendStringDB(const VoStringDB& db) {
  stringDBs.InsertAt(stringDBs.GetCount(), db);
  // A data base added after the choice of language answers in that language at once.
  if (languageIndex >= 0) stringDBs[stringDBs.GetCount() - 1].SetLanguage(languageIndex);
}

bool VoLanguage::LoadStringDB(const VoString& fileName, bool mustExist) {
  if (fileName.IsEmpty()) return false;
  VoFileSpec spec;
  spec.SetPath(fileName);
  if (spec.GetFolder().IsEmpty()) spec = VoFileSpec(fileName, 13);

  if (!FileExists(spec)) {
    if (mustExist) VO_THROW_MSG(ErrFileNotOpen, spec.GetPath().GetCString());
    return false;
  }

  // The position the new data base will get. It is filled in place, so a read that throws leaves
  // an unfinished entry, which the handler below removes by this position.
  int first = stringDBs.GetCount();
  try {
    AppendStringDB(VoStringDB());
    ReadWithReason(stringDBs[first], spec, lineEnd);
    if (stringDBs[first].GetCount() == 0) {
      stringDBs.RemoveAt(first);
      return false;
    }
    // The PostTranslate data base loaded last is the one in use; an earlier one then takes part in
    // look-ups like the others.
    if (stringDBs[first].GetInfo("StringDBType", "") == "PostTranslate") postTranslateIndex = first;
  } catch (...) {
    // Only what this call appended goes; a PostTranslate data base loaded earlier stays in use.
    while (stringDBs.GetCount() > first) stringDBs.RemoveAt(stringDBs.GetCount() - 1);
    if (postTranslateIndex >= first) postTranslateIndex = -1;
    // Without mustExist a file that is there but cannot be read also answers false, and its reason
    // is dropped.
    if (mustExist) throw;
    return false;
  }
  return true;
}

// Unlike LoadStringDB, this keeps a data base that turns out to hold no strings, and it does not
// look for the PostTranslate mark.
void VoLanguage::AddStringDB(const VoString& text, bool rethrow) {
  if (text.IsEmpty()) return;
  int first = stringDBs.GetCount();
  try {
    AppendStringDB(VoStringDB());
    stringDBs[first].SetText(text, lineEnd);
  } catch (...) {
    while (stringDBs.GetCount() > first) stringDBs.RemoveAt(stringDBs.GetCount() - 1);
    if (rethrow) throw;
  }
}

void VoLanguage::SetLanguage(int index) {
  if (index == languageIndex) return;
  languageIndex = index;
  for (int i = 0; i < stringDBs.GetCount(); ++i) {
    if (stringDBs.GetAt(i).GetLanguageIndex() != index) stringDBs[i].SetLanguage(index);
  }
}

// Sublanguages matter for few languages: "zh_TW" is 0x404, sublanguage 1, and gets row 21, while
// other Chinese ids get row 11. Primary language 0, no language at all, reads as English.
int VoLanguage::IndexFromLanguageId(int languageId) {
  int primary = languageId & 0x3FF;
  int sub = (languageId >> 10) & 0x3F;
  switch (primary) {
    case 0x00:
    case 0x09: return sub == 2 ? kEnglishUK : 0;
    case 0x04: return sub == 1 ? 21 : 11;
    case 0x05: return 23;
    case 0x06: return 5;
    case 0x07: return 1;
    case 0x08: return 14;
    case 0x0A: return 3;
    case 0x0B: return 8;
    case 0x0C: return 2;
    case 0x0D: return 22;
    case 0x10: return 4;
    case 0x11: return 9;
    case 0x12: return 10;
    case 0x13: return 12;
    case 0x14: return 6;
    case 0x15: return 16;
    case 0x16: return sub == 1 ? 20 : 15;
    case 0x19: return 13;
    case 0x1A: return (sub == 2 || sub == 5) ? 25 : 17;
    case 0x1D: return 7;
    case 0x1E: return 18;
    default: return -1;
  }
}

int VoLanguage::GetUserLanguageId() {
  // The first variable that is not empty decides, even if it names no language: LC_ALL=C hides
  // LANG=de_DE and the result is 0.
  for (const char* name : kLocaleVariables) {
    const char* value = getenv(name);
    if (value != nullptr && *value != '\0') return LanguageIdFromLocale(value);
  }
  return 0;
}

int VoLanguage::GetSystemLanguageId() {
  if (!gSystemLocaleFile.empty()) return LanguageIdFromLocale(LocaleFromSettingsFile(gSystemLocaleFile).c_str());
  // The second file is read when the first gives no locale. A "C" in the first ends the search
  // with 0.
  for (const char* path : {"/etc/locale.conf", "/etc/default/locale"}) {
    const std::string locale = LocaleFromSettingsFile(path);
    if (!locale.empty()) return LanguageIdFromLocale(locale.c_str());
  }
  return 0;
}

void VoLanguage::SetSystemLocaleFile(const VoString& path) { gSystemLocaleFile = path.GetCString(); }

// Tries "auto", the test language, the codes and the names in this order; each loop runs while no
// row has been found. An "auto" without a result matches no code or name either and ends as
// English.
void VoLanguage::ChooseLanguage(const VoString& setting) {
  int index = -1;
  if (setting == "auto") {
    int languageId = GetUserLanguageId();
    if ((languageId & 0x3FF) == 0) languageId = GetSystemLanguageId();
    index = IndexFromLanguageId(languageId);
  }
  if (setting == "test" || setting == "tst") index = kTestLanguage;
  for (int i = 0; index < 0 && i < kLanguageCount; ++i) {
    if (setting == kLanguages[i].code) index = i;
  }
  for (int i = 0; index < 0 && i < kLanguageCount; ++i) {
    if (setting == kLanguages[i].name) index = i;
  }
  SetLanguage(index < 0 ? 0 : index);
}

void VoLanguage::SelectLanguage() {
  if (IsKeyDown(kKeyLeftShift)) {
    SetLanguage(IsKeyDown(kKeyAlt) ? kTestLanguage : 0);
    return;
  }
  // The setting comes from the data bases, so they have to be loaded before this call for it to
  // take effect.
  ChooseLanguage(GetInfo("Language", "auto"));
}

VoString VoLanguage::GetInfo(const VoString& key, const VoString& defaultText) const {
  if (key.IsEmpty()) return VoString();
  // As with texts, the data base added last answers first; an empty value counts as not given.
  for (int i = stringDBs.GetCount() - 1; i >= 0; --i) {
    VoString value = stringDBs.GetAt(i).GetInfo(key, "");
    if (!value.IsEmpty()) return value;
  }
  return defaultText;
}
