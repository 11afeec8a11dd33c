// The stand-in's profile manager on Debian's free ICC profiles (copied into a test folder) and on
// damaged copies: the list, its filters, the selected profile's facts, curves and gamut, the gamut
// comparison, and the file operations that stay inside the test folder.
#include <gtest/gtest.h>
#include <lcms2.h>
#include <lcms2_plugin.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "VoAsUser.h"
#include "VoFullDisk.h"
#include "VoStandInProfileInfo.h"
#include "VoStandInProfileMgrTask.h"
#include "VoHugeProfile.h"
#include "VoStandInRecordingHost.h"
#include "VoStandInTestFolder.h"
#include "VoTemporaryFile.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSystemProfiles = "/usr/share/color/icc";
constexpr VoCommId kHandle = 0x010014B4;

// Copies of the package's profiles, and damaged ones beside them.
std::vector<std::string> CopyFreeProfiles(const fs::path& folder) {
  std::vector<std::string> names;
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(kSystemProfiles)) {
    const std::string extension = entry.path().extension().string();
    if (!VoEqualNoCase(extension, ".icc") && !VoEqualNoCase(extension, ".icm")) continue;
    fs::copy_file(entry.path(), folder / entry.path().filename());
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A CMYK output profile with both colorant tables, made with LittleCMS.
void WriteColorantProfile(const fs::path& path) {
  cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
  cmsSetDeviceClass(profile, cmsSigOutputClass);
  cmsSetColorSpace(profile, cmsSigCmykData);
  cmsSetPCS(profile, cmsSigLabData);
  cmsNAMEDCOLORLIST* inks = cmsAllocNamedColorList(nullptr, 4, 4, "", "");
  const struct {
    const char* name;
    double lab[3];
  } kInks[] = {{"Cyan", {55, -37, -50}}, {"Magenta", {48, 74, -3}}, {"Yellow", {89, -5, 93}}, {"Black", {16, 0, 0}}};
  for (const auto& ink : kInks) {
    cmsCIELab lab{ink.lab[0], ink.lab[1], ink.lab[2]};
    cmsUInt16Number pcs[3];
    cmsFloat2LabEncoded(pcs, &lab);
    cmsAppendNamedColor(inks, ink.name, pcs, nullptr);
  }
  cmsWriteTag(profile, cmsSigColorantTableTag, inks);
  cmsWriteTag(profile, cmsSigColorantTableOutTag, inks);
  cmsFreeNamedColorList(inks);
  cmsMLU* description = cmsMLUalloc(nullptr, 1);
  cmsMLUsetASCII(description, "en", "US", "Four inks");
  cmsWriteTag(profile, cmsSigProfileDescriptionTag, description);
  cmsMLUfree(description);
  ASSERT_TRUE(cmsSaveProfileToFile(profile, path.c_str()));
  cmsCloseProfile(profile);
}

void PutUInt32(std::string& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

// A v4 RGB profile made with LittleCMS: its description a multi-language text, with a profile ID
// where asked for, without a description where none is given.
void WriteVersion4Profile(const fs::path& path, bool withId, const char* description) {
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsSetProfileVersion(profile, 4.3);
  cmsWriteTag(profile, cmsSigProfileDescriptionTag, nullptr);
  if (description) {
    cmsMLU* text = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(text, "en", "US", description);
    cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
    cmsMLUfree(text);
  }
  if (withId) cmsMD5computeID(profile);
  ASSERT_TRUE(cmsSaveProfileToFile(profile, path.c_str()));
  cmsCloseProfile(profile);
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
  return value;
}

struct TagEntry {
  std::string signature;
  uint32_t offset, size;
};

std::vector<TagEntry> TagTable(const std::string& bytes) {
  std::vector<TagEntry> tags;
  for (uint32_t i = 0, count = BigEndian32(bytes, 128); i < count; ++i)
    tags.push_back({bytes.substr(132 + 12 * i, 4), BigEndian32(bytes, 136 + 12 * i), BigEndian32(bytes, 140 + 12 * i)});
  return tags;
}

// The MD5 profile ID of the bytes, as LittleCMS computes it.
std::string ProfileId(std::string bytes) {
  for (const auto& [from, count] : {std::pair<size_t, size_t>{44, 4}, {64, 4}, {84, 16}}) bytes.replace(from, count, count, '\0');
  cmsHANDLE md5 = cmsMD5alloc(nullptr);
  cmsMD5add(md5, reinterpret_cast<const cmsUInt8Number*>(bytes.data()), static_cast<cmsUInt32Number>(bytes.size()));
  cmsProfileID id;
  cmsMD5finish(&id, md5);
  return std::string(reinterpret_cast<const char*>(id.ID8), 16);
}

// The trash's entries by their path in it: what each is (a link by where it leads) and holds.
std::map<std::string, std::string> TrashContents(const fs::path& trash) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(trash)) {
    const std::string name = fs::relative(entry.path(), trash).string();
    if (entry.is_symlink())
      contents[name] = "link to " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      contents[name] = ReadBytes(entry.path());
  }
  return contents;
}

// What a description save may change: the 'desc' tag (of the type its version takes, its ASCII
// part `ascii` where it has one), the offsets of the tags moved, the header's size and the
// profile ID where one was set. Every other byte of the header and every other tag stays, and
// tags that shared their bytes still do. Below version 2.4 the ID's bytes are reserved, whatever
// they hold, and stay.
void ExpectOnlyTheDescriptionChanged(const std::string& original, const std::string& saved, const std::string& ascii) {
  ASSERT_GE(saved.size(), 132u);
  EXPECT_EQ(BigEndian32(saved, 0), saved.size()) << "the header's size";
  EXPECT_EQ(saved.substr(4, 80), original.substr(4, 80)) << "the header but for its size and ID";
  EXPECT_EQ(saved.substr(100, 28), original.substr(100, 28)) << "the header's end";
  const std::string none(16, '\0');
  const bool hasId = original[8] > 2 || (original[8] == 2 && (static_cast<uint8_t>(original[9]) >> 4) >= 4);
  if (!hasId)
    EXPECT_TRUE(saved.substr(84, 16) == original.substr(84, 16)) << "the reserved bytes of a profile before 2.4";
  else
    EXPECT_EQ(saved.substr(84, 16), original.substr(84, 16) == none ? none : ProfileId(saved)) << "the profile ID";
  std::vector<TagEntry> others, kept;  // the tags but the description, before and after
  for (const TagEntry& tag : TagTable(original))
    if (tag.signature != "desc") others.push_back(tag);
  std::vector<TagEntry> descriptions;
  for (const TagEntry& tag : TagTable(saved)) (tag.signature == "desc" ? descriptions : kept).push_back(tag);
  ASSERT_EQ(kept.size(), others.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE(kept[i].signature);
    EXPECT_EQ(kept[i].signature, others[i].signature) << "the table's order";
    EXPECT_TRUE(saved.substr(kept[i].offset, kept[i].size) == original.substr(others[i].offset, others[i].size))
        << "the tag's bytes";
    EXPECT_TRUE(others[i].offset % 4 != 0 || kept[i].offset % 4 == 0) << "aligned as it was";
    for (size_t j = 0; j < i; ++j)
      EXPECT_EQ(kept[i].offset == kept[j].offset, others[i].offset == others[j].offset) << "shared as it was";
  }
  ASSERT_EQ(descriptions.size(), 1u);
  const TagEntry& description = descriptions[0];
  const std::string type = saved.substr(description.offset, 4);
  EXPECT_EQ(type, saved[8] >= 4 ? "mluc" : "desc");
  if (type == "desc") {
    EXPECT_EQ(saved.substr(description.offset + 12, BigEndian32(saved, description.offset + 8)), ascii + '\0')
        << "the ASCII part";
  }
  cmsHPROFILE profile = cmsOpenProfileFromMem(saved.data(), static_cast<cmsUInt32Number>(saved.size()));
  EXPECT_TRUE(profile && cmsReadTag(profile, cmsSigProfileDescriptionTag)) << "LittleCMS reads it";
  if (profile) cmsCloseProfile(profile);
}

class StandInProfileMgrTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-profilemgr");
    ASSERT_TRUE(fs::exists(kSystemProfiles / "sRGB.icc")) << "icc-profiles-free is missing";
    free = CopyFreeProfiles(folder / "profiles");
    setenv("VO_APPLIB_PROFILE_FOLDERS", (folder / "profiles").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("VO_APPLIB_PROFILE_FOLDERS");
    fs::remove_all(folder);
  }

  void Send(int32_t id, int64_t param = 0, const std::string& text = "", int64_t value = 0) {
    task.HandleMessage({id, kHandle, param, value, text.c_str()}, host);
  }
  // What was sent since the mark.
  void Mark() { mark = host.sent.size(); }
  std::vector<Sent> Of(int32_t id) const {
    std::vector<Sent> found;
    for (size_t i = mark; i < host.sent.size(); ++i)
      if (host.sent[i].id == id) found.push_back(host.sent[i]);
    return found;
  }
  // The rows the list shows, in order, from the last fill whenever it was.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const Sent& s : host.Of(5302)) {
      if (s.text.empty())
        rows.clear();
      else
        rows.push_back(s.text);
    }
    return rows;
  }
  int RowOf(const std::string& name) const {
    const std::vector<std::string> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i].rfind(name + "\t", 0) == 0) return static_cast<int>(i);
    return -1;
  }
  // The last of the rows of that name: a copy's file name sorts before its original's.
  int LastRowOf(const std::string& name) const {
    const std::vector<std::string> rows = Rows();
    for (size_t i = rows.size(); i-- > 0;)
      if (rows[i].rfind(name + "\t", 0) == 0) return static_cast<int>(i);
    return -1;
  }
  std::map<int64_t, std::string> Header() const {
    std::map<int64_t, std::string> header;
    for (const Sent& s : Of(5313)) header[s.param] = s.text;
    return header;
  }
  // The list row of the file.
  int RowOfFile(const fs::path& file) const {
    for (size_t i = 0; i < task.GetListed().size(); ++i)
      if (task.GetEntries()[task.GetListed()[i]].path == file.string()) return static_cast<int>(i);
    return -1;
  }
  std::string LastText(int32_t id, int64_t param) const {
    std::string text = "<none>";
    for (const Sent& s : Of(id))
      if (s.param == param) text = s.text;
    return text;
  }

  fs::path folder;
  std::vector<std::string> free;
  RecordingHost host;
  size_t mark = 0;
  VoStandInProfileMgrTask task;
};

}  // namespace

TEST_F(StandInProfileMgrTest, ListsEveryProfileWithItsClassAndSpaces) {
  Send(12152);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), free.size());
  EXPECT_EQ(free.size(), 14u);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "sRGB\tDisplay\tRGB\tXYZ"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "CineLogCurve\tAbstract\tLab\tLab"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "ITULab\tColor Space\tLab\tLab"), rows.end());
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const std::string& a, const std::string& b) {
    return VoCompareNoCase(a.c_str(), b.c_str()) < 0;
  }));
  ASSERT_EQ(Of(5301).size(), 2u);
  EXPECT_EQ(Of(5301)[0].param, 1);
  EXPECT_EQ(Of(5301)[0].value, 14) << "found";
  EXPECT_EQ(Of(5301)[1].value, 14) << "listed";
  // The filters offer what the folders hold.
  EXPECT_EQ(Of(5308).front().text, "All Color Spaces\nGray\nRGB\nLab\nXYZ");
  EXPECT_EQ(Of(5307).front().param, -5);
  for (const Sent& s : host.sent) EXPECT_EQ(s.target, kHandle) << s.id;
}

TEST_F(StandInProfileMgrTest, DamagedProfilesAreListedWithTheirError) {
  const std::string srgb = ReadBytes(kSystemProfiles / "sRGB.icc");
  std::string tags = srgb, offset = srgb;
  PutUInt32(tags, 128, 100000);  // more tags than the file holds
  PutUInt32(offset, 128 + 4 + 4, 1u << 30);  // the first tag far past the end
  const std::map<std::string, std::string> kDamaged = {
      {"Truncated.icc", srgb.substr(0, 200)}, {"TagCount.icc", tags}, {"TagOffset.icc", offset},
      {"Text.icc", "not a profile at all\n"}, {"Empty.icm", ""}};
  for (const auto& [name, bytes] : kDamaged) WriteBytes(folder / "profiles" / name, bytes);
  Send(12152);
  ASSERT_EQ(Rows().size(), free.size() + kDamaged.size());
  for (const auto& [name, bytes] : kDamaged) {
    const int row = RowOf(name);
    ASSERT_GE(row, 0) << name;
    EXPECT_EQ(Rows()[row], name + "\tDamaged\t-\t-");
    Mark();
    Send(5303, row);
    EXPECT_EQ(Header()[18].rfind("Damaged profile: it ", 0), 0u) << Header()[18];
    EXPECT_EQ(Header()[20], (folder / "profiles" / name).string());
    EXPECT_EQ(Of(3011).back().text, "") << "no gamut";
  }
  // A class filter leaves them out; its inversion shows them.
  Send(5307, 2);
  EXPECT_EQ(RowOf("Truncated.icc"), -1);
  Send(5307, 2, "", 1);
  EXPECT_GE(RowOf("Truncated.icc"), 0);
}

TEST_F(StandInProfileMgrTest, FiltersNarrowTheList) {
  Send(12152);
  const struct {
    int32_t id;
    int64_t param;
    std::string text;
    int64_t invert;
    size_t rows;
  } kFilters[] = {
      {5307, 2, "", 0, 12},   // Display
      {5307, 5, "", 0, 1},    // Abstract
      {5307, 5, "", 1, 13},   // not Abstract
      {5307, 0, "", 0, 14},   // all
      {5308, 1, "", 0, 2},    // Gray
      {5308, 2, "", 1, 6},    // not RGB
      {5308, 0, "", 0, 14},
      {5309, 1, "", 0, 4},    // connection space Lab
      {5309, 0, "", 0, 14},
      {5310, 1, "knee", 0, 4},
      {5310, 2, ".ICM", 0, 2},  // file names
      {5312, 0, "", 0, 14},  // the free text reset
      {5310, 6, "", 0, 0},   // version 4
      {5310, 5, "", 0, 14},  // version 2
  };
  for (const auto& filter : kFilters) {
    Send(filter.id, filter.param, filter.text, filter.invert);
    EXPECT_EQ(Rows().size(), filter.rows) << filter.id << " " << filter.param << " " << filter.text;
    EXPECT_EQ(Of(5301).back().value, static_cast<int64_t>(filter.rows));
  }
  // Similar to the sRGB profile: displays of RGB with XYZ.
  Send(5310, 0);
  Send(5311, RowOf("sRGB"));
  EXPECT_EQ(Rows().size(), 8u);
  Send(5311, -1);
  EXPECT_EQ(Rows().size(), 14u);
}

