// The real program on a full disk (a 200 KB tmpfs the test mounts and fills; the cases are
// skipped where it cannot mount one): the profile manager's delete and save say why they failed
// and lose nothing, and preferences that cannot be saved at exit are told once.
#include <gtest/gtest.h>

#include <algorithm>

#include "VoFullDisk.h"
#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kList = 10036, kDescription = 10004, kDelete = 10038, kSave = 10042, kStatus = 10231;
constexpr size_t kDiskBytes = 200 * 1024;

}  // namespace

TEST(TavikFullDisk, TheProfileManagersDeleteAndSaveSayWhyAndLoseNothing) {
  RealInputSession session("FullDiskProfileMgr", {"Maker", false});
  const fs::path disk = session.Folder() / "disk";
  VoFullDisk tmpfs(disk, kDiskBytes);
  if (!tmpfs.IsMounted()) GTEST_SKIP() << "a full disk needs a tmpfs, which root mounts: " << tmpfs.Why();
  const fs::path icc = disk / "icc", trash = disk / "data" / "Trash";
  fs::create_directories(icc);
  for (const char* name : {"sRGB.icc", "Gray.icc", "LStar-RGB.icc"})
    fs::copy_file(fs::path("/usr/share/color/icc") / name, icc / name);
  const std::string original = ReadFile(icc / "sRGB.icc");
  tmpfs.Fill();
  session.SetVariable("VO_APPLIB_PROFILE_FOLDERS", icc.string());
  session.SetVariable("XDG_DATA_HOME", (disk / "data").string());
  ASSERT_TRUE(session.Start());
  session.Command("show 19");
  int srgb = -1;
  ASSERT_TRUE(session.WaitFor([&] { return (srgb = RowNamed(Rows(session.Command("report " + std::to_string(kList))), "sRGB")) >= 0; }))
      << "sRGB is not listed";
  // The library may send the list once more after the page asked for it, which takes a selection
  // made meanwhile: the user clicks again, as they would.
  ASSERT_TRUE(session.WaitFor([&] {
    if (session.Text(kDescription) == "sRGB") return true;
    session.Command("select " + std::to_string(kList) + " " + std::to_string(srgb));
    return false;
  })) << session.Text(kDescription);

  // Delete: the row stays, and the information row tells why.
  session.Command("click " + std::to_string(kDelete));
  const std::string notMoved = "\"sRGB.icc\" could not be moved into the trash: No space left on device.";
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(kStatus) == notMoved; })) << session.Text(kStatus);
  EXPECT_GE(RowNamed(Rows(session.Command("report " + std::to_string(kList))), "sRGB"), 0);

  // Save of an edited description: told why, and the edit stays for another try.
  session.Command("type " + std::to_string(kDescription) + " My own sRGB");
  ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(kSave); })) << "Save... is enabled by the edit";
  session.Command("click " + std::to_string(kSave));
  const std::string notSaved = "\"sRGB.icc\" could not be saved: No space left on device.";
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(kStatus) == notSaved; })) << session.Text(kStatus);
  EXPECT_EQ(session.Text(kDescription), "My own sRGB");
  EXPECT_TRUE(session.Enabled(kSave));
  const ProgramRun run = session.Quit();
  EXPECT_EQ(DialogsTitled(run, "Error"), std::vector<std::string>()) << Describe(run);

  EXPECT_EQ(ReadFile(icc / "sRGB.icc"), original);
  EXPECT_EQ(VoFilesIn(icc), (std::vector<std::string>{"Gray.icc", "LStar-RGB.icc", "sRGB.icc"}));
  EXPECT_EQ(VoFilesIn(trash), std::vector<std::string>()) << "nothing of the move is left in the trash";
}

// What the windows write as they close (the main window's place, the profile manager's columns)
// cannot be saved, the disk having filled up since the start-up saved the preferences: the user
// is told before the program ends, once.
TEST(TavikFullDisk, PreferencesThatCannotBeSavedAtExitAreToldOnce) {
  RealInputSession session("FullDiskPreferences", {"Maker", false});
  const fs::path config = session.Folder() / "disk";
  VoFullDisk tmpfs(config, kDiskBytes);
  if (!tmpfs.IsMounted()) GTEST_SKIP() << "a full disk needs a tmpfs, which root mounts: " << tmpfs.Why();
  session.SetVariable("XDG_CONFIG_HOME", config.string());
  ASSERT_TRUE(session.Start());
  const fs::path file = config / "Tavik" / "VoAppLib-Preferences.txt";
  auto journal = [&] { return ReadFile(session.Folder() / "journal.txt"); };
  ASSERT_TRUE(session.WaitFor([&] { return journal().find("\tReceived\t1012\t") != std::string::npos; }))
      << "the start-up commits the update check's settings";
  ASSERT_TRUE(session.WaitFor([&] { return fs::exists(file); }));
  tmpfs.Fill();
  const std::string saved = ReadFile(file);
  session.Command("show 19");
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(kList); }));
  const ProgramRun run = session.Quit();

  EXPECT_EQ(DialogsTitled(run, "Error"),
            (std::vector<std::string>{"Error\tThe preferences could not be saved to \"" + file.string() +
                                      "\": No space left on device. They stay in effect until the program ends."}))
      << Describe(run);
  // Committed once the main window had closed, before the library was shut down, and told then.
  const int closed = Find(run, {"Received", "12", "0"});
  const int committed = closed < 0 ? -1 : Find(run, {"Received", "1012"}, closed);
  ASSERT_GE(committed, 0) << Describe(run);
  EXPECT_LT(committed, Find(run, {"AppDeInit"})) << Describe(run);
  EXPECT_GT(Find(run, {"Sent", "1002"}), committed) << Describe(run);
  EXPECT_EQ(ReadFile(file), saved);
  EXPECT_EQ(VoFilesIn(config), (std::vector<std::string>{".filler", "Tavik/VoAppLib-Preferences.txt"}))
      << "no temporary file left";
}
