// The stand-in's measurement reader against hostile files: values that are no finite number are
// refused with the set named, a line longer than any data row is refused, and comment lines of any
// length are skipped without changing what is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "VoStandInMeasurement.h"
#include "VoStandInPipe.h"
#include "VoStandInTestFolder.h"
#include "VoTestLocale.h"

namespace fs = std::filesystem;

namespace {

const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

// Three CMYK patches; the second one's row is the given text.
std::string ThreePatchesWithRow(const std::string& row) {
  return "CGATS.17\n"
         "NUMBER_OF_FIELDS 8\n"
         "BEGIN_DATA_FORMAT\n"
         "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
         "END_DATA_FORMAT\n"
         "NUMBER_OF_SETS 3\n"
         "BEGIN_DATA\n"
         "1 0 0 0 0 95.0 0.5 -2.0\n"
         "2 " + row + "\n"
         "3 0 100 0 0 48.0 74.0 -3.0\n"
         "END_DATA\n";
}

// The same with the second one's L* and K given.
std::string ThreePatches(const std::string& lightness, const std::string& black = "0") {
  return ThreePatchesWithRow("100 0 0 " + black + " " + lightness + " -37.0 -50.0");
}

class StandInMeasurement : public ::testing::Test {
protected:
  void SetUp() override { folder = StandInTestFolder("standin-measurement"); }
  void TearDown() override { fs::remove_all(folder); }

  // What a reading gave: each patch's values, or the reason it was refused.
  std::string ReadSummary(const std::string& text) {
    if (!ReadText(text)) return error.GetCString();
    std::string summary = "steps " + std::to_string(data.GetStepsInPass());
    for (const VoStandInPatch& patch : data.GetPatches()) {
      summary += "\n";
      for (int i = 0; i < patch.channels; ++i) summary += std::to_string(patch.device[i]) + " ";
      for (const double value : patch.lab) summary += std::to_string(value) + " ";
    }
    return summary;
  }

  bool ReadText(const std::string& text) {
    const fs::path file = folder / "data.txt";
    std::ofstream(file, std::ios::binary) << text;
    return data.Read(file.string(), &error);
  }

  fs::path folder;
  VoStandInMeasurement data;
  VoString error;
};

}  // namespace