TEST_F(StandInProfileMgrTest, TheSelectedProfileShowsItsFactsCurvesAndGamut) {
  Send(12152);
  Mark();
  Send(5303, RowOf("sRGB"));
  const std::map<int64_t, std::string> header = Header();
  EXPECT_EQ(header.at(4), "Display");
  EXPECT_EQ(header.at(5), "RGB");
  EXPECT_EQ(header.at(6), "XYZ");
  EXPECT_EQ(header.at(3), "2.3.0");
  EXPECT_EQ(header.at(18), "sRGB");
  EXPECT_EQ(header.at(20), (folder / "profiles" / "sRGB.icc").string());
  EXPECT_EQ(header.count(8), 0u);
  // Its curves: all three and each one.
  EXPECT_EQ(LastText(5321, -5), "All Channels\nRed\nGreen\nBlue");
  const std::vector<Sent> scripts = Of(4331);
  ASSERT_EQ(scripts.size(), 3u);
  EXPECT_EQ(scripts[0].text, "clear");
  EXPECT_EQ(scripts[2].text, "show");
  EXPECT_EQ(std::count(scripts[1].text.begin(), scripts[1].text.end(), 'm'), 3) << "three curves";
  EXPECT_NE(scripts[1].text.find("m 0.0000 0.0000"), std::string::npos);
  EXPECT_NE(scripts[1].text.find("l 1.0000 1.0000"), std::string::npos);
  Mark();
  Send(5321, 2);
  const std::string green = Of(4331).at(1).text;
  EXPECT_EQ(std::count(green.begin(), green.end(), 'm'), 1);
  EXPECT_NE(green.find("c 0 160 0"), std::string::npos) << "green";

  // Its gamut: the faces of the RGB cube, white at the top, and the outline in the a*b* plane.
  Mark();
  Send(5303, RowOf("sRGB"));
  const std::string hex = Of(3011).back().text;
  ASSERT_EQ(hex.size() % 48, 0u);
  EXPECT_EQ(hex.size() / 48, 17u * 17 * 17 - 15u * 15 * 15);
  VoStandInProfileInfo srgb;
  VoString error;
  ASSERT_TRUE(srgb.Load((folder / "profiles" / "sRGB.icc").string(), &error));
  const std::vector<float> points = srgb.GetGamutPoints(1);
  float top = 0;
  for (size_t i = 0; i < points.size(); i += 6) top = std::max(top, points[i + 4]);
  EXPECT_NEAR(top, 1.0f, 0.01f) << "white reaches L* 100";
  EXPECT_EQ(Of(11141).back().param, -1) << "the projection";
  const std::vector<Sent> outlines = Of(11143);
  ASSERT_EQ(outlines.size(), 3u);
  EXPECT_EQ(outlines[0].param, -1);
  EXPECT_EQ(outlines[1].text.rfind("grid off", 0), 0u) << "the axes, not the chart's grid";
  EXPECT_EQ(outlines[2].param, -2);
  EXPECT_EQ(outlines[2].text.rfind("lw 2 c 30 30 30 m ", 0), 0u);
  EXPECT_FALSE(Of(11144).back().text.empty()) << "axes";
  // A section at L* 50 is narrower than the projection.
  Mark();
  Send(11141, 50);
  EXPECT_EQ(Of(11143).size(), 3u);
  EXPECT_NE(Of(11143)[2].text, outlines[2].text);
}

TEST_F(StandInProfileMgrTest, ProfilesWithoutADeviceGamutShowNone) {
  Send(12152);
  for (const char* name : {"CineLogCurve", "ITULab", "little cms Relative XYZ identity profile"}) {
    Mark();
    Send(5303, RowOf(name));
    EXPECT_EQ(Of(3011).back().text, "") << name;
    EXPECT_EQ(Of(11143).size(), 2u) << name << ": cleared, with the axes only";
  }
  Mark();
  Send(5303, RowOf("Gray"));
  EXPECT_EQ(LastText(5321, -5), "Gray") << "one channel, one curve";
  EXPECT_EQ(Of(3011).back().text.size() / 48, 17u) << "a gray ramp";
}

TEST_F(StandInProfileMgrTest, ColorantTables) {
  WriteColorantProfile(folder / "profiles" / "Inks.icc");
  Send(12152);
  Mark();
  Send(5303, RowOf("Four inks"));
  const std::vector<Sent> tables = Of(5314);
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].param, 4);
  EXPECT_EQ(tables[0].value, 0x636C7274);
  EXPECT_EQ(tables[1].value, 0x636C6F74);
  EXPECT_EQ(Of(5315)[1].text, "Magenta");
  EXPECT_EQ(Of(5316)[1].text, "48.0 74.0 -3.0");
  // Magenta on the screen: much red and blue, little green.
  int r = 0, g = 0, b = 0;
  ASSERT_EQ(sscanf(Of(5317)[1].text.c_str(), "%d %d %d", &r, &g, &b), 3);
  EXPECT_GT(r, 180);
  EXPECT_LT(g, 60);
  EXPECT_GT(b, 80);
  Mark();
  Send(5303, RowOf("sRGB"));
  EXPECT_EQ(Of(5314)[0].param, 0) << "none for a profile without tables";
}

TEST_F(StandInProfileMgrTest, GamutComparisonOfTwoProfiles) {
  Send(12152);
  Send(5303, RowOf("sRGB"));
  Mark();
  Send(11148, -1, "", -1);
  EXPECT_EQ(Of(11148).size(), 0u);
  ASSERT_EQ(Of(1017).size(), 1u) << "without a reference: an alert";
  EXPECT_EQ(Of(1017)[0].param, 1001);

  Send(5336, RowOf("Compatible with Adobe RGB (1998)"));
  EXPECT_EQ(Of(5336).back().param, 1);
  EXPECT_EQ(Of(5336).back().text, "Compatible with Adobe RGB (1998)");
  EXPECT_EQ(Of(11143).back().text.rfind("lw 2 c 30 30 30", 0), 0u);
  EXPECT_NE(Of(11143)[Of(11143).size() - 2].text.find("c 200 40 40"), std::string::npos)
      << "the reference's outline beneath";
  Mark();
  Send(11148, -1, "", -1);
  ASSERT_EQ(Of(11148).size(), 1u);
  std::map<std::string, std::string> results;
  std::vector<VoString> fields;
  VoString(Of(11148)[0].text.c_str()).Split(fields, '\t');
  for (size_t i = 0; i + 1 < fields.size(); i += 2) results[fields[i].GetCString()] = fields[i + 1].GetCString();
  EXPECT_EQ(results["Name1"], "sRGB");
  EXPECT_EQ(results["Name2"], "Compatible with Adobe RGB (1998)");
  EXPECT_EQ(results["Rendering"], "Relative Colorimetric");
  const double v1 = atof(results["Volume1"].c_str()), v2 = atof(results["Volume2"].c_str());
  const double both = atof(results["Intersection"].c_str()), either = atof(results["Union"].c_str());
  // The published sizes of these gamuts in CIELAB, within the grid's coarseness.
  EXPECT_GT(v1, 700000);
  EXPECT_LT(v1, 950000);
  EXPECT_GT(v2, 1050000);
  EXPECT_LT(v2, 1400000);
  EXPECT_GT(both, 0.95 * v1) << "sRGB lies almost wholly inside Adobe RGB";
  EXPECT_NEAR(either, v1 + v2 - both, 1);
  // Absolute colorimetric is its own comparison.
  Send(11146, -2, "", 3);
  Mark();
  Send(11148, -1, "", -1);
  EXPECT_NE(Of(11148)[0].text.find("Rendering\tAbsolute Colorimetric"), std::string::npos);
  // Unchecking the reference clears it.
  Send(5336, -2);
  EXPECT_EQ(Of(5336).back().param, 0);
}

