/*
 * Runs the text helpers over tables of input, limit and expected output. Limits are counted in
 * bytes, yet a UTF-8 character is never split, so a result may come out shorter than its limit.
 * The hex dump is checked for its columns and for how the size of the data changes the row layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "VoStringTools.h"

// In the first case "C:/.../file.txt" takes 15 of the 20 bytes, and adding "Users/" would make 21.
// A bare name with a limit of 10 keeps (10 - 3) / 2 = 3 bytes at either end of the dots.
TEST(VoStringTools, ShortenPathDropsMiddleFolders) {
  struct Case {
    const char* path;
    int max;
    const char* expected;
  } cases[] = {
      {"C:/Users/me/Documents/file.txt", 20, "C:/.../file.txt"},
      {"C:/Users/me/Documents/file.txt", 30, "C:/Users/me/Documents/file.txt"},
      {"/a/verylongfoldername/file.txt", 15, "/a/.../file.txt"},
      {"a/b/c/d/e/f/g/h", 12, "a/b/.../g/h"},
      {"verylongfolder/x/file.txt", 12, "file.txt"},
      {"abcdefghijklmnop", 10, "abc...nop"},
      {"dir/file_with_a_very_long_name.txt", 10, "fil...txt"},
      {"abcdef", 2, "ab"},
      {"abcdef", 0, ""},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 10, "\xC3\xA9...\xC3\xA9"},  // no half characters
  };
  for (const Case& c : cases) {
    VoString result = ShortenPath(c.path, c.max);
    EXPECT_EQ(result, c.expected) << c.path << " / " << c.max;
    EXPECT_LE(result.GetLength(), std::max(c.max, 0)) << c.path;
  }
}

// The three dots count towards the limit: 6 leaves 3 bytes of text, or 1 at either end when both
// are kept. Some literals are written in two pieces because a following "c" would otherwise be
// read as part of the hex escape.
TEST(VoStringTools, AbbreviateTextKeepsTheChosenEnds) {
  struct Case {
    const char* text;
    int max;
    int flags;
    const char* expected;
  } cases[] = {
      {"0123456789", 6, 0, "012..."},
      {"0123456789", 6, VoAbbreviateKeepEnd, "...789"},
      {"0123456789", 6, VoAbbreviateKeepBothEnds, "0...9"},
      {"0123456789", 10, 0, "0123456789"},
      {"0123456789", 0, 0, ""},
      {"0123456789", 2, 0, ".."},
      {"ab\xC3\xA9" "cdefgh", 6, 0, "ab..."},  // never half a character
      {"abcdefg\xC3\xA9hi", 6, VoAbbreviateKeepEnd, "...hi"},
      {"ab\xE2\x82\xAC" "cdefgh", 6, 0, "ab..."},
      {"abcdef\xE2\x82\xAC" "hi", 6, VoAbbreviateKeepEnd, "...hi"},
      // Malformed bytes before the cut are kept for the conversion to replace.
      {"a\xFF" "bcdefgh", 6, 0, "a\xFF" "b..."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AbbreviateText(c.text, c.max, c.flags), c.expected) << c.text << " / " << c.max << " / " << c.flags;
}

TEST(VoStringTools, HexDumpRows) {
  // Sixteen bytes fill 32 digits and 3 gaps, 35 columns. Five bytes use 11 of them, so 24 spaces
  // keep the text column in place.
  std::string expected = "0x00: 41424344 45" + std::string(24, ' ') + " ABCDE" + std::string(11, ' ');
  EXPECT_EQ(HexDump("ABCDE", 5), expected.c_str());
  EXPECT_EQ(HexDump(nullptr, 5), "");
  EXPECT_EQ(HexDump("A", 0), "");

  const unsigned char odd[] = {0x00, 0x1F, 0x20, 0x7F, 0x80, 0xFF};
  VoString line = HexDump(odd, 6);
  EXPECT_EQ(line.Mid(6, 13), "001F207F 80FF");
  // The last 16 characters are the text column. Control bytes and those from 0x80 up show as dots,
  // while 0x7F is passed through.
  EXPECT_EQ(line.Mid(line.GetLength() - 16, 6), ".. \x7F..");

  std::string bytes(70000, 'x');
  struct Case {
    int count;
    const char* secondRow;
  } cases[] = {{300, "\n0x0010: "}, {2000, "\n0x0020: "}, {70000, "\n0x00000020: "}};
  // The second row's offset shows the row length: 0x10 means 16 bytes, 0x20 means 32. Larger data
  // also gets more offset digits.
  for (const Case& c : cases) {
    std::string dump = HexDump(bytes.data(), c.count).GetCString();
    EXPECT_NE(dump.find(c.secondRow), std::string::npos) << c.count;
  }
  std::string dump = HexDump(bytes.data(), 300).GetCString();
  // 300 bytes are 18 full rows and one of 12, and the last row has no line break after it.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 18) << "19 rows of 16";
}