TEST_F(StandInMeasurement, ValuesThatAreNoFiniteNumberAreRefusedWithTheSetNamed) {
  struct Case {
    const char* lightness;
    const char* black;
    const char* reason;  // empty: read
  } cases[] = {
      {"nan", "0", "Set 2 holds no number for LAB_L."},
      {"inf", "0", "Set 2 holds no number for LAB_L."},
      {"1e309", "0", "Set 2 holds no number for LAB_L."},
      {"-1e309", "0", "Set 2 holds no number for LAB_L."},
      {"dark", "0", "Set 2 holds no number for LAB_L."},
      {"55", "nan", "Set 2 holds no number for CMYK_K."},
      {"55", "-1e309", "Set 2 holds no number for CMYK_K."},
      {"+55.5", "0", ""},
      {"55.", "-0", ""},
      {".5", "1e2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lightness) + " / " + c.black);
    const bool read = ReadText(ThreePatches(c.lightness, c.black));
    EXPECT_EQ(std::string(read ? "" : error.GetCString()), c.reason);
    EXPECT_EQ(data.GetPatches().size(), read ? 3u : 0u);
    if (read) {
      EXPECT_DOUBLE_EQ(data.GetPatches()[1].lab[0], std::stod(c.lightness));
      // LittleCMS alone reads "1e2" as a word joined to the cell before it.
      EXPECT_DOUBLE_EQ(data.GetPatches()[1].device[3], std::stod(c.black));
    }
  }
}

TEST_F(StandInMeasurement, CommentLinesOfAnyLengthAreSkippedAndOverlongLinesRefused) {
  ASSERT_TRUE(ReadText(ThreePatches("55")));
  const std::vector<VoStandInPatch> plain = data.GetPatches();
  const std::string longComment = "#" + std::string(3 << 20, 'x') + "\n";
  std::string manyComments;
  for (int i = 0; i < 1000; ++i) manyComments += "  \t# measured on a Tuesday, " + std::to_string(i) + "\r\n";
  std::string text = ThreePatches("55");
  text.insert(text.find("NUMBER_OF_SETS"), longComment + manyComments);
  text.insert(text.find("3 0 100"), "# a note between the rows\n");
  ASSERT_TRUE(ReadText(text)) << error.GetCString();
  ASSERT_EQ(data.GetPatches().size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    const VoStandInPatch& patch = data.GetPatches()[i];
    EXPECT_EQ(std::vector<double>(patch.device, patch.device + 4), std::vector<double>(plain[i].device, plain[i].device + 4));
    EXPECT_EQ(std::vector<double>(patch.lab, patch.lab + 3), std::vector<double>(plain[i].lab, plain[i].lab + 3));
  }

  const std::string expected = "The file holds a line of more than 65536 bytes: it is no measurement data.";
  for (const std::string& line : {std::string(VoStandInMeasurement::kMaxLineLength + 1, 'a'),
                                  "ORIGINATOR \"" + std::string(1 << 20, 'b') + "\""}) {
    text = ThreePatches("55");
    text.insert(text.find("NUMBER_OF_SETS"), line + "\n");
    EXPECT_FALSE(ReadText(text));
    EXPECT_EQ(std::string(error.GetCString()), expected);
    EXPECT_TRUE(data.GetPatches().empty());
  }
}

// A real chart under a large comment block still reads whole.
TEST_F(StandInMeasurement, ARealChartUnderALargeCommentBlockReadsWhole) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  std::ifstream in(kChart, std::ios::binary);
  std::string chart((std::istreambuf_iterator<char>(in)), {});
  std::string comments;
  for (int i = 0; i < 20000; ++i) comments += "# " + std::string(200, 'c') + "\n";
  chart.insert(chart.find('\n') + 1, comments);
  ASSERT_TRUE(ReadText(chart)) << error.GetCString();
  EXPECT_EQ(data.GetPatches().size(), 1485u);
}

// A header of declared keywords by the hundred thousand, before the counts, between the data
// format and the data and after the data, is read in time linear in its size (LittleCMS alone
// took minutes): only what the read needs reaches LittleCMS, a declared STEPS_IN_PASS too.
TEST_F(StandInMeasurement, HeaderKeywordsByTheHundredThousandAreReadInLinearTime) {
  std::string keywords;
  for (int i = 0; i < 100000; ++i) {
    const std::string name = "K" + std::to_string(i);
    keywords += "KEYWORD \"" + name + "\"\n" + name + " \"" + std::string(60, 'v') + "\"\n";
  }
  std::string text = ThreePatches("55");
  text.insert(text.find("NUMBER_OF_SETS"), keywords);
  text.insert(text.find("NUMBER_OF_FIELDS"), "KEYWORD \"STEPS_IN_PASS\"\nSTEPS_IN_PASS \"3\"\n" + keywords);
  text += "CAL\n" + keywords;
  ASSERT_TRUE(ReadText(text)) << error.GetCString();
  EXPECT_EQ(data.GetPatches().size(), 3u);
  EXPECT_EQ(data.GetStepsInPass(), 3);
  EXPECT_DOUBLE_EQ(data.GetPatches()[2].lab[1], 74.0);
}