TEST_F(StandInProfileMgrTest, FileOperationsStayInsideTheWritableFolders) {
  Send(12152);
  // Duplicating and deleting in the test folder.
  Send(5305, 0, " " + std::to_string(RowOf("sRGB")));
  EXPECT_TRUE(fs::exists(folder / "profiles" / "sRGB copy.icc"));
  EXPECT_EQ(Rows().size(), 15u);
  Send(5305, 0, " " + std::to_string(LastRowOf("sRGB")));
  EXPECT_TRUE(fs::exists(folder / "profiles" / "sRGB copy 2.icc"));
  Send(5304, 0, " " + std::to_string(RowOf("Gray")));
  EXPECT_FALSE(fs::exists(folder / "profiles" / "Gray.icc"));
  EXPECT_TRUE(fs::exists(folder / "data" / "Trash" / "files" / "Gray.icc")) << "in the trash, not gone";
  EXPECT_TRUE(fs::exists(folder / "data" / "Trash" / "info" / "Gray.icc.trashinfo"));
  EXPECT_EQ(Rows().size(), 15u);

  // Renaming: the description is written into the file.
  Send(5303, RowOf("Lstar-RGB.icc"));
  Send(5313, 18, "My L* RGB");
  EXPECT_EQ(Of(3).back().param, 7);
  EXPECT_EQ(Of(3).back().text, "1") << "Save... enabled";
  Send(7);
  VoStandInProfileInfo renamed;
  VoString error;
  ASSERT_TRUE(renamed.Load((folder / "profiles" / "LStar-RGB.icc").string(), &error)) << error.GetCString();
  EXPECT_EQ(std::string(renamed.GetName().GetCString()), "My L* RGB");
  EXPECT_GE(RowOf("My L* RGB"), 0);

  // Installing a dropped profile copies it into the test folder.
  Send(5303, -2, (kSystemProfiles / "sRGB.icc").string());
  EXPECT_TRUE(fs::exists(folder / "profiles" / "sRGB 2.icc"));

  // The system's folder is read but never changed, even where a test names it.
  setenv("VO_APPLIB_PROFILE_FOLDERS", ((folder / "profiles").string() + ":" + kSystemProfiles.string()).c_str(), 1);
  EXPECT_FALSE(VoStandInProfileMgrTask::IsWritable((kSystemProfiles / "sRGB.icc").string()));
  EXPECT_TRUE(VoStandInProfileMgrTask::IsWritable((folder / "profiles" / "sRGB.icc").string()));
  EXPECT_FALSE(VoStandInProfileMgrTask::IsWritable((folder / "profiles" / ".." / "elsewhere.icc").string()));
  Send(12152);
  const int system = RowOf("Gray");
  ASSERT_GE(system, 0) << "the system's Gray is listed";
  Mark();
  Send(5304, 0, " " + std::to_string(system));
  EXPECT_TRUE(fs::exists(kSystemProfiles / "Gray.icc"));
  EXPECT_EQ(Of(1017).size(), 1u) << "refused with an alert";
}

// A save killed midway leaves its temporary beside the profile: the manager's next look at its
// folders removes it once its process is gone and it has not been written for an hour, and leaves
// what a live save or anyone else wrote.
TEST_F(StandInProfileMgrTest, TemporariesOfSavesWhoseProcessIsGoneAreRemoved) {
  const fs::path profiles = folder / "profiles", deeper = profiles / "a" / "b";
  fs::create_directories(deeper);
  fs::copy_file(profiles / "sRGB.icc", deeper / "sRGB.icc");
  // A child makes a temporary beside each target as a save does, says so, and waits to be told to
  // end; *done is the pipe that tells it.
  auto startSave = [](const std::vector<fs::path>& targets, int* done) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return pid_t(-1);
    const pid_t child = fork();
    if (child == 0) {
      close(toChild[1]);
      close(fromChild[0]);
      bool made = true;
      for (const fs::path& target : targets) {
        std::string name;
        made = made && VoCreateTemporaryBeside(target.string(), &name) >= 0;
      }
      char end = made ? 'y' : 'n';
      _exit(write(fromChild[1], &end, 1) == 1 && read(toChild[0], &end, 1) >= 0 && made ? 0 : 1);
    }
    close(toChild[0]);
    close(fromChild[1]);
    char ready = 'n';
    const bool told = read(fromChild[0], &ready, 1) == 1 && ready == 'y';
    close(fromChild[0]);
    *done = toChild[1];
    return told ? child : pid_t(-1);
  };
  auto end = [](pid_t child, int done) {
    close(done);
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  };
  auto names = [](const fs::path& in) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(in))
      if (!entry.is_directory()) found.insert(entry.path().filename().string());
    return found;
  };
  const std::set<std::string> before = names(profiles), deeperBefore = names(deeper);
  // One after the other: the second child would hold the first one's pipe open.
  int killedDone = -1, liveDone = -1;
  const pid_t killed = startSave({profiles / "sRGB.icc", deeper / "sRGB.icc"}, &killedDone);
  ASSERT_GT(killed, 0);
  ASSERT_EQ(end(killed, killedDone), 0);
  const pid_t live = startSave({profiles / "Gray.icc"}, &liveDone);
  ASSERT_GT(live, 0);
  const std::string gone = std::to_string(killed);
  // Names that are no temporary of ours: the user's own, some in the form earlier saves used.
  const std::vector<std::string> foreign = {"notes.txt.tmp-" + gone, ".tavik-tmp-" + gone + "-ab",
                                            ".tavik-tmp-x" + gone + "-abcdef", "sRGB.icc.tmp-" + gone,
                                            "Gray.icc.tmp-123456"};
  for (const std::string& name : foreign) std::ofstream(profiles / name) << "not ours";
  std::ofstream(deeper / "my.icc") << "mine";
  std::ofstream(deeper / "my.icc.tmp-4000000") << "mine";
  std::set<std::string> liveFiles;
  for (const std::string& name : names(profiles))
    if (!before.count(name) && name.find(std::to_string(live)) != std::string::npos) liveFiles.insert(name);
  ASSERT_EQ(liveFiles.size(), 1u);
  // Last written two hours ago: the killed save's temporaries are surely left over.
  for (const fs::path& in : {profiles, deeper})
    for (const auto& entry : fs::directory_iterator(in)) {
      const timespec old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, entry.path().c_str(), old, 0), 0);
    }

  Send(12152);
  std::set<std::string> expected = before;
  expected.insert(foreign.begin(), foreign.end());
  expected.insert(liveFiles.begin(), liveFiles.end());
  EXPECT_EQ(names(profiles), expected);
  std::set<std::string> deeperAfter = deeperBefore;
  deeperAfter.insert({"my.icc", "my.icc.tmp-4000000"});
  EXPECT_EQ(names(deeper), deeperAfter);
  ASSERT_EQ(end(live, liveDone), 0);
}

// "Show File..." (5303 with value 2) hands the row's file to the shell and changes nothing else.
TEST_F(StandInProfileMgrTest, ShowFileHandsTheRowsFileToTheShell) {
  Send(12152);
  Send(5303, RowOf("Gray"));
  Mark();
  Send(5303, RowOf("sRGB"), "", 2);
  EXPECT_EQ(host.shown, (std::vector<std::string>{(folder / "profiles" / "sRGB.icc").string()}));
  EXPECT_TRUE(Of(5313).empty()) << "the selection stays";
  ASSERT_EQ(Of(1017).size(), 1u);
  EXPECT_EQ(Of(1017)[0].text, "") << "nothing to say: the information row is emptied";

  for (int64_t row : {int64_t(-1), int64_t(14), int64_t(1) << 40}) Send(5303, row, "", 2);
  EXPECT_EQ(host.shown.size(), 1u) << "rows that name nothing";

  host.showable = false;
  Mark();
  Send(5303, RowOf("sRGB"), "", 2);
  ASSERT_EQ(Of(1017).size(), 1u);
  EXPECT_EQ(Of(1017)[0].text, "\"sRGB.icc\" could not be shown in its folder.");
}

