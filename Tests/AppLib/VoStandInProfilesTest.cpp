// The stand-in library's profile viewer side, on the real profiles of the system's colour folder
// and on damaged copies of one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VoHugeProfile.h"
#include "VoStandInIccProfile.h"
#include "VoStandInPipe.h"
#include "VoStandInProfileFolders.h"
#include "VoStandInProfileInfo.h"
#include "VoStandInProfiles.h"

namespace fs = std::filesystem;

namespace {

// The tests below expect exact sizes, offsets, tag positions and texts of the files in this
// folder, so another set of profiles under the same names would fail them.
const fs::path kProfiles = "/usr/share/color/icc";
const std::string kSRGB = (kProfiles / "sRGB.icc").string();

// A file that cannot be opened gives an empty vector, not an error. A test that patches fixed
// offsets therefore needs the expected size to hold first.
std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Writes the highest byte first, the byte order of ICC files: 100000 (0x000186A0) becomes 00 01 86
// A0. It overwrites in place and does not grow the vector, so offset + 4 must not exceed its size.
void PutUInt32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// Gives the tag's position in the tag table, the same number that the profile's getters and the
// viewer's tag message take. It is -1 when no tag has the signature, and the first position if
// several do.
int TagIndex(const VoStandInIccProfile& profile, const char* signature) {
  const auto& tags = profile.GetTags();
  for (size_t i = 0; i < tags.size(); ++i)
    if (VoStandInIccProfile::SignatureText(tags[i].signature) == signature) return static_cast<int>(i);
  return -1;
}

TEST(StandInIccProfile, EveryProfileOfTheColourFolderReads) {
  int profiles = 0;
  for (const auto& entry : fs::directory_iterator(kProfiles)) {
    // The folder also holds other files, such as the .ti3 ones used further down. The comparison
    // ignores case, so .ICC and .ICM files count too.
    const std::string extension = entry.path().extension().string();
    if (!VoEqualNoCase(extension, ".icc") && !VoEqualNoCase(extension, ".icm"))
      continue;
    SCOPED_TRACE(entry.path().string());
    VoStandInIccProfile profile;
    VoString error;
    ASSERT_TRUE(profile.Load(entry.path().string(), &error)) << error.GetCString();
    EXPECT_FALSE(profile.GetTags().empty());
    // GetSize counts the profile's own bytes, not those of the file around it. The two agree here
    // because these files carry nothing after the profile.
    EXPECT_EQ(profile.GetSize(), fs::file_size(entry.path()));
    for (int i = 0; i < static_cast<int>(profile.GetTags().size()); ++i) {
      EXPECT_FALSE(profile.GetHexDump(i).IsEmpty());
      if (profile.GetKind(i) == VoStandInIccProfile::Kind::Curve) {
        // A curve comes as one text: the number of points, then that many values, hence one token
        // more than there are points.
        EXPECT_EQ(profile.GetCurve(i).CountTokens(), VoStandInIccProfile::kCurvePoints + 1);
      }
    }
    ++profiles;
  }
  // Without this floor an empty folder would pass, as the loop would have checked nothing.
  EXPECT_GE(profiles, 10) << "icc-profiles-free is installed by scripts/setup";
}

TEST(StandInIccProfile, ShowsTheSRGBProfilesHeaderTextsAndCurves) {
  VoStandInIccProfile profile;
  VoString error;
  ASSERT_TRUE(profile.Load(kSRGB, &error)) << error.GetCString();
  ASSERT_EQ(profile.GetTags().size(), 12u);
  EXPECT_STREQ(profile.GetVersion().GetCString(), "2.3.0");

  const std::string header = profile.GetHeaderText().GetCString();
  // The line break is part of most of the search texts' meaning: "Tags: 12\n" cannot match a count
  // of 120.
  for (const char* line : {"Size: 6922 bytes\n", "Version: 2.3.0\n", "Device class: mntr\n",
                           "Colour space: RGB \n", "Connection space: XYZ \n", "Signature: acsp\n",
                           "Illuminant: 0.9642 1.0000 0.8249\n", "Tags: 12\n"})
    EXPECT_NE(header.find(line), std::string::npos) << line << " in\n" << header;

  const int desc = TagIndex(profile, "desc");
  ASSERT_GE(desc, 0);
  EXPECT_EQ(profile.GetKind(desc), VoStandInIccProfile::Kind::Text);
  EXPECT_STREQ(profile.GetText(desc).GetCString(), "sRGB");
  // The columns are tag, type, size, offset and a short summary of the contents. The offsets shown
  // in these rows are the ones the damaged copies below are patched at.
  EXPECT_STREQ(profile.GetTagRow(desc).GetCString(), "desc\tdesc\t104\t384\tsRGB");
  const int cprt = TagIndex(profile, "cprt");
  EXPECT_EQ(profile.GetKind(cprt), VoStandInIccProfile::Kind::Text);
  EXPECT_NE(std::string(profile.GetText(cprt).GetCString()).find("copyright"), std::string::npos);

  const int red = TagIndex(profile, "rTRC");
  EXPECT_EQ(profile.GetKind(red), VoStandInIccProfile::Kind::Curve);
  // The size follows from the points: 8 bytes of type and reserved field, 4 of count and 1024
  // values of 2 bytes make 2060.
  EXPECT_STREQ(profile.GetTagRow(red).GetCString(), "rTRC\tcurv\t2060\t672\t1024 points");
  std::vector<VoString> curve;
  profile.GetCurve(red).Tokenize(curve);
  ASSERT_EQ(curve.size(), 257u);
  EXPECT_EQ(curve[0], "256");
  EXPECT_NEAR(curve[1].ToDouble(), 0.0, 1e-4);
  // The sRGB curve at x = 0.5 (point 128).
  EXPECT_NEAR(curve[129].ToDouble(), std::pow((0.5 + 0.055) / 1.055, 2.4), 2e-3);
  // Starts at 2 because token 0 is the count and token 1 the first value, which has no predecessor
  // to compare with.
  for (size_t i = 2; i < curve.size(); ++i) EXPECT_GE(curve[i].ToDouble(), curve[i - 1].ToDouble());

  const int white = TagIndex(profile, "wtpt");
  // A tag that is neither text nor curve is Data, and both the text and the curve getter answer it
  // with an empty string, so a caller has to ask for the kind to pick the panel.
  EXPECT_EQ(profile.GetKind(white), VoStandInIccProfile::Kind::Data);
  EXPECT_STREQ(profile.GetText(white).GetCString(), "");
  EXPECT_STREQ(profile.GetCurve(white).GetCString(), "");
  // The three numbers are 16.16 fixed point, as in the dump below: 0x0000F33D is 62269 / 65536 =
  // 0.9501, 0x00010000 is 1 and 0x00011698 is 71320 / 65536 = 1.0883.
  EXPECT_STREQ(profile.GetTagRow(white).GetCString(), "wtpt\tXYZ \t20\t592\t0.9501 1.0000 1.0883");
  // The tag's 20 bytes make one full row of 16 and one of 4. The short row is padded so that its
  // text column stays in line, and bytes that do not print show as dots.
  EXPECT_STREQ(profile.GetHexDump(white).GetCString(),
            "00000000  58 59 5A 20 00 00 00 00 00 00 F3 3D 00 01 00 00  XYZ .......=....\n"
            "00000010  00 01 16 98                                      ....\n");

  // These are the values just outside the valid range 0 to 11, and -1 is also what TagIndex gives
  // for a tag that is not there. The getters answer them with empty results.
  for (int bad : {-1, 12}) {
    EXPECT_STREQ(profile.GetTagRow(bad).GetCString(), "");
    EXPECT_STREQ(profile.GetHexDump(bad).GetCString(), "");
    EXPECT_EQ(profile.GetKind(bad), VoStandInIccProfile::Kind::Data);
  }
}

// A hex dump holds a whole tag of a real printer profile, and of a larger one as much as a text
// field shows, then the line that says how much is left out.
TEST(StandInIccProfile, HexDumpsHoldWholeTagsUpToTheShownTextBound) {
  VoStandInIccProfile itu;
  VoString error;
  ASSERT_TRUE(itu.Load((kProfiles / "ITULab.icc").string(), &error)) << error.GetCString();
  const int a2b0 = TagIndex(itu, "A2B0");
  ASSERT_GE(a2b0, 0);
  const uint32_t size = itu.GetTags()[a2b0].size;
  ASSERT_EQ(size, 215698u);
  const std::string dump = itu.GetHexDump(a2b0).GetCString();
  // One line for each started row of 16 bytes: 215698 / 16 is 13481 and a bit, so 13482 lines.
  EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), (size + 15) / 16);
  EXPECT_EQ(dump.find("more bytes"), std::string::npos);
  char last[16];
  // The address of the last row. Taking size - 1 keeps it right for a size that is a multiple of
  // 16 as well. Here 215697 / 16 * 16 is 215696, so the row starts with 00034A90.
  snprintf(last, sizeof last, "\n%08X  ", (size - 1) / 16 * 16);
  EXPECT_NE(dump.rfind(last), std::string::npos);

  // The last tag of sRGB made to span six megabytes more.
  std::vector<uint8_t> large = ReadFile(kSRGB);
  // The tag count is a 32-bit number at byte 128. Its lowest byte, at 131, is enough for the 12
  // tags of this file.
  const size_t tags = large[131];
  // The table starts at byte 132 with 12 bytes a tag: signature, offset at +4, size at +8. The
  // loop below looks for the entry with the highest offset, since only a tag at the end can grow
  // without covering another one's data.
  size_t lastEntry = 132;
  auto read32 = [&](size_t at) {
    return uint32_t(large[at]) << 24 | uint32_t(large[at + 1]) << 16 | uint32_t(large[at + 2]) << 8 | large[at + 3];
  };
  for (size_t i = 0; i < tags; ++i)
    if (read32(132 + 12 * i + 4) > read32(lastEntry + 4)) lastEntry = 132 + 12 * i;
  // Worked out before the resize, while large.size() is still the old length. The new length less
  // the tag's offset makes the tag end exactly at the new end of the file.
  const uint32_t tagSize = static_cast<uint32_t>(large.size()) + (6u << 20) - read32(lastEntry + 4);
  large.resize(large.size() + (6u << 20), 0x41);
  // The header's size has to grow with the file, as tags are checked against the size it gives.
  // With the old 6922 the enlarged tag would lie past the end and the profile would be refused.
  PutUInt32(large, 0, static_cast<uint32_t>(large.size()));
  PutUInt32(large, lastEntry + 8, tagSize);
  VoStandInIccProfile profile;
  ASSERT_TRUE(profile.Read(large, &error)) << error.GetCString();
  // The enlarged tag is found by its size, which no other tag has, as it alone is larger than six
  // megabytes.
  int index = 0;
  while (profile.GetTags()[index].size != tagSize) ++index;
  const VoString whole = profile.GetHexDump(index);
  EXPECT_LE(whole.GetLength(), kMaxShownTextBytes);
  // The lower limit shows that the dump fills the field almost completely instead of stopping much
  // earlier.
  EXPECT_GT(whole.GetLength(), kMaxShownTextBytes - 200);
  const std::string text = whole.GetCString();
  // The search starts before the text's final line break, so it finds the break ahead of the last
  // line, and + 1 gives that line's first character.
  const size_t note = text.rfind('\n', text.size() - 2) + 1;
  char expected[64];
  snprintf(expected, sizeof expected, "... %u more bytes\n", tagSize - VoStandInIccProfile::kMaxDumpBytes);
  EXPECT_EQ(text.substr(note), expected);
  // The rows cover kMaxDumpBytes at 16 bytes each, and the line with the remaining bytes adds one.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), VoStandInIccProfile::kMaxDumpBytes / 16 + 1);
}