// A byte-order mark is read past; UTF-16, counts the data do not keep, a count given twice, and
// names or cells LittleCMS would read otherwise than they were checked are refused, saying why, as
// is what is no file; nothing waits on a named pipe.
TEST_F(StandInMeasurement, EncodingsAndCountsThatDoNotHoldAreNamed) {
  const std::string plain = ThreePatches("55");
  auto utf16 = [&plain](bool little, bool mark) {
    std::string wide = mark ? (little ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (char c : plain) wide += little ? std::string{c, '\0'} : std::string{'\0', c};
    return wide;
  };
  std::string cut = plain.substr(0, plain.find("3 0 100"));
  std::string moreFields = plain;
  moreFields.replace(moreFields.find("FIELDS 8"), 8, "FIELDS 9");
  const std::string utf16Refused = "The file is UTF-16 text: measurement data are read as ASCII or UTF-8 text.";
  // LittleCMS sized its field names by the first count and read them by the second.
  const std::string fieldsGivenAgain =
      "CGATS.17\n"
      "NUMBER_OF_FIELDS 7\n"
      "BEGIN_DATA_FORMAT\n"
      "SAMPLE_ID RGB_R RGB_G RGB_B LAB_L LAB_A LAB_B\n"
      "END_DATA_FORMAT\n"
      "NUMBER_OF_FIELDS 9\n"
      "NUMBER_OF_SETS 1\n"
      "BEGIN_DATA\n"
      "1 100 100 100 96.0 0.3 -3.5\n"
      "END_DATA\n";
  auto named = [&plain](const std::string& field) {
    return std::regex_replace(plain, std::regex("SAMPLE_ID"), field);
  };
  const fs::path pipe = StandInPipe(folder / "pipe.ti3");
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // empty: read
  } cases[] = {
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + plain, ""},
      {"UTF-8 with a mark and CR LF", "\xEF\xBB\xBF" + std::regex_replace(plain, std::regex("\n"), "\r\n"), ""},
      {"CR line ends", std::regex_replace(plain, std::regex("\n"), "\r"), ""},
      {"UTF-16 little-endian with a mark", utf16(true, true), utf16Refused},
      {"UTF-16 big-endian with a mark", utf16(false, true), utf16Refused},
      {"UTF-16 little-endian without a mark", utf16(true, false), utf16Refused},
      {"UTF-16 big-endian without a mark", utf16(false, false), utf16Refused},
      {"one set more declared", std::regex_replace(plain, std::regex("SETS 3"), "SETS 4"),
       "NUMBER_OF_SETS gives 4 sets, but the data hold 3."},
      {"one set fewer declared", std::regex_replace(plain, std::regex("SETS 3"), "SETS 2"),
       "NUMBER_OF_SETS gives 2 sets, but the data hold more."},
      {"cut after the second set", cut, "NUMBER_OF_SETS gives 3 sets, but the data hold 2."},
      {"a set a cell short", ThreePatchesWithRow("100 0 0 0 55 -37.0"), "Set 2 holds 7 values, but NUMBER_OF_FIELDS gives 8."},
      {"a set a cell long", ThreePatchesWithRow("100 0 0 0 55 -37.0 -50 7"),
       "Set 2 holds 9 values, but NUMBER_OF_FIELDS gives 8."},
      {"quoted cells and a comment", ThreePatchesWithRow("\"100\" 0 0 '0' 55 -37.0 -50 # seven"), ""},
      {"more fields declared than named", moreFields, "NUMBER_OF_FIELDS gives 9 fields, but the data format names 8."},
      {"fields given again with another count", fieldsGivenAgain, "The file gives NUMBER_OF_FIELDS twice, as 7 and as 9."},
      {"sets given again with another count", std::regex_replace(plain, std::regex("BEGIN_DATA\n"), "NUMBER_OF_SETS 30\nBEGIN_DATA\n"),
       "The file gives NUMBER_OF_SETS twice, as 3 and as 30."},
      {"sets given again alike", std::regex_replace(plain, std::regex("BEGIN_DATA\n"), "NUMBER_OF_SETS \"3\"\nBEGIN_DATA\n"), ""},
      {"steps given twice", std::regex_replace(plain, std::regex("NUMBER_OF_SETS"), "STEPS_IN_PASS 3\nSTEPS_IN_PASS\nNUMBER_OF_SETS"),
       "The file gives STEPS_IN_PASS twice, as 3 and as nothing."},
      {"fields beyond any row", std::regex_replace(plain, std::regex("FIELDS 8"), "FIELDS 40000"),
       "NUMBER_OF_FIELDS gives 40000 fields, more than a row of data can hold."},
      {"a keyword of LittleCMS as a field", named("data_format_identifier"),
       "The data format names \"data_format_identifier\", which is no field name."},
      // Read in any case, as LittleCMS reads it: the data format ends before its fields.
      {"the data format's end in lower case among the fields", named("end_data_format"),
       "NUMBER_OF_FIELDS gives 8 fields, but the data format names 0."},
      {"an include as a field", named(".INCLUDE"), "The data format names \".INCLUDE\", which is no field name."},
      {"a quoted field", named("\"SAMPLE_ID\""), "The data format names \"\"SAMPLE_ID\"\", which is no field name."},
      {"a number as a field", named("1e2"), "The data format names \"1e2\", which is no field name."},
      {"a quotation left open", ThreePatchesWithRow("100 0 0 0 55 -37.0 \"-50"), "Set 2 opens a quotation that it does not close."},
      {"a value longer than LittleCMS keeps", ThreePatchesWithRow("100 0 0 0 55 -37.0 '" + std::string(1001, '5') + "'"),
       "Set 2 holds a value of more than 1000 characters."},
      {"a nul byte in a value", ThreePatchesWithRow(std::string("100 0 0 0 55 -37.0 \"-5\0\"", 24)),
       "The file holds a nul byte: it is no measurement data."},
      {"holes under a comment", "CGATS.17\n# " + std::string(1 << 20, '\0'), "The file holds a nul byte: it is no measurement data."},
      {"a sheet type of two words", "CGATS.17 NUMBER_OF_FIELDS\n" + plain.substr(plain.find('\n') + 1), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool read = ReadText(c.text);
    EXPECT_EQ(std::string(read ? "" : error.GetCString()), c.reason);
    EXPECT_EQ(data.GetPatches().size(), read ? 3u : 0u);
  }
  const struct {
    fs::path path;
    const char* reason;
  } paths[] = {
      {folder, "It is no file."},
      {pipe, "It is no file."},
      {folder / "missing.ti3", "The file cannot be opened."},
  };
  for (const auto& c : paths) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(ReadWithinBound(pipe, [&] { return data.Read(c.path.string(), &error); }));
    EXPECT_STREQ(error.GetCString(), c.reason);
  }
}