TEST_F(StandInProfileMgrTest, ViewerAndBadRequests) {
  Send(12152);
  Send(4985, 0, " " + std::to_string(RowOf("sRGB")) + " " + std::to_string(RowOf("Gray")));
  ASSERT_EQ(host.viewed.size(), 2u);
  EXPECT_EQ(fs::path(host.viewed[0]).filename(), "sRGB.icc");
  // Rows, indexes and texts that name nothing are ignored.
  Mark();
  for (int64_t row : {int64_t(-5), int64_t(14), int64_t(999), int64_t(1) << 40}) Send(5303, row);
  Send(5304, 0, "abc -1 999 9999999999");
  Send(5305, 0, "");
  Send(4985, 0, "x");
  Send(5336, 77);
  Send(5321, 42);
  Send(11141, 5000);
  Send(5307, 99);
  Send(5308, -7);
  Send(5310, 42, "text");
  Send(7);
  EXPECT_EQ(Of(5313).size(), 0u);
  EXPECT_EQ(Rows().size(), 14u);
  EXPECT_EQ(host.viewed.size(), 2u);
}

// The information row tells what the last action came to: a refusal goes with the next action
// that succeeds, and an action refused in part says what it did and why not the rest.
TEST_F(StandInProfileMgrTest, TheInformationRowShowsTheLastActionsOutcome) {
  // The system's profiles are listed too, and may not be changed.
  setenv("VO_APPLIB_PROFILE_FOLDERS", ((folder / "profiles").string() + ":" + kSystemProfiles.string()).c_str(), 1);
  Send(12152);
  auto row = [&](const fs::path& path) {
    for (size_t i = 0; i < task.GetListed().size(); ++i)
      if (task.GetEntries()[task.GetListed()[i]].path == path.string()) return " " + std::to_string(i);
    ADD_FAILURE() << path << " is not listed";
    return std::string();
  };
  auto status = [&] {
    const std::vector<Sent> sent = Of(1017);
    return sent.empty() ? std::string("<none>") : std::to_string(sent.back().param) + " " + sent.back().text;
  };
  std::ofstream(folder / "notes.icc") << "no profile";
  const std::string outside = "\"Gray.icc\" lies outside the folders whose profiles may be changed.";
  const struct {
    const char* what;
    int32_t id;
    int64_t param;
    std::string text;
    std::string shown;
  } kActions[] = {
      {"a refused delete", 5304, 0, row(kSystemProfiles / "Gray.icc"), "1001 " + outside},
      {"a duplicate", 5305, 0, row(folder / "profiles" / "sRGB.icc"), "1000 1 profile duplicated."},
      {"a refused install", 5303, -2, (folder / "notes.icc").string(), "1001 The file cannot be installed: "},
      {"an install", 5303, -2, (kSystemProfiles / "Gray.icc").string(), "1000 \"Gray 2.icc\" installed."},
  };
  for (const auto& action : kActions) {
    SCOPED_TRACE(action.what);
    Mark();
    Send(action.id, action.param, action.text);
    EXPECT_EQ(status().substr(0, action.shown.size()), action.shown) << status();
  }
  // Rows are numbered anew after each change.
  Mark();
  Send(5304, 0, row(folder / "profiles" / "Gray.icc") + row(kSystemProfiles / "Gray.icc"));
  EXPECT_EQ(status(), "1001 1 profile moved into the trash. " + outside);
  Mark();
  Send(5304, 0, row(folder / "profiles" / "Gray 2.icc"));
  EXPECT_EQ(status(), "1000 1 profile moved into the trash.");
}

// An emptied selection (5303 with row -1) takes the last profile's details away; a row that
// names nothing leaves them.
TEST_F(StandInProfileMgrTest, AnEmptiedSelectionTakesTheDetailsAway) {
  Send(12152);
  Send(5303, RowOf("sRGB"));
  ASSERT_EQ(LastText(5313, 18), "sRGB");
  Mark();
  Send(5303, 999);
  EXPECT_TRUE(Of(5313).empty());
  Send(5303, -1);
  EXPECT_EQ(LastText(5313, 18), "");
  EXPECT_EQ(LastText(5313, 20), "") << "no path";
  Mark();
  Send(5303, -1);
  EXPECT_TRUE(Of(5313).empty()) << "nothing left to take away";
}

// Two profiles of a hundred megabytes, one in a copyright text and one in a private tag: the list
// and the details of each read what they show, the copyright as far as its field shows it.
TEST_F(StandInProfileMgrTest, HugeTagsAreNotReadForTheListOrTheDetails) {
  constexpr uint64_t kPayload = uint64_t(100) << 20;
  const fs::path profiles = folder / "profiles";
  fs::remove_all(profiles);
  fs::create_directories(profiles);
  ASSERT_TRUE(WriteHugeProfile((profiles / "text.icc").string(), "cprt", HugeTextStart(), kPayload, "c"));
  ASSERT_TRUE(WriteHugeProfile((profiles / "private.icc").string(), "zzzz", std::string("zzzz\0\0\0\0", 8), kPayload));
  const uint64_t before = BytesReadSoFar();
  Send(12152);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"sRGB\tDisplay\tRGB\tXYZ", "sRGB\tDisplay\tRGB\tXYZ"}));
  std::set<std::string> copyrights;
  for (int row : {0, 1}) {
    Mark();
    Send(5303, row);
    copyrights.insert(Header().at(19));
    EXPECT_FALSE(Of(11144).empty()) << "the gamut is shown";
  }
  EXPECT_LT(BytesReadSoFar() - before, uint64_t(1) << 20);
  EXPECT_EQ(copyrights, (std::set<std::string>{"no copyright, use freely",
                                               std::string(VoStandInIccProfile::kListedTextBytes, 'c')}));
}

// An edit belongs to the profile it was made on: choosing another profile drops it, and that
// profile's save writes only its own edit.
TEST_F(StandInProfileMgrTest, AnEditStaysWithItsProfile) {
  Send(12152);
  Send(5303, RowOf("sRGB"));
  Send(5313, 18, "My own sRGB");
  Send(5303, RowOf("Gray"));
  EXPECT_EQ(LastText(5313, 18), "Gray") << "the other profile's own description";
  Send(5313, 19, "Mine");
  Send(7);
  VoStandInProfileInfo gray;
  VoString error;
  ASSERT_TRUE(gray.Load((folder / "profiles" / "Gray.icc").string(), &error)) << error.GetCString();
  EXPECT_EQ(std::string(gray.GetName().GetCString()), "Gray");
  EXPECT_EQ(std::string(gray.GetCopyright().GetCString()), "Mine");
}

// The trash keeps what it holds: a name taken in its files (by a link to nothing too) or by a
// record alone is passed over, and the profile goes in under a free name with a record of its own.
TEST_F(StandInProfileMgrTest, TheTrashNeverReplacesWhatItHolds) {
  const fs::path trash = folder / "data" / "Trash", profiles = folder / "profiles";
  const std::string record = "[Trash Info]\nPath=/elsewhere/sRGB.icc\nDeletionDate=2020-01-01T00:00:00\n";
  auto danglingLink = [&] {
    fs::create_symlink(folder / "gone.icc", trash / "files" / "sRGB.icc");
    WriteBytes(trash / "info" / "sRGB.icc.trashinfo", record);
  };
  auto file = [&](const char* name) { WriteBytes(trash / "files" / name, "an earlier file"); };
  auto orphan = [&](const char* name) { WriteBytes(trash / "info" / (std::string(name) + ".trashinfo"), record); };
  const struct {
    const char* holds;
    std::function<void()> make;
    const char* name;  // the profile's in the trash
  } kCases[] = {
      {"an earlier link whose target is gone, with its record", danglingLink, "sRGB 2.icc"},
      {"a file without a record", [&] { file("sRGB.icc"); }, "sRGB 2.icc"},
      {"a record whose file is gone", [&] { orphan("sRGB.icc"); }, "sRGB 2.icc"},
      {"all three", [&] { danglingLink(), file("sRGB 2.icc"), orphan("sRGB 3.icc"); }, "sRGB 4.icc"},
  };
  const std::string original = ReadBytes(profiles / "sRGB.icc");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.holds);
    fs::remove_all(trash);
    fs::create_directories(trash / "files");
    fs::create_directories(trash / "info");
    c.make();
    const std::map<std::string, std::string> before = TrashContents(trash);
    WriteBytes(profiles / "sRGB.icc", original);
    Send(12152);
    Send(5304, 0, " " + std::to_string(RowOfFile(profiles / "sRGB.icc")));
    EXPECT_EQ(host.Of(1017).back().text, "1 profile moved into the trash.");
    std::map<std::string, std::string> after = TrashContents(trash);
    for (const auto& [name, held] : before) {
      EXPECT_TRUE(after.count(name) && after[name] == held) << name << " is no longer what the trash held";
      after.erase(name);
    }
    const std::string name = c.name;
    EXPECT_EQ(after.size(), 2u) << "the profile and its record";
    EXPECT_TRUE(after["files/" + name] == original) << "the profile in the trash as " << name;
    EXPECT_NE(after["info/" + name + ".trashinfo"].find("\nPath=" + (profiles / "sRGB.icc").string() + "\n"),
              std::string::npos);
  }
}