TEST(StandInIccProfile, DamagedFilesAndOtherFilesAreRefusedWithTheReason) {
  const std::vector<uint8_t> good = ReadFile(kSRGB);
  // The offsets patched below are fixed numbers for this very file, so nothing after this line
  // makes sense with a file of another size.
  ASSERT_EQ(good.size(), 6922u);
  auto truncated = std::vector<uint8_t>(good.begin(), good.begin() + 3000);
  auto tooManyTags = good;
  PutUInt32(tooManyTags, 128, 100000);
  auto pastTheEnd = good;
  // Entry 7 of the table begins at 132 + 7 * 12 = 216 and its offset field at 220. The new offset
  // 6900 plus the tag's 2060 bytes gives 8960, beyond the file's 6922.
  PutUInt32(pastTheEnd, 132 + 7 * 12 + 4, 6900);  // rTRC's offset
  auto wrapping = good;
  // The tag starts at 384, and 384 + 0xFFFFFFF0 is 368 in 32 bits, which looks as if it were
  // inside the file. The refusal depends on a check that does not wrap.
  PutUInt32(wrapping, 132 + 12 + 8, 0xFFFFFFF0);  // desc's size wraps around in 32 bits
  auto notAProfile = good;
  std::memcpy(&notAProfile[36], "xxxx", 4);
  auto tinySize = good;
  // The size is smaller than the 128 bytes of the header alone, so it is refused for itself and
  // not for differing from the file's length.
  PutUInt32(tinySize, 0, 100);
  auto brokenTag = good;
  // Byte 672 is where rTRC's data starts, and the count follows after 8 bytes. In 32 bits 12 + 2 *
  // 0xFFFFFFFF wraps to 10, which would seem to fit the tag's 2060 bytes.
  std::memcpy(&brokenTag[672], "curv\0\0\0\0\xFF\xFF\xFF\xFF", 12);  // a curve of 4 billion points
  auto shortCurve = good;
  std::memcpy(&shortCurve[672], "curv\0\0\0\0\0\0\0\1", 12);  // one point, ...
  // A curve of one point needs 12 + 2 = 14 bytes, and the table now grants the tag 12. The file
  // goes on after them, so the refusal must come from the tag's own size.
  PutUInt32(shortCurve, 132 + 7 * 12 + 8, 12);                       // ... and no room for it
  auto shortWhite = good;
  // The 12 bytes left hold the type, the reserved field and one of the three numbers; all three
  // need 20.
  PutUInt32(shortWhite, 132 + 3 * 12 + 8, 12);  // wtpt without its numbers
  auto badFunction = good;
  std::memcpy(&badFunction[672], "para\0\0\0\0\0\x09\0\0", 12);  // no such curve function
  auto flippedPcs = good;
  // Byte 20 holds the connection space and byte 16, patched below, the colour space. The backslash
  // differs from X in a single bit (0x5C and 0x58).
  std::memcpy(&flippedPcs[20], "\\YZ ", 4);
  auto unknownSpace = good;
  std::memcpy(&unknownSpace[16], "RGX ", 4);
  // A header that is all zeros but for its size and signature.
  auto zeroHeader = good;
  // The fill also wipes the signature, which is put back so that the file gets past that check.
  // Device class and both colour spaces are then zero, and the expected reason shows that the
  // class is checked first.
  std::fill(zeroHeader.begin() + 4, zeroHeader.begin() + 128, 0);
  std::memcpy(&zeroHeader[36], "acsp", 4);

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;
  } kCases[] = {
      {"empty", {}, "it is too short to be an ICC profile"},
      {"truncated", truncated, "it is damaged: its header gives 6922 bytes, the file holds 3000"},
      {"tag count", tooManyTags, "it is damaged: its table of 100000 tags runs past its end"},
      {"offset", pastTheEnd, "it is damaged: its tag \"rTRC\" lies past its end"},
      {"wrapping size", wrapping, "it is damaged: its tag \"desc\" lies past its end"},
      {"signature", notAProfile, "it is not an ICC profile"},
      {"size", tinySize, "it is damaged: its header gives a size of 100 bytes"},
      {"curve count", brokenTag, "it is damaged: its tag \"rTRC\" is too short for its contents"},
      {"curve size", shortCurve, "it is damaged: its tag \"rTRC\" is too short for its contents"},
      {"XYZ size", shortWhite, "it is damaged: its tag \"wtpt\" is too short for its contents"},
      {"curve function", badFunction, "it is damaged: its tag \"rTRC\" is too short for its contents"},
      {"connection space", flippedPcs, "it is damaged: its header's connection space \"\\YZ \" is unknown"},
      {"colour space", unknownSpace, "it is damaged: its header's colour space \"RGX \" is unknown"},
      {"zero header", zeroHeader, "it is damaged: its header's device class \"\" is unknown"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    VoStandInIccProfile profile;
    VoString error;
    EXPECT_FALSE(profile.Read(c.bytes, &error));
    EXPECT_STREQ(error.GetCString(), c.reason);
    // A refused profile keeps nothing of what was read before the fault was found: no tags and no
    // header text.
    EXPECT_TRUE(profile.GetTags().empty());
    EXPECT_STREQ(profile.GetHeaderText().GetCString(), "");
  }

  // A device link's second space is the colour space of its output.
  auto link = good;
  // Byte 12 is the device class. CMYK is accepted as the second space only because of this class;
  // the original class, mntr, needs a real connection space there.
  std::memcpy(&link[12], "link", 4);
  std::memcpy(&link[20], "CMYK", 4);
  VoStandInIccProfile profile;
  VoString error;
  EXPECT_TRUE(profile.Read(link, &error)) << error.GetCString();

  EXPECT_FALSE(profile.Load((kProfiles / "FOGRA39L.ti3").string(), &error));
  EXPECT_STREQ(error.GetCString(), "it is not an ICC profile");
  EXPECT_FALSE(profile.Load("/nonexistent/x.icc", &error));
  EXPECT_STREQ(error.GetCString(), "it cannot be opened (No such file or directory)");
  EXPECT_FALSE(profile.Load("/tmp", &error));
}

