/*
 * Checks a tree of key/value entries that is reached by slash-separated paths and stored as text.
 * Most tests parse a small text or fill an empty tree, then compare looked-up values or the whole
 * written text, so reader and writer are tested against each other. An entry can carry a child
 * tree, and a tree can carry a separate info block that is written as a reserved first entry. The
 * last tests cover two helpers: an index that must agree with FindKey, and a layout that changes
 * values inside an existing text while leaving the rest of it as it was.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "VoDataBase.h"
#include "VoDataBaseKeyIndex.h"
#include "VoDataBaseLayout.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoFileSpec.h"

namespace {

VoRef<VoDataBase> NewDb() {
  VoRef<VoDataBase> db;
  db.Attach(new VoDataBase);
  return db;
}

// Errors from SetText pass through to the caller, which ErrorCode relies on.
VoRef<VoDataBase> Parse(const std::string& text) {
  VoRef<VoDataBase> db = NewDb();
  db->SetText(VoString(text.data(), int(text.size())));
  return db;
}

std::string Text(const VoDataBase& db) {
  VoString t = db.GetText();
  return std::string(t.GetCString(), size_t(t.GetLength()));
}

std::string Str(const VoString& s) { return std::string(s.GetCString(), size_t(s.GetLength())); }

// Returns 0 when the text parses. The message is assigned only on an error, so after a success it
// still holds what an earlier call put there.
int ErrorCode(const std::string& text, std::string* message = nullptr) {
  try {
    Parse(text);
  } catch (const VoError& e) {
    if (message) *message = e.GetMessage();
    return e.code;
  }
  return 0;
}

}  // namespace

// ---- Paths and typed values ----

TEST(VoDataBase, PathsTakeTheFirstMatchAtEachLevel) {
  // The text holds two entries named "a", and both are kept. The path takes the first one, whose
  // own value is empty, so the 2 is reachable by index but not by path.
  auto db = Parse("a = \n{\n\tb = 1\n}\na = 2\n");
  EXPECT_EQ(Str(db->GetString("a/b")), "1");
  EXPECT_EQ(Str(db->GetString("a")), "");
  EXPECT_EQ(db->GetCount(), 2);
  EXPECT_EQ(Str(db->GetValue(1)), "2");
  // One slash at either end of a path adds no component.
  for (const char* p : {"/a/b", "a/b/", "/a/b/"}) EXPECT_EQ(Str(db->GetString(p, "d")), "1") << p;
  EXPECT_EQ(Str(db->GetString("a/c", "dflt")), "dflt");
  EXPECT_EQ(Str(db->GetString("a/b/c", "dflt")), "dflt");  // b has no child
}

TEST(VoDataBase, SetStringCreatesTheMissingComponents) {
  auto db = NewDb();
  db->SetString("x/y/z", "v");
  EXPECT_TRUE(db->Exists("x/y"));
  EXPECT_EQ(Str(db->GetString("x/y")), "");
  EXPECT_EQ(Str(db->GetString("x/y/z")), "v");
  ASSERT_NE(db->GetChild(0), nullptr);
  // Only the components before the last get a child tree; z holds a value and nothing below it.
  EXPECT_EQ(db->GetChild(0)->GetChild(0)->GetChild(0), nullptr);
  // An existing entry without child gets one when a path goes through it.
  db->SetString("x/y/z/w", "deep");
  EXPECT_EQ(Str(db->GetString("x/y/z")), "v");
  EXPECT_EQ(Str(db->GetString("x/y/z/w")), "deep");
  // Starting from 7 shows that a failed lookup really writes -1.
  int32_t index = 7;
  EXPECT_EQ(db->FindPath("nope/x", &index), nullptr);
  EXPECT_EQ(index, -1);
}

TEST(VoDataBase, PathsCannotNestDeeperThanTheReaderAccepts) {
  auto db = NewDb();
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "a/";
  try {
    db->SetString(deep.c_str(), "v");
    ADD_FAILURE() << "no error";
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrBadArgument);
  }
  EXPECT_EQ(db->GetCount(), 0);  // refused before anything was made
  std::string fine;
  // Counting from 1 gives a path of kMaxDepth - 1 keys, which must survive both the setter and a
  // round trip through the text.
  for (int i = 1; i < VoDataBase::kMaxDepth; ++i) fine += "a/";
  db->SetString(fine.c_str(), "v");
  EXPECT_EQ(Str(db->GetString(fine.c_str())), "v");
  auto back = Parse(Text(*db));
  EXPECT_EQ(Str(back->GetString(fine.c_str())), "v");
}

// AddEntry stores its key as given, whereas lookups split at slashes. A backslash before a slash
// stops the split and stays in the compared key, so the path a\/b finds the key a\/b and no entry
// "a" exists.
TEST(VoDataBase, EmptyPathsAndEscapedSlashes) {
  auto db = NewDb();
  db->AddEntry("", "empty key");
  db->AddEntry("a\\/b", "escaped");
  db->AddEntry("a\\\\", "two backslashes");
  EXPECT_EQ(Str(db->GetString("")), "empty key");
  EXPECT_EQ(Str(db->GetString("/")), "empty key");
  EXPECT_EQ(Str(db->GetString("a\\/b")), "escaped");
  EXPECT_EQ(Str(db->GetString("a\\\\")), "two backslashes");
  EXPECT_FALSE(db->Exists("a"));
}

TEST(VoDataBase, TypedValues) {
  auto db = NewDb();
  struct Case {
    const char* value;
    bool expected;
  } bools[] = {{"TRUE", true}, {"true", true}, {"1", true}, {"yes", false}, {"2", false}, {"", false}};
  for (const Case& c : bools) {
    db->SetString("b", c.value);
    // The default passed is the opposite of the expected result, so falling back to it would fail.
    // A stored "yes", "2" or empty value therefore reads as false and not as the default.
    EXPECT_EQ(db->GetBool("b", !c.expected), c.expected) << c.value;
  }
  EXPECT_TRUE(db->GetBool("missing", true));
  EXPECT_FALSE(db->Exists("missing"));
  // With the third argument true, a missing entry is created with the default; without it, the
  // lookup leaves the tree alone.
  EXPECT_TRUE(db->GetBool("stored", true, true));
  EXPECT_EQ(Str(db->GetString("stored")), "true");
  EXPECT_EQ(Str(db->GetString("s/t", "dflt", true)), "dflt");
  EXPECT_EQ(Str(db->GetString("s/t")), "dflt");

  db->SetInt("i", -17);
  EXPECT_EQ(Str(db->GetString("i")), "-17");
  db->SetBool("f", false);
  EXPECT_EQ(Str(db->GetString("f")), "false");

  db->SetDouble("g", 0.5);
  EXPECT_EQ(Str(db->GetString("g")), "0.5");
  db->SetString("g", "0.50");
  db->SetDouble("g", 0.5);
  EXPECT_EQ(Str(db->GetString("g")), "0.50");  // same number: the text stays
  db->SetDouble("g", 3.0);
  EXPECT_EQ(Str(db->GetString("g")), "3");
  // 2.25 is exact in binary and lies midway between 2.2 and 2.3; the tie goes to the even digit,
  // hence 2.2.
  db->SetDouble("g", 2.25, "%.1f");
  EXPECT_EQ(Str(db->GetString("g")), "2.2");
}

// The last argument is the default. Setting a value equal to it removes the entry, so 0 deletes
// "Count" and 3 creates it again.
TEST(VoDataBase, DefaultsAreRemovedNotStored) {
  auto db = NewDb();
  db->SetInt("Count", 5);
  db->SetIntDefault("Count", 0, 0);
  EXPECT_EQ(db->FindKey("Count"), -1);
  db->SetIntDefault("Count", 3, 0);
  EXPECT_EQ(Str(db->GetString("Count")), "3");
  db->SetBoolDefault("On", true, false);
  EXPECT_EQ(Str(db->GetString("On")), "true");
  db->SetBoolDefault("On", false, false);
  EXPECT_FALSE(db->Exists("On"));
}

TEST(VoDataBase, RemoveTakesTheKeyLiterally) {
  auto db = NewDb();
  // SetString reads a path and makes "a" with a child "b", while AddEntry makes one entry whose
  // key contains the slash. Remove matches only the second; a key that is not there is ignored.
  db->SetString("a/b", "nested");
  db->AddEntry("a/b", "literal");
  db->Remove("a/b");
  EXPECT_EQ(db->GetCount(), 1);
  EXPECT_EQ(Str(db->GetString("a/b")), "nested");
  db->Remove("not there");
  db->RemoveAt(0);
  EXPECT_EQ(db->GetCount(), 0);
}

TEST(VoDataBase, IndexErrorsAndInfo) {
  auto db = NewDb();
  db->AddEntry("k", "v");
  auto expectIndex = [](auto&& f) {
    try {
      f();
      ADD_FAILURE() << "no error";
    } catch (const VoError& e) {
      EXPECT_EQ(e.code, ErrIndex);
    }
  };
  expectIndex([&] { db->GetKey(1); });
  expectIndex([&] { db->GetValue(-1); });
  expectIndex([&] { db->RemoveAt(3); });

  // Info values are kept apart from the entries and have their own lookup and default.
  EXPECT_EQ(Str(db->GetInfoString("Type", "none")), "none");
  db->SetInfo("Type", "StringDB");
  EXPECT_EQ(Str(db->GetInfoString("Type", "none")), "StringDB");
  EXPECT_TRUE(db->Cast("VoObject") && db->Cast("VoCastBase") && !db->Cast("VoCommObject"));
}

// A copy separates from its source at the top level only. Both trees point to the same child
// trees, so a change below "a" made through one is seen through the other. The info block is the
// same object as well, and the line end is carried over.
TEST(VoDataBase, CopiesShareChildren) {
  auto db = Parse("a = 1\n{\nb = 2\n}\n");
  db->SetLineEnd("\n");
  db->SetInfo("Type", "T");
  VoRef<VoDataBase> copy;
  copy.Attach(new VoDataBase(*db));
  copy->SetString("a/b", "changed");
  EXPECT_EQ(Str(db->GetString("a/b")), "changed");  // the child is shared
  copy->SetString("top", "only in the copy");
  EXPECT_FALSE(db->Exists("top"));  // the entries block is not
  EXPECT_EQ(copy->GetInfo(), db->GetInfo());
  EXPECT_EQ(Str(copy->GetLineEnd()), "\n");
}

TEST(VoDataBase, MergeSetsOrAppendsAndJoinsChildren) {
  auto target = Parse("a = 1\n{\nx = 1\n}\nb = 2\n");
  auto other = Parse("_DBInfo = \n{\nType = T\n}\na = 10\n{\ny = 2\n}\nc = 3\n{\nz = 3\n}\n");
  // The second argument selects appending, the third whether the info block is taken. Here
  // existing keys get the new value, so "a" becomes 10 and its child gains y beside x, while the
  // unknown key "c" is added at the end.
  target->Merge(other.Get(), false, true);
  EXPECT_EQ(Text(*target),
            "_DBInfo =\n{\n\tType = T\n}\na = 10\n{\n\tx = 1\n\ty = 2\n}\nb = 2\nc = 3\n{\n\tz = 3\n}\n");
  EXPECT_NE(target->GetInfo(), other->GetInfo());  // a copy, not a share

  auto appended = Parse("a = 1\n");
  auto dup = Parse("a = 2\n{\np = 1\n}\na = 3\n{\nq = 2\n}\n");
  // Appending adds both entries even though "a" exists, but their children p and q are gathered
  // under the first "a", the one a path would find.
  appended->Merge(dup.Get(), true, false);
  // Children of later duplicates join the first entry with that key.
  EXPECT_EQ(Text(*appended), "a = 1\n{\n\tp = 1\n\tq = 2\n}\na = 2\na = 3\n");
  EXPECT_EQ(appended->GetInfo(), nullptr);

  appended->Merge(nullptr, true, true);
  auto self = Parse("k = v\n{\nc = 1\n}\n");
  // Merging a tree into itself has to stop at the entries present at the start. One entry becomes
  // two; following the growing list would not end.
  self->Merge(self.Get(), true, false);
  EXPECT_EQ(self->GetCount(), 2);
}

// ---- Text format ----

TEST(VoDataBaseText, WriterFormsKeysValuesAndChildren) {
  // Quotes appear only where the reader would otherwise misread the text: around blanks, tabs,
  // line breaks and quotes, and for keys that are empty or begin with a character such as # or }.
  // The backslash in a\b stays single because that value is written bare. A new tree uses CRLF
  // line ends.
  auto db = NewDb();
  db->SetInfo("Type", "StringDB");
  db->SetString("Language", "auto");
  db->SetString("Main Window/Size", "800 600");
  db->SetString("Main Window/Title", "A \"quoted\" word");
  db->AddEntry("", "");
  db->AddEntry("#hash", "a\\b");
  db->AddEntry("tab\tkey", "line\nbreak");
  db->AddEntry("}", "1");
  db->AddEntry("{a", "2");
  db->AddEntry("<b", "3");
  db->AddEntry("\xEF\xBB\xBF", "4");
  EXPECT_EQ(Text(*db),
            "_DBInfo =\r\n{\r\n\tType = StringDB\r\n}\r\n"
            "Language = auto\r\n"
            "\"Main Window\" = \r\n{\r\n\tSize = \"800 600\"\r\n\tTitle = \"A \\\"quoted\\\" word\"\r\n}\r\n"
            "\"\" = \r\n"
            "\"#hash\" = a\\b\r\n"
            "\"tab\tkey\" = \"line\nbreak\"\r\n"
            "\"}\" = 1\r\n\"{a\" = 2\r\n\"<b\" = 3\r\n\"\xEF\xBB\xBF\" = 4\r\n");
  auto back = Parse(Text(*db));
  ASSERT_EQ(back->GetCount(), db->GetCount());
  EXPECT_EQ(Str(back->GetKey(back->GetCount() - 4)), "}");
  EXPECT_EQ(Str(back->GetKey(back->GetCount() - 2)), "<b");
  // Written first, the key is not taken for the text's byte-order mark.
  auto first = NewDb();
  first->AddEntry("\xEF\xBB\xBF", "4");
  first->AddEntry("after", "5");
  auto firstBack = Parse(Text(*first));
  ASSERT_EQ(firstBack->GetCount(), 2);
  EXPECT_EQ(Str(firstBack->GetKey(0)), "\xEF\xBB\xBF");
}

TEST(VoDataBaseText, NestedInfoIsIndentedWithItsData) {
  auto db = NewDb();
  db->SetString("a/b", "1");
  db->GetChild(0)->SetInfo("Type", "Inner");
  db->SetLineEnd("\n");
  EXPECT_EQ(Text(*db), "a = \n{\n\t_DBInfo =\n\t{\n\t\tType = Inner\n\t}\n\tb = 1\n}\n");
  auto back = Parse(Text(*db));
  ASSERT_NE(back->GetChild(0), nullptr);
  EXPECT_EQ(Str(back->GetChild(0)->GetInfoString("Type")), "Inner");
  // The info block becomes the child's own info on reading and is not counted among its entries.
  EXPECT_EQ(back->GetChild(0)->GetCount(), 1);
}

// This holds for texts already in the writer's form: tab indents, quotes only where needed and one
// kind of line end. ReaderCases shows how other input is normalised.
TEST(VoDataBaseText, TextsReadBackByteForByte) {
  const char* texts[] = {
      ("_DBInfo =\r\n{\r\n\tType = StringDB\r\n}\r\nLanguage = auto\r\n\"Main Window\" = \r\n{\r\n"
       "\tSize = \"800 600\"\r\n\tTitle = \"A \\\"quoted\\\" word\"\r\n}\r\n"),
      "a = 1\nb = \n{\n\tc = x\\y\n\t\"\" = \"a \\\\ b\"\n\t\"#k\" = \"two\nlines\"\n}\n",
      "k = v\rn = \"a \\\\ b\"\r",
      "x = \xC3\xA9t\xC3\xA9\r\n",
  };
  for (const char* t : texts) {
    auto db = Parse(t);
    EXPECT_EQ(Text(*db), t);
  }
}

TEST(VoDataBaseText, ReaderCases) {
  // Each input is parsed and written again, so the second column also shows what was dropped or
  // normalised. A quote that is never closed is not an error: the opening quote becomes part of
  // the value, which takes in the rest of the text with its line break.
  struct Case {
    const char* in;
    const char* out;  // the text the parsed tree writes, with LF line ends
  } cases[] = {
      {"key =   value\n", "key = value\n"},
      {"a = b c # d\n", "a = \"b c # d\"\n"},               // a bare value runs to the line end
      {"a = \"x\ny\"\n", "a = \"x\ny\"\n"},                 // quoted values span lines
      {"a = 1\n}\nb = 2\n", "a = 1\n"},                      // a top-level "}" ends the text
      {"{\na = 1\n}\nb = 2\n", "a = 1\n"},                  // so does the end of a wrapped document
      {"a = 1\n#{ block\nb = 2\nc = 3\n#} b = 4\n", "a = 1\nb = 4\n"},
      {"# comment\na = 1 # not a comment\n#\nb = 2\n", "a = \"1 # not a comment\"\nb = 2\n"},
      {"\"q k\" = \"\"\n", "\"q k\" = \n"},
      {"a\n=\nb = c\n", "a = \nb = c\n"},                  // the key may end its line
      {"a =\n{\n}\n", "a = \n{\n}\n"},
      {"a = 1\n{\nx = 1\n}\n{\ny = 2\n}\n", "a = 1\n{\n\ty = 2\n}\n"},  // a later block replaces
      {"<\"k\" = \"v\">\n<k2 = \"\">\n{\nc = 1\n}\n", "k = v\nk2 = \n{\n\tc = 1\n}\n"},
      {"a = \"x\\q\"\n", "a = x\\q\n"},                     // an unknown escape keeps both bytes
      {"a = \"unterminated\n", "a = \"\\\"unterminated\n\"\n"},
      {"", ""},
      {"\n\n  \t\n", ""},
      {"a =", "a = \n"},
  };
  for (const Case& c : cases) {
    auto db = Parse(c.in);
    // Inputs such as "a =" contain no line end and would be written with CRLF, so the line end is
    // fixed for the whole table.
    db->SetLineEnd("\n");
    EXPECT_EQ(Text(*db), c.out) << c.in;
  }
}

TEST(VoDataBaseText, LineEndsAndByteOrderMark) {
  // The literal is split because "\xBFa" would be read as one longer hex escape. The mark is
  // dropped on reading and not written back.
  auto lf = Parse("\xEF\xBB\xBF" "a = 1\nb = 2\n");
  EXPECT_EQ(Str(lf->GetLineEnd()), "\n");
  EXPECT_EQ(Text(*lf), "a = 1\nb = 2\n");
  EXPECT_EQ(Str(lf->GetKey(0)), "a");
  // The first line end found decides for the whole text, so the later CRLF is written as CR.
  auto cr = Parse("a = 1\rb = 2\r\n");
  EXPECT_EQ(Text(*cr), "a = 1\rb = 2\r");
  auto none = Parse("a = 1");
  EXPECT_EQ(Text(*none), "a = 1\r\n");
  EXPECT_EQ(Text(*NewDb()), "");
}

TEST(VoDataBaseText, ErrorsKeepWhatWasRead) {
  std::string message;
  // A bare key runs on to the next blank, so without blanks around it the "=" becomes part of the
  // key.
  EXPECT_EQ(ErrorCode("key=value\n", &message), ErrSyntax);
  EXPECT_EQ(message, "Missing \"=\" after \"key=value\"");
  EXPECT_EQ(ErrorCode("\"quoted key\" : v\n", &message), ErrSyntax);
  EXPECT_EQ(message, "Missing \"=\" after \"quoted key\"");
  EXPECT_EQ(ErrorCode("<a = \"b\"\n", &message), ErrSyntax);
  EXPECT_EQ(message, "");
  // The outer braces wrap the document, so the inner block opens before any entry exists that
  // could own it.
  EXPECT_EQ(ErrorCode("{\n{\nx = 1\n}\n}\n"), ErrIndex);
  EXPECT_EQ(ErrorCode("lonely"), ErrSyntax);

  auto db = NewDb();
  db->SetInfo("Kept", "yes");
  try {
    db->SetText("a = 1\nb = 2\nbroken\n");
    ADD_FAILURE() << "no error";
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrSyntax);
  }
  // The two entries before the broken line stay in the tree, and the info block set earlier is
  // untouched.
  EXPECT_EQ(db->GetCount(), 2);
  EXPECT_EQ(Str(db->GetInfoString("Kept")), "yes");
}

// Only the first reserved entry turns into the info block. The second stays an ordinary entry at
// index 1, behind "k".
TEST(VoDataBaseText, InfoBlockComesFromTheFirstReservedEntry) {
  auto db = Parse("_DBInfo = \n{\nType = A\n}\nk = v\n_DBInfo = second\n");
  EXPECT_EQ(Str(db->GetInfoString("Type")), "A");
  EXPECT_EQ(db->GetCount(), 2);
  EXPECT_EQ(Str(db->GetKey(1)), "_DBInfo");
  // A text without info keeps the block the data base had.
  db->SetText("x = 1\n");
  EXPECT_EQ(Str(db->GetInfoString("Type")), "A");
}

TEST(VoDataBaseText, DeepNestingIsRefusedNotRecursedInto) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "a = 1\n{\n";
  EXPECT_EQ(ErrorCode(deep), ErrSyntax);
  std::string fine;
  // Exactly kMaxDepth blocks are still accepted. None of them is closed, so the end of the text
  // also ends open blocks without an error.
  for (int i = 0; i < VoDataBase::kMaxDepth; ++i) fine += "a = 1\n{\n";
  auto db = Parse(fine);
  EXPECT_EQ(Str(db->GetString("a/a/a/a")), "1");
}

TEST(VoDataBaseText, AngleBracketFormReadsBack) {
  auto db = Parse("_DBInfo = \n{\nType = T\n}\nk = v w\n{\nc = \n}\n");
  // The setting is static and applies to every tree, so it is switched back right after the one
  // text is written. The Text calls at the end need the plain form again.
  VoDataBase::SetAngleBracketForm(true);
  std::string angle = Text(*db);
  VoDataBase::SetAngleBracketForm(false);
  EXPECT_EQ(angle,
            "{\n\t<\"_DBInfo\" = \"\">\n\t{\n\t\t<\"Type\" = \"T\">\n\t}\n\t<\"k\" = \"v w\">\n\t{\n"
            "\t\t<\"c\" = \"\">\n\t}\n}\n");
  auto back = Parse(angle);
  EXPECT_EQ(Text(*back), Text(*db));
}

TEST(VoDataBaseText, ReadFileParsesAndTraces) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that overlap from using the same file.
  std::string path = (fs::temp_directory_path() / ("vo-db-" + std::to_string(getpid()) + ".txt")).string();
  {
    // Binary mode keeps the line feeds as they are on every platform.
    std::ofstream out(path, std::ios::binary);
    out << "Type = x\nSub = \n{\n\tv = 2\n}\n";
  }
  auto db = NewDb();
  // The channel's earlier state is saved and put back, so that later tests do not trace. The trace
  // output itself is not checked, only that reading still works with it on.
  bool was = IsChannelEnabled(6);
  SetChannelEnabled(6, true);
  db->ReadFile(VoFileSpec(path.c_str()));
  SetChannelEnabled(6, was);
  EXPECT_EQ(Str(db->GetString("Sub/v")), "2");
  fs::remove(path);
  try {
    // The file has just been removed, so the same path now has to fail on opening.
    db->ReadFile(VoFileSpec(path.c_str()));
    ADD_FAILURE() << "no error";
  } catch (const VoError& e) {
    EXPECT_EQ(e.code, ErrFileNotOpen);
  }
}

// ---- Key index and layout ----

TEST(VoDataBaseKeyIndex, FindsWhatFindKeyFinds) {
  // Short tables are walked, long ones hashed: both give the first entry of a key.
  for (int count : {3, 32, 33, 5000}) {
    auto db = NewDb();
    for (int i = 0; i < count; ++i) db->AddEntry(VoString(("k" + std::to_string(i)).c_str()), "v");
    db->AddEntry("k1", "again");
    db->AddEntry("", "empty key");
    VoDataBaseKeyIndex index;
    // The second "k1" sits at index count, yet the answer must be 1, the first match. "k" and "k2
    // " are near misses that a comparison by prefix or without the trailing blank would wrongly
    // accept.
    for (const char* key : {"k0", "k1", "k2", "", "k", "missing", "k2 "})
      EXPECT_EQ(index.Find(*db, key), db->FindKey(key)) << count << " " << key;
    // Appended entries are found; after the entries are replaced, Reset starts again.
    db->AddEntry("late", "x");
    EXPECT_EQ(index.Find(*db, "late"), db->GetCount() - 1) << count;
    db->RemoveAll();
    db->AddEntry("other", "y");
    // The index is kept between lookups, so replacing the entries needs this call, whereas the
    // appended "late" was found without it.
    index.Reset();
    EXPECT_EQ(index.Find(*db, "other"), 0) << count;
    EXPECT_EQ(index.Find(*db, "k0"), -1) << count;
  }
}

// Read fills the tree and notes where the entries lie in the text; SetValues then needs that same
// text. The updates come in another order than the entries, and only the first "A" changes. The
// child of "C" and the commented-out block stay as they are, and the unknown key is added at the
// end. The comment after B moves to its own line, because a bare value runs to the line end and
// would swallow it.
TEST(VoDataBaseLayout, SetValuesChangesOnlyTheKeysEntries) {
  const std::string text =
      "# mine\nA = 1\n\n  B = \"two words\"  # after B\n#{\nOld = 9\n#}\nC = 3\n{\n\tsub = 1\n}\nA = again\n# last\n";
  auto db = NewDb();
  VoDataBaseLayout layout;
  layout.Read(*db, VoString(text.data(), int(text.size())));
  const VoString result = layout.SetValues(VoString(text.data(), int(text.size())),
                                           {{"C", "30"}, {"New", "a b"}, {"A", "x\"y"}, {"B", "2"}}, "\n");
  EXPECT_EQ(Str(result),
            "# mine\nA = \"x\\\"y\"\n\n  B = 2\n  # after B\n#{\nOld = 9\n#}\nC = 30\n{\n\tsub = 1\n}\nA = again\n# last\n"
            "New = \"a b\"\n");
  auto back = Parse(Str(result));
  EXPECT_EQ(Str(back->GetString("A")), "x\"y");
  EXPECT_EQ(Str(back->GetString("C/sub")), "1");
  EXPECT_EQ(Str(back->GetString("New")), "a b");

  // A text wrapped in braces takes a new key inside them.
  const std::string wrapped = "{\n\tA = 1\n}\n";
  // Reading again replaces the earlier layout, so one object can serve several texts. The new
  // entry goes before the closing brace, since the reader stops there and would miss anything
  // after it.
  layout.Read(*db, VoString(wrapped.data(), int(wrapped.size())));
  EXPECT_EQ(Str(layout.SetValues(VoString(wrapped.data(), int(wrapped.size())), {{"B", "2"}}, "\n")),
            "{\n\tA = 1\nB = 2\n}\n");
}
