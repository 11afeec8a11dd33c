#include "VoStringDB.h"

#include "VoError.h"
#include "VoFile.h"
#include "VoLanguage.h"

namespace {

// Languages that get an empty slot when a missing key is recorded, so translators see it.
const char* const kRecordedLanguages[] = {"ger", "fra", "spa", "ita", "jap"};

VoString PathOf(const VoString& key, const char* code) {
  VoString path = key;
  path += "/";
  path += code;
  return path;
}

}  // namespace

VoStringDB::VoStringDB() : languageCode("eng") { strings.Attach(new VoDataBase()); }

VoStringDB::VoStringDB(const VoStringDB& other)
    : languageCode(other.languageCode),
      languageIndex(other.languageIndex),
      file(other.file),
      modified(other.modified),
      scrambled(other.scrambled) {
  strings.Attach(new VoDataBase(*other.strings));
}

VoStringDB& VoStringDB::operator=(const VoStringDB& other) {
  if (this != &other) {
    languageCode = other.languageCode;
    languageIndex = other.languageIndex;
    file = other.file;
    modified = other.modified;
    scrambled = other.scrambled;
    strings.Attach(new VoDataBase(*other.strings));
  }
  return *this;
}

VoStringDB::~VoStringDB() = default;

VoString VoStringDB::Lookup(const VoString& key, const VoString& defaultText, bool record) {
  if (languageIndex == VoLanguage::kTestLanguage && key != "Application") {
    VoString shown("-");
    shown += key;
    shown += "-";
    return shown;
  }

  VoString found;
  try {
    found = strings->GetString(PathOf(key, languageCode.GetCString()), "");
    if (found.IsEmpty()) found = strings->GetString(PathOf(key, "eng"), "");
  } catch (const VoError&) {
    found = VoString();
  }
  if (!found.IsEmpty()) return found;

  if (record) {
    modified = true;
    try {
      for (const char* code : kRecordedLanguages) strings->SetString(PathOf(key, code), "");
      strings->SetString(PathOf(key, "eng"), defaultText);
    } catch (const VoError&) {
      // A key the data base cannot hold stays unrecorded; the caller still gets its default.
    }
  }
  return defaultText;
}

void VoStringDB::ReadFile(const VoFileSpec& spec, const VoString& lineEnd) {
  file = spec;
  if (FileExists(spec)) {
    VoFile in(spec, 1);
    VoString text;
    in.ReadAllAsString(text, 0);
    in.Close();
    SetText(text, lineEnd);
  }
  modified = false;
}

void VoStringDB::SetText(const VoString& text, const VoString& lineEnd) {
  VoString plain = text;
  scrambled = plain.Unscramble();
  plain = plain.ConvertLineEnds(lineEnd);
  strings->SetText(plain);
  strings->SetInfo("Type", "StringDB");
  modified = false;
}

VoString VoStringDB::GetInfo(const VoString& key, const VoString& defaultText) const {
  try {
    return strings->GetInfoString(key, defaultText);
  } catch (const VoError&) {
    return defaultText;
  }
}

VoString VoStringDB::GetKey(int i) const { return strings->GetKey(i); }

int VoStringDB::GetCount() const { return strings->GetCount(); }

void VoStringDB::SetLanguage(int index) {
  languageIndex = VoLanguage::ClampIndex(index);
  languageCode = VoLanguage::GetLanguageCode(languageIndex);
}
