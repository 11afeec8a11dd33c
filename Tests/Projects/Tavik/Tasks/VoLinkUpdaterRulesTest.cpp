/*
 * Checks the rules that feed the link updater's grid: reading a tab-separated row, the names and
 * tips of its cells, the messages kept per row and the widths of the two name columns. Each test
 * starts and ends without a VoLanguage instance, so texts come out untranslated until a test calls
 * German. The text tests compare whole strings, and the column test feeds one metrics object
 * through changing cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "VoLanguage.h"
#include "VoLinkUpdaterRules.h"

namespace {

std::string Str(const VoString& text) { return text.GetCString(); }

class LinkUpdaterRules : public ::testing::Test {
protected:
  void SetUp() override { VoLanguage::DeleteInstance(); }
  void TearDown() override { VoLanguage::DeleteInstance(); }
  // Call this before the function whose translation is wanted. Expectations placed ahead of it see
  // the untranslated text.
  void German(const char* strings) {
    VoLanguage::Instance()->AddStringDB(strings, true);
    VoLanguage::Instance()->ChooseLanguage("ger");
  }
};

} // namespace

// The fields are the check mark, the old path, the new path and the messages. An empty field still
// takes its place, so a row without an old path does not move the new one forward, and fields
// missing at the end read as empty. "1" and "yes" count as checked, "0" and nothing do not. Blank
// lines among the messages are dropped.
TEST_F(LinkUpdaterRules, RowFieldsKeepTheirPlacesWhenOneIsEmpty) {
  struct Case {
    const char* text;
    bool checked;
    const char* oldPath;
    const char* newPath;
    const char* messages;
  } cases[] = {
      {"1\t/links/a.icc\t/links/a_new.icc\t", true, "/links/a.icc", "/links/a_new.icc", ""},
      {"0\t\t/links/b_new.icc\tNo source", false, "", "/links/b_new.icc", "No source"},
      {"\t/links/c.icc\t\t", false, "/links/c.icc", "", ""},
      {"yes\t/x.icc\t/y.icc\tFirst\nSecond", true, "/x.icc", "/y.icc", "First\nSecond"},
      {"1\t/x.icc\t/y.icc\t\nFirst\n\nSecond\n", true, "/x.icc", "/y.icc", "First\nSecond"},
      {"1", true, "", "", ""},
      {"", false, "", "", ""},
  };
  for (const Case& c : cases) {
    const VoUpdaterRow row = ReadUpdaterRow(c.text);
    EXPECT_EQ(row.checked, c.checked) << c.text;
    EXPECT_EQ(Str(row.oldPath), c.oldPath) << c.text;
    EXPECT_EQ(Str(row.newPath), c.newPath) << c.text;
    EXPECT_EQ(Str(row.messages), c.messages) << c.text;
  }
}

// The message field is split at line breaks and each line is looked up alone. A line without a
// translation is kept as it came.
TEST_F(LinkUpdaterRules, EachMessageLineIsTranslated) {
  German("NoSource =\n{\n\tger = Quelle fehlt\n}\nNoTarget =\n{\n\tger = Ziel fehlt\n}\n");
  EXPECT_EQ(Str(ReadUpdaterRow("1\ta\tb\tNoSource\nNoTarget\nUnknown").messages),
            "Quelle fehlt\nZiel fehlt\nUnknown");
}

// The flag chooses between the whole path and its last part. Backslashes become slashes in the
// full path and also end a folder when only the name is taken.
TEST_F(LinkUpdaterRules, CellsShowThePathOrTheFileName) {
  EXPECT_EQ(Str(GetUpdaterCellName("/home/u/icc/link.icc", true)), "/home/u/icc/link.icc");
  EXPECT_EQ(Str(GetUpdaterCellName("/home/u/icc/link.icc", false)), "link.icc");
  EXPECT_EQ(Str(GetUpdaterCellName("C:\\Links\\old.icc", true)), "C:/Links/old.icc");
  EXPECT_EQ(Str(GetUpdaterCellName("C:\\Links\\old.icc", false)), "old.icc");
  EXPECT_EQ(Str(GetUpdaterCellName("", false)), "");
}

// Creating new files is bit 1, overwriting is 2 and the copy adds 4, but only together with
// overwriting: 2 + 4 = 6. The copy alone gives 0.
TEST_F(LinkUpdaterRules, NamingBitsCountTheCopyOnlyWhenOverwriting) {
  struct Case {
    bool createNew, overwrite, copy;
    uint32_t bits;
  } cases[] = {{true, false, false, 1}, {true, false, true, 1}, {false, true, false, 2},
               {false, true, true, 6},  {false, false, true, 0}};
  for (const Case& c : cases) EXPECT_EQ(GetUpdaterNamingBits(c.createNew, c.overwrite, c.copy), c.bits);
}

// Without a language the built-in English text is used. In a translated text every $1 is replaced,
// here both of them.
TEST_F(LinkUpdaterRules, FoundTextNamesTheCount) {
  EXPECT_EQ(Str(GetUpdaterFoundText(12)), "12 profile(s) found");
  German("DLUProfilesFoundInfo =\n{\n\tger = \"$1 gefunden ($1)\"\n}\n");
  EXPECT_EQ(Str(GetUpdaterFoundText(0)), "0 gefunden (0)");
}

// Columns 1 and 2 put the file name first, while column 0 has no name to show. The messages
// follow, each after a CR LF, so a tip for column 0 begins with a line break.
TEST_F(LinkUpdaterRules, CellTipsNameTheFileAndTheRowsMessagesOnLinesOfTheirOwn) {
  EXPECT_EQ(Str(GetUpdaterCellTip(1, "/a/old.icc", "")), "old.icc");
  EXPECT_EQ(Str(GetUpdaterCellTip(2, "new.icc", "First\nSecond")), "new.icc\r\nFirst\r\nSecond");
  EXPECT_EQ(Str(GetUpdaterCellTip(0, "1", "")), "");
  EXPECT_EQ(Str(GetUpdaterCellTip(0, "1", "Only")), "\r\nOnly");
}

TEST_F(LinkUpdaterRules, RowMessagesAreReplacedInPlaceAndBounded) {
  VoUpdaterRowMessages messages;
  // Setting row 2 first makes three entries, and the skipped rows 0 and 1 read as empty. Rows may
  // therefore arrive in any order.
  EXPECT_TRUE(messages.Set(2, "third"));
  EXPECT_EQ(messages.GetCount(), 3);
  EXPECT_EQ(Str(messages.Get(0)), "");
  EXPECT_TRUE(messages.Set(0, "first"));
  EXPECT_TRUE(messages.Set(2, "third again"));
  EXPECT_EQ(messages.GetCount(), 3) << "a row sent again replaces its entry";
  EXPECT_EQ(Str(messages.Get(2)), "third again");
  EXPECT_EQ(Str(messages.Get(0)), "first");
  EXPECT_EQ(Str(messages.Get(3)), "");
  EXPECT_EQ(Str(messages.Get(-1)), "");

  EXPECT_FALSE(messages.Set(-1, "x"));
  EXPECT_FALSE(messages.Set(VoUpdaterRowMessages::kMaxRows, "x"));
  // The largest int: row + 1 would overflow, so the limit has to be tested on the row itself
  // before a new count is worked out.
  EXPECT_FALSE(messages.Set(2147483647, "x"));
  EXPECT_EQ(messages.GetCount(), 3);
  // The last row that is accepted, one below the first refused.
  EXPECT_TRUE(messages.Set(VoUpdaterRowMessages::kMaxRows - 1, "last"));
  messages.Clear();
  EXPECT_EQ(messages.GetCount(), 0);
}

// Mode 0 shares the free width: (600 - 20 - 1) / 2 = 289, or 282 once the scroll bar takes 15.
// Mode 1 leaves the old-name column alone and gives the new one the rest: 600 - 20 - 300 = 280. A
// border narrows the shared columns but widens the rest, 280 + 2 = 282. The result -1 means the
// column keeps its width, and an unknown mode changes neither.
TEST_F(LinkUpdaterRules, NameColumnsShareTheFreeWidthOrColumnTwoTakesTheRest) {
  VoUpdaterGridMetrics grid;
  grid.clientWidth = 600;
  grid.checkWidth = 20;
  grid.oldNameWidth = 300;
  grid.newNameWidth = 100;
  grid.hasRows = true;
  grid.scrollBarWidth = 15;

  struct Case {
    int mode;
    bool overflow;
    int border;
    int oldName, newName;
  } cases[] = {
      {0, false, 0, 289, 289},
      {0, true, 0, 282, 282},
      {0, false, 2, 288, 288},
      {1, false, 0, -1, 280},
      {1, true, 0, -1, 265},
      {1, false, 2, -1, 282},
      {7, false, 0, -1, -1},
  };
  for (const Case& c : cases) {
    grid.rowsOverflow = c.overflow;
    grid.borderWidth = c.border;
    const VoUpdaterColumnFit fit = FitUpdaterNameColumns(c.mode, grid);
    EXPECT_EQ(fit.oldName, c.oldName) << c.mode << c.overflow << c.border;
    EXPECT_EQ(fit.newName, c.newName) << c.mode << c.overflow << c.border;
  }

  // The metrics still hold the values of the last case, no overflow and no border, and the results
  // below depend on that. The columns now need 20 + 500 + 100 = 620 of 600 pixels.
  grid.oldNameWidth = 500;
  EXPECT_EQ(FitUpdaterNameColumns(1, grid).newName, -1) << "columns wider than the grid stay";
  grid.hasRows = false;
  EXPECT_EQ(FitUpdaterNameColumns(1, grid).newName, 289) << "without rows the columns are shared";
  // Only 2 pixels are left beside the check column, too few to share.
  grid.clientWidth = 22;
  EXPECT_EQ(FitUpdaterNameColumns(0, grid).oldName, -1) << "no room: nothing changes";
}
