// VoLanguage: the language manager. Every text the user sees is looked up here by key.
#pragma once

#include "VoArray.h"
#include "VoString.h"
#include "VoStringDB.h"

class VoLanguage {
public:
  static constexpr int kLanguageCount = 27;
  static constexpr int kEnglishUK = 19;
  static constexpr int kTestLanguage = 26;

  // Output encodings of GetString.
  enum TextEncoding { EncodingSystem = 0, EncodingUTF8 = 1, EncodingLatin1 = 2, EncodingMacRoman = 3 };

  // The process-wide manager, created on first use.
  static VoLanguage* Instance();
  static void DeleteInstance();

  VoLanguage();
  virtual ~VoLanguage();
  VoLanguage(const VoLanguage&) = delete;
  VoLanguage& operator=(const VoLanguage&) = delete;

  // A key longer than kMaxKeyBytes is none: it answers the default and is not recorded.
  static constexpr int32_t kMaxKeyBytes = 4096;
  VoString GetString(const VoString& key, const VoString& defaultText = VoString(), bool recordMissing = true);

  // A bare file name is taken in the program folder. A missing file is an error only with mustExist.
  // False when nothing was added: the file is missing or holds no strings (an empty file stands
  // for none, so that the caller can go on to the next).
  bool LoadStringDB(const VoString& fileName, bool mustExist);
  void AddStringDB(const VoString& text, bool rethrow);

  void SetTextEncoding(int encoding) { textEncoding = encoding; }
  int GetTextEncoding() const { return textEncoding; }

  // Start-up choice: Shift held forces English, Shift and Alt the test language; otherwise the
  // "Language" info of the data bases, "auto" (the user's locale) when none names one.
  void SelectLanguage();
  void ChooseLanguage(const VoString& setting);
  void SetLanguage(int index);
  int GetLanguageIndex() const { return languageIndex; }

  VoString GetInfo(const VoString& key, const VoString& defaultText) const;

  int GetStringDBCount() const { return stringDBs.GetCount(); }
  const VoStringDB& GetStringDB(int i) const { return stringDBs.GetAt(i); }
  int GetMissingStringsIndex() const { return missingStringsIndex; }
  int GetPostTranslateIndex() const { return postTranslateIndex; }

  static VoString GetLanguageName(int index);
  static VoString GetLanguageCode(int index);
  // An index outside the table reads as English.
  static int ClampIndex(int index);

  // Index for a language id of the form primary | sublanguage << 10; -1 when none fits.
  static int IndexFromLanguageId(int languageId);
  // The user's language id from the locale (LC_ALL, LC_MESSAGES, LANG); 0 for "C" or none.
  static int GetUserLanguageId();
  // The same from the system-wide locale settings (/etc/locale.conf, /etc/default/locale),
  // which "auto" falls back to when the user's locale names no language.
  static int GetSystemLanguageId();
  // Tests name a settings file of their own; an empty path restores the system's files.
  static void SetSystemLocaleFile(const VoString& path);

private:
  VoString ApplyPostTranslate(const VoString& text);
  VoString Encode(const VoString& text) const;
  void AppendStringDB(const VoStringDB& db);

  int languageIndex = -1;
  int textEncoding = EncodingSystem;
  VoString lineEnd;
  VoArray<VoStringDB> stringDBs;
  int missingStringsIndex = -1;
  int postTranslateIndex = -1;
};
