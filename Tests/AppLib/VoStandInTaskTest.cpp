// The stand-in's task logic: the installed profiles it reads, the profile choices it fills and
// reads back, and what each task answers to a list update.
#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoStandInProfileChoice.h"
#include "VoStandInProfileFolders.h"
#include "VoStandInRecordingHost.h"
#include "VoStandInTask.h"
#include "VoStandInTestFolder.h"
#include "VoTestLocale.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSystemProfiles = "/usr/share/color/icc";

// Debian's sRGB profile with its header saying printer and CMYK: LittleCMS reads the header and
// the description, which is all the lists use.
std::string AsPrinterProfile(std::string bytes) {
  bytes.replace(12, 4, "prtr");
  bytes.replace(16, 4, "CMYK");
  return bytes;
}

class StandInTaskTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-task");
    ASSERT_TRUE(fs::exists(kSystemProfiles / "sRGB.icc")) << "icc-profiles-free is missing";
    host.folders = {(folder / "user").string(), (folder / "system").string()};
  }
  void TearDown() override { fs::remove_all(folder); }

  // A user folder with a real profile, a printer profile, a truncated copy, a text file named
  // like a profile, a link folder leading to a file already listed, and a system folder with
  // one more real profile.
  void InstallProfiles() {
    std::string srgb = ReadBytes(kSystemProfiles / "sRGB.icc");
    WriteBytes(folder / "user" / "sRGB.icc", srgb);
    WriteBytes(folder / "user" / "Printers" / "Press.ICM", AsPrinterProfile(srgb));
    WriteBytes(folder / "user" / "Broken.icc", srgb.substr(0, 100));
    WriteBytes(folder / "user" / "Notes.icc", "not a profile\n");
    WriteBytes(folder / "user" / "readme.txt", srgb);
    fs::create_directory_symlink(folder / "user" / "Printers", folder / "user" / "Again");
    fs::create_directories(folder / "system");
    fs::copy_file(kSystemProfiles / "Gray.icc", folder / "system" / "Gray.icc");
  }

  fs::path folder;
  RecordingHost host;
};

TEST_F(StandInTaskTest, ReadsTheInstalledProfilesOnceEachAndSkipsWhatIsNoProfile) {
  InstallProfiles();
  VoStandInProfileList profiles = VoStandInProfileFolders::Scan(host.folders);
  ASSERT_EQ(profiles.size(), 3u);
  std::vector<std::string> paths;
  for (const VoStandInProfile& p : profiles) paths.push_back(p.path.GetCString());
  // Sorted by name: the two sRGB descriptions tie and keep the order of the folders.
  EXPECT_NE(paths[0].find("Gray.icc"), std::string::npos) << paths[0];
  EXPECT_EQ(profiles[0].colorSpace, cmsSigGrayData);
  EXPECT_TRUE(profiles[0].IsDevice());
  int printers = 0;
  for (const VoStandInProfile& p : profiles) {
    EXPECT_FALSE(p.name.IsEmpty());
    if (p.IsPrinter()) {
      ++printers;
      EXPECT_EQ(p.colorSpace, cmsSigCmykData);
    }
  }
  EXPECT_EQ(printers, 1);

  EXPECT_TRUE(VoStandInProfileFolders::Scan({(folder / "none").string(), ""}).empty());
  setenv(VoStandInProfileFolders::kFoldersVariable, "/a::/b", 1);
  EXPECT_EQ(VoStandInProfileFolders::GetFolders(), (std::vector<std::string>{"/a", "/b"}));
  unsetenv(VoStandInProfileFolders::kFoldersVariable);
  setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
  EXPECT_EQ(VoStandInProfileFolders::GetFolders(),
            (std::vector<std::string>{(folder / "data" / "icc").string(), "/usr/share/color/icc"}));
}

