#include "VoStringDB.h"

#include <cstring>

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

// A key that is one component of a path: found among the top-level keys as it stands.
bool IsPlainKey(const VoString& key) {
  const char* bytes = key.GetCString();
  const size_t length = static_cast<size_t>(key.GetLength());
  return length > 0 && !memchr(bytes, '/', length) && !memchr(bytes, '\\', length);
}

}  // namespace

VoStringDB::VoStringDB() : languageCode("eng") { strings.Attach(new VoDataBase()); }

VoStringDB::VoStringDB(const VoStringDB& other)
    : languageCode(other.languageCode),
      languageIndex(other.languageIndex),
      file(other.file),
      modified(other.modified),
      scrambled(other.scrambled),
      index(other.index) {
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
    index = other.index;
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
    found = Find(key, languageCode.GetCString());
    if (found.IsEmpty()) found = Find(key, "eng");
  } catch (const VoError&) {
    found = VoString();
  }
  if (!found.IsEmpty()) return found;

  if (record) {
    modified = true;
    try {
      if (IsPlainKey(key) && index.Find(*strings, key) < 0) {
        // A new key is appended whole, as the paths below would make it.
        VoRef<VoDataBase> texts;
        texts.Attach(new VoDataBase);
        for (const char* code : kRecordedLanguages) texts->AddEntry(code, "");
        texts->AddEntry("eng", defaultText);
        strings->AddEntry(key, VoString(), texts.Get());
        return defaultText;
      }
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
  index.Reset();
  strings->SetText(plain);
  strings->SetInfo("Type", "StringDB");
  modified = false;
}

VoString VoStringDB::Find(const VoString& key, const char* code) {
  if (!IsPlainKey(key)) return strings->GetString(PathOf(key, code), "");
  const int32_t i = index.Find(*strings, key);
  const VoDataBase* texts = i < 0 ? nullptr : strings->GetChild(i);
  const int32_t found = texts ? texts->FindKey(code) : -1;
  return found < 0 ? VoString() : texts->GetValue(found);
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