// A file far larger than a profile, or one that is no profile at all, is judged by its size and
// header: no more than the profile's own bytes are ever read, and nothing waits on a pipe.
TEST(StandInIccProfile, HugeFilesAndPipesAreJudgedWithoutReadingThem) {
  // The process id keeps test runs at the same time apart, and the removal clears what an earlier
  // run with the same id may have left.
  const fs::path folder = fs::temp_directory_path() / ("standin-huge-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::vector<uint8_t> good = ReadFile(kSRGB);
  // Sparse: the file system holds none of the zeros.
  auto sparse = [&](const char* name, uintmax_t size, bool profileFirst) {
    const fs::path path = folder / name;
    std::ofstream out(path, std::ios::binary);
    if (profileFirst) out.write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
    out.close();
    fs::resize_file(path, size);
    return path.string();
  };
  const std::string pipe = StandInPipe(folder / "pipe.icc").string();
  constexpr uintmax_t kGigabyte = uintmax_t(1) << 30, kMegabyte = uintmax_t(1) << 20;

  // The sizes separate two checks. At 10 GB the size alone decides, even with a good profile in
  // front. At 100 MB the header decides: a profile is read and its padding ignored, and zeros fail
  // on the signature.
  const struct {
    const char* what;
    std::string path;
    const char* reason;  // empty: read
    size_t bytes;
  } kCases[] = {
      {"10 GB after a profile", sparse("huge.icc", 10 * kGigabyte, true), "it is too large for an ICC profile", 0},
      {"10 GB of zeros", sparse("zeros.icc", 10 * kGigabyte, false), "it is too large for an ICC profile", 0},
      {"100 MB after a profile", sparse("padded.icc", 100 * kMegabyte, true), "", good.size()},
      {"100 MB of zeros", sparse("blank.icc", 100 * kMegabyte, false), "it is not an ICC profile", 0},
      {"named pipe", pipe, "it is no file", 0},
      {"folder", folder.string(), "it is no file", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    VoString error;
    VoStandInIccProfile profile;
    // !*c.reason is true for the empty string, so the load must succeed exactly in the case that
    // names no reason.
    EXPECT_EQ(ReadWithinBound(pipe, [&] { return profile.Load(c.path, &error); }), !*c.reason);
    EXPECT_STREQ(error.GetCString(), c.reason);
    EXPECT_EQ(profile.GetSize(), c.bytes) << "never more than the profile's own bytes";
  }
  fs::remove_all(folder);
}

// One message as the callback received it. The field order matters, as the fixture fills it by
// position.
struct Sent {
  int32_t id;
  VoCommId target;
  int64_t param;
  std::string text;
};

// Records what the object under test sends instead of passing it on. Tests call Handle, then look
// at the messages that came of it.
class StandInProfiles : public ::testing::Test {
protected:
  // Hands over the messages and leaves the list empty, so each call gives only what was sent since
  // the one before. A test that skips it sees earlier messages mixed into its next answer.
  std::vector<Sent> Take() { return std::exchange(sent, {}); }
  std::vector<int32_t> Ids(const std::vector<Sent>& messages) {
    std::vector<int32_t> ids;
    for (const Sent& m : messages) ids.push_back(m.id);
    return ids;
  }

  // Declared before profiles, so it is built first and destroyed last and the callback finds it as
  // long as profiles exists.
  std::vector<Sent> sent;
  VoStandInProfiles profiles{[this](int32_t id, VoCommId target, int64_t param, const VoString& text) {
    sent.push_back({id, target, param, text.GetCString()});
  }};
};

TEST_F(StandInProfiles, AProfileOpensAViewerFilledWithItsTagsAndHeader) {
  // Handle takes message, text, parameter and target in this order, while the callback gets the
  // target second. True means that the message was dealt with here.
  EXPECT_TRUE(profiles.Handle(6, kSRGB.c_str(), 0, 0));
  std::vector<Sent> opened = Take();
  ASSERT_GE(opened.size(), 20u);
  EXPECT_EQ(opened[0].id, 4985);
  EXPECT_EQ(opened[0].target, 0);
  // The opening message goes to target 0 and carries the new viewer's handle as its parameter. The
  // messages after it are addressed to that handle.
  const VoCommId viewer = opened[0].param;
  EXPECT_EQ(viewer, VoStandInProfiles::kFirstViewer);
  EXPECT_TRUE(profiles.IsViewer(viewer));
  std::vector<std::string> rows;
  for (size_t i = 1; i < opened.size(); ++i) {
    // Only 5004 goes to the header panel, whose handle is the viewer's plus one; the rest go to
    // the viewer itself.
    EXPECT_EQ(opened[i].target, opened[i].id == 5004 ? viewer + 1 : viewer) << opened[i].id;
    if (opened[i].id == 4986) rows.push_back(opened[i].text);
  }
  // One empty row that clears the list and one for each of the 12 tags, so tag i is in rows[i + 1]
  // and desc, tag 1, in rows[2].
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], "") << "the list is emptied first";
  EXPECT_EQ(rows[2], "desc\tdesc\t104\t384\tsRGB");
  EXPECT_EQ(opened[1].id, 1103);
  EXPECT_EQ(opened[1].text, "sRGB.icc");
  const std::vector<int32_t> ids = Ids(opened);
  const std::vector<int32_t> tail(ids.end() - 3, ids.end());
  EXPECT_EQ(tail, (std::vector<int32_t>{5003, 5004, 5007}));
  EXPECT_EQ(opened[opened.size() - 3].param, viewer + 1) << "the header panel's handle";
  EXPECT_EQ(opened.back().text, kSRGB + ": ICC 2.3.0, 6922 bytes, 12 tags");

  // A second profile gets a viewer of its own.
  profiles.Handle(6, (kProfiles / "Gray.icc").c_str(), 0, viewer);
  // The panels use the handles from viewer + 1 to viewer + 4, so the step between viewers has to
  // be larger than 4 to keep them apart.
  EXPECT_EQ(Take()[0].param, viewer + VoStandInProfiles::kViewerStep);
}