// Links in the folders: a loop and a link up the tree end, a folder or file reached through a
// link is listed under its real path, and each file once.
TEST_F(StandInTaskTest, LinkedFoldersAndFilesAreListedOnceUnderTheirRealPaths) {
  const std::string srgb = ReadBytes(kSystemProfiles / "sRGB.icc");
  const fs::path user = folder / "user", outside = folder / "outside";
  WriteBytes(user / "Sub" / "x.icc", srgb);
  WriteBytes(outside / "y.icc", ReadBytes(kSystemProfiles / "Gray.icc"));
  fs::create_directory_symlink(user / "Sub", user / "Sub" / "loop");
  fs::create_directory_symlink(user, user / "Sub" / "up");
  fs::create_directory_symlink(outside, user / "Outside");
  fs::create_symlink(user / "Sub" / "x.icc", user / "Alias.icc");
  fs::create_symlink(outside / "y.icc", user / "Sub" / "z.icc");

  std::vector<std::string> files = VoStandInProfileFolders::FindFiles({user.string()});
  std::sort(files.begin(), files.end());
  std::vector<std::string> real = {fs::canonical(outside / "y.icc").string(), fs::canonical(user / "Sub" / "x.icc").string()};
  std::sort(real.begin(), real.end());
  EXPECT_EQ(files, real);
}

// A link to a folder outside the profile folders is not walked (one to "/" would walk the whole
// file system at every list refresh); one to a folder inside another profile folder is, and a
// link to a single profile anywhere still lists it.
TEST_F(StandInTaskTest, LinksToFoldersOutsideTheProfileFoldersAreNotWalked) {
  const std::string gray = ReadBytes(kSystemProfiles / "Gray.icc");
  const fs::path user = folder / "user", system = folder / "system", outside = folder / "outside";
  WriteBytes(user / "own.icc", gray);
  WriteBytes(system / "Vendor" / "v.icc", gray);
  WriteBytes(outside / "Deep" / "o.icc", gray);
  WriteBytes(outside / "single.icc", gray);
  fs::create_directory_symlink("/", user / "Root");
  fs::create_directory_symlink(outside, user / "Outside");
  fs::create_directory_symlink(outside / "Deep", user / "Deep");
  fs::create_directory_symlink(system / "Vendor", user / "Vendor");
  fs::create_symlink(outside / "single.icc", user / "single.icc");

  std::vector<std::string> files = VoStandInProfileFolders::FindFiles({user.string(), system.string()});
  std::sort(files.begin(), files.end());
  std::vector<std::string> expected = {fs::canonical(outside / "single.icc").string(), (user / "own.icc").string(),
                                       fs::canonical(system / "Vendor" / "v.icc").string()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files, expected);
}

// A folder of more profiles than are listed gives the first ones by name, not an arbitrary few.
TEST_F(StandInTaskTest, AFolderOfMoreProfilesThanListedGivesTheFirstByName) {
  const fs::path crowded = folder / "crowded";
  fs::create_directories(crowded / "b");
  const int count = VoStandInProfileFolders::kMaxProfiles + 20;
  std::vector<std::string> expected;
  for (int i = count - 1; i >= 0; --i) {
    char name[32];
    snprintf(name, sizeof name, "p%05d.icc", i);
    const fs::path path = (i % 2 ? crowded / "b" : crowded) / name;
    std::ofstream(path).put('x');
  }
  // Names in order: the subfolder "b" comes before the folder's own "p..." files.
  for (int odd : {1, 0})
    for (int i = odd; i < count && static_cast<int>(expected.size()) < VoStandInProfileFolders::kMaxProfiles; i += 2) {
      char name[32];
      snprintf(name, sizeof name, "p%05d.icc", i);
      expected.push_back(((odd ? crowded / "b" : crowded) / name).string());
    }
  EXPECT_EQ(VoStandInProfileFolders::FindFiles({crowded.string()}), expected);
}

