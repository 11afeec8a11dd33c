// The stand-in's profile manager on a full disk: a delete, duplicate or save that cannot be
// written says so (why, where the system tells), leaves the profile file as it was and nothing
// half-made beside it, and keeps the user's edit. Each case runs on a full tmpfs where the test
// may mount one, and under a file-size limit.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "VoFullDisk.h"
#include "VoStandInProfileInfo.h"
#include "VoStandInProfileMgrTask.h"
#include "VoStandInRecordingHost.h"
#include "VoStandInTestFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSystemProfiles = "/usr/share/color/icc";
constexpr VoCommId kHandle = 0x010014B4;

enum class Disk { Tmpfs, FileSizeLimit };

std::string DiskName(const ::testing::TestParamInfo<Disk>& info) {
  return info.param == Disk::Tmpfs ? "Tmpfs" : "FileSizeLimit";
}

class StandInFullDiskTest : public ::testing::TestWithParam<Disk> {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-fulldisk");
    if (GetParam() == Disk::Tmpfs) {
      tmpfs = std::make_unique<VoFullDisk>(folder / "disk", 200 * 1024);
      if (!tmpfs->IsMounted()) GTEST_SKIP() << "a full disk needs a tmpfs, which root mounts: " << tmpfs->Why();
    }
    profiles = folder / "disk" / "profiles";
    trash = folder / "disk" / "data" / "Trash";
    fs::create_directories(profiles);
    for (const char* name : {"sRGB.icc", "Gray.icc"}) fs::copy_file(kSystemProfiles / name, profiles / name);
    fs::permissions(profiles / "sRGB.icc", fs::perms(0644));
    original = ReadBytes(profiles / "sRGB.icc");
    setenv("VO_APPLIB_PROFILE_FOLDERS", profiles.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "disk" / "data").c_str(), 1);
    Send(12152);
  }
  void TearDown() override {
    unsetenv("VO_APPLIB_PROFILE_FOLDERS");
    tmpfs.reset();
    fs::remove_all(folder);
  }

  void Send(int32_t id, int64_t param = 0, const std::string& text = "") {
    task.HandleMessage({id, kHandle, param, 0, text.c_str()}, host);
  }
  // The message as sent on a full disk: on the filled tmpfs, or with no file growing past a few
  // bytes.
  void SendOnAFullDisk(int32_t id, int64_t param = 0, const std::string& text = "") {
    if (tmpfs) {
      tmpfs->Fill();
      Send(id, param, text);
      fs::remove(folder / "disk" / ".filler");
      return;
    }
    VoFileSizeLimit limit(16);
    Send(id, param, text);
  }
  // The system's words for a full disk.
  std::string Reason() const { return tmpfs ? "No space left on device" : "File too large"; }
  std::string Row(const std::string& file) const {
    for (size_t i = 0; i < task.GetListed().size(); ++i)
      if (fs::path(task.GetEntries()[task.GetListed()[i]].path).filename() == file) return std::to_string(i);
    ADD_FAILURE() << file << " is not listed";
    return "-1";
  }
  // The information row: "<kind> <text>".
  std::string Status() const {
    const std::vector<Sent> sent = host.Of(1017);
    return sent.empty() ? "<none>" : std::to_string(sent.back().param) + " " + sent.back().text;
  }
  std::string Field(int64_t field) const {
    std::string text = "<none>";
    for (const Sent& s : host.Of(5313))
      if (s.param == field) text = s.text;
    return text;
  }

  fs::path folder, profiles, trash;
  std::string original;
  std::unique_ptr<VoFullDisk> tmpfs;
  RecordingHost host;
  VoStandInProfileMgrTask task;
};

}  // namespace

