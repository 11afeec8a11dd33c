// The profile manager's rules that need no display: header rows, count and selection texts, the
// context menu's entries and the gamut comparison.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "VoGamutComparison.h"
#include "VoLanguage.h"
#include "VoProfileMgrRules.h"
#include "VoStringDB.h"

namespace {

std::string Str(const VoString& text) { return text.GetCString(); }

// The menu as "id label" lines, "-" for a separator.
std::vector<std::string> Menu(std::initializer_list<VoProfileMenuFlag> set, bool oem) {
  // Flags not named in the set stay false. The array is indexed by flag, so the order in which a
  // test lists them has no effect on the menu.
  VoProfileMenuFlags flags = {};
  for (VoProfileMenuFlag flag : set) flags[flag] = true;
  std::vector<std::string> lines;
  // An entry with id 0 is a separator, and its label is not looked at.
  for (const VoProfileMenuEntry& entry : BuildProfileMenu(flags, oem))
    lines.push_back(entry.id ? std::to_string(entry.id) + " " + Str(entry.label) : "-");
  return lines;
}

// Keying the cells by control id lets a test look one up without knowing their order. A repeated
// id would overwrite the earlier text, so the count of 12 in VerdictsAndCells also proves that the
// ids differ.
std::map<int, std::string> Cells(const char* text) {
  std::map<int, std::string> cells;
  for (const auto& [id, cell] : VoGamutComparison::Parse(text).GetCells()) cells[id] = Str(cell);
  return cells;
}

const char* const kNoVolumes = "-";

}  // namespace

// The param does not follow the row order: param 2 goes to row 14 and param 14 to row 6. Together
// the params fill rows 0 to 15 without a gap or a shared row.
TEST(ProfileMgrRules, HeaderRows) {
  const struct {
    int param;
    int row;
    const char* caption;
  } kRows[] = {{1, 0, "Size"},          {4, 1, "Device Class"},     {5, 2, "Color Space"}, {6, 3, "PCS"},
               {7, 4, "Creation Date"}, {3, 5, "Version"},          {14, 6, "Rendering Intent"},
               {16, 7, "Creator"},      {9, 8, "Platform"},         {10, 9, "Flags"},      {11, 10, "Manufacturer"},
               {12, 11, "Model"},       {13, 12, "Attributes"},     {15, 13, "Illuminant"}, {2, 14, "CMM"},
               {17, 15, "ID"}};
  for (const auto& expected : kRows) {
    // Starts at -1, which is no row, so a call that returns true without writing the row fails the
    // comparison, even where row 0 is expected.
    int row = -1;
    const char* caption = nullptr;
    ASSERT_TRUE(GetHeaderRow(expected.param, row, caption)) << expected.param;
    EXPECT_EQ(row, expected.row) << expected.param;
    EXPECT_STREQ(caption, expected.caption);
  }
  // 8 lies inside the accepted params 1 to 17 and still has no row, so a plain range check would
  // not do. The others lie outside at both ends.
  for (int param : {-1, 0, 8, 18, 19, 20, 21, 1000}) {
    int row = -1;
    const char* caption = nullptr;
    EXPECT_FALSE(GetHeaderRow(param, row, caption)) << param;
  }
}

// The arguments are the found, listed and selected counts. The listed part is left out when it
// equals the found count, the selected part when it is 0: 14, 5, 1 gives all three parts, while
// 14, 14, 2 drops "listed".
TEST(ProfileMgrRules, CountText) {
  EXPECT_EQ(Str(MakeCountText(0, 0, 0)), "Profiles: 0 found");
  EXPECT_EQ(Str(MakeCountText(14, 14, 0)), "Profiles: 14 found");
  EXPECT_EQ(Str(MakeCountText(14, 5, 0)), "Profiles: 14 found, 5 listed");
  EXPECT_EQ(Str(MakeCountText(14, 14, 2)), "Profiles: 14 found, 2 selected");
  EXPECT_EQ(Str(MakeCountText(14, 5, 1)), "Profiles: 14 found, 5 listed, 1 selected");
}