// Extensions are told by their ASCII letters alone: under a Turkish locale, where the C library's
// case-blind compare takes "ICC" for no "icc", the profiles Debian names in capitals are listed as
// under "C".
TEST_F(StandInTaskTest, ProfilesOfAnyExtensionCaseAreListedAlikeInEveryLocale) {
  const fs::path cased = folder / "cased";
  fs::create_directories(cased);
  fs::copy_file(kSystemProfiles / "LCMSXYZI.ICM", cased / "LCMSXYZI.ICM");
  WriteBytes(cased / "Big.ICC", ReadBytes(kSystemProfiles / "sRGB.icc"));
  WriteBytes(cased / "a.icc", ReadBytes(kSystemProfiles / "Gray.icc"));
  WriteBytes(cased / "b.icm", ReadBytes(kSystemProfiles / "ITULab.icc"));
  // Not profile extensions: a longer one, and capital i's of another alphabet.
  WriteBytes(cased / "c.ICCX", ReadBytes(kSystemProfiles / "sRGB.icc"));
  WriteBytes(cased / "d.\xC4\xB0" "CC", ReadBytes(kSystemProfiles / "sRGB.icc"));
  WriteBytes(cased / "e.\xC4\xB1" "cm", ReadBytes(kSystemProfiles / "sRGB.icc"));
  const std::vector<std::string> expected = {"Big.ICC", "LCMSXYZI.ICM", "a.icc", "b.icm"};
  const auto check = [&](const char* locale) {
    std::vector<std::string> found, listed;
    for (const std::string& file : VoStandInProfileFolders::FindFiles({cased.string()}))
      found.push_back(fs::path(file).filename().string());
    for (const VoStandInProfile& profile : VoStandInProfileFolders::Scan({cased.string()}))
      listed.push_back(fs::path(profile.path.GetCString()).filename().string());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(found, expected) << "under " << locale;
    EXPECT_EQ(listed, expected) << "under " << locale;
  };
  check("C");
  const vo_test::TurkishThreadLocale turkish;
  if (!turkish.Taken()) GTEST_SKIP() << turkish.Reason();
  check(vo_test::kTurkish);
}

// The lists are read again at every request: a file changed in between shows as it is now.
TEST_F(StandInTaskTest, AProfileChangedBetweenTwoReadingsIsReadAgain) {
  InstallProfiles();
  auto colourSpaceOf = [&](const std::string& file) {
    for (const VoStandInProfile& p : VoStandInProfileFolders::Scan(host.folders))
      if (p.path.GetCString() == (folder / "user" / file).string()) return p.colorSpace;
    return 0u;
  };
  EXPECT_EQ(colourSpaceOf("sRGB.icc"), cmsSigRgbData);
  EXPECT_EQ(colourSpaceOf("Broken.icc"), 0u);
  std::string srgb = ReadBytes(kSystemProfiles / "sRGB.icc");
  WriteBytes(folder / "user" / "sRGB.icc", AsPrinterProfile(srgb) + std::string(4, '\0'));
  WriteBytes(folder / "user" / "Broken.icc", srgb);
  EXPECT_EQ(colourSpaceOf("sRGB.icc"), cmsSigCmykData);
  EXPECT_EQ(colourSpaceOf("Broken.icc"), cmsSigRgbData) << "repaired since";
}

constexpr VoCommId kHandle = 0x01001086;

TEST_F(StandInTaskTest, DeviceLinkChoicesAreFilledSelectedAndReadBack) {
  InstallProfiles();
  VoStandInProfileList profiles = VoStandInProfileFolders::Scan(host.folders);
  auto task = CreateStandInDeviceLinkTask();
  ASSERT_EQ(task->GetContextId(), 4230);
  task->HandleMessage({12152, kHandle, 0, 0, ""}, host);

  for (int32_t id : {4231, 4233}) {
    std::vector<Sent> list = host.Of(id);
    ASSERT_EQ(list.size(), 5u) << id;
    EXPECT_EQ(list[0].param, -1) << "emptied first";
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(list[i + 1].param, static_cast<int64_t>(i));
      EXPECT_EQ(list[i + 1].text, profiles[i].name.GetCString());
      EXPECT_EQ(list[i + 1].value, profiles[i].colorSpace) << "the colour space beside the choice";
    }
    EXPECT_EQ(list[4].param, 0) << "the first entry selected";
    EXPECT_EQ(list[4].text, "") << "an empty text selects";
    for (const Sent& s : list) EXPECT_EQ(s.target, kHandle);
  }
  std::vector<Sent> status = host.Of(1017);
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].param, 1000);
  EXPECT_EQ(status[0].target, kHandle) << "untargeted it would be a message box";
  EXPECT_EQ(status[0].text, "3 ICC profiles found.");
  EXPECT_TRUE(host.Of(12152).empty()) << "never echoed";

  // The user's choice is confirmed with its colour space and survives the next update.
  host.sent.clear();
  task->HandleMessage({4231, kHandle, 2, 0, ""}, host);
  ASSERT_EQ(host.Of(4231).size(), 1u);
  EXPECT_EQ(host.sent[0].param, 2);
  EXPECT_EQ(host.sent[0].value, profiles[2].colorSpace);
  // Both ends chosen: the link gets a name from them.
  ASSERT_EQ(host.Of(4254).size(), 1u);
  EXPECT_EQ(host.Of(4254)[0].text, (profiles[2].name + " to " + profiles[0].name).GetCString());
  const size_t named = host.sent.size();
  for (int64_t bad : {int64_t(3), int64_t(-7), int64_t(1) << 40}) task->HandleMessage({4231, kHandle, bad, 0, ""}, host);
  EXPECT_EQ(host.sent.size(), named) << "an index outside the list selects nothing";
  host.sent.clear();
  task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
  EXPECT_EQ(host.Of(4231).back().param, 2);
  EXPECT_EQ(host.Of(4233).back().param, 0);

  // A dropped profile joins the list, selected; a dropped file that is none is an error.
  fs::copy_file(kSystemProfiles / "LStar-RGB.icc", folder / "dropped.icc");
  host.sent.clear();
  task->HandleMessage({4233, kHandle, -1, 0, (folder / "dropped.icc").c_str()}, host);
  std::vector<Sent> list = host.Of(4233);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list.back().param, 3);
  EXPECT_EQ(list[4].value, cmsSigRgbData);
  host.sent.clear();
  task->HandleMessage({4233, kHandle, 0, 0, ""}, host);
  task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
  EXPECT_EQ(host.Of(4233).size(), 7u) << "the dropped file stays listed";
  host.sent.clear();
  task->HandleMessage({4231, kHandle, -1, 0, (folder / "user" / "Broken.icc").c_str()}, host);
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.sent[0].id, 1017);
  EXPECT_EQ(host.sent[0].param, 1002);
  EXPECT_NE(host.sent[0].text.find("Broken.icc"), std::string::npos);
}

