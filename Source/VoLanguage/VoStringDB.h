// VoStringDB: one string data base of the language manager, read from a language file.
#pragma once

#include "VoDataBase.h"
#include "VoDataBaseKeyIndex.h"
#include "VoFileSpec.h"
#include "VoObject.h"
#include "VoString.h"

// Top-level entries are text keys; their children are language codes holding the text.
class VoStringDB {
public:
  VoStringDB();
  VoStringDB(const VoStringDB& other);
  VoStringDB& operator=(const VoStringDB& other);
  virtual ~VoStringDB();

  // The text of key in this data base's language, else in English, else defaultText.
  // With record set, a missing key is stored with defaultText as its English text.
  VoString Lookup(const VoString& key, const VoString& defaultText, bool record);

  // No strings file comes near this size: a larger one is refused before it is read.
  static constexpr uint64_t kMaxFileBytes = uint64_t(256) << 20;
  // A missing file leaves the data base empty. A file that does not parse, one larger than
  // kMaxFileBytes or one holding a NUL byte (no text: binary data, UTF-16) throws with the
  // reason; the last two are refused without being read whole.
  void ReadFile(const VoFileSpec& spec, const VoString& lineEnd);
  void SetText(const VoString& text, const VoString& lineEnd);

  VoString GetInfo(const VoString& key, const VoString& defaultText) const;
  VoString GetKey(int i) const;
  int GetCount() const;

  void SetLanguage(int index);
  int GetLanguageIndex() const { return languageIndex; }
  const VoString& GetLanguageCode() const { return languageCode; }
  const VoFileSpec& GetFile() const { return file; }
  bool IsModified() const { return modified; }
  bool IsScrambled() const { return scrambled; }
  const VoDataBase& GetStrings() const { return *strings; }

private:
  // The text of the key's entry for that language code, as the path "<key>/<code>" reads it.
  VoString Find(const VoString& key, const char* code);

  VoString languageCode;
  int languageIndex = 0;
  VoFileSpec file;
  bool modified = false;
  bool scrambled = false;
  VoRef<VoDataBase> strings;
  // A language file holds hundreds of thousands of keys, looked up one by one.
  VoDataBaseKeyIndex index;
};