TEST_P(StandInFullDiskTest, ADeleteThatCannotWriteTheTrashRecordLeavesTheProfileWhereItWas) {
  SendOnAFullDisk(5304, 0, Row("sRGB.icc"));
  EXPECT_EQ(Status(), "1001 \"sRGB.icc\" could not be moved into the trash: " + Reason() + ".");
  EXPECT_EQ(ReadBytes(profiles / "sRGB.icc"), original);
  EXPECT_EQ(VoFilesIn(trash), std::vector<std::string>()) << "nothing of the move is left in the trash";
  EXPECT_NE(Row("sRGB.icc"), "-1") << "still listed";

  // With room again the same delete goes through, with the record the trash restores it by.
  Send(5304, 0, Row("sRGB.icc"));
  EXPECT_EQ(Status(), "1000 1 profile moved into the trash.");
  EXPECT_EQ(VoFilesIn(trash), (std::vector<std::string>{"files/sRGB.icc", "info/sRGB.icc.trashinfo"}));
  EXPECT_NE(ReadBytes(trash / "info" / "sRGB.icc.trashinfo").find("Path=" + (profiles / "sRGB.icc").string()),
            std::string::npos);
  EXPECT_EQ(ReadBytes(trash / "files" / "sRGB.icc"), original);
}

TEST_P(StandInFullDiskTest, ADuplicateThatCannotBeWrittenLeavesNoEmptyCopy) {
  SendOnAFullDisk(5305, 0, Row("sRGB.icc"));
  EXPECT_EQ(Status(), "1001 \"sRGB.icc\" could not be duplicated.");
  EXPECT_EQ(VoFilesIn(profiles), (std::vector<std::string>{"Gray.icc", "sRGB.icc"}));
}

// Any name the file system takes: a profile named with 240 or 255 bytes is saved and deleted, on a
// full disk told for the disk's reason. Its trash record, "<name>.trashinfo", would not fit: the
// file goes into the trash under a shorter name, and its record names the file it was.
TEST_P(StandInFullDiskTest, AProfileOfAnyNameTheFileSystemTakesIsSavedAndDeleted) {
  const struct {
    const char* from;
    std::string name;
  } cases[] = {{"sRGB.icc", std::string(236, 'M') + ".icc"}, {"Gray-CIE_L.icc", std::string(251, 'G') + ".icc"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.name.size()) + " bytes");
    fs::copy_file(kSystemProfiles / c.from, profiles / c.name);
    Send(12152);
    Send(5303, std::stoi(Row(c.name)));
    Send(5313, 18, "Long named");
    SendOnAFullDisk(7);
    EXPECT_EQ(Status(), "1001 \"" + c.name + "\" could not be saved: " + Reason() + ".");
    Send(7);
    EXPECT_EQ(Status(), "1000 \"" + c.name + "\" saved.");
    VoStandInProfileInfo saved;
    VoString error;
    ASSERT_TRUE(saved.Load((profiles / c.name).string(), &error)) << error.GetCString();
    EXPECT_EQ(std::string(saved.GetDescription().GetCString()), "Long named");
    std::vector<std::string> listing = {"Gray.icc", "sRGB.icc", c.name};
    std::sort(listing.begin(), listing.end());
    EXPECT_EQ(VoFilesIn(profiles), listing) << "nothing left beside it";

    const std::string bytes = ReadBytes(profiles / c.name);
    SendOnAFullDisk(5304, 0, Row(c.name));
    EXPECT_EQ(Status(), "1001 \"" + c.name + "\" could not be moved into the trash: " + Reason() + ".");
    Send(5304, 0, Row(c.name));
    EXPECT_EQ(Status(), "1000 1 profile moved into the trash.");
    const std::vector<std::string> trashed = VoFilesIn(trash);
    ASSERT_EQ(trashed.size(), 2u);
    const std::string kept = fs::path(trashed[0]).filename().string();
    EXPECT_EQ(trashed[1], "info/" + kept + ".trashinfo");
    EXPECT_LE((kept + ".trashinfo").size(), 255u);
    EXPECT_NE(ReadBytes(trash / trashed[1]).find("\nPath=" + (profiles / c.name).string() + "\n"), std::string::npos)
        << ReadBytes(trash / trashed[1]);
    EXPECT_EQ(ReadBytes(trash / "files" / kept), bytes);
    EXPECT_FALSE(fs::exists(profiles / c.name));
    fs::remove_all(trash);
  }
}