TEST(ProfileMgrRules, CountTextTakesOnlyTranslationsThatFitItsNumbers) {
  // The language object is shared, so the texts added here stay until DeleteInstance at the end.
  // The checks use EXPECT, which lets a failing test run on to that call.
  VoLanguage::Instance()->AddStringDB(
      "ProfilesFound =\n{\n\teng = \"%d Profile\"\n}\n"
      // Would read a text where a number is passed, or a number that was never passed.
      "ProfilesFoundListed =\n{\n\teng = \"%s Profile, %d gelistet\"\n}\n"
      "ProfilesFoundSelected =\n{\n\teng = \"%d Profile, %d markiert, %d\"\n}\n"
      "ProfilesFoundListedSelected =\n{\n\teng = \"%d\"\n}\n",
      true);
  EXPECT_EQ(Str(MakeCountText(3, 3, 0)), "3 Profile");
  // The built-in English stands in here, because the translation's %s does not fit a count passed
  // as a number. The check before it takes "%d Profile", whose one %d matches the one number.
  EXPECT_EQ(Str(MakeCountText(3, 2, 0)), "Profiles: 3 found, 2 listed");
  EXPECT_EQ(Str(MakeCountText(3, 3, 1)), "Profiles: 3 found, 1 selected");
  // A translation that uses fewer numbers than are passed is refused too: "%d" alone would print,
  // but lose the listed and selected counts.
  EXPECT_EQ(Str(MakeCountText(3, 2, 1)), "Profiles: 3 found, 2 listed, 1 selected");
  VoLanguage::DeleteInstance();
}

// A space goes before each row number, so a text with rows starts with one, and no rows give an
// empty text.
TEST(ProfileMgrRules, SelectionText) {
  EXPECT_EQ(Str(MakeSelectionText({})), "");
  EXPECT_EQ(Str(MakeSelectionText({0, 3})), " 0 3");
  EXPECT_EQ(Str(MakeSelectionText({3, 7})), " 3 7");
}

TEST(ProfileMgrRules, ContextMenu) {
  using Lines = std::vector<std::string>;
  const Lines kAlways = {"20000 Open...", "20001 Show File...", "-", "20002 Delete...", "20003 Duplicate...", "-",
                         "20004 Show similar", "20005 Show All"};
  EXPECT_EQ(Menu({}, false), kAlways);

  Lines withViewer = kAlways;
  // Position 3 is the Delete entry, after Open, Show File and the separator at 2. The viewer goes
  // in before it with a separator of its own, and so forms a group between the two.
  withViewer.insert(withViewer.begin() + 3, {"20011 ICC Viewer...", "-"});
  EXPECT_EQ(Menu({MenuFlagViewer}, false), withViewer);

  const struct {
    // An initializer_list does not own its elements. Initialising kCases as an aggregate makes
    // their arrays live as long as kCases; a constructor that stored the list would leave it
    // dangling before the loop runs.
    std::initializer_list<VoProfileMenuFlag> flags;
    bool oem;
    Lines tail;  // after the entries shown always
  } kCases[] = {
      {{MenuFlagReport}, false,
       {"-", "20006 ProfileReportOption (PDF)", "20007 ProfileReportOption (XML)"}},
      {{MenuFlagReport}, true, {"-", "20006 ProfileReportOption (PDF)"}},
      {{MenuFlagReportVariant}, true, {"-", "20013 ProfileReportRPOption (PDF)"}},
      {{MenuFlagReport, MenuFlagReportVariant}, false,
       {"-", "20006 ProfileReportOption (PDF)", "20007 ProfileReportOption (XML)",
        "20013 ProfileReportRPOption (PDF)", "20014 ProfileReportRPOption (XML)"}},
      {{MenuFlagLinkSource, MenuFlagGray}, false, {"-", "20015 SetAsDLSrc", "-", "20009 SaveGrayProfile"}},
      {{MenuFlagReference}, false, {"-", "20010 SetProfileAsReference"}},
      {{MenuFlagLinkDestination, MenuFlagReprofiler, MenuFlagPreview, MenuFlagSmooth}, false,
       {"-", "20016 SetAsDLDst", "20017 SetupReprofilerDL", "-", "20008 SavePreviewProfile",
        "20012 SmoothProfileLUTs"}},
  };
  for (const auto& c : kCases) {
    // The optional entries follow the fixed ones in groups, with a separator before a group that
    // has entries and none for an empty one. With oem set the XML entries drop out: MenuFlagReport
    // gives 20006 and 20007 without it, and 20006 alone with it.
    Lines expected = kAlways;
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Menu(c.flags, c.oem), expected) << c.tail.back();
  }
}