// Values no measurement gives are refused with the set and the field named, as values that are no
// number are; the ends of each range are read.
TEST_F(StandInMeasurement, ValuesOutOfRangeAreRefusedWithTheSetAndFieldNamed) {
  struct Case {
    const char* row;
    const char* reason;  // empty: read
  } cases[] = {
      {"100 0 0 0 -50 -37 -50", "Set 2 gives LAB_L -50, outside 0..100."},
      {"100 0 0 0 180 -37 -50", "Set 2 gives LAB_L 180, outside 0..100."},
      {"100 0 0 0 55 -300 -50", "Set 2 gives LAB_A -300, outside -200..200."},
      {"100 0 0 0 55 -37 500", "Set 2 gives LAB_B 500, outside -200..200."},
      {"-20 0 0 0 55 -37 -50", "Set 2 gives CMYK_C -20, outside 0..100."},
      {"100 0 0 250 55 -37 -50", "Set 2 gives CMYK_K 250, outside 0..100."},
      {"100 0 0 100.001 55 -37 -50", "Set 2 gives CMYK_K 100.001, outside 0..100."},
      {"0 100 0 100 0 -200 200", ""},
      {"100 0 100 0 100 200 -200", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const bool read = ReadText(ThreePatchesWithRow(c.row));
    EXPECT_EQ(std::string(read ? "" : error.GetCString()), c.reason);
    EXPECT_EQ(data.GetPatches().size(), read ? 3u : 0u);
  }
  std::string xyz = std::regex_replace(ThreePatchesWithRow("100 0 0 0 20 -0.5 15"), std::regex("LAB_([LAB])"), "XYZ_$1");
  xyz = std::regex_replace(xyz, std::regex("XYZ_L"), "XYZ_X");
  xyz = std::regex_replace(xyz, std::regex("XYZ_A"), "XYZ_Y");
  xyz = std::regex_replace(xyz, std::regex("XYZ_B"), "XYZ_Z");
  EXPECT_FALSE(ReadText(xyz));
  EXPECT_EQ(std::string(error.GetCString()), "Set 1 gives XYZ_Z -2, outside 0..200.");
}

// The real charts of Debian's argyll-ref read as they are; the two whose RGB values are given on
// the scale of 255 are refused saying so, where they were cut to 100 without a word, and the two
// that name a field fewer than they declare (LittleCMS refuses them) are told why.
// Keywords and field names are read in any letter case, as LittleCMS reads them, and told by their
// ASCII letters alone: under a Turkish locale, where the C library takes "begin_data" for no
// BEGIN_DATA and LittleCMS would refuse the file, it reads as under "C".
TEST_F(StandInMeasurement, KeywordsAndFieldNamesOfAnyCaseReadAlikeInEveryLocale) {
  std::string capitals = ThreePatches("54.0");
  capitals.insert(capitals.find("BEGIN_DATA\n"), "STEPS_IN_PASS 3\n");
  std::string lower = capitals;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  std::string mixed = capitals;
  for (const char* word : {"Number_Of_Fields", "Begin_Data_Format", "Cmyk_C", "Lab_L", "End_Data_Format",
                           "Number_Of_Sets", "Steps_In_Pass", "Begin_Data\n", "End_Data"}) {
    std::string upper = word;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    mixed.replace(mixed.find(upper), upper.size(), word);
  }
  const std::string expected = ReadSummary(capitals);
  ASSERT_EQ(data.GetPatches().size(), 3u) << expected;
  ASSERT_EQ(data.GetStepsInPass(), 3);
  // A field name that is a keyword of LittleCMS's in any case is refused alike.
  const std::string keywordField = "The data format names \"begin_data\", which is no field name.";
  std::string refused = capitals;
  refused.replace(refused.find("SAMPLE_ID"), 9, "begin_data");

  const auto check = [&](const char* locale) {
    EXPECT_EQ(ReadSummary(capitals), expected) << "capitals under " << locale;
    EXPECT_EQ(ReadSummary(lower), expected) << "lower case under " << locale;
    EXPECT_EQ(ReadSummary(mixed), expected) << "mixed case under " << locale;
    EXPECT_EQ(ReadSummary(refused), keywordField) << "under " << locale;
  };
  check("C");
  const vo_test::TurkishThreadLocale turkish;
  if (!turkish.Taken()) GTEST_SKIP() << turkish.Reason();
  check(vo_test::kTurkish);
}

TEST_F(StandInMeasurement, RealChartsRead) {
  const std::string kNamesMissing = "NUMBER_OF_FIELDS gives 9 fields, but the data format names 8.";
  const fs::path ref = kChart.parent_path();
  ASSERT_TRUE(fs::exists(ref)) << "argyll-ref is missing";
  const std::map<std::string, std::string> expected = {
      {"CMP_Digital_Target-4.cie", "Set 1 gives RGB_R 106.6, outside 0..100."},
      {"CMP_Digital_Target-4.ti2", "Set 1 gives RGB_R 106.6, outside 0..100."},
      {"ColorChecker.ti2", kNamesMissing}, {"ColorCheckerDC.ti2", "240"}, {"ColorCheckerSG.ti2", "140"},
      {"ECI2002.ti2", "1539"}, {"ECI2002R.ti2", "1485"}, {"FograStrip2.ti1", "46"}, {"FograStrip2_2.ti2", "46"},
      {"FograStrip3.ti1", kNamesMissing}, {"FograStrip3_3.ti2", "72"}, {"ccxx.ti1", "4"}, {"i1_RGB_Scan_1.4.ti2", "288"},
  };
  std::map<std::string, std::string> got;
  for (const auto& entry : fs::directory_iterator(ref)) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".ti1" && extension != ".ti2" && extension != ".ti3" && extension != ".cie") continue;
    VoStandInMeasurement chart;
    VoString reason;
    if (chart.Read(entry.path().string(), &reason))
      got[entry.path().filename().string()] = std::to_string(chart.GetPatches().size());
    else if (reason != "The file holds no device values with measured colours.")
      got[entry.path().filename().string()] = reason.GetCString();
  }
  EXPECT_EQ(got, expected);
}