TEST_F(StandInTaskTest, WithoutInstalledProfilesTheListsHoldSamplesAndSaySo) {
  struct Case {
    std::unique_ptr<VoStandInTask> task;
    int32_t listId;
    size_t entries;
  };
  Case cases[] = {{CreateStandInDeviceLinkTask(), 4231, 4},
                  {CreateStandInEditLinkTask(), 4050, 4},
                  {CreateStandInInkSavingTask(), 4233, 3},
                  {CreateStandInPrinterTask(), 2004, 3},
                  {CreateStandInColorMatchTask(), 12304, 4}};
  for (Case& c : cases) {
    host.sent.clear();
    c.task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
    std::vector<Sent> list = host.Of(c.listId);
    size_t named = 0;
    for (const Sent& s : list) named += s.param >= 0 && !s.text.empty() && s.text != "Unknown";
    EXPECT_EQ(named, c.entries) << c.listId;
    std::vector<Sent> status = host.Of(1017);
    if (c.listId == 12304) {
      EXPECT_TRUE(status.empty()) << "the colour-match page has no information row";
      continue;
    }
    ASSERT_EQ(status.size(), 1u) << c.listId;
    EXPECT_EQ(status[0].param, 1001) << c.listId;
    EXPECT_NE(status[0].text.find("sample"), std::string::npos);
  }
}

TEST_F(StandInTaskTest, ASampleChosenStaysChosenWhenTheListsAreRefreshed) {
  struct Case {
    std::unique_ptr<VoStandInTask> task;
    int32_t listId;
    int64_t chosen;  // the program's index, a leading entry counted
  };
  Case cases[] = {{CreateStandInDeviceLinkTask(), 4231, 2},
                  {CreateStandInEditLinkTask(), 4050, 3},
                  {CreateStandInInkSavingTask(), 4233, 2},
                  {CreateStandInColorMatchTask(), 12304, 2}};
  for (Case& c : cases) {
    c.task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
    c.task->HandleMessage({c.listId, kHandle, c.chosen, 0, ""}, host);
    host.sent.clear();
    c.task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
    const std::vector<Sent> list = host.Of(c.listId);
    ASSERT_FALSE(list.empty()) << c.listId;
    EXPECT_EQ(list.back().param, c.chosen) << c.listId << ": the refill selects the same entry";
    EXPECT_EQ(list.back().text, "") << c.listId;
  }
}