TEST(ProfileMgrRules, ContextMenuLabelsAreTranslated) {
  VoLanguage::Instance()->AddStringDB(
      "\"Open...\" =\n{\n\teng = \"Oeffnen...\"\n}\n"
      "ProfileReportOption =\n{\n\teng = Bericht\n}\n"
      "XML =\n{\n\teng = Xml\n}\n",
      true);
  VoProfileMenuFlags flags = {};
  flags[MenuFlagReport] = true;
  const std::vector<VoProfileMenuEntry> menu = BuildProfileMenu(flags, false);
  // The English label is itself the lookup key, so rewording it in the code would lose its
  // translations.
  EXPECT_EQ(Str(menu.front().label), "Oeffnen...");
  // The label is put together from two texts translated apart, "ProfileReportOption" and "XML".
  // With just the report flag set and oem false, the XML entry is the last one.
  EXPECT_EQ(Str(menu.back().label), "Bericht (Xml)");
  VoLanguage::DeleteInstance();
}

TEST(GamutComparison, ReadsKeysAndValues) {
  const VoGamutComparison r = VoGamutComparison::Parse(
      "Name1\tsRGB\tName2\tAdobe\tRendering\tPerceptual\tVolume1\t1234,4\tVolume2\t800\tIntersection\t600\t"
      "Union\t1200");
  EXPECT_EQ(Str(r.name1), "sRGB");
  EXPECT_EQ(Str(r.name2), "Adobe");
  EXPECT_EQ(Str(r.rendering), "Perceptual");
  EXPECT_DOUBLE_EQ(r.volume1, 1234.4) << "a decimal comma reads as a point";
  EXPECT_DOUBLE_EQ(r.unionVolume, 1200);
  // The cell shows a whole number, while volume1 itself keeps the fraction.
  EXPECT_EQ(Cells("Volume1\t1234,4").at(10107), "1234");

  // The first field equal to a key wins, even where it is a value.
  const VoGamutComparison named = VoGamutComparison::Parse("Name1\tUnion\tUnion\t5");
  EXPECT_EQ(Str(named.name1), "Union");
  EXPECT_DOUBLE_EQ(named.unionVolume, 0) << "the value after the first \"Union\" is \"Union\"";
  // A key in the last field, or missing, leaves its value empty.
  const VoGamutComparison last = VoGamutComparison::Parse("Volume1\t10\tName2");
  EXPECT_EQ(Str(last.name2), "");
  EXPECT_DOUBLE_EQ(last.volume1, 10);
  EXPECT_DOUBLE_EQ(VoGamutComparison::Parse("").volume2, 0);
}

// The cells form four groups of three, starting at 10107, 10111, 10115 and 10119, for the first
// gamut, the second, the intersection and the union. A group holds the volume, its share of the
// first gamut and its share of the second. With volumes 1000 and 800 and a union of 1200, 10120 is
// 1200 / 1000 = 120% and 10121 is 1200 / 800 = 150%.
TEST(GamutComparison, VerdictsAndCells) {
  const struct {
    const char* text;
    const char* verdict;
    std::map<int, std::string> cells;  // those checked
  } kCases[] = {
      {"Volume1\t1000\tVolume2\t1000\tIntersection\t1000\tUnion\t1000", "GamutsCoincide",
       {{10107, "1000"}, {10108, "100%"}, {10109, "100%"}, {10112, "100%"}, {10113, "100%"}, {10116, "100%"},
        {10117, "100%"}, {10120, "100%"}, {10121, "100%"}}},
      {"Volume1\t999.5\tVolume2\t1000\tIntersection\t999.5\tUnion\t1000", "GamutsApproximatelyCoincide", {}},
      {"Volume1\t800\tVolume2\t1000\tIntersection\t800\tUnion\t1000", "ReferenceCoversSample",
       {{10109, "80%"}, {10111, "1000"}, {10112, "125%"}, {10115, "800"}, {10116, "100%"}, {10117, "80%"},
        {10119, "1000"}}},
      {"Volume1\t1000\tVolume2\t800\tIntersection\t800\tUnion\t1000", "SampleCoversReference", {}},
      {"Volume1\t999\tVolume2\t500\tIntersection\t499\tUnion\t1000", "SampleApproximatelyCoversReference", {}},
      {"Volume1\t500\tVolume2\t999\tIntersection\t499\tUnion\t1000", "ReferenceApproximatelyCoversSample", {}},
      {"Volume1\t1000\tVolume2\t800\tIntersection\t600\tUnion\t1200", "GamutsOverlap",
       {{10120, "120%"}, {10121, "150%"}}},
  };
  // One gamut covers the other when the union is as large as the one and the intersection as large
  // as the other: 800, 1000, 800, 1000 has the second covering the first. The approximate verdicts
  // allow a small difference, as 999 against a union of 1000 and 499 against 500.
  for (const auto& c : kCases) {
    const VoGamutComparison r = VoGamutComparison::Parse(c.text);
    EXPECT_EQ(Str(r.GetVerdictKey()), c.verdict) << c.text;
    const std::map<int, std::string> cells = Cells(c.text);
    EXPECT_EQ(cells.size(), 12u);
    for (const auto& [id, text] : c.cells) EXPECT_EQ(cells.at(id), text) << c.text << " " << id;
  }
}

