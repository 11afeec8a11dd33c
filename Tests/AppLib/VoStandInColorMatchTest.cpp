// The stand-in's colour match: what it reads of the images a user chooses (size and embedded
// profile of JPEG, TIFF and PSD files, damaged ones refused or read without their profile), and
// the task's play of a match: the page's state, the choices, Start returning at once, the progress
// on the ticks, the end and a stop halfway.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoStandInColorMatchTask.h"
#include "VoSparseImages.h"
#include "VoStandInImageFile.h"
#include "VoStandInPipe.h"
#include "VoStandInRecordingHost.h"
#include "VoStandInTestFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(VO_SOURCE_DIR) / "Tests" / "AppLib" / "Data";
constexpr VoCommId kHandle = 0x0100300C;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads the bytes as a file of that size.
bool ReadMemory(const std::string& bytes, VoStandInImageFile* image, VoString* error) {
  VoStandInImageFile::Reader reader = [&bytes](uint64_t offset, size_t count, uint8_t* out) {
    if (offset > bytes.size() || count > bytes.size() - offset) return false;
    memcpy(out, bytes.data() + offset, count);
    return true;
  };
  return image->Read(reader, bytes.size(), error);
}

void Put16(std::string& bytes, size_t at, uint32_t value, bool little) {
  bytes[at + (little ? 0 : 1)] = static_cast<char>(value & 0xFF);
  bytes[at + (little ? 1 : 0)] = static_cast<char>(value >> 8);
}

void Put32(std::string& bytes, size_t at, uint32_t value, bool little) {
  for (int i = 0; i < 4; ++i) bytes[at + (little ? i : 3 - i)] = static_cast<char>(value >> (8 * i));
}

// A scan: its header, picture data with a stuffed 0xFF and a restart marker, and the end marker.
const std::string kScan("\xFF\xDA\x00\x02" "\x12\xFF\x00\x34\xFF\xD0\x56" "\xFF\xD9", 13);