// A profile that is a link to a file kept elsewhere in the folder: the save writes the file, and
// the link stays.
TEST_P(StandInFullDiskTest, AProfileSavedThroughALinkStaysALink) {
  fs::create_directories(profiles / "kept");
  fs::rename(profiles / "sRGB.icc", profiles / "kept" / "sRGB.icc");
  fs::create_symlink("kept/sRGB.icc", profiles / "sRGB.icc");
  Send(12152);
  Send(5303, std::stoi(Row("sRGB.icc")));
  Send(5313, 18, "Through a link");
  Send(7);
  EXPECT_EQ(Status(), "1000 \"sRGB.icc\" saved.");
  EXPECT_TRUE(fs::is_symlink(profiles / "sRGB.icc"));
  VoStandInProfileInfo saved;
  VoString error;
  ASSERT_TRUE(saved.Load((profiles / "kept" / "sRGB.icc").string(), &error)) << error.GetCString();
  EXPECT_EQ(std::string(saved.GetDescription().GetCString()), "Through a link");
  for (const auto& [in, names] : {std::pair(profiles, std::set<std::string>{"Gray.icc", "kept", "sRGB.icc"}),
                                  std::pair(profiles / "kept", std::set<std::string>{"sRGB.icc"})}) {
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(in)) found.insert(entry.path().filename().string());
    EXPECT_EQ(found, names) << "nothing left beside either";
  }
}

// The trash on another file system, with room for the record but not for the profile's copy: a
// case only a tmpfs makes.
class StandInOtherDiskTest : public StandInFullDiskTest {};

TEST_P(StandInOtherDiskTest, ACopyIntoATrashOnAnotherFullDiskIsTakenBackWithItsRecord) {
  const fs::path elsewhere = folder / "profiles";
  fs::create_directories(elsewhere);
  fs::copy_file(profiles / "sRGB.icc", elsewhere / "sRGB.icc");
  setenv("VO_APPLIB_PROFILE_FOLDERS", elsewhere.c_str(), 1);
  Send(12152);
  // One page free: the record takes it.
  tmpfs->Fill(4096);
  Send(5304, 0, Row("sRGB.icc"));
  EXPECT_EQ(Status(), "1001 \"sRGB.icc\" could not be moved into the trash: No space left on device.");
  EXPECT_EQ(ReadBytes(elsewhere / "sRGB.icc"), original);
  EXPECT_EQ(VoFilesIn(trash), std::vector<std::string>());
}

TEST_P(StandInFullDiskTest, ASaveThatCannotBeWrittenSaysWhyKeepsTheFileAndTheEdit) {
  Send(5303, std::stoi(Row("sRGB.icc")));
  Send(5313, 18, "My own sRGB");
  SendOnAFullDisk(7);
  EXPECT_EQ(Status(), "1001 \"sRGB.icc\" could not be saved: " + Reason() + ".");
  EXPECT_EQ(ReadBytes(profiles / "sRGB.icc"), original);
  EXPECT_EQ(VoFilesIn(profiles), (std::vector<std::string>{"Gray.icc", "sRGB.icc"})) << "nothing half-written beside it";

  // Shown again, the profile's field still holds the edit; a later save writes it.
  Send(5303, std::stoi(Row("sRGB.icc")));
  EXPECT_EQ(Field(18), "My own sRGB");
  Send(7);
  EXPECT_EQ(Status(), "1000 \"sRGB.icc\" saved.");
  VoStandInProfileInfo saved;
  VoString error;
  ASSERT_TRUE(saved.Load((profiles / "sRGB.icc").string(), &error)) << error.GetCString();
  EXPECT_EQ(std::string(saved.GetDescription().GetCString()), "My own sRGB");
  EXPECT_EQ(fs::status(profiles / "sRGB.icc").permissions(), fs::perms(0644)) << "the file keeps its permissions";
}

INSTANTIATE_TEST_SUITE_P(Disks, StandInFullDiskTest, ::testing::Values(Disk::Tmpfs, Disk::FileSizeLimit), DiskName);
INSTANTIATE_TEST_SUITE_P(Disks, StandInOtherDiskTest, ::testing::Values(Disk::Tmpfs), DiskName);
