/*
 * Checks how the preferences proxy talks to the library, with a fake library on the other end. A
 * read is a MsgPreference call with param 0 and the key as text, and the answer "key = value"
 * arrives while that call is still running. A write uses the same message with param 1 and the
 * whole "key = value" as text. The tests either let the fake answer from its preferences map or
 * script one fixed answer through Answer().
 */
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxMessageIds.h"
#include "VowxPrefs.h"

namespace {

// The library answers every read with this text, whatever the key.
class Prefs : public ::testing::Test {
protected:
  void Answer(const std::string& text) {
    // The fake's own answers are switched off, or they would compete with the scripted one. Only
    // reads, with param 0, are answered, and the callback holds its own copy of the text.
    library.answerPreferences = false;
    library.onCall = [this, text](const VoFakeCall& call) {
      if (call.id == MsgPreference && call.param == 0)
        library.Send(MsgPreference, VoTarget(-1), 0, text);
    };
  }
  VoFakeLibrary library;
  VowxPrefs prefs;
};

}  // namespace

TEST_F(Prefs, ReadsTheAnswerGivenInsideTheCall) {
  // The default -9 comes back when the value is empty, when there is no separator, and when
  // nothing stands before the separator.
  struct Case {
    const char* answer;
    int expected;  // GetInt with default -9
  } cases[] = {
      {"UpdateCheck/UpdateInterval = 7", 7},
      {"UpdateCheck/UpdateInterval = ", -9},
      {"UpdateCheck/UpdateInterval", -9},
      {" = 7", -9},  // the separator at the very start
      {"Other/Key = 12", 12},  // the last answer wins, whatever its key
  };
  for (const Case& c : cases) {
    Answer(c.answer);
    EXPECT_EQ(prefs.GetInt(VoString("UpdateCheck/UpdateInterval"), -9), c.expected) << c.answer;
  }
  const auto reads = library.Calls(MsgPreference);
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads[0].target, VoTarget(-1));
  EXPECT_EQ(reads[0].param, 0);
  EXPECT_EQ(reads[0].value, 0);
  EXPECT_EQ(reads[0].text, "UpdateCheck/UpdateInterval");
}

TEST_F(Prefs, ValueIsEverythingAfterTheFirstSeparator) {
  // The text is split at the first " = " only. The later one and the trailing space belong to the
  // value.
  Answer("Report/Title = a = b ");
  EXPECT_STREQ(prefs.GetString(VoString("Report/Title"), VoString("d")).GetCString(), "a = b ");
}

TEST_F(Prefs, NoAnswerGivesTheDefault) {
  library.answerPreferences = false;
  EXPECT_TRUE(prefs.GetBool(VoString("PrefsViewOptions/DoShowPopups"), true));
  EXPECT_FALSE(prefs.GetBool(VoString("PrefsViewOptions/DoShowPopups"), false));
  EXPECT_EQ(prefs.GetInt(VoString("Missing"), 42), 42);
}

TEST_F(Prefs, BoolsReadLikeTheLibraryWritesThem) {
  // A number other than zero counts as true, hence "-3". The default passed is the opposite of the
  // expected result, so a value that is not understood fails the test.
  for (const char* yes : {"true", "TRUE", "yes", "1", "-3"}) {
    Answer(std::string("k = ") + yes);
    EXPECT_TRUE(prefs.GetBool(VoString("k"), false)) << yes;
  }
  for (const char* no : {"false", "0", "no"}) {
    Answer(std::string("k = ") + no);
    EXPECT_FALSE(prefs.GetBool(VoString("k"), true)) << no;
  }
}

TEST_F(Prefs, WritesAndFlushGoOutAtOnce) {
  prefs.SetBool(VoString("PrefsViewOptions/DoShowPopups"), false);
  prefs.SetInt(VoString("UpdateCheck/UpdateInterval"), -3);
  // The value begins with a space, which is kept: the text sent has two spaces after the equals
  // sign.
  prefs.SetString(VoString("GUI/dialog"), VoString(" 1 2 3 4"));
  prefs.Flush();
  ASSERT_EQ(library.calls.size(), 4u);
  const char* texts[] = {"PrefsViewOptions/DoShowPopups = false",
                         "UpdateCheck/UpdateInterval = -3", "GUI/dialog =  1 2 3 4"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(library.calls[i].id, MsgPreference);
    EXPECT_EQ(library.calls[i].param, 1);
    EXPECT_EQ(library.calls[i].value, 0);
    EXPECT_EQ(library.calls[i].target, VoTarget(-1));
    EXPECT_EQ(library.calls[i].text, texts[i]);
  }
  // Flush() sends its own message after the three writes, so the library gets them before the
  // commit.
  EXPECT_EQ(library.calls[3].id, MsgPrefsCommitted);
  EXPECT_EQ(library.calls[3].param, 0);
  EXPECT_EQ(library.calls[3].text, "");
  EXPECT_EQ(library.preferences["UpdateCheck/UpdateInterval"], "-3");
}

TEST_F(Prefs, EveryProxyHearsTheAnswerButEachAsksAfresh) {
  VowxPrefs other;
  library.preferences["a"] = "1";
  EXPECT_EQ(other.GetInt(VoString("a"), 0), 1);
  // The stale answer "1" is not returned for a key the library does not know.
  EXPECT_EQ(prefs.GetInt(VoString("b"), 5), 5);
  // This proxy has itself read "1" before, and still falls back to the default for an unknown key.
  EXPECT_EQ(other.GetInt(VoString("b"), 6), 6);
}