TEST_F(StandInProfiles, ChosenTagsShowOnThePanelOfTheirKind) {
  profiles.Handle(6, kSRGB.c_str(), 0, 0);
  const VoCommId viewer = Take()[0].param;
  // The panels' handles are fixed distances from the viewer's; + 1 is the header panel.
  const VoCommId text = viewer + 2, graph = viewer + 3, hex = viewer + 4;

  EXPECT_TRUE(profiles.Handle(4987, "", 1, viewer));  // desc
  std::vector<Sent> shown = Take();
  // On its first use a panel is created with 4988 and then filled with 4991. Later choices of a
  // text tag send 4992 in place of 4988, as seen below for cprt.
  EXPECT_EQ(Ids(shown), (std::vector<int32_t>{4988, 4991}));
  EXPECT_EQ(shown[0].param, text);
  EXPECT_EQ(shown[1].target, text);
  EXPECT_EQ(shown[1].text, "sRGB");

  profiles.Handle(4987, "", 7, viewer);  // rTRC
  shown = Take();
  // The graph panel is created first with 4998. The curve itself travels in 4999, in the form
  // GetCurve gives it, with the colour sent before it in 5000 and "show" after it in 4331.
  EXPECT_EQ(Ids(shown), (std::vector<int32_t>{4998, 5002, 4331, 5000, 4999, 4331}));
  EXPECT_EQ(shown[0].param, graph);
  EXPECT_EQ(shown[3].text, "220 0 0");
  EXPECT_EQ(shown[4].text.substr(0, 12), "256 0.00000 ");
  EXPECT_EQ(shown[5].text, "show");

  profiles.Handle(4987, "", 11, viewer);  // cprt: the text panel again, selected
  EXPECT_EQ(Ids(Take()), (std::vector<int32_t>{4992, 4991}));
  profiles.Handle(4987, "", 3, viewer);  // wtpt
  shown = Take();
  // wtpt is of kind Data, so it goes to the hex panel even though hex dumps have not been asked
  // for. 4990 creates the panel and 4989 fills it.
  EXPECT_EQ(Ids(shown), (std::vector<int32_t>{4990, 4989}));
  EXPECT_EQ(shown[0].param, hex);

  // The choice's second item shows the chosen tag, and every later one, as hex dump.
  profiles.Handle(4987, "", 1, viewer);
  Take();
  profiles.Handle(4994, "", 1, viewer);
  shown = Take();
  EXPECT_EQ(Ids(shown), (std::vector<int32_t>{4992, 4989}));
  // The dump begins with the tag's type: 64 65 73 63 is "desc".
  EXPECT_EQ(shown[1].text.substr(0, 25), "00000000  64 65 73 63 00 ");
  profiles.Handle(4994, "", 0, viewer);
  EXPECT_EQ(Ids(Take()), (std::vector<int32_t>{4992, 4991}));

  profiles.Handle(5003, "", 0, viewer);
  shown = Take();
  ASSERT_EQ(Ids(shown), (std::vector<int32_t>{4992}));
  EXPECT_EQ(shown[0].param, viewer + 1);

  // 12 is one past the last tag. 1 << 40 is 0 in its lower 32 bits, so it would pick tag 0 if the
  // parameter were narrowed before the range check.
  for (int64_t bad : {int64_t(-1), int64_t(12), int64_t(1) << 40}) profiles.Handle(4987, "", bad, viewer);
  profiles.Handle(4987, "", 1, viewer + 99);
  EXPECT_TRUE(Take().empty()) << "tags and viewers that do not exist show nothing";

  // The viewer is forgotten here, yet the result is false so that the caller goes on to answer the
  // close message. After that the handle is unknown and its messages are refused.
  EXPECT_FALSE(profiles.Handle(1101, "", 0, viewer)) << "the close is still answered";
  EXPECT_FALSE(profiles.IsViewer(viewer));
  EXPECT_FALSE(profiles.Handle(4987, "", 1, viewer));
}