// A description save changes the description and only what the format moves with it, in profiles
// of version 2 and 4, with a profile ID and without, whose description shares its bytes with
// another tag or that have none; the text, an empty one too, reads back as typed, in the list and
// in the field.
TEST_F(StandInProfileMgrTest, ADescriptionSaveChangesOnlyTheDescription) {
  const fs::path profiles = folder / "profiles";
  WriteVersion4Profile(profiles / "v4.icc", false, "Version 4");
  WriteVersion4Profile(profiles / "v4 with ID.icc", true, "Version 4 with ID");
  WriteVersion4Profile(profiles / "v4 without description.icc", false, nullptr);
  // The device model's description ('dmdd') in the description's bytes, as some writers share it.
  std::string shared = ReadBytes(profiles / "sRGB.icc");
  const std::vector<TagEntry> tags = TagTable(shared);
  for (size_t i = 0; i < tags.size(); ++i)
    for (const TagEntry& description : tags)
      if (tags[i].signature == "dmdd" && description.signature == "desc") {
        PutUInt32(shared, 136 + 12 * i, description.offset);
        PutUInt32(shared, 140 + 12 * i, description.size);
      }
  WriteBytes(profiles / "sRGB shared.icc", shared);
  // The first version with a profile ID, and one: the ID follows the bytes.
  std::string version24 = ReadBytes(profiles / "sRGB.icc");
  version24[9] = 0x40;
  version24.replace(84, 16, ProfileId(version24));
  WriteBytes(profiles / "sRGB 2.4 with ID.icc", version24);
  // LCMSLABI.ICM (2.1) holds bytes other than 0 where a later version has its ID.
  const char* const kFiles[] = {"sRGB.icc",        "Gray.icc",         "LStar-RGB.icc",
                                "CineonLog_M_Knee_30.icc", "LCMSLABI.ICM", "sRGB 2.4 with ID.icc",
                                "sRGB shared.icc", "v4.icc",           "v4 with ID.icc",
                                "v4 without description.icc"};
  const struct {
    const char* typed;
    const char* ascii;  // a version 2 description's ASCII part
  } kTexts[] = {{"Druck €", "Druck ?"}, {"Grüße aus Köln", "Gr??e aus K?ln"}, {"色彩プロファイル 😀", "???????? ?"},
                {"", ""}};
  for (const char* name : kFiles) {
    const std::string original = ReadBytes(profiles / name);
    for (const auto& text : kTexts) {
      SCOPED_TRACE(std::string(name) + ": \"" + text.typed + "\"");
      WriteBytes(profiles / name, original);
      Send(12152);
      Send(5303, RowOfFile(profiles / name));
      Send(5313, 18, text.typed);
      Mark();
      Send(7);
      EXPECT_EQ(LastText(1017, 1000), "\"" + std::string(name) + "\" saved.");
      EXPECT_EQ(LastText(5313, 18), text.typed) << "the field shows what was typed";
      // Without a description the list names the file.
      EXPECT_GE(RowOf(*text.typed ? text.typed : name), 0) << "and so does the list";
      ExpectOnlyTheDescriptionChanged(original, ReadBytes(profiles / name), text.ascii);
    }
  }
}

namespace {

// The profile's tags, its description only where asked for, and private tags sharing one small
// block up to `count` tags in all.
std::string ProfileOfTags(const std::string& profile, uint32_t count, bool withDescription) {
  std::vector<TagEntry> tags;
  for (const TagEntry& tag : TagTable(profile))
    if (withDescription || tag.signature != "desc") tags.push_back(tag);
  std::string out = profile.substr(0, 128);
  out.resize(128 + 4 + 12 * count, '\0');
  PutUInt32(out, 128, count);
  std::map<uint32_t, uint32_t> moved;  // a tag's offset in the profile, in the new one
  for (size_t i = 0; i < tags.size(); ++i) {
    const auto [at, first] = moved.emplace(tags[i].offset, static_cast<uint32_t>(out.size()));
    if (first) {
      out += profile.substr(tags[i].offset, tags[i].size);
      out.resize((out.size() + 3) & ~size_t{3}, '\0');
    }
    out.replace(132 + 12 * i, 4, tags[i].signature);
    PutUInt32(out, 136 + 12 * i, at->second);
    PutUInt32(out, 140 + 12 * i, tags[i].size);
  }
  const uint32_t block = static_cast<uint32_t>(out.size());
  out += std::string("zzzz\0\0\0\0\0\0\0\0", 12);
  for (size_t i = tags.size(); i < count; ++i) {
    out.replace(132 + 12 * i, 4, "p" + std::to_string(100 + i).substr(0, 3));
    PutUInt32(out, 136 + 12 * i, block);
    PutUInt32(out, 140 + 12 * i, 12);
  }
  PutUInt32(out, 0, static_cast<uint32_t>(out.size()));
  return out;
}

}  // namespace

// LittleCMS reads no profile of more than 100 tags: one of 100 without a description has no room
// for one, and its save says so, the file as it was; one tag fewer, or a description to replace,
// and it saves.
TEST_F(StandInProfileMgrTest, ADescriptionAProfileHasNoRoomForIsRefusedWithTheReason) {
  const fs::path profiles = folder / "profiles";
  const std::string srgb = ReadBytes(profiles / "sRGB.icc");
  const struct {
    const char* name;
    uint32_t tags;
    bool withDescription;
    int64_t kind;  // of the information row's message
    const char* told;
  } kCases[] = {
      {"100 tags.icc", 100, false, 1001,
       "\"100 tags.icc\" could not be saved: it has 100 tags, the most LittleCMS reads, and a description would be "
       "one more."},
      {"99 tags.icc", 99, false, 1000, "\"99 tags.icc\" saved."},
      {"100 tags described.icc", 100, true, 1000, "\"100 tags described.icc\" saved."},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string original = ProfileOfTags(srgb, c.tags, c.withDescription);
    cmsHPROFILE read = cmsOpenProfileFromMem(original.data(), static_cast<cmsUInt32Number>(original.size()));
    EXPECT_TRUE(read) << "LittleCMS reads it";
    if (read) cmsCloseProfile(read);
    WriteBytes(profiles / c.name, original);
    Send(12152);
    Send(5303, RowOfFile(profiles / c.name));
    Send(5313, 18, "Described");
    Mark();
    Send(7);
    EXPECT_EQ(LastText(1017, c.kind), c.told);
    if (c.kind == 1000)
      ExpectOnlyTheDescriptionChanged(original, ReadBytes(profiles / c.name), "Described");
    else
      EXPECT_TRUE(ReadBytes(profiles / c.name) == original) << "the file as it was";
  }
}