TEST(GamutComparison, VolumesThatAreNotPositiveAndFiniteShowNoShares) {
  const char* const kCases[] = {
      "Volume1\t1000\tVolume2\t800\tIntersection\t600\tUnion\t0",
      "Volume1\t1000\tVolume2\t-800\tIntersection\t600\tUnion\t1200",
      "Volume1\t1000\tVolume2\tinf\tIntersection\t600\tUnion\t1200",
      "Volume1\t1000\tVolume2\t800\tIntersection\tnan\tUnion\t1200",
      "Volume1\t1000\tVolume2\t800\tIntersection\t600\tUnion\t1e999",
      "Volume1\tabc\tVolume2\t800\tIntersection\t600\tUnion\t1200",
  };
  for (const char* text : kCases) {
    // One unusable volume is enough to empty the verdict and the shares, even those between two
    // good volumes. 1e999 is beyond the range of a double, and "abc" is no number.
    const std::map<int, std::string> cells = Cells(text);
    EXPECT_EQ(Str(VoGamutComparison::Parse(text).GetVerdictKey()), "") << text;
    // The first gamut's share of itself stays "100%" whatever the volumes are.
    EXPECT_EQ(cells.at(10108), "100%");
    for (int id : {10109, 10111, 10112, 10113, 10115, 10116, 10117, 10119, 10120, 10121})
      EXPECT_EQ(cells.at(id), kNoVolumes) << text << " " << id;
  }
  EXPECT_EQ(Cells("Volume1\t1000").at(10107), "1000") << "the sample's volume shows alone";
  EXPECT_EQ(Cells("Volume1\tinf").at(10107), "-");
}

TEST(GamutComparison, HugeVolumesAreFormattedWhole) {
  const double huge = 1e300;
  // 1e300 written without an exponent has 301 digits, so a short fixed buffer would cut it off.
  EXPECT_EQ(Str(FormatGamutVolume(huge)).size(), 301u);
  EXPECT_EQ(Str(FormatGamutVolume(std::numeric_limits<double>::infinity())), "-");
  EXPECT_EQ(Str(FormatGamutVolume(std::nan(""))), "-");
  // 12.5 is exact in binary and so a true tie, which goes to the even neighbour 12 rather than up
  // to 13.
  EXPECT_EQ(Str(FormatGamutPercent(12.5)), "12%") << "rounded as the C library rounds";
  EXPECT_EQ(Str(FormatGamutPercent(-std::numeric_limits<double>::infinity())), "-");
  // Shares of gamuts whose product overflows show "-", not "inf%".
  const std::map<int, std::string> cells =
      Cells("Volume1\t1e307\tVolume2\t1e-300\tIntersection\t1e-300\tUnion\t1e307");
  // These four volumes are positive and finite, so the result needs a check of its own: 1e307 /
  // 1e-300 is beyond the largest double, about 1.8e308.
  EXPECT_EQ(cells.at(10109), "-");
  // The opposite share underflows to 0, which is finite and is therefore shown.
  EXPECT_EQ(cells.at(10112), "0%");
}

TEST(ProfileMgrLanguageFile, EveryTextIsInEnglishAndGerman) {
  VoStringDB strings;
  strings.ReadFile(VoFileSpec(VO_SOURCE_DIR "/Resources/Languages/ProfileMgr-UTF8.txt"), "\n");
  // Stops the test when the file was not found or hardly read; with no keys the loop below would
  // pass without checking anything.
  ASSERT_GT(strings.GetCount(), 100);
  for (int i = 0; i < strings.GetCount(); ++i) {
    const VoString key = strings.GetKey(i);
    if (key == "_DBInfo") continue;
    // Colours are the same in every language.
    if (key.Find("Color") == static_cast<int>(key.GetLength()) - 5) continue;
    // Each language is a child of its key, as in "key/eng". The empty default makes a missing
    // child fail just as an empty text does.
    for (const char* language : {"eng", "ger"})
      EXPECT_FALSE(strings.GetStrings().GetString(key + "/" + language, VoString()).IsEmpty())
          << key.GetCString() << " in " << language;
  }
}