TEST_F(StandInTaskTest, LeadingEntriesOfEditLinkAndColourMatchCountInTheIndices) {
  InstallProfiles();
  auto editLink = CreateStandInEditLinkTask();
  editLink->HandleMessage({12152, kHandle, 0, 0, ""}, host);
  std::vector<Sent> list = host.Of(4051);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0].param, -1);
  EXPECT_EQ(list[0].text, "");
  EXPECT_EQ(list[1].param, 0);
  EXPECT_EQ(list[1].text, "Unknown") << "item 0 stands for a profile the link does not name";
  EXPECT_EQ(list[2].param, 1);
  EXPECT_EQ(list[5].param, 0) << "Unknown selected";
  EXPECT_EQ(list[5].text, "");
  host.sent.clear();
  editLink->HandleMessage({4050, kHandle, 3, 0, ""}, host);
  ASSERT_EQ(host.Of(4050).size(), 1u);
  EXPECT_EQ(host.Of(4050)[0].param, 3);

  auto colorMatch = CreateStandInColorMatchTask();
  host.sent.clear();
  colorMatch->HandleMessage({12152, kHandle, 0, 0, ""}, host);
  EXPECT_EQ(host.Of(12304).size(), 5u);
  EXPECT_EQ(host.Of(12305).size(), 6u);
  EXPECT_EQ(host.Of(12305)[1].text, "None");
  host.sent.clear();
  colorMatch->HandleMessage({12305, kHandle, 1, 0, ""}, host);
  ASSERT_EQ(host.Of(12305).size(), 1u);
  EXPECT_EQ(host.Of(12305)[0].param, 1);
  host.sent.clear();
  colorMatch->HandleMessage({12305, kHandle, -1, 0, ""}, host);
  ASSERT_EQ(host.Of(12305).size(), 1u) << "the first entry, sent as -1, is chosen";
  EXPECT_EQ(host.Of(12305)[0].param, 0);
}

TEST_F(StandInTaskTest, PrinterReferencesCarryTheirMatchAndAChoiceIsReported) {
  InstallProfiles();
  auto printer = CreateStandInPrinterTask();
  printer->HandleMessage({12152, kHandle, 0, 0, ""}, host);
  std::vector<Sent> list = host.Of(2004);
  ASSERT_EQ(list.size(), 2u) << "only printer profiles are references";
  EXPECT_EQ(list[0].param, -1);
  EXPECT_EQ(list[1].param, 0);
  EXPECT_EQ(list[1].value, 96) << "the match in percent";
  EXPECT_EQ(host.Of(1017)[0].text, "1 printer profile found.");
  host.sent.clear();
  printer->HandleMessage({2005, kHandle, 1, 0, ""}, host);
  EXPECT_TRUE(host.sent.empty());
  printer->HandleMessage({2005, kHandle, 0, 0, ""}, host);
  ASSERT_FALSE(host.Of(1017).empty());
  EXPECT_EQ(host.Of(1017)[0].target, kHandle);
  EXPECT_EQ(host.Of(1017)[0].param, 1000) << "in the information row, not a message box";
  EXPECT_EQ(host.Of(1017)[0].text, "Reference profile: " + list[1].text);
}

}  // namespace

TEST_F(StandInTaskTest, ARefillKeepsTheChosenSampleEntry) {
  struct Case {
    std::unique_ptr<VoStandInTask> task;
    int32_t listId;
    int64_t second;  // the program's index of the second sample entry
  };
  Case cases[] = {{CreateStandInDeviceLinkTask(), 4231, 1},
                  {CreateStandInDeviceLinkTask(), 4233, 1},
                  {CreateStandInEditLinkTask(), 4050, 2},
                  {CreateStandInInkSavingTask(), 4233, 1}};
  // The entry the program was told to show last: a selection carries no text.
  const auto shown = [this](int32_t listId) {
    int64_t index = -99;
    for (const Sent& s : host.Of(listId))
      if (s.param >= 0 && s.text.empty()) index = s.param;
    return index;
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.listId);
    c.task->HandleMessage({12151, kHandle, 0, 0, ""}, host);
    c.task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
    c.task->HandleMessage({c.listId, kHandle, c.second, 0, ""}, host);
    host.sent.clear();
    c.task->HandleMessage({12152, kHandle, 0, 0, ""}, host);
    EXPECT_EQ(shown(c.listId), c.second) << "the user's choice, not the first entry";
    EXPECT_TRUE(host.Of(4254).empty()) << "the link keeps its name";
  }
}