// A description past the bound of the library's message reaches the field cut: what comes back
// for it is that cut at most, with what was typed after it, and the profile keeps its whole text
// while the other text edited beside it is saved.
TEST_F(StandInProfileMgrTest, ADescriptionSentCutIsNeverSavedBack) {
  const fs::path path = folder / "profiles" / "long.icc";
  std::string whole = "Long description";
  for (int word = 0; whole.size() < 4200; ++word) whole += " word" + std::to_string(word);
  WriteVersion4Profile(path, false, whole.c_str());
  Send(12152);
  Send(5303, RowOfFile(path));
  const std::string sent = LastText(5313, 18);
  std::string cut = whole.substr(0, VoStandInIccProfile::kListedTextBytes);
  cut.erase(cut.find_last_not_of(' ') + 1);
  ASSERT_EQ(sent, cut) << "cut by the message's bound";
  Mark();
  Send(5313, 18, sent + " v2");
  EXPECT_EQ(LastText(3, 7), "<none>") << "Save is not offered for it";
  Send(5313, 19, "Mine");
  Send(7);
  EXPECT_EQ(LastText(1017, 1000), "\"long.icc\" saved.");
  VoStandInIccProfile saved;
  VoString error;
  ASSERT_TRUE(saved.Load(path.string(), &error)) << error.GetCString();
  EXPECT_EQ(std::string(saved.GetText(saved.FindTag(cmsSigProfileDescriptionTag)).GetCString()), whole);
  EXPECT_EQ(std::string(saved.GetText(saved.FindTag(cmsSigCopyrightTag)).GetCString()), "Mine");
}

// A version 2 description whose Unicode part holds what its ASCII part cannot, as LittleCMS
// writes one: the list and the field show the Unicode part.
TEST_F(StandInProfileMgrTest, AVersion2DescriptionShowsItsUnicodePart) {
  const fs::path path = folder / "profiles" / "wide.icc";
  cmsHPROFILE profile = cmsCreate_sRGBProfile();
  cmsSetProfileVersion(profile, 2.1);
  cmsMLU* text = cmsMLUalloc(nullptr, 1);
  cmsMLUsetWide(text, "en", "US", L"Druck € 色彩");
  cmsWriteTag(profile, cmsSigProfileDescriptionTag, text);
  cmsMLUfree(text);
  ASSERT_TRUE(cmsSaveProfileToFile(profile, path.c_str()));
  cmsCloseProfile(profile);
  Send(12152);
  EXPECT_GE(RowOf("Druck € 色彩"), 0);
  Send(5303, RowOfFile(path));
  EXPECT_EQ(LastText(5313, 18), "Druck € 色彩");
}

// A duplicate's name is one nothing has: a link of the name, even one whose target is gone, stays
// as it was, and nothing is written where it leads.
TEST_F(StandInProfileMgrTest, ADuplicatePassesOverALinkOfItsName) {
  const fs::path profiles = folder / "profiles", gone = folder / "gone.icc";
  fs::create_symlink(gone, profiles / "sRGB copy.icc");
  Send(12152);
  Send(5305, 0, " " + std::to_string(RowOfFile(profiles / "sRGB.icc")));
  EXPECT_EQ(fs::read_symlink(profiles / "sRGB copy.icc"), gone);
  EXPECT_FALSE(fs::exists(gone)) << "nothing written through the link";
  EXPECT_TRUE(ReadBytes(profiles / "sRGB copy 2.icc") == ReadBytes(profiles / "sRGB.icc")) << "the copy beside it";
}

// A description save keeps the profile the file it was. Root's save of a user's profile leaves it
// the user's, with its attribute, and a second name of it sees the new text; a profile closed to a
// user stays closed when its folder's default ACL names that user; the user's own
// read-only profile is refused with the reason, the edit kept for a save once it may be written.
TEST_F(StandInProfileMgrTest, ADescriptionSaveKeepsTheFileWhatItWas) {
  const fs::path profiles = folder / "profiles", file = profiles / "sRGB.icc", second = folder / "elsewhere.icc";
  auto status = [&] { return host.Of(1017).empty() ? std::string("<none>") : host.Of(1017).back().text; };
  std::string skipped;
  if (geteuid() != 0) {
    skipped += "\n  root's save of a user's profile: needs root";
  } else if (lsetxattr(file.c_str(), "user.origin", "camera 7", 8, 0) != 0) {
    skipped += std::string("\n  no extended attributes here: ") + strerror(errno);
  } else {
    SCOPED_TRACE("root saves a user's profile");
    ASSERT_EQ(link(file.c_str(), second.c_str()), 0);
    ASSERT_EQ(chown(file.c_str(), kVoOtherUser, kVoOtherGroup), 0);
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    Send(12152);
    Send(5303, RowOfFile(file));
    Send(5313, 18, "Saved by root");
    Send(7);
    EXPECT_EQ(status(), "\"sRGB.icc\" saved.");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kVoOtherUser) << "still the user's";
    EXPECT_EQ(info.st_gid, kVoOtherGroup);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(info.st_nlink, 2u) << "one file of two names";
    EXPECT_EQ(VoAttributeOf(file.string(), "user.origin"), "camera 7");
    EXPECT_TRUE(ReadBytes(second) == ReadBytes(file)) << "the second name sees the new text";
    EXPECT_GE(RowOf("Saved by root"), 0);
  }
  if (geteuid() == 0) {
    SCOPED_TRACE("root saves a profile closed to the user the folder's default ACL names");
    const fs::path closed = profiles / "LStar-RGB.icc";
    const std::string acl = VoDefaultAcl(kVoOtherUser);
    ASSERT_EQ(chmod(closed.c_str(), 0640), 0);
    if (lsetxattr(profiles.c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
      skipped += std::string("\n  no default ACL here: ") + strerror(errno);
    } else {
      Send(12152);
      Send(5303, RowOfFile(closed));
      Send(5313, 18, "Closed to others");
      Send(7);
      EXPECT_EQ(status(), "\"LStar-RGB.icc\" saved.");
      EXPECT_EQ(VoAttributeOf(closed.string(), "system.posix_acl_access"), "<none>") << "no ACL, as before";
      EXPECT_EQ(VoAsUser([&] {
                  const int fd = open(closed.c_str(), O_RDONLY | O_CLOEXEC);
                  if (fd < 0) return std::string(strerror(errno));
                  close(fd);
                  return std::string("read");
                }),
                "Permission denied");
      EXPECT_GE(RowOf("Closed to others"), 0);
      ASSERT_EQ(lremovexattr(profiles.c_str(), "system.posix_acl_default"), 0);
    }
  }

  SCOPED_TRACE("the user's read-only profile");
  const fs::path gray = profiles / "Gray.icc";
  const std::string original = ReadBytes(gray);
  ASSERT_EQ(chown(profiles.c_str(), VoUserId(), VoUserGroup()), 0);
  ASSERT_EQ(chown(gray.c_str(), VoUserId(), VoUserGroup()), 0);
  ASSERT_EQ(chmod(gray.c_str(), 0444), 0);
  Send(12152);
  Send(5303, RowOfFile(gray));
  Send(5313, 18, "Mine, read-only");
  const std::string told = VoAsUser([&] {
    Send(7);
    std::string said = status() + (ReadBytes(gray) == original ? "\nunchanged\n" : "\nchanged\n");
    // Once the user may write it, the edit is there to save.
    said += chmod(gray.c_str(), 0644) == 0 ? "" : "no chmod\n";
    Send(7);
    return said + status();
  });
  EXPECT_EQ(told, "\"Gray.icc\" could not be saved: Permission denied.\nunchanged\n\"Gray.icc\" saved.");
  VoStandInProfileInfo saved;
  VoString error;
  ASSERT_TRUE(saved.Load(gray.string(), &error)) << error.GetCString();
  EXPECT_EQ(std::string(saved.GetName().GetCString()), "Mine, read-only");
  if (!skipped.empty()) GTEST_SKIP() << "not run:" << skipped;
}

