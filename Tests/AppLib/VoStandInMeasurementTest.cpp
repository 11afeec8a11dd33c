// The stand-in's measurement reader against hostile files: values that are no finite number are
// refused with the set named, a line longer than any data row is refused, and comment lines of any
// length are skipped without changing what is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoStandInMeasurement.h"
#include "VoStandInTestFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

// Three CMYK patches; the second one's L* is the given text.
std::string ThreePatches(const std::string& lightness, const std::string& black = "0") {
  return "CGATS.17\n"
         "NUMBER_OF_FIELDS 8\n"
         "BEGIN_DATA_FORMAT\n"
         "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
         "END_DATA_FORMAT\n"
         "NUMBER_OF_SETS 3\n"
         "BEGIN_DATA\n"
         "1 0 0 0 0 95.0 0.5 -2.0\n"
         "2 100 0 0 " + black + " " + lightness + " -37.0 -50.0\n"
         "3 0 100 0 0 48.0 74.0 -3.0\n"
         "END_DATA\n";
}

class StandInMeasurement : public ::testing::Test {
protected:
  void SetUp() override { folder = StandInTestFolder("standin-measurement"); }
  void TearDown() override { fs::remove_all(folder); }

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
