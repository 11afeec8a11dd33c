/*
 * Tests text look-up in VoLanguage: data bases come in as text or as files, a language is chosen,
 * and GetString answers with a found text, a fallback or the caller's default, in the encoding
 * asked for. The fixture gives a test its own folder for the files it writes, and Get() turns an
 * answer into a std::string. Some tests change state that outlives their objects (environment
 * variables, the key state function, the system locale file, the shared instance), so tests that
 * depend on it set it first. The later tests also need the shipped language files, the program's
 * sources and the built scramble tool.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "VoError.h"
#include "VoLanguage.h"
#include "VoSystem.h"

namespace {

namespace fs = std::filesystem;

// Two data bases as the program ships them: a base file and one that overrides it.
const char* const kBaseText =
    "_DBInfo =\n{\n\tType = StringDB\n}\n"
    "Hello =\n{\n\teng = Hello\n\tger = Hallo\n}\n"
    "OnlyEnglish =\n{\n\teng = \"English only\"\n\tger =\n}\n"
    "Hidden =\n{\n\teng = $EMPTY\n}\n"
    "NotHidden =\n{\n\teng = \"Keep $EMPTY\"\n}\n"
    "Placeholders =\n{\n\teng = \"Saved $1 of %1 for {{PROFILE}}\"\n}\n"
    "Product =\n{\n\teng = \"{{PRODUCT}} {{PRODUCT}}\"\n}\n"
    "Application =\n{\n\teng = Tavik5\n}\n"
    "Delta =\n{\n\teng = \"\xCE\x94" "E \xE2\x82\xAC \xC3\xA9\"\n}\n";
const char* const kOverrideText =
    "Hello =\n{\n\teng = \"Hello again\"\n}\n";

// Binary mode keeps the bytes as they are, so two files can be compared exactly. A file that
// cannot be opened gives an empty string and no error.
std::string SlurpFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class LanguageTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/VoLanguageTest.XXXXXX";
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array, and
    // the folder is taken from it only after the call.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    // With an error code remove_all reports a failure there and does not throw out of TearDown.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // Writes the whole string by its length, NUL bytes included, and replaces an earlier file of the
  // same name. The stream is a temporary that closes at the end of its statement, so the content
  // is on file before the path is returned and loaded.
  VoString WriteFile(const char* name, const std::string& content) {
    fs::path path = folder / name;
    std::ofstream(path, std::ios::binary) << content;
    return VoString(path.string().c_str());
  }

  fs::path folder;
};

// Copies the answer into a std::string, so comparisons go by content and the VoString may be gone
// by then. Recording is off unless asked for, which keeps plain look-ups from adding a
// missing-strings data base.
std::string Get(VoLanguage& language, const char* key, const char* defaultText = "", bool record = false) {
  return language.GetString(key, defaultText, record).GetCString();
}

}  // namespace

TEST_F(LanguageTest, LooksUpByKeyWithEnglishAndDefaultFallbacks) {
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  language.SetLanguage(1);

  struct Case {
    const char* key;
    const char* defaultText;
    const char* expected;
  } cases[] = {
      {"Hello", "x", "Hallo"},
      {"OnlyEnglish", "x", "English only"},  // an empty German text falls back to English
      {"Unknown", "the default", "the default"},
      {"Hidden", "x", ""},
      {"NotHidden", "x", "Keep $EMPTY"},
      {"Placeholders", "x", "Saved $1 of %1 for {{PROFILE}}"},
      {"", "x", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(language, c.key, c.defaultText), c.expected) << c.key;

  // The override holds "Hello" in English only while German is chosen. The answer is still "Hello
  // again" and not the base's "Hallo": the later data base's English fallback goes before an
  // earlier data base's German text.
  language.AddStringDB(kOverrideText, true);
  EXPECT_EQ(Get(language, "Hello"), "Hello again") << "the later data base takes precedence";
  EXPECT_EQ(Get(language, "OnlyEnglish"), "English only") << "keys it lacks come from earlier ones";
}

TEST_F(LanguageTest, RecordsMissingKeysOnceWithTheFirstDefault) {
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  EXPECT_EQ(Get(language, "Nowhere", "A", false), "A");
  EXPECT_EQ(language.GetMissingStringsIndex(), -1) << "nothing is recorded without the flag";

  EXPECT_EQ(Get(language, "Nowhere", "A", true), "A");
  // The base is data base 0, so the one made for the missing strings lands behind it at index 1.
  ASSERT_EQ(language.GetMissingStringsIndex(), 1);
  EXPECT_EQ(Get(language, "Nowhere", "B", true), "A") << "the first recorded default answers";
  EXPECT_EQ(Get(language, "Nowhere", "B", false), "A");

  const VoStringDB& missing = language.GetStringDB(1);
  EXPECT_TRUE(missing.IsModified());
  // Recording makes entries for other languages as well, here German and Japanese, so that a
  // translator finds the places to fill in. The default itself is kept as the English text.
  EXPECT_TRUE(missing.GetStrings().Exists("Nowhere/ger"));
  EXPECT_TRUE(missing.GetStrings().Exists("Nowhere/jap"));
  EXPECT_STREQ(missing.GetStrings().GetString("Nowhere/eng", "?").GetCString(), "A");

  // A key first recorded with an empty default takes the next caller's default.
  EXPECT_EQ(Get(language, "Blank", "", true), "");
  EXPECT_EQ(Get(language, "Blank", "C", true), "C");
  EXPECT_EQ(Get(language, "Blank", "D", true), "C");
  // "Nowhere" and "Blank" went into the same data base: the base and the missing strings make two.
  EXPECT_EQ(language.GetStringDBCount(), 2) << "one missing-strings data base";

  // A text far longer than any key is not kept, however often it is asked for.
  const std::string huge(VoLanguage::kMaxKeyBytes + 1, 'k');
  // The key is one byte over the limit, the smallest size that is refused. The caller still gets
  // its default "E", and only the unchanged count shows that nothing was recorded.
  const int before = missing.GetStrings().GetCount();
  EXPECT_EQ(Get(language, huge.c_str(), "E", true), "E");
  EXPECT_EQ(missing.GetStrings().GetCount(), before);
}

TEST_F(LanguageTest, ALongFileAnswersEveryKeyAsAShortOneDoes) {
  // "Twice" stands at both ends with 3000 entries between them and has to answer "first": inside
  // one data base the earlier entry holds, unlike between data bases, where the later one does.
  // "Menu" has only a nested "Save" and no text of its own, so it gives the default while
  // "Menu/Save" is found.
  std::string text = "Twice =\n{\n\teng = first\n}\nMenu =\n{\n\tSave =\n\t{\n\t\teng = \"Save it\"\n\t}\n}\n";
  for (int i = 0; i < 3000; ++i)
    text += "Text" + std::to_string(i) + " =\n{\n\teng = E" + std::to_string(i) + "\n\tger = G" + std::to_string(i) + "\n}\n";
  text += "Twice =\n{\n\teng = second\n}\nGermanOnly =\n{\n\tger = Nur deutsch\n}\n";
  VoLanguage language;
  language.AddStringDB(text.c_str(), true);
  language.SetLanguage(1);
  const char* const cases[][2] = {
      {"Text0", "G0"},       {"Text2999", "G2999"}, {"Twice", "first"}, {"Menu/Save", "Save it"},
      {"Menu", "default"},   {"Text3000", "default"}, {"GermanOnly", "Nur deutsch"},
  };
  for (const auto& c : cases) EXPECT_EQ(Get(language, c[0], "default"), c[1]) << c[0];
  language.SetLanguage(0);
  EXPECT_EQ(Get(language, "Text17"), "E17");
  // The fallback runs from another language to English and not the other way, so a text that
  // exists only in German leaves an English look-up with the default.
  EXPECT_EQ(Get(language, "GermanOnly", "default"), "default");

  // Many keys recorded as missing: each answers its first default, once recorded.
  for (int i = 0; i < 200; ++i) {
    const std::string key = "Missing" + std::to_string(i);
    EXPECT_EQ(Get(language, key.c_str(), ("D" + std::to_string(i)).c_str(), true), "D" + std::to_string(i));
  }
  // Asks again for six of the 200 keys (0, 37, 74, 111, 148 and 185) with another default, which
  // must not replace the recorded one.
  for (int i = 0; i < 200; i += 37) {
    const std::string key = "Missing" + std::to_string(i);
    EXPECT_EQ(Get(language, key.c_str(), "later", true), "D" + std::to_string(i)) << key;
  }
  const VoStringDB& missing = language.GetStringDB(language.GetMissingStringsIndex());
  // Exactly 200 keys: the repeated look-ups added none.
  EXPECT_EQ(missing.GetCount(), 200);
  // The Japanese entry exists but is empty, so the answer is "" and not the "?" given for an
  // absent entry.
  EXPECT_STREQ(missing.GetStrings().GetString("Missing5/jap", "?").GetCString(), "");
  EXPECT_STREQ(missing.GetStrings().GetString("Missing5/eng", "?").GetCString(), "D5");
}

TEST_F(LanguageTest, TestLanguageShowsKeysBetweenDashes) {
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  language.ChooseLanguage("tst");
  // The code "tst" selects an index of its own, under which look-ups show the key whether it is
  // known ("Hello") or not ("Unknown").
  EXPECT_EQ(language.GetLanguageIndex(), VoLanguage::kTestLanguage);
  EXPECT_EQ(Get(language, "Hello", "x"), "-Hello-");
  EXPECT_EQ(Get(language, "Unknown", "x"), "-Unknown-");
  EXPECT_EQ(Get(language, "Application", "x"), "Tavik5") << "the application name stays readable";
}

TEST_F(LanguageTest, ChoosesLanguageByCodeNameOrSetting) {
  VoLanguage language;
  struct Case {
    const char* setting;
    int index;
  } cases[] = {
      {"ger", 1}, {"German", 1}, {"eng_uk", 19}, {"English(UK)", 19}, {"srp", 25}, {"test", 26},
      {"tst", 26}, {"TestLanguage", 26}, {"german", 0}, {"Klingon", 0}, {"", 0},
  };
  for (const Case& c : cases) {
    // Starts each case from a language that no case expects. A setting that matches nothing, such
    // as "german" with a small g, must therefore go back to 0 and not just leave the language as
    // it was.
    language.SetLanguage(5);
    language.ChooseLanguage(c.setting);
    EXPECT_EQ(language.GetLanguageIndex(), c.index) << c.setting;
  }
  // An index outside the table answers with the English code.
  EXPECT_STREQ(VoLanguage::GetLanguageCode(99).GetCString(), "eng");
  EXPECT_STREQ(VoLanguage::GetLanguageName(21).GetCString(), "Chinese(TR)");
}

TEST_F(LanguageTest, AutoFollowsTheLocale) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int index;
  } cases[] = {
      {"de_DE.UTF-8", "", "fr_FR.UTF-8", 1},    // LC_ALL wins
      {"", "fr_FR.UTF-8", "de_DE.UTF-8", 2},    // then LC_MESSAGES
      {"", "", "ja_JP.UTF-8", 9},               // then LANG
      {"en_GB.UTF-8", "", "", 19},
      {"en_US.UTF-8", "", "", 0},
      {"zh_TW.UTF-8", "", "", 21},
      {"zh_CN.UTF-8", "", "", 11},
      {"pt_BR.UTF-8", "", "", 20},
      {"pt_PT", "", "", 15},
      {"sr_RS.UTF-8@latin", "", "", 25},
      {"sr_RS.UTF-8", "", "", 17},
      {"bs_BA.UTF-8", "", "", 25},
      {"hr_HR.UTF-8", "", "", 17},
      {"nb_NO.UTF-8", "", "", 6},
      {"he_IL.UTF-8", "", "", 22},
      {"hu_HU.UTF-8", "", "", 0},               // a language without translation: no fallback
      {"C", "", "", 12},                        // no language of the user's own: the system's
      {"", "", "", 12},
  };
  // The system-wide settings name Dutch for messages.
  VoLanguage::SetSystemLocaleFile(
      WriteFile("locale", "#  File generated by update-locale\nLANG=\"de_DE.UTF-8\"\nLC_MESSAGES=nl_NL.UTF-8\n"));
  // All three variables are written for each case, so nothing is left from the case before or from
  // the caller's environment. An empty value counts as not set. Hungarian names a real language
  // without a translation and ends at English, while "C" names none and goes on to the system
  // file, whose LC_MESSAGES (Dutch, 12) goes before its LANG (German).
  for (const Case& c : cases) {
    setenv("LC_ALL", c.lcAll, 1);
    setenv("LC_MESSAGES", c.lcMessages, 1);
    setenv("LANG", c.lang, 1);
    VoLanguage language;
    language.ChooseLanguage("auto");
    EXPECT_EQ(language.GetLanguageIndex(), c.index) << c.lcAll << "|" << c.lcMessages << "|" << c.lang;
  }
  // Without system settings (or with "C" there) English is left.
  for (const char* settings : {"# nothing set\n", "LANG=C\n"}) {
    // The last case above left all three variables empty, so "auto" gets as far as this file.
    VoLanguage::SetSystemLocaleFile(WriteFile("locale", settings));
    VoLanguage language;
    // Set to 5 first, so that the 0 below comes from "auto" and is not the starting value.
    language.SetLanguage(5);
    language.ChooseLanguage("auto");
    EXPECT_EQ(language.GetLanguageIndex(), 0) << settings;
  }
  VoLanguage::SetSystemLocaleFile((folder / "absent").string().c_str());
  EXPECT_EQ(VoLanguage::GetSystemLanguageId(), 0);
  // The file name is static and outlives this test, so it must not go on pointing into the folder
  // that TearDown removes.
  VoLanguage::SetSystemLocaleFile("");
  // Goes through all 65536 values of a 16-bit language id: none of them may lead to index 24.
  for (int id = 0; id < 0x10000; ++id) EXPECT_NE(VoLanguage::IndexFromLanguageId(id), 24) << id;
}

TEST_F(LanguageTest, SelectLanguageReadsTheLanguageInfo) {
  // LC_ALL goes before the other two variables, so setting it alone fixes the outcome whatever
  // earlier tests left in the environment.
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  language.SelectLanguage();
  EXPECT_EQ(language.GetLanguageIndex(), 2) << "auto without a Language info";

  // This data base has only the Language info. Type is still answered as "StringDB" below, because
  // an info that the later data base lacks is taken from the earlier one.
  language.AddStringDB("_DBInfo =\n{\n\tLanguage = German\n}\n", true);
  language.SelectLanguage();
  EXPECT_EQ(language.GetLanguageIndex(), 1);
  EXPECT_STREQ(language.GetInfo("Language", "auto").GetCString(), "German");
  EXPECT_STREQ(language.GetInfo("Type", "").GetCString(), "StringDB");
  EXPECT_STREQ(language.GetInfo("Nothing", "dflt").GetCString(), "dflt");
  // An empty name answers with an empty text and not with the default, just as an empty key does
  // in GetString.
  EXPECT_STREQ(language.GetInfo("", "dflt").GetCString(), "");
}

TEST_F(LanguageTest, ShiftForcesEnglishAndShiftAltTheTestLanguage) {
  // With a German locale each outcome can be told apart: 0 comes from Shift, the test language
  // from Shift with Alt, and 1 means that the keys changed nothing, as with Alt alone.
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  struct Case {
    bool shift, alt;
    int index;
  } cases[] = {{true, false, 0}, {true, true, VoLanguage::kTestLanguage}, {false, true, 1}, {false, false, 1}};
  for (const Case& c : cases) {
    // The case is captured by value, so the installed function does not refer to the loop's
    // variable.
    SetKeyStateFunc([c](VoModifierKey key) {
      return (key == VoModifierKey::Shift && c.shift) || (key == VoModifierKey::Alt && c.alt);
    });
    VoLanguage language;
    language.AddStringDB(kBaseText, true);
    language.SelectLanguage();
    EXPECT_EQ(language.GetLanguageIndex(), c.index) << c.shift << c.alt;
  }
  // The function is installed outside the VoLanguage object and would go on answering in later
  // tests.
  SetKeyStateFunc(nullptr);
}

TEST_F(LanguageTest, DataBasesFollowTheLanguage) {
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  // The change has to reach a data base that is already there, and the one added below has to
  // start with the current language, not with English.
  language.SetLanguage(1);
  EXPECT_STREQ(language.GetStringDB(0).GetLanguageCode().GetCString(), "ger");
  language.AddStringDB(kOverrideText, true);
  EXPECT_EQ(language.GetStringDB(1).GetLanguageIndex(), 1) << "a data base added later answers in German";
  language.SetLanguage(2);
  EXPECT_STREQ(language.GetStringDB(1).GetLanguageCode().GetCString(), "fra");
}

TEST_F(LanguageTest, ConvertsToTheRequestedEncoding) {
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  EXPECT_EQ(language.GetTextEncoding(), VoLanguage::EncodingSystem);
  EXPECT_EQ(Get(language, "Delta"), "\xCE\x94" "E \xE2\x82\xAC \xC3\xA9")
      << "the C locale's character set cannot hold the text, so it stays as it is";
  language.SetTextEncoding(VoLanguage::EncodingUTF8);
  EXPECT_EQ(Get(language, "Delta"), "\xCE\x94" "E \xE2\x82\xAC \xC3\xA9");
  language.SetTextEncoding(VoLanguage::EncodingLatin1);
  // The three characters take three ways. The Greek Delta is replaced by the similar-looking "d",
  // the euro sign has no replacement and becomes "?", and the accented e has a code of its own, E9
  // in Latin-1 and 8E in Mac Roman.
  EXPECT_EQ(Get(language, "Delta"), "dE ? \xE9");
  language.SetTextEncoding(VoLanguage::EncodingMacRoman);
  EXPECT_EQ(Get(language, "Delta"), "dE ? \x8E");
  language.SetTextEncoding(VoLanguage::EncodingLatin1);
  // A default goes through the same last steps as a found text.
  EXPECT_EQ(Get(language, "Unknown", "\xC3\xA9"), "\xE9") << "defaults are encoded too";
  EXPECT_EQ(Get(language, "Unknown", "\xCE\x94", true), "d") << "also one recorded as missing";
  EXPECT_EQ(Get(language, "Unknown", "x", true), "d") << "and when answered from the record";
  // A text that begins with $EMPTY comes out empty, even with more words behind it; "NotHidden" in
  // the base has the marker further on and is kept whole.
  EXPECT_EQ(Get(language, "Unknown2", "$EMPTY default"), "");
  EXPECT_EQ(Get(language, "Unknown3", "$EMPTY", true), "");
}

TEST_F(LanguageTest, PostTranslateReplacesItsKeysInFoundTexts) {
  VoLanguage language;
  language.AddStringDB(kBaseText, true);
  // Loaded after the base, so it becomes data base 1. It only supplies replacements: "{{PRODUCT}}
  // {{PRODUCT}}" turns into "Tavik Tavik", which shows that repeated keys are replaced too.
  language.LoadStringDB(VO_TEST_DIR "/VoLanguage/Data/PostTranslate-UTF8.txt", true);
  ASSERT_EQ(language.GetPostTranslateIndex(), 1);

  EXPECT_EQ(Get(language, "Product"), "Tavik Tavik");
  EXPECT_EQ(Get(language, "Placeholders"), "Saved $1 of %1 for profile");
  EXPECT_EQ(Get(language, "Unknown", "a {{PROFILE}}"), "a {{PROFILE}}") << "defaults are not substituted";
  EXPECT_EQ(Get(language, "{{PROFILE}}", "none"), "none") << "the PostTranslate data base answers no look-up";
  // The replacements follow the chosen language. The base has no German text for this key, so the
  // English sentence receives the German word.
  language.SetLanguage(1);
  EXPECT_EQ(Get(language, "Placeholders"), "Saved $1 of %1 for Profil");

  // A text added as text never becomes the PostTranslate data base.
  VoLanguage other;
  other.AddStringDB(SlurpFile(VO_TEST_DIR "/VoLanguage/Data/PostTranslate-UTF8.txt").c_str(), true);
  EXPECT_EQ(other.GetPostTranslateIndex(), -1);
}

TEST_F(LanguageTest, FailedLoadRemovesOnlyItsOwnDataBase) {
  VoLanguage language;
  // PostTranslate is loaded first and sits at index 0, with the base behind it. If a failed load
  // removed the wrong data base, either the count, the index or the replaced text below would
  // change.
  language.LoadStringDB(VO_TEST_DIR "/VoLanguage/Data/PostTranslate-UTF8.txt", true);
  language.AddStringDB(kBaseText, true);
  ASSERT_EQ(language.GetPostTranslateIndex(), 0);

  // The entry "Good" is well formed and the error comes only after it, so the look-up of "Good"
  // further down shows whether a half-read file leaves strings behind.
  VoString broken = WriteFile("Broken-UTF8.txt", "Good =\n{\n\teng = fine\n}\nkey=value\n");
  EXPECT_THROW(language.LoadStringDB(broken, true), VoError);
  EXPECT_EQ(language.GetStringDBCount(), 2) << "the data base of the failed load is gone";
  EXPECT_EQ(language.GetPostTranslateIndex(), 0) << "the earlier PostTranslate data base stays in use";
  EXPECT_EQ(Get(language, "Product"), "Tavik Tavik");

  language.LoadStringDB(broken, false);  // quietly skipped
  EXPECT_EQ(language.GetStringDBCount(), 2);
  EXPECT_EQ(Get(language, "Good", "gone"), "gone");

  // A broken PostTranslate file leaves the one in use.
  VoString brokenSubstitutions =
      WriteFile("BrokenPT-UTF8.txt", "_DBInfo =\n{\n\tStringDBType = PostTranslate\n}\nbad=entry\n");
  // The file names itself PostTranslate before its bad line, so the index must not stay on a data
  // base that is then removed.
  EXPECT_THROW(language.LoadStringDB(brokenSubstitutions, true), VoError);
  EXPECT_EQ(language.GetStringDBCount(), 2);
  EXPECT_EQ(language.GetPostTranslateIndex(), 0);

  EXPECT_THROW(language.AddStringDB("a=b", true), VoError);
  language.AddStringDB("a=b", false);
  EXPECT_EQ(language.GetStringDBCount(), 2);
}

TEST_F(LanguageTest, AFileWithoutStringsIsNoneAndAddsNothing) {
  VoLanguage language;
  // Nothing at all, blank lines only, and a UTF-8 byte order mark alone. Even as required files
  // they give false and no error, and no data base is added.
  for (const char* text : {"", "\n\n", "\xEF\xBB\xBF"}) {
    EXPECT_FALSE(language.LoadStringDB(WriteFile("Empty-UTF8.txt", text), true)) << "'" << text << "'";
    EXPECT_EQ(language.GetStringDBCount(), 0);
  }
  EXPECT_TRUE(language.LoadStringDB(WriteFile("Good-UTF8.txt", "Good =\n{\n\teng = fine\n}\n"), true));
  EXPECT_EQ(language.GetStringDBCount(), 1);
}

TEST_F(LanguageTest, AFileOfNoTextOrOfAnySizeNoStringsFileReachesIsRefusedWithItsReason) {
  // Sparse: gigabytes of NUL bytes that take no room on the disk, as a user's mistake may name.
  auto sparse = [this](const char* name, off_t size) {
    // truncate extends the empty file to the given size without writing any data.
    const VoString path = WriteFile(name, "");
    EXPECT_EQ(truncate(path.GetCString(), size), 0);
    return path;
  };
  // The length is given because the constructor would otherwise stop at the first NUL. The 20
  // bytes are a two-byte order mark and nine characters of two bytes each; the first NUL is at
  // byte 3, counted from 0.
  const std::string utf16 = std::string("\xFF\xFEG\0o\0o\0d\0 \0=\0\n\0{\0\n\0", 20);
  // Two sizes over the limit: 4 << 30 needs more than 32 bits and would be 0 if cut down to them,
  // while 1900 << 20 is 1,992,294,400 and still fits a signed 32-bit number. The cast to off_t
  // comes before the shift so that the first does not overflow an int.
  const struct {
    VoString path;
    int32_t code;
    const char* reason;
  } cases[] = {
      {sparse("Huge-UTF8.txt", off_t(4) << 30), ErrTooLarge, "larger than any strings file (at most 256 MB)"},
      {sparse("Large-UTF8.txt", off_t(1900) << 20), ErrTooLarge, "larger than any strings file (at most 256 MB)"},
      {WriteFile("Nul-UTF8.txt", std::string("Good =\n{\n\teng = fi\0ne\n}\n", 23)), ErrSyntax,
       "a NUL byte at byte 18: no UTF-8 text"},
      {WriteFile("Wide-UTF8.txt", utf16), ErrSyntax, "a NUL byte at byte 3: no UTF-8 text"},
  };
  for (const auto& c : cases) {
    VoLanguage language;
    try {
      language.LoadStringDB(c.path, true);
      // Marks the test as failed but lets it go on, so the remaining cases are still tried.
      ADD_FAILURE() << c.path.GetCString() << " was read";
    } catch (const VoError& error) {
      EXPECT_EQ(error.code, c.code) << c.path.GetCString();
      EXPECT_NE(std::string(error.GetMessage()).find(c.reason), std::string::npos)
          << c.path.GetCString() << ": " << error.GetMessage();
    }
    EXPECT_EQ(language.GetStringDBCount(), 0);
    EXPECT_FALSE(language.LoadStringDB(c.path, false)) << "quietly skipped when not required";
  }

  // A real file of many megabytes, read in many pieces, is read whole.
  std::string text = "First =\n{\n\teng = \"" + std::string(3 << 20, 'F') + "\"\n}\n";
  // Adds numbered entries until the text reaches 12 MB. With the 3 MB value in front and "Last" at
  // the end, the look-ups below cover a very long value, the middle and the very end of the file.
  for (int i = 0; text.size() < (size_t(12) << 20); ++i)
    text += "Text" + std::to_string(i) + " =\n{\n\teng = \"The text number " + std::to_string(i) + "\"\n}\n";
  text += "Last =\n{\n\teng = \"the end\"\n}\n";
  VoLanguage language;
  ASSERT_TRUE(language.LoadStringDB(WriteFile("Big-UTF8.txt", text), true));
  EXPECT_EQ(language.GetString("First", "", false).GetLength(), 3 << 20);
  EXPECT_EQ(Get(language, "Text1000"), "The text number 1000");
  EXPECT_EQ(Get(language, "Last"), "the end");
}

TEST_F(LanguageTest, EveryFileNotReadIsToldWithAReason) {
  // The first is refused deep in the reader, which gives no reason of its own.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"<Good = fine\n", "not in the form of a strings file"},
      {"Good =\n{\n\teng = fine\n}\nkey=value\n", ""},
  };
  for (const auto& c : cases) {
    VoLanguage language;
    try {
      language.LoadStringDB(WriteFile("Broken-UTF8.txt", c.text), true);
      ADD_FAILURE() << c.text << " was read";
    } catch (const VoError& error) {
      // The second case has an empty reason, which is found in any message. This check is what
      // makes sure that its message says something.
      EXPECT_NE(*error.GetMessage(), '\0') << c.text;
      EXPECT_NE(std::string(error.GetMessage()).find(c.reason), std::string::npos) << error.GetMessage();
    }
  }
}

TEST_F(LanguageTest, MissingFilesAreAnErrorOnlyWhenRequired) {
  VoLanguage language;
  // An empty name is no error even when required; it simply adds nothing.
  language.LoadStringDB("", true);
  language.LoadStringDB((folder / "Absent-UTF8.txt").string().c_str(), false);
  EXPECT_EQ(language.GetStringDBCount(), 0);
  try {
    language.LoadStringDB((folder / "Absent-UTF8.txt").string().c_str(), true);
    FAIL() << "a required file that is missing throws";
  } catch (const VoError& error) {
    EXPECT_EQ(error.code, ErrFileNotOpen);
  }
  // The data base of the required but absent file must not stay behind as an empty one.
  EXPECT_EQ(language.GetStringDBCount(), 0);
  try {
    language.LoadStringDB("NoSuchFile-UTF8.txt", true);
    FAIL();
  } catch (const VoError& error) {
    std::string message = error.GetMessage();
    EXPECT_NE(message.find("/tests/NoSuchFile-UTF8.txt"), std::string::npos) << "a bare name is looked for beside the program";
  }
}

TEST_F(LanguageTest, ScrambledFilesReadLikePlainOnes) {
  // The literal is split before the "e" because a hex escape takes in all the hex digits that
  // follow it: written together, 9F and "e" would be read as one number.
  std::string plain = std::string(kBaseText) + "Umlaut =\n{\n\tger = \"Gr\xC3\xBC\xC3\x9F" "e\"\n}\n";
  VoString scrambled(plain.c_str());
  scrambled.Scramble();
  // Makes sure that scrambling changed the text; otherwise the rest would only load a plain file
  // again.
  ASSERT_NE(std::string(scrambled.GetCString()), plain);

  VoLanguage language;
  // The scrambled text is handed over as a C string, so it must not contain a NUL byte, which
  // would cut the file short.
  language.LoadStringDB(WriteFile("Scrambled-UTF8.txt", scrambled.GetCString()), true);
  ASSERT_EQ(language.GetStringDBCount(), 1);
  EXPECT_TRUE(language.GetStringDB(0).IsScrambled());
  language.SetLanguage(1);
  EXPECT_EQ(Get(language, "Hello"), "Hallo");
  EXPECT_EQ(Get(language, "Umlaut"), "Gr\xC3\xBC\xC3\x9F" "e");

  language.LoadStringDB(WriteFile("Plain-UTF8.txt", plain), true);
  EXPECT_FALSE(language.GetStringDB(1).IsScrambled());
}

TEST_F(LanguageTest, ScrambleToolRoundTripsAShippedLanguageFile) {
  const std::string tool = VO_BIN_DIR "/../tools/VoScramble";
  const std::string source = VO_SOURCE_DIR "/Resources/Languages/VoStrings-UTF8.txt";
  const fs::path scrambled = folder / "VoStrings-UTF8.txt";
  const fs::path restored = folder / "Restored-UTF8.txt";
  // Asserted, like the unscrambling below, because a tool that wrote nothing would otherwise leave
  // empty or absent files to compare.
  ASSERT_EQ(std::system((tool + " scramble " + source + " " + scrambled.string()).c_str()), 0);
  // The refusal shows as an exit status other than 0. The tool's error output is dropped, since
  // the complaint is expected here.
  EXPECT_NE(std::system((tool + " scramble " + scrambled.string() + " " + restored.string() + " 2>/dev/null").c_str()), 0)
      << "a scrambled file is not scrambled twice";
  ASSERT_EQ(std::system((tool + " unscramble " + scrambled.string() + " " + restored.string()).c_str()), 0);
  EXPECT_EQ(SlurpFile(restored), SlurpFile(source));

  VoLanguage plain, hidden;
  plain.LoadStringDB(source.c_str(), true);
  hidden.LoadStringDB(scrambled.string().c_str(), true);
  EXPECT_TRUE(hidden.GetStringDB(0).IsScrambled());
  const VoStringDB& db = plain.GetStringDB(0);
  // Without enough keys the loops below would pass without comparing anything.
  ASSERT_GT(db.GetCount(), 10);
  for (int language : {0, 1}) {
    plain.SetLanguage(language);
    hidden.SetLanguage(language);
    for (int i = 0; i < db.GetCount(); ++i) {
      VoString key = db.GetKey(i);
      EXPECT_STREQ(hidden.GetString(key, "", false).GetCString(), plain.GetString(key, "", false).GetCString());
    }
  }
}

TEST_F(LanguageTest, ShippedFilesHoldTheStartUpKeysInEnglishAndGerman) {
  VoLanguage language;
  for (const char* name : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
    language.LoadStringDB(VoString(VO_BIN_DIR "/") + name, true);
  ASSERT_EQ(language.GetStringDBCount(), 3);
  EXPECT_EQ(Get(language, "Application"), "Tavik5");
  for (const char* key : {"AppNameFull", "AppVersion", "AppCopyright", "Error", "HelpPrefix", "HelpPostfix",
                          "Application library not found - terminating program."})
    EXPECT_NE(Get(language, key), "") << key;
  EXPECT_EQ(Get(language, "AppNameInternal"), "") << "the edition comes from \"Application\"";

  language.SetLanguage(1);
  EXPECT_EQ(Get(language, "Error"), "Fehler");
  EXPECT_NE(Get(language, "Application library not found - terminating program."),
            "Application library not found - terminating program.");

  // Every colour key holds three numbers.
  for (int d = 0; d < language.GetStringDBCount(); ++d) {
    const VoStringDB& db = language.GetStringDB(d);
    for (int i = 0; i < db.GetCount(); ++i) {
      std::string key = db.GetKey(i).GetCString();
      // The length is tested first: for a shorter key size() - 5 would wrap round to a huge
      // position and compare would throw.
      if (key.size() < 5 || key.compare(key.size() - 5, 5, "Color") != 0) continue;
      // Starting at -1, a number that sscanf does not fill in fails the range check too.
      int r = -1, g = -1, b = -1;
      EXPECT_EQ(sscanf(Get(language, key.c_str()).c_str(), "%d %d %d", &r, &g, &b), 3) << key;
      EXPECT_TRUE(r >= 0 && r < 256 && g >= 0 && g < 256 && b >= 0 && b < 256) << key;
    }
  }
}

// The keys the task pages' file choosers and the update check's box look up, read from their
// sources: each look-up's literal key, and the text of a variable that a look-up takes as its key.
std::set<std::string> ChooserAndUpdateKeys() {
  // A look-up in the language files: through a Translate helper or the language object (a
  // preference's GetString is none).
  static const std::regex lookup(R"re((?:Translate|(?:language|Instance\(\))->GetString)\(\s*"([^"\\]*)")re");
  // Takes a variable and the literal assigned to it, as in name = "text"; literals with a
  // backslash are passed over by both expressions.
  static const std::regex named(R"re((\w+) = "([^"\\]*)";)re");
  // Keeps the chooser's title, filters and bare patterns (they contain "*.") and keys that start
  // with "Upd"; rfind with position 0 tests only the start of the key.
  const auto wanted = [](const std::string& key) {
    return key == "Select a file" || key.find("*.") != std::string::npos || key.rfind("Upd", 0) == 0;
  };
  std::set<std::string> keys;
  // The folder names begin with a slash, and joining an absolute path would discard VO_SOURCE_DIR,
  // so relative_path() takes the slash off. Subfolders are not searched.
  for (const char* folder : {"/Source/Projects/Tavik/Tasks", "/Source/Projects/Tavik/MainWindow", "/Source/VowxClasses"})
    for (const auto& entry : fs::directory_iterator(fs::path(VO_SOURCE_DIR) / fs::path(folder).relative_path())) {
      if (entry.path().extension() != ".cpp") continue;
      const std::string text = SlurpFile(entry.path());
      std::stringstream lines(text);
      // Line by line, and only the lines that may match: the expressions are slow on whole files.
      for (std::string line; std::getline(lines, line);) {
        // Because matching goes line by line, a look-up counts only if the call and its literal
        // key stand on the same line.
        std::smatch match;
        if (line.find("GetString(") != std::string::npos || line.find("Translate(") != std::string::npos)
          for (std::sregex_iterator it(line.begin(), line.end(), lookup), end; it != end; ++it)
            if (wanted((*it)[1])) keys.insert((*it)[1]);
        if (line.find(" = \"") == std::string::npos || !std::regex_search(line, match, named) || !wanted(match[2])) continue;
        const std::string variable = match[1];
        // The variable is searched for in the whole file, so its look-up may stand before or after
        // the assignment and in another function.
        if (text.find("language->GetString(" + variable + ",") != std::string::npos ||
            text.find("Translate(" + variable + ",") != std::string::npos)
          keys.insert(match[2]);
      }
    }
  return keys;
}

// The placeholders of a text (%s, %d, %1, {0}, $1), in order.
std::vector<std::string> Placeholders(const std::string& text) {
  // Digits after % are optional and the last character may be a digit itself, so "%1", "%d" and
  // "%5d" all match. Braces must hold digits only, which leaves out names such as {{PROFILE}}.
  static const std::regex placeholder(R"re(%[0-9]*[a-zA-Z0-9]|\{[0-9]+\}|\$[0-9]+)re");
  std::vector<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.push_back(it->str());
  return found;
}

// A filter's patterns: every second field of "description|pattern|...", or the whole bare pattern.
std::vector<std::string> Patterns(const std::string& filter) {
  std::vector<std::string> fields;
  std::stringstream in(filter);
  for (std::string field; std::getline(in, field, '|');) fields.push_back(field);
  // A bare pattern such as "*.*" has no bar and is returned as its only field; an empty filter
  // gives no fields at all.
  if (fields.size() < 2) return fields;
  std::vector<std::string> patterns;
  // Starts at 1 and skips the descriptions: "A|*.a|B|*.b" gives "*.a" and "*.b".
  for (size_t i = 1; i < fields.size(); i += 2) patterns.push_back(fields[i]);
  return patterns;
}

TEST_F(LanguageTest, TheFileChoosersAndTheUpdateBoxReadGerman) {
  VoLanguage language;
  for (const char* name : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
    language.LoadStringDB(VoString(VO_SOURCE_DIR "/Resources/Languages/") + name, true);
  // The keys come from the sources, so a look-up added there is checked without a change here. The
  // known keys that follow guard against a search that finds nothing, with which the loop would
  // have nothing to check.
  const std::set<std::string> keys = ChooserAndUpdateKeys();
  // The chooser's title, the colour match's filter, the bare pattern, and the box's captions and texts.
  for (const char* key : {"Select a file", "TIFF, JPEG and PSD files|*.tif;*.tiff;*.jpg;*.jpeg;*.psd", "*.*",
                          "UpdUnexpectedErrCaption", "UpdConnErrText", "UpdNewVersionCaption"})
    EXPECT_TRUE(keys.count(key)) << "no look-up of \"" << key << "\" was found";
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    language.SetLanguage(0);
    // The key is its own default. A missing German text comes back as the English one and an
    // unknown key as itself, so the two comparisons below tell both apart from a translation.
    const std::string english = Get(language, key.c_str(), key.c_str());
    language.SetLanguage(1);
    const std::string german = Get(language, key.c_str(), key.c_str());
    EXPECT_NE(german, english) << "no German text";
    EXPECT_NE(german, key) << "no German text";
    EXPECT_EQ(Placeholders(german), Placeholders(english));
    if (key.find("*.") != std::string::npos) {
      // Descriptions may be translated, but the patterns choose the files and have to stay the
      // same, in the same order.
      EXPECT_EQ(Patterns(german), Patterns(english));
    }
  }
}

TEST_F(LanguageTest, OnlyTheSingletonClearsItsPointer) {
  // An earlier test may have left a shared instance with its own settings; the defaults checked
  // next need a new one.
  VoLanguage::DeleteInstance();
  VoLanguage* shared = VoLanguage::Instance();
  EXPECT_EQ(shared->GetLanguageIndex(), 0);
  EXPECT_EQ(shared->GetTextEncoding(), VoLanguage::EncodingSystem);
  {
    // Its destructor runs at the closing brace. Were it to clear the shared pointer, Instance()
    // would build a second object and no longer return the same address.
    VoLanguage own;  // the update check builds one of its own
  }
  EXPECT_EQ(VoLanguage::Instance(), shared);
  VoLanguage::DeleteInstance();
}