// A profile trashed from another file system keeps what mv keeps: its times, permissions,
// attributes and ACL, and its owner and group where the process may give them; set-id bits only
// with them. As root and as a user.
TEST_F(StandInProfileMgrTest, AProfileTrashedFromAnotherFileSystemKeepsWhatItWas) {
  const fs::path profiles = folder / "profiles";
  VoFullDisk other(profiles, 64 << 20);
  if (!other.IsMounted()) GTEST_SKIP() << "no file system of its own for the profiles: " << other.Why();
  ASSERT_EQ(chmod(profiles.c_str(), 0777), 0);
  enum Mover { Root, User };
  enum Owner { Own, OtherUser, RootUser };
  const struct {
    const char* kind;
    Mover mover;
    Owner owner;
    mode_t mode;
    bool attributes;  // user.origin and an ACL naming a user (mode 0640 then reads 0660)
    bool ownerKept;
    mode_t trashed;
  } rows[] = {
      {"root trashes a user's profile with an attribute and an ACL", Root, OtherUser, 0640, true, true, 0660},
      {"root trashes a user's set-uid file", Root, OtherUser, 04755, false, true, 04755},
      {"a user trashes root's set-uid file", User, RootUser, 04755, false, false, 0755},
      {"a user trashes their own profile with an attribute and an ACL", User, Own, 0640, true, true, 0660},
  };
  const timespec dated[2] = {{1577923200 + 3600, 0}, {1577923200, 0}};  // 2020-01-02
  std::string skipped;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const auto& row = rows[i];
    SCOPED_TRACE(row.kind);
    if ((row.mover == Root || row.owner != Own) && geteuid() != 0) {
      skipped += std::string("\n  ") + row.kind + ": needs root";
      continue;
    }
    const uid_t moverId = row.mover == Root ? 0 : VoUserId();
    const gid_t moverGroup = row.mover == Root ? 0 : VoUserGroup();
    const fs::path data = folder / ("data" + std::to_string(i)), trash = data / "Trash";
    fs::create_directories(data);
    ASSERT_EQ(chown(data.c_str(), moverId, moverGroup), 0);
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string name = "row" + std::to_string(i) + ".icc";
    const fs::path file = profiles / name;
    fs::copy_file(kSystemProfiles / "sRGB.icc", file);
    if (row.attributes) {
      ASSERT_EQ(chmod(file.c_str(), 0640), 0);
      if (const std::string why = VoGiveAttributes(file.string()); !why.empty()) {
        skipped += std::string("\n  ") + row.kind + ": " + why;
        continue;
      }
    }
    const uid_t owner = row.owner == Own ? moverId : row.owner == OtherUser ? kVoOtherUser : 0;
    const gid_t group = row.owner == Own ? moverGroup : row.owner == OtherUser ? kVoOtherGroup : 0;
    ASSERT_EQ(chown(file.c_str(), owner, group), 0);
    if (!row.attributes) {
      ASSERT_EQ(chmod(file.c_str(), row.mode), 0);
    }
    const std::string bytes = ReadBytes(file), origin = VoAttributeOf(file.string(), "user.origin"),
                      acl = VoAttributeOf(file.string(), "system.posix_acl_access");
    Send(12152);
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), dated, 0), 0);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    const std::string rowText = " " + std::to_string(RowOfFile(file));
    auto trashIt = [&] {
      Send(5304, 0, rowText);
      return host.Of(1017).back().text;
    };
    EXPECT_EQ(row.mover == Root ? trashIt() : VoAsUser(trashIt), "1 profile moved into the trash.");
    EXPECT_FALSE(fs::exists(file));
    struct stat after {};
    ASSERT_EQ(stat((trash / "files" / name).c_str(), &after), 0);
    EXPECT_TRUE(ReadBytes(trash / "files" / name) == bytes);
    EXPECT_EQ(after.st_uid, row.ownerKept ? owner : moverId);
    EXPECT_EQ(after.st_gid, row.ownerKept ? group : moverGroup);
    EXPECT_EQ(after.st_mode & 07777, row.trashed) << std::oct << (after.st_mode & 07777);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec) << "its date kept";
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_atim.tv_sec, before.st_atim.tv_sec);
    EXPECT_EQ(VoAttributeOf((trash / "files" / name).string(), "user.origin"), origin);
    EXPECT_EQ(VoAttributeOf((trash / "files" / name).string(), "system.posix_acl_access"), acl);
    EXPECT_TRUE(fs::exists(trash / "info" / (name + ".trashinfo")));
  }
  if (!skipped.empty()) GTEST_SKIP() << "rows not run:" << skipped;
}

// A move into the trash from another file system killed while it copies leaves the trash no
// record without its file, only the copy's temporary; the clean-up of dead writers' temporaries
// removes it once its writer is gone and it is an hour old, and touches nothing else of the trash:
// a live writer's temporary, a user's file of a similar name, others' files and records.
TEST_F(StandInProfileMgrTest, AMoveIntoTheTrashCutShortLeavesOnlyATemporaryThatTheCleanUpRemoves) {
  const fs::path profiles = folder / "profiles", trash = folder / "data" / "Trash";
  VoFullDisk other(profiles, 64 << 20);
  if (!other.IsMounted()) GTEST_SKIP() << "no file system of its own for the profiles: " << other.Why();
  const fs::path big = profiles / "big.icc";
  WriteBytes(big, std::string(4 << 20, 'b'));
  Send(12152);
  const std::string row = " " + std::to_string(RowOfFile(big));
  // Ended by the system when the copy passes a megabyte, as a kill midway would end it.
  const pid_t child = fork();
  if (child == 0) {
    const rlimit core{0, 0}, size{1 << 20, 1 << 20};
    setrlimit(RLIMIT_CORE, &core);
    setrlimit(RLIMIT_FSIZE, &size);
    signal(SIGXFSZ, SIG_DFL);
    Send(5304, 0, row);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
  EXPECT_TRUE(ReadBytes(big) == std::string(4 << 20, 'b')) << "the profile where it was";
  const std::map<std::string, std::string> left = TrashContents(trash);
  std::string names;
  for (const auto& [name, bytes] : left) names += " " + name;
  ASSERT_EQ(left.size(), 1u) << "no record without its file:" << names;
  const std::string temporary = left.begin()->first;
  EXPECT_EQ(temporary.rfind("files/.tavik-tmp-" + std::to_string(child) + "-", 0), 0u) << temporary;

  // What else the trash holds, all of it two hours old as the temporary is.
  const std::string live = std::to_string(getppid()), gone = std::to_string(child);
  const std::string record = "[Trash Info]\nPath=/elsewhere/Gray.icc\nDeletionDate=2020-01-01T00:00:00\n";
  const std::vector<std::string> others = {"files/.tavik-tmp-" + live + "-abcdef", "files/big.icc.tmp-" + gone,
                                           "files/Gray.icc", "info/Gray.icc.trashinfo", "info/sRGB.icc.trashinfo"};
  for (const std::string& name : others) WriteBytes(trash / name, name.rfind("info/", 0) == 0 ? record : "held");
  for (const std::string& name : others) {
    const timespec old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (trash / name).c_str(), old, 0), 0);
  }
  std::map<std::string, std::string> kept = TrashContents(trash);
  kept.erase(temporary);
  const timespec old[2] = {{time(nullptr) - 7200, 0}, {time(nullptr) - 7200, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (trash / temporary).c_str(), old, 0), 0);
  Send(12152);
  EXPECT_EQ(TrashContents(trash), kept);
}