TEST_F(StandInProfiles, FilesThatAreNoProfilesGetAnErrorAndNoViewer) {
  profiles.Handle(6, kSRGB.c_str(), 0, 0);
  // An open viewer is needed as the target of the last two cases.
  const VoCommId viewer = Take()[0].param;
  const fs::path folder = fs::temp_directory_path() / ("standin-profiles-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::vector<uint8_t> bytes = ReadFile(kSRGB);
  // The header still says 6922 bytes, which is how the cut is noticed.
  bytes.resize(4000);
  std::ofstream((folder / "cut.icc").string(), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  const struct {
    std::string path;
    VoCommId target;
    std::string message;
  } kCases[] = {
      {(folder / "cut.icc").string(), 0,
       "The ICC profile \"cut.icc\" cannot be shown: it is damaged: its header gives 6922 bytes, "
       "the file holds 4000."},
      {(folder / "missing.ICM").string(), 0,
       "The ICC profile \"missing.ICM\" cannot be shown: it cannot be opened (No such file or "
       "directory)."},
      // Any file dropped on a viewer is taken for a profile.
      {(kProfiles / "TR002.ti3").string(), viewer,
       "The ICC profile \"TR002.ti3\" cannot be shown: it is not an ICC profile."},
      {"", viewer, "The ICC profile \"\" cannot be shown: it cannot be opened (No such file or directory)."},
  };
  for (const auto& c : kCases) {
    // True although nothing opens: the message was taken and answered with an error. That error
    // goes to target 0 even when the file was dropped on a viewer.
    EXPECT_TRUE(profiles.Handle(6, c.path.c_str(), 0, c.target));
    std::vector<Sent> answer = Take();
    // A single message means that no 4985 was sent, so no viewer was opened before the file was
    // found unusable.
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, 1017);
    EXPECT_EQ(answer[0].target, 0);
    EXPECT_EQ(answer[0].param, 1002);
    EXPECT_EQ(answer[0].text, c.message);
  }
  fs::remove_all(folder);

  // A file for a task's handle is the task's business; a message without a file is nobody's.
  EXPECT_FALSE(profiles.Handle(6, kSRGB.c_str(), 0, 0x01000000 + 4230));
  // The same empty path is answered with an error when it is dropped on a viewer, as in the table
  // above. Only without a viewer as target is it passed over.
  EXPECT_FALSE(profiles.Handle(6, "", 0, 0));
  EXPECT_TRUE(Take().empty());
}

// The command line's file is judged by its contents, whatever its name.
TEST_F(StandInProfiles, ACommandLineFileIsAProfileByItsContentsNotItsName) {
  const fs::path folder = fs::temp_directory_path() / ("standin-named-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::vector<uint8_t> bytes = ReadFile(kSRGB);
  for (const char* name : {"sRGB profile", "sRGB.pf"})
    std::ofstream((folder / name).string(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  for (const char* name : {"sRGB profile", "sRGB.pf"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(profiles.Handle(6, (folder / name).c_str(), 0, 0));
    const std::vector<Sent> answer = Take();
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0].id, 4985) << "a viewer opens";
    EXPECT_TRUE(profiles.IsViewer(answer[0].param));
  }
  // With target 0 too, an ending that belongs to another kind of file does not stop the attempt,
  // and the error names the file without its folder.
  const struct {
    std::string path;
    std::string message;
  } kCases[] = {
      {(kProfiles / "TR002.ti3").string(), "The ICC profile \"TR002.ti3\" cannot be shown: it is not an ICC profile."},
      {"/nonexistent/picture.tif",
       "The ICC profile \"picture.tif\" cannot be shown: it cannot be opened (No such file or directory)."},
  };
  for (const auto& c : kCases) {
    EXPECT_TRUE(profiles.Handle(6, c.path.c_str(), 0, 0));
    const std::vector<Sent> answer = Take();
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(answer[0].id, 1017);
    EXPECT_EQ(answer[0].param, 1002);
    EXPECT_EQ(answer[0].text, c.message);
  }
  fs::remove_all(folder);
}


// Profiles with a tag of many megabytes, a text or a private tag: the lists, the profile
// manager's details and the viewer read the header, the tag table and what they show of a tag,
// never the whole tag; the viewer shows the text as a text field shows a longer one.
TEST_F(StandInProfiles, HugeTagsAreReadOnlyAsFarAsTheyAreShown) {
  const fs::path folder = fs::temp_directory_path() / ("standin-hugetags-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // 24 MB a tag, more than either limit on read bytes below, so reading one of the tags whole even
  // once would fail the test.
  constexpr uint64_t kPayload = uint64_t(24) << 20;
  const std::string text = (folder / "text.icc").string(), secret = (folder / "private.icc").string();
  ASSERT_TRUE(WriteHugeProfile(text, "cprt", HugeTextStart(), kPayload, "A"));
  // The explicit length keeps the four zeros; without it the string would end at the first of
  // them.
  ASSERT_TRUE(WriteHugeProfile(secret, "zzzz", std::string("zzzz\0\0\0\0", 8), kPayload));

  // The counter runs on through the whole process, so each part of the test measures the
  // difference from its own start.
  uint64_t before = BytesReadSoFar();
  EXPECT_EQ(VoStandInProfileFolders::Scan({folder.string()}).size(), 2u);
  for (const std::string& path : {text, secret}) {
    SCOPED_TRACE(path);
    VoStandInProfileInfo info;
    VoString error;
    ASSERT_TRUE(info.Load(path, &error)) << error.GetCString();
    EXPECT_STREQ(info.GetRow().GetCString(), "sRGB\tDisplay\tRGB\tXYZ");
    EXPECT_EQ(info.GetHeaderFields().size(), 16u);
    EXPECT_FALSE(info.GetCurveScript(0).IsEmpty());
    EXPECT_TRUE(info.HasGamut());
    const std::string copyright = info.GetCopyright().GetCString();
    if (path == text) {
      EXPECT_EQ(copyright, std::string(VoStandInIccProfile::kListedTextBytes, 'A')) << "more than a field shows";
    }
  }
  // Covers the scan and the loading of both files together: under 1 MB, where the two tags alone
  // are 48 MB.
  EXPECT_LT(BytesReadSoFar() - before, uint64_t(1) << 20) << "the lists and the details";

  before = BytesReadSoFar();
  std::string shownText, shownDump, row;
  for (const std::string& path : {text, secret}) {
    profiles.Handle(6, path.c_str(), 0, 0);
    std::vector<Sent> opened = Take();
    const VoCommId viewer = opened[0].param;
    for (const Sent& sent : opened)
      if (path == text && sent.id == 4986 && sent.text.rfind("cprt\t", 0) == 0) row = sent.text;
    // A copy of the test's own, used to find the tag's index and the number of tags. What it reads
    // counts towards the limit below too.
    VoStandInIccProfile profile;
    VoString error;
    ASSERT_TRUE(profile.Load(path, &error));
    const int huge = TagIndex(profile, path == text ? "cprt" : "zzzz");
    // Goes through all tags twice, first with each on the panel of its kind, then all as hex
    // dumps. The answers to the switching message itself are collected by the first Take of the
    // inner loop.
    for (int64_t hexDumps : {0, 1}) {
      profiles.Handle(4994, "", hexDumps, viewer);
      for (int i = 0; i < static_cast<int>(profile.GetTags().size()); ++i) {
        profiles.Handle(4987, "", i, viewer);
        for (const Sent& sent : Take()) {
          if (i == huge && sent.id == 4991) shownText = sent.text;
          // Only the private tag's dump is kept, as the text tag also gives one in the second
          // round and has a different size.
          if (i == huge && sent.id == 4989 && path == secret) shownDump = sent.text;
        }
      }
    }
  }
  EXPECT_LT(BytesReadSoFar() - before, uint64_t(12) << 20) << "the viewers";
  // The 64 bytes taken off leave room for the line that says how much is missing.
  const uint32_t shown = kMaxShownTextBytes - 64;
  EXPECT_EQ(shownText, std::string(shown, 'A') + "\n... " + std::to_string(kPayload - shown) + " more bytes not shown");
  // The row's last column holds 57 bytes of text and three dots, 60 in all.
  EXPECT_EQ(row.substr(row.rfind('\t') + 1), std::string(57, 'A') + "...");
  char more[64];
  // The tag is 8 bytes longer than its payload because of the type and reserved field it starts
  // with, and the dump counts them.
  snprintf(more, sizeof more, "... %llu more bytes\n",
           static_cast<unsigned long long>(kPayload + 8 - VoStandInIccProfile::kMaxDumpBytes));
  EXPECT_EQ(shownDump.substr(shownDump.rfind('\n', shownDump.size() - 2) + 1), more);
  fs::remove_all(folder);
}

// A text of more lines than a field shows, or more bytes, shows its start and a line saying how
// many bytes of the tag it leaves out; a multi-language text is cut between characters.
TEST(StandInIccProfile, TextsPastAFieldsBoundsShowAsTheFieldShowsThem) {
  const fs::path folder = fs::temp_directory_path() / ("standin-longtexts-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The number of lines at which a field stops, whatever their bytes. Lines shorter than the
  // minimum average reach it before the byte limit.
  constexpr int32_t kLines = kMaxShownTextBytes / kMinAverageLineBytes;
  // One record of US English at byte 28 of the tag, its length the payload's.
  auto multiLanguage = [](uint32_t length) {
    // The literal is split after \x0C because the e of enUS is a hex digit and would become part
    // of the escape. The 28 bytes are type, reserved field, one record, record size 12, language,
    // length and offset 28 (0x1C).
    std::string start("mluc\0\0\0\0\0\0\0\1\0\0\0\x0C" "enUS\0\0\0\0\0\0\0\x1C", 28);
    // Bytes 20 to 23 are the record's length, written highest byte first.
    for (int i = 0; i < 4; ++i) start[20 + i] = static_cast<char>(length >> (24 - 8 * i));
    return start;
  };
  constexpr uint32_t kWide = 6u << 20;
  // Each of these characters is 2 bytes in the tag and 3 in UTF-8. The limit applies to the UTF-8
  // text, hence the division by 3, while the bytes left out are counted in the tag, hence kWide -
  // 2 * shownWide.
  const uint32_t shownWide = (kMaxShownTextBytes - 64) / 3;
  std::string hanzi;
  for (uint32_t i = 0; i < shownWide; ++i) hanzi += "\xE8\x89\xB2";  // U+8272
  std::string lines;
  // One line less than the limit, as the note takes the last one. The final "ab" has no line break
  // after it, so 3 * (kLines - 1) - 1 bytes are shown, which explains the + 1 in the expected
  // remainder.
  for (int i = 0; i < kLines - 1; ++i) lines += i ? "\nab" : "ab";
  const struct {
    const char* what;
    std::string start, pattern;
    uint64_t payload;
    std::string shown;
  } kCases[] = {
      {"short lines", HugeTextStart(), "ab\n", 600000,
       lines + "\n... " + std::to_string(600000 - 3 * (kLines - 1) + 1) + " more bytes not shown"},
      {"UTF-16", multiLanguage(kWide), "\x82\x72", kWide,
       hanzi + "\n... " + std::to_string(kWide - 2 * shownWide) + " more bytes not shown"},
      {"within the bounds", HugeTextStart(), "abc\n", 4000, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string path = (folder / "long.icc").string();
    ASSERT_TRUE(WriteHugeProfile(path, "cprt", c.start, c.payload, c.pattern));
    VoStandInIccProfile profile;
    VoString error;
    ASSERT_TRUE(profile.Load(path, &error)) << error.GetCString();
    const int cprt = TagIndex(profile, "cprt");
    EXPECT_EQ(profile.GetKind(cprt), VoStandInIccProfile::Kind::Text);
    const std::string shown = profile.GetShownText(cprt).GetCString();
    // An empty expectation stands for a text within both limits, which must come back whole and
    // without a note. 4000 bytes of a 4-byte pattern end exactly at a repetition.
    if (c.shown.empty()) {
      std::string whole;
      while (whole.size() < c.payload) whole += c.pattern;
      EXPECT_EQ(shown, whole) << "whole";
    } else {
      EXPECT_EQ(shown.size(), c.shown.size());
      // Compared inside EXPECT_TRUE so that a failure prints the last 64 bytes, where the note is,
      // and not two very long texts.
      EXPECT_TRUE(shown == c.shown) << shown.substr(shown.size() - 64);
    }
  }
  fs::remove_all(folder);
}

TEST(StandInIccProfile, ATagRowCutsALongTextBetweenCharacters) {
  const fs::path folder = fs::temp_directory_path() / ("standin-rowtext-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "accents.icc").string();
  // Latin-1 "é", two bytes of UTF-8: 57 bytes would end inside one.
  ASSERT_TRUE(WriteHugeProfile(path, "cprt", HugeTextStart(), 200, "\xE9"));
  VoStandInIccProfile profile;
  VoString error;
  ASSERT_TRUE(profile.Load(path, &error)) << error.GetCString();
  const std::string row = profile.GetTagRow(TagIndex(profile, "cprt")).GetCString();
  std::string shown;
  // 28 characters take 56 bytes. The 57th would be the first half of the next character, so the
  // row stops one byte short of its limit before the dots.
  for (int i = 0; i < 28; ++i) shown += "\xC3\xA9";
  EXPECT_EQ(row.substr(row.rfind('\t') + 1), shown + "...");
  fs::remove_all(folder);
}

}  // namespace
