/*
 * Checks the text form of a list of named entries, each with a value and an on/off flag, and the
 * rules for what may be typed into it. Write joins entries with carriage returns and fields with
 * tabs, and Read takes such text apart again while tolerating other line breaks, missing fields
 * and surplus ones. Read does not judge values; IsValue and CanBecomeValue do that separately.
 * CleanName removes the characters that separate fields and entries, so a cleaned name survives
 * Write followed by Read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoCustomExceptions.h"

namespace {

std::string Str(const VoString& s) { return std::string(s.GetCString(), size_t(s.GetLength())); }

// "name|value|on" per entry, for compact expectations.
std::vector<std::string> Rows(const std::vector<VoCustomException>& entries) {
  // Printing an entry as one string keeps empty fields visible: an entry with only a name reads
  // "A||off".
  std::vector<std::string> rows;
  for (const VoCustomException& e : entries)
    rows.push_back(Str(e.name) + "|" + Str(e.value) + "|" + (e.on ? "on" : "off"));
  return rows;
}

std::vector<std::string> ReadRows(const std::string& text) {
  return Rows(VoCustomExceptions::Read(VoString(text.data(), int(text.size()))));
}

}  // namespace

TEST(CustomExceptions, WritesTabbedFieldsJoinedByCr) {
  const std::vector<VoCustomException> entries = {{"A", "1 2 3 4", true}, {"B", "0 0 0 0", false}};
  EXPECT_EQ(Str(VoCustomExceptions::Write(entries)), "A\t1 2 3 4\t1\rB\t0 0 0 0\t0");
  EXPECT_EQ(Str(VoCustomExceptions::Write({})), "");
  // The separator stands between entries and not after the last one, and reading the result gives
  // back equal entries.
  EXPECT_EQ(VoCustomExceptions::Read(VoCustomExceptions::Write(entries)), entries);
}

// Breaks before the first entry, after the last one or doubled between two add no empty entries,
// whichever mix of CR and LF is used.
TEST(CustomExceptions, AnyRunOfLineBreaksIsOneBreak) {
  const std::vector<std::string> want = {"A|1 2 3 4|on", "B|0 0 0 0|off"};
  for (const char* text : {"A\t1 2 3 4\t1\rB\t0 0 0 0\t0", "A\t1 2 3 4\t1\r\nB\t0 0 0 0\t0\r\n",
                           "A\t1 2 3 4\t1\nB\t0 0 0 0\t0\n", "\n\r\nA\t1 2 3 4\t1\n\n\r\rB\t0 0 0 0\t0"})
    EXPECT_EQ(ReadRows(text), want) << text;
  EXPECT_TRUE(ReadRows("").empty());
  EXPECT_TRUE(ReadRows("\r\n\n\r").empty());
}

// The first three fields count and later ones are dropped. A missing value reads as empty and a
// missing flag as off. A line of two tabs is still an entry, with all its fields empty, whereas an
// empty line gives none.
TEST(CustomExceptions, FieldsSplitAtEverySingleTab) {
  struct Case {
    const char* line;
    const char* row;
  } cases[] = {
      // An empty name keeps its place instead of pulling the value into it.
      {"\t1 2 3 4\t1", "|1 2 3 4|on"},
      {"A\t\t1", "A||on"},
      {"\t\t", "||off"},
      {"A", "A||off"},
      {"A\t1 2", "A|1 2|off"},
      {"A\t1 2\t", "A|1 2|off"},
      {"A\t1 2\t1\textra\tmore", "A|1 2|on"},
      // Blanks belong to the fields; values are not checked when read.
      {" A \t seven \t1", " A | seven |on"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRows(c.line), std::vector<std::string>{c.row}) << c.line;
}

// The flag is read as a leading integer: blanks before it are skipped and letters after it
// ignored, so "3abc" is on while "abc" has no number and is off. A number too long for an integer
// must still read as on.
TEST(CustomExceptions, FlagIsOnForAnyNonZeroInteger) {
  struct Case {
    const char* flag;
    bool on;
  } cases[] = {{"1", true},  {"2", true},   {"-1", true},  {" 7", true},  {"3abc", true},
               {"0", false}, {"abc", false}, {"", false},  {"x", false},  {"99999999999999999999", true}};
  for (const Case& c : cases) {
    const auto entries = VoCustomExceptions::Read(VoString("N\tV\t") + c.flag);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].on, c.on) << c.flag;
  }
}

TEST(CustomExceptions, ReadsAtMostTheLimit) {
  VoString text;
  // The <= writes one line more than the limit. As the last entry kept is E999, the limit is 1000,
  // and E1000 is dropped without an error.
  for (int i = 0; i <= VoCustomExceptions::kMaxEntries; ++i) {
    VoString line;
    line.Format("E%d\t%d 0 0 0\t1\r", i, i);
    text += line;
  }
  const auto entries = VoCustomExceptions::Read(text);
  ASSERT_EQ(int(entries.size()), VoCustomExceptions::kMaxEntries);
  EXPECT_EQ(Str(entries.back().name), "E999");
}

// CanBecomeValue judges text while it is being typed: "10 40 " passes because a third number may
// follow, but "1 2 3 4 " fails because nothing may come after the fourth. "05" fails both checks,
// since a number has no leading zero. The twenty-digit number must not wrap around into the
// accepted range.
TEST(CustomExceptions, AValueIsFourWholeNumbersFromZeroToAHundredAsTyped) {
  struct Case {
    const char* typed;
    bool value;     // taken as it is
    bool startsOne; // typing on can make it one
  } cases[] = {
      {"10 40 50 0", true, true},
      {"0 0 0 0", true, true},
      {"100 100 100 100", true, true},
      {"", false, true},
      {"1", false, true},
      {"10 4", false, true},
      {"10 40 ", false, true},
      {"10 40 50 ", false, true},
      {"100 50 0", false, true},
      // Out of range, not numbers, not four, or written another way than stored.
      {"150 -5 0 0", false, false},
      {"101", false, false},
      {"1000", false, false},
      {"-5", false, false},
      {"0 0 0 0Q", false, false},
      {"100 50 abc 999", false, false},
      {"12.7 3 4 5", false, false},
      {"1,5 2 3 4", false, false},
      {"+3 0 0 0", false, false},
      {"05 0 0 0", false, false},
      {"00", false, false},
      {"1 2 3 4 5", false, false},
      {"1 2 3 4 ", false, false},
      {" 1 2 3 4", false, false},
      {"1  2 3 4", false, false},
      {"1\t2 3 4", false, false},
      {"99999999999999999999 0 0 0", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VoCustomExceptions::IsValue(c.typed), c.value) << c.typed;
    EXPECT_EQ(VoCustomExceptions::CanBecomeValue(c.typed), c.startsOne) << c.typed;
  }
}

// Tabs and line breaks are removed without a blank in their place, while ordinary blanks stay,
// even at the ends. Left in a name, a tab would end the field on reading and a line break the
// entry.
TEST(CustomExceptions, CleanNamesKeepTheTextIntact) {
  EXPECT_EQ(Str(VoCustomExceptions::CleanName("Paper\tWhite\r\nSpot")), "PaperWhiteSpot");
  EXPECT_EQ(Str(VoCustomExceptions::CleanName("  plain name ")), "  plain name ");
  EXPECT_EQ(Str(VoCustomExceptions::CleanName("\t\r\n")), "");
  const std::vector<VoCustomException> entries = {{VoCustomExceptions::CleanName("a\tb\nc"), "1 2 3 4", true},
                                                  {"next", "0 0 0 0", false}};
  EXPECT_EQ(VoCustomExceptions::Read(VoCustomExceptions::Write(entries)), entries);
}