// A JPEG made of its segments only: the profile in numbered APP2 segments (in the given order),
// a frame header and a scan.
std::string JpegWithChunks(const std::string& profile, std::vector<int> order, int declaredCount) {
  const size_t chunkSize = (profile.size() + order.size() - 1) / order.size();
  std::string jpeg = "\xFF\xD8";
  for (int number : order) {
    const std::string part = profile.substr((number > 0 ? number - 1 : 0) * chunkSize, chunkSize);
    std::string segment = "\xFF\xE2  ICC_PROFILE";
    segment += '\0';
    segment += static_cast<char>(number);
    segment += static_cast<char>(declaredCount);
    segment += part;
    Put16(segment, 2, static_cast<uint32_t>(segment.size() - 2), false);
    jpeg += segment;
  }
  std::string frame("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03" "\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
  return jpeg + frame + kScan;
}

// The entry of the TIFF's first directory with that tag (the copy is little-endian).
size_t TiffEntry(const std::string& tiff, uint16_t tag) {
  uint32_t directory = 0;
  memcpy(&directory, tiff.data() + 4, 4);
  uint16_t entries = 0;
  memcpy(&entries, tiff.data() + directory, 2);
  for (uint32_t i = 0; i < entries; ++i) {
    const size_t entry = directory + 2 + i * 12;
    uint16_t found = 0;
    memcpy(&found, tiff.data() + entry, 2);
    if (found == tag) return entry;
  }
  return 0;
}

class StandInImageFile : public ::testing::Test {
protected:
  VoStandInImageFile image;
  VoString error;
};

TEST_F(StandInImageFile, RealImagesGiveTheirFormatSizeAndEmbeddedProfile) {
  struct Case {
    const char* file;
    VoStandInImageFile::Format format;
    uint32_t width, height;
    const char* profile;
  } cases[] = {
      {"Sunset.jpg", VoStandInImageFile::Format::Jpeg, 40, 30, "sRGB"},
      {"Plain.jpg", VoStandInImageFile::Format::Jpeg, 32, 24, ""},
      {"Gray.tif", VoStandInImageFile::Format::Tiff, 40, 30, "Gray"},
      {"Layers.psd", VoStandInImageFile::Format::Psd, 30, 40, "Compatible with Adobe RGB (1998)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(image.Load((kData / c.file).string(), &error)) << error.GetCString();
    EXPECT_EQ(image.format, c.format);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(std::string(VoStandInImageFile::DescribeProfile(image.profile).GetCString()), c.profile);
  }
}

TEST_F(StandInImageFile, WhatIsNoImageIsRefusedWithAReason) {
  const fs::path folder = StandInTestFolder("standin-image");
  std::ofstream(folder / "notes.tif") << "II but not a TIFF";
  std::ofstream(folder / "empty.jpg");
  std::string bigTiff = ReadBytes(kData / "Gray.tif");
  Put16(bigTiff, 2, 43, bigTiff[0] == 'I');
  std::ofstream(folder / "big.tif", std::ios::binary) << bigTiff;
  const fs::path pipe = StandInPipe(folder / "pipe.jpg");
  ASSERT_TRUE(WriteSparseTiff(folder / "sparse.tif"));
  ASSERT_TRUE(WriteSparsePsd(folder / "sparse.psd"));
  struct Case {
    fs::path path;
    const char* reason;
  } cases[] = {
      {folder / "missing.jpg", "The file cannot be opened."},
      {folder, "It is no file."},
      {folder / "notes.tif", "The file is no JPEG, TIFF or PSD image."},
      {folder / "empty.jpg", "The file is no JPEG, TIFF or PSD image."},
      {folder / "big.tif", "BigTIFF files are not read."},
      {"/usr/share/color/icc/sRGB.icc", "The file is no JPEG, TIFF or PSD image."},
      {pipe, "It is no file."},
      // Tables of a billion entries over holes, answered from the picture's size.
      {folder / "sparse.tif", "The TIFF file lists more strips than its picture has."},
      {folder / "sparse.psd", "The PSD file claims 65535 channels; a PSD file holds at most 56."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    EXPECT_FALSE(ReadWithinBound(pipe, [&] { return image.Load(c.path.string(), &error); }));
    EXPECT_EQ(std::string(error.GetCString()), c.reason);
    EXPECT_EQ(image.format, VoStandInImageFile::Format::None);
  }
  fs::remove_all(folder);
}

// The strip and tile counts are bounded by the picture's grid, never below it: one strip per row
// of every plane reads, a strip more is refused; the tiles likewise.
TEST_F(StandInImageFile, StripsAndTilesAreCountedAgainstThePictureGrid) {
  using vo_sparse::Put;
  // A 40 by 30 picture of 4 samples in planes of their own: its parts of a byte each after the
  // directory, all in the file.
  auto tiff = [](bool tiled, uint32_t parts) {
    std::string bytes = "MM";
    Put(bytes, 2, 42, 2, false);
    Put(bytes, 4, 8, 4, false);
    const uint32_t table = 256, data = table + 8 * parts;
    std::vector<std::array<uint32_t, 4>> entries = {{256, 3, 1, 40}, {257, 3, 1, 30}, {277, 3, 1, 4}, {284, 3, 1, 2}};
    if (tiled) entries.insert(entries.end(), {{322, 3, 1, 16}, {323, 3, 1, 16}});
    else entries.push_back({278, 3, 1, 1});
    entries.push_back({tiled ? 324u : 273u, 4, parts, table});
    entries.push_back({tiled ? 325u : 279u, 4, parts, table + 4 * parts});
    std::sort(entries.begin(), entries.end());
    Put(bytes, 8, entries.size(), 2, false);
    for (size_t i = 0; i < entries.size(); ++i) {
      const auto& [tag, type, count, value] = entries[i];
      Put(bytes, 10 + i * 12, tag, 2, false);
      Put(bytes, 12 + i * 12, type, 2, false);
      Put(bytes, 14 + i * 12, count, 4, false);
      Put(bytes, 18 + i * 12, value, type == 3 ? 2 : 4, false);
    }
    for (uint32_t i = 0; i < parts; ++i) {
      Put(bytes, table + 4 * i, data + i, 4, false);
      Put(bytes, table + 4 * parts + 4 * i, 1, 4, false);
    }
    return bytes + std::string(parts, 'p');
  };
  const struct {
    bool tiled;
    uint32_t parts;
    const char* reason;  // empty: read
  } cases[] = {
      {false, 30 * 4, ""},
      {false, 30 * 4 + 1, "The TIFF file lists more strips than its picture has."},
      {true, 3 * 2 * 4, ""},
      {true, 3 * 2 * 4 + 1, "The TIFF file lists more tiles than its picture has."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.parts) + (c.tiled ? " tiles" : " strips"));
    const bool read = ReadMemory(tiff(c.tiled, c.parts), &image, &error);
    EXPECT_EQ(std::string(read ? "" : error.GetCString()), c.reason);
    EXPECT_EQ(image.width, read ? 40u : 0u);
  }
}

TEST_F(StandInImageFile, EveryShortenedCopyIsRefusedOrReadWithAWholeProfile) {
  for (const char* file : {"Sunset.jpg", "Gray.tif", "Layers.psd"}) {
    const std::string bytes = ReadBytes(kData / file);
    ASSERT_TRUE(ReadMemory(bytes, &image, &error)) << file;
    const std::vector<uint8_t> whole = image.profile;
    for (size_t length = 0; length < bytes.size(); ++length) {
      if (!ReadMemory(bytes.substr(0, length), &image, &error)) continue;
      // Read: the size is known, the profile either whole or absent.
      ASSERT_TRUE(image.profile.empty() || image.profile == whole) << file << " at " << length;
      ASSERT_GT(image.width, 0u);
    }
  }
}

TEST_F(StandInImageFile, AJpegProfileCountsOnlyWithAllItsSegments) {
  const std::string profile = ReadBytes("/usr/share/color/icc/sRGB.icc");
  struct Case {
    const char* what;
    std::vector<int> order;
    int declared;
    bool whole;
  } cases[] = {
      {"one segment", {1}, 1, true},
      {"three in order", {1, 2, 3}, 3, true},
      {"three out of order", {3, 1, 2}, 3, true},
      {"one missing", {1, 3}, 3, false},
      {"one twice", {1, 2, 2}, 3, false},
      {"numbered from 0", {0, 1}, 2, false},
      {"counts disagree", {1, 2}, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(ReadMemory(JpegWithChunks(profile, c.order, c.declared), &image, &error)) << error.GetCString();
    EXPECT_EQ(image.width, 64u);
    EXPECT_EQ(image.height, 48u);
    if (c.whole) {
      EXPECT_EQ(std::string(image.profile.begin(), image.profile.end()), profile);
    } else {
      EXPECT_TRUE(image.profile.empty());
    }
    EXPECT_EQ(image.profileDamaged, !c.whole);
  }
}

TEST_F(StandInImageFile, OffsetsAndLengthsOutsideTheFileAreNeverFollowed) {
  std::string tiff = ReadBytes(kData / "Gray.tif");
  const bool little = tiff[0] == 'I';
  std::string psd = ReadBytes(kData / "Layers.psd");

  std::string farDirectory = tiff;
  Put32(farDirectory, 4, 0xFFFFFFF0u, little);
  EXPECT_FALSE(ReadMemory(farDirectory, &image, &error));
  EXPECT_EQ(std::string(error.GetCString()), "The TIFF file is damaged.");

  // The profile entry claims more bytes than the file holds: the image is read without it.
  uint32_t directory = 0;
  memcpy(&directory, tiff.data() + 4, 4);
  ASSERT_TRUE(little) << "the copy is little-endian";
  uint16_t entries = 0;
  memcpy(&entries, tiff.data() + directory, 2);
  std::string hugeProfile = tiff;
  for (uint32_t i = 0; i < entries; ++i) {
    const size_t entry = directory + 2 + i * 12;
    if (static_cast<uint8_t>(tiff[entry]) == 0x73 && static_cast<uint8_t>(tiff[entry + 1]) == 0x87)
      Put32(hugeProfile, entry + 4, 0x7FFFFFFF, true);
  }
  ASSERT_NE(hugeProfile, tiff);
  ASSERT_TRUE(ReadMemory(hugeProfile, &image, &error));
  EXPECT_TRUE(image.profile.empty());
  EXPECT_TRUE(image.profileDamaged);

  std::string longColorData = psd;
  Put32(longColorData, 26, 0xFFFFFFFFu, false);
  EXPECT_FALSE(ReadMemory(longColorData, &image, &error));

  std::string noSize = psd;
  Put32(noSize, 14, 0, false);
  EXPECT_FALSE(ReadMemory(noSize, &image, &error));
  EXPECT_EQ(std::string(error.GetCString()), "The image has no size that can be shown.");
}

// A megabyte of fill bytes or of tiny segments is read in a few large reads, not one per byte or
// field: each read is a system call, and 50 MB took minutes. A large profile in full-size
// segments, which cross the blocks read ahead, still comes whole.
TEST_F(StandInImageFile, LongRunsOfFillBytesOrTinySegmentsTakeFewReads) {
  const std::string large = ReadBytes("/usr/share/color/icc/ITULab.icc");
  ASSERT_GT(large.size(), 400000u) << "icc-profiles-free is missing";
  const std::string frame("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03" "\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
  const std::string& scan = kScan;
  const std::string fill(1 << 20, '\xFF');
  std::string tiny = std::string("\xFF\xE2\x00\x14ICC_PROFILE", 15) + '\0' + "\x01\x01" + "abcd";
  std::string segments;
  for (int i = 0; i < 50000; ++i) segments += tiny;
  struct Case {
    const char* what;
    std::string bytes;
    bool read;
    bool largeProfile;
  } cases[] = {
      {"fill bytes to the end", "\xFF\xD8" + fill, false, false},
      {"fill bytes before the frame", "\xFF\xD8" + fill + frame + scan, true, false},
      {"tiny profile segments", "\xFF\xD8" + segments + frame + scan, true, false},
      {"a large profile in seven segments", JpegWithChunks(large, {1, 2, 3, 4, 5, 6, 7}, 7), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int reads = 0;
    VoStandInImageFile::Reader reader = [&](uint64_t offset, size_t count, uint8_t* out) {
      ++reads;
      if (offset > c.bytes.size() || count > c.bytes.size() - offset) return false;
      memcpy(out, c.bytes.data() + offset, count);
      return true;
    };
    EXPECT_EQ(image.Read(reader, c.bytes.size(), &error), c.read) << error.GetCString();
    if (c.read) {
      EXPECT_EQ(image.width, 64u);
    } else {
      EXPECT_EQ(std::string(error.GetCString()), "The JPEG file is damaged.");
    }
    if (c.largeProfile) {
      EXPECT_EQ(std::string(image.profile.begin(), image.profile.end()), large);
    }
    EXPECT_LT(reads, 100);
  }
}

// An image counts only with all its picture data: a JPEG to its end marker, a TIFF's strips and a
// PSD's merged picture inside the file. Cut or shortened, it is refused saying so.
TEST_F(StandInImageFile, AnImageCutInsideItsPictureDataIsRefused) {
  const std::string jpeg = ReadBytes(kData / "Sunset.jpg");
  const std::string psd = ReadBytes(kData / "Layers.psd");
  std::string longStrip = ReadBytes(kData / "Gray.tif");
  const size_t strip = TiffEntry(longStrip, 279);
  ASSERT_NE(strip, 0u);
  Put32(longStrip, strip + 8, 1000000, true);
  std::string noScan = jpeg.substr(0, jpeg.find("\xFF\xDA")) + "\xFF\xD9";
  const std::string cutJpeg = "The JPEG file is cut off inside its picture data.";
  const std::string frame("\xFF\xC0\x00\x11\x08\x00\x30\x00\x40\x03" "\x01\x22\x00\x02\x11\x01\x03\x11\x01", 19);
  struct Case {
    const char* what;
    std::string bytes;
    std::string reason;
  } cases[] = {
      {"a JPEG cut in half its picture data", jpeg.substr(0, (jpeg.find("\xFF\xDA") + jpeg.size()) / 2), cutJpeg},
      {"a JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2), cutJpeg},
      {"a JPEG cut in its end marker", jpeg.substr(0, jpeg.size() - 1), cutJpeg},
      {"a JPEG cut after a stuffed 0xFF", "\xFF\xD8" + frame + kScan.substr(0, 7), cutJpeg},
      {"a JPEG cut in a second scan's header", "\xFF\xD8" + frame + kScan.substr(0, 11) + "\xFF\xDA\x00", cutJpeg},
      {"a JPEG without a scan", noScan, "The JPEG file holds no picture data."},
      {"a TIFF whose strip passes the end", longStrip, "The TIFF file is cut off inside its picture data."},
      {"a PSD cut in half", psd.substr(0, psd.size() / 2), "The PSD file is cut off inside its picture data."},
      {"a PSD a byte short", psd.substr(0, psd.size() - 1), "The PSD file is cut off inside its picture data."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ReadMemory(c.bytes, &image, &error));
    EXPECT_EQ(std::string(error.GetCString()), c.reason);
    EXPECT_EQ(image.format, VoStandInImageFile::Format::None);
  }
  // Two scans, as a progressive JPEG has them, with a table between them.
  const std::string twoScans = "\xFF\xD8" + frame + kScan.substr(0, 11) + std::string("\xFF\xC4\x00\x03\x00", 5) + kScan;
  EXPECT_TRUE(ReadMemory(twoScans, &image, &error)) << error.GetCString();
  // Every copy of the real files shorter than the whole is refused.
  for (const char* file : {"Sunset.jpg", "Plain.jpg", "Layers.psd"}) {
    const std::string bytes = ReadBytes(kData / file);
    for (size_t length = 0; length < bytes.size(); ++length)
      ASSERT_FALSE(ReadMemory(bytes.substr(0, length), &image, &error)) << file << " at " << length;
  }
}

// The task's play, with a recording host and the images of the test data.
class StandInColorMatch : public ::testing::Test {
protected:
  void SetUp() override {
    host.folders = {"/usr/share/color/icc"};
    task.HandleMessage({12152, kHandle, 0, 0, ""}, host);
  }
  void Send(int32_t id, int64_t param = 0, const std::string& text = "") {
    host.sent.clear();
    task.HandleMessage({id, kHandle, param, 0, text.c_str()}, host);
  }
  // The element states sent, as "element=state".
  std::vector<std::string> States() const {
    std::vector<std::string> states;
    for (const Sent& s : host.Of(3)) states.push_back(std::to_string(s.param) + "=" + s.text);
    return states;
  }
  std::string Info() const {
    std::vector<Sent> info = host.Of(1000);
    return info.empty() ? "" : info.back().text;
  }
  void Tick() {
    host.sent.clear();
    task.OnTick(0, kHandle, host);
  }

  RecordingHost host;
  VoStandInColorMatchTask task;
};

TEST_F(StandInColorMatch, AListUpdateFillsBothChoicesAndSetsThePage) {
  EXPECT_EQ(host.Of(12305).at(1).text, "None");
  EXPECT_EQ(host.Of(12306).at(0).param, 0);
  EXPECT_EQ(host.Of(12312).at(0).param, 0);
  // Nothing to match yet: the choices are open, Start is off and shows "Start".
  EXPECT_EQ(States(), (std::vector<std::string>{"12304=1", "12305=1", "12306=1", "12307=0", "12308=0", "12309=0"}));
  for (const Sent& s : host.sent) EXPECT_EQ(s.target, kHandle);
}

TEST_F(StandInColorMatch, AnImageShowsItsPathEmbeddedProfileAndSizeAndRenewsThePreview) {
  VoStandInImage::Size picture;
  EXPECT_FALSE(task.GetPicture(&picture)) << "no preview before an image";
  const std::string path = (kData / "Sunset.jpg").string();
  Send(12301, 0, path);
  ASSERT_EQ(host.Of(12301).size(), 1u);
  EXPECT_EQ(host.Of(12301)[0].text, path);
  EXPECT_EQ(host.Of(12303).at(0).text, "sRGB");
  EXPECT_EQ(Info(), "Sunset.jpg: JPEG image of 40 x 30 pixels.");
  EXPECT_EQ(host.Of(4962).at(0).text, "-1 -1") << "the program asks anew at its preview's size";
  EXPECT_EQ(host.sent.back().id, 4962);
  ASSERT_TRUE(task.GetPicture(&picture));
  EXPECT_EQ(picture, (VoStandInImage::Size{40, 30}));

  Send(12301, 0, (kData / "Plain.jpg").string());
  EXPECT_EQ(host.Of(12303).at(0).text, "None");

  // A file that is no image is reported as an error and the image stays.
  Send(12301, 0, "/usr/share/color/icc/sRGB.icc");
  ASSERT_EQ(host.Of(1017).size(), 1u);
  EXPECT_EQ(host.Of(1017)[0].param, 1002);
  EXPECT_EQ(host.Of(1017)[0].text,
            "\"/usr/share/color/icc/sRGB.icc\" cannot be matched: The file is no JPEG, TIFF or PSD image.");
  EXPECT_TRUE(host.Of(12301).empty());
  Send(12301, 0, "");
  EXPECT_EQ(host.Of(1017).size(), 1u);
  ASSERT_TRUE(task.GetPicture(&picture));
  EXPECT_EQ(picture, (VoStandInImage::Size{32, 24}));
}

// An embedded profile that cannot be read whole is told apart from none, as the viewer does: a
// JPEG holding one of its three segments, a TIFF whose profile declares 2 GB.
TEST_F(StandInColorMatch, ADamagedEmbeddedProfileIsShownAsDamaged) {
  const fs::path folder = StandInTestFolder("standin-colormatch-damaged");
  const std::string profile = ReadBytes("/usr/share/color/icc/sRGB.icc");
  std::ofstream(folder / "one of three.jpg", std::ios::binary) << JpegWithChunks(profile, {1}, 3);
  std::string tiff = ReadBytes(kData / "Gray.tif");
  const size_t entry = TiffEntry(tiff, 34675);
  ASSERT_NE(entry, 0u);
  Put32(tiff, entry + 4, 0x80000000u, true);
  std::ofstream(folder / "2 GB.tif", std::ios::binary) << tiff;
  for (const char* name : {"one of three.jpg", "2 GB.tif"}) {
    SCOPED_TRACE(name);
    Send(12301, 0, (folder / name).string());
    EXPECT_TRUE(host.Of(1017).empty());
    EXPECT_EQ(host.Of(12303).at(0).text, "Damaged profile");
  }
  fs::remove_all(folder);
}

TEST_F(StandInColorMatch, StartNeedsAnImageAndATargetProfile) {
  Send(12302);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(Info(), "Load the image to match first.");
  Send(12301, 0, (kData / "Layers.psd").string());
  EXPECT_EQ(States().back(), "12309=0") << "Start stays off";
  Send(12302);
  EXPECT_EQ(Info(), "Choose the profile to match to (profile 2) first.");
  Send(12305, 2);
  EXPECT_EQ(States(), (std::vector<std::string>{"12304=1", "12305=1", "12306=1", "12307=1", "12308=1"}));
  Send(12305, -1);
  EXPECT_EQ(States().back(), "12309=0") << "None again";
}

TEST_F(StandInColorMatch, AMatchRunsOnTheTicksToItsEnd) {
  Send(12301, 0, (kData / "Gray.tif").string());
  Send(12305, 1);
  Send(12306, 10);
  Send(12312, 1);
  EXPECT_EQ(host.Of(12312).at(0).param, 1) << "confirmed";
  Send(12302);
  EXPECT_TRUE(task.IsRunning());
  EXPECT_EQ(task.GetProgress(), 0) << "the call returns before any work";
  EXPECT_EQ(States(), (std::vector<std::string>{"12304=0", "12305=0", "12306=0", "12307=0", "12309=1"}));
  EXPECT_EQ(host.Of(12310).at(0).param, 0);

  // The choices are fixed while it runs.
  Send(12306, 2);
  EXPECT_EQ(task.GetIntent(), 10);
  EXPECT_EQ(host.Of(12306).at(0).param, 10);
  Send(12301, 0, (kData / "Sunset.jpg").string());
  EXPECT_TRUE(host.Of(12301).empty());

  std::vector<int64_t> progress;
  for (int i = 0; i < 40 && task.IsRunning(); ++i) {
    Tick();
    for (const Sent& s : host.Of(12310)) progress.push_back(s.param);
  }
  ASSERT_EQ(progress.size(), 20u);
  for (size_t i = 0; i < progress.size(); ++i) EXPECT_EQ(progress[i], static_cast<int64_t>(50 * (i + 1)));
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(States().back(), "12308=1") << "ready for another match";
  EXPECT_NE(Info().find("Matched Gray.tif to "), std::string::npos) << Info();
  EXPECT_NE(Info().find("(black-point compensation, profile embedded)"), std::string::npos) << Info();
  Tick();
  EXPECT_TRUE(host.sent.empty()) << "nothing after the end";
}

TEST_F(StandInColorMatch, AStoppedMatchEndsWhereItWas) {
  Send(12301, 0, (kData / "Sunset.jpg").string());
  Send(12305, 1);
  Send(12302);
  for (int i = 0; i < 9; ++i) Tick();
  EXPECT_EQ(task.GetProgress(), 450);
  Send(12309, 0, "Stop");
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(Info(), "The colour match was stopped at 45%; no image was written.");
  EXPECT_EQ(States().back(), "12308=1");
  Tick();
  EXPECT_TRUE(host.sent.empty());
  Send(12309, 0, "Stop");
  EXPECT_TRUE(host.sent.empty()) << "a stop without a match says nothing";
}

TEST_F(StandInColorMatch, AStopWhileTheProgressIsDeliveredEndsTheMatchThere) {
  Send(12301, 0, (kData / "Sunset.jpg").string());
  Send(12305, 1);
  Send(12302);
  // The program yields while it shows the progress; the user's stop comes in then.
  struct StoppingHost : RecordingHost {
    VoStandInColorMatchTask* task = nullptr;
    void Send(int32_t id, VoCommId target, int64_t param, int64_t value, const VoString& text) override {
      RecordingHost::Send(id, target, param, value, text);
      if (id == 12310 && param == 1000) task->HandleMessage({12309, kHandle, 0, 0, "Stop"}, *this);
    }
  } stopping;
  stopping.task = &task;
  for (int i = 0; i < 19; ++i) Tick();
  task.OnTick(0, kHandle, stopping);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_TRUE(stopping.Of(1000).back().text.find("stopped at 100%") != std::string::npos);
  EXPECT_EQ(stopping.Of(3).back().text, "1") << "one end only";
  int ends = 0;
  for (const Sent& s : stopping.Of(1000)) ends += s.text.find("Matched") != std::string::npos;
  EXPECT_EQ(ends, 0);
}

TEST_F(StandInColorMatch, UnknownIntentsAreRefusedWithTheCurrentOne) {
  for (int64_t intent : {0, 1, 2, 3, 10}) {
    Send(12306, intent);
    EXPECT_EQ(task.GetIntent(), intent);
  }
  for (int64_t intent : std::vector<int64_t>{-1, 4, 9, 11, int64_t(1) << 33}) {
    Send(12306, intent);
    EXPECT_EQ(task.GetIntent(), 10);
    EXPECT_EQ(host.Of(12306).at(0).param, 10);
  }
}

TEST_F(StandInColorMatch, APictureIsNeverLargerThanTheProgramTakes) {
  const fs::path folder = StandInTestFolder("standin-wide");
  // A TIFF's size, unlike a PSD's, does not measure its picture data.
  std::string tiff = ReadBytes(kData / "Gray.tif");
  const size_t width = TiffEntry(tiff, 256), height = TiffEntry(tiff, 257);
  ASSERT_TRUE(width && height);
  Put16(tiff, width + 2, 4, true);  // a long
  Put32(tiff, width + 8, 300000, true);
  Put16(tiff, height + 8, 20, true);
  std::ofstream(folder / "wide.tif", std::ios::binary) << tiff;
  Send(12301, 0, (folder / "wide.tif").string());
  VoStandInImage::Size picture;
  ASSERT_TRUE(task.GetPicture(&picture));
  EXPECT_EQ(picture.width, VoStandInImage::kMaxSide);
  EXPECT_EQ(picture.height, 1);
  fs::remove_all(folder);
}

}  // namespace
