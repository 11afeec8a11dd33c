// The real program under a file-size limit (ulimit -f) smaller than its preferences: a write
// past the limit fails like one on a full disk, told once, and the program goes on.
#include <gtest/gtest.h>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

TEST(TavikFileSizeLimit, PreferencesLargerThanTheLimitAreToldOnceAndTheProgramGoesOn) {
  const fs::path folder = ScratchFolder("FileSizeLimit");
  const fs::path commands = folder / "commands.txt";
  const fs::path file = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
  fs::create_directories(file.parent_path());
  // Larger than the limit by half: every save of it stops short.
  constexpr size_t kLimit = 256 * 1024;
  std::string prefs = "# My own notes on these settings\n";
  for (int i = 0; prefs.size() < kLimit * 3 / 2; ++i)
    prefs += "Recent/File" + std::to_string(i) + " = /home/someone/Measurements/Chart " + std::to_string(i) + ".txt\n";
  std::ofstream(file, std::ios::binary) << prefs;

  // The program itself under the limit, as "ulimit -f" leaves it; the rest of the test is not.
  const fs::path wrapper = folder / "bin" / "Tavik";
  fs::create_directories(wrapper.parent_path());
  std::ofstream(wrapper) << "#!/bin/sh\nexec prlimit --fsize=" << kLimit << " -- '" << VO_BIN_DIR << "/Tavik' \"$@\"\n";
  fs::permissions(wrapper, fs::perms::owner_all);

  // The dialog log answers the preferences dialog with OK at once: it commits the preferences.
  std::ofstream(commands) << "wait 8\n"
                             "click 25009\n"
                             "wait 4\n"
                             "quit\n";
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  ProgramRun run = RunProgram(folder, wrapper.parent_path(), scenario, {}, 120,
                              {{"TAVIK_COMMAND_FILE", commands.string()}});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.signal, 0) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_GE(Find(run, {"Received", "1012"}), 0) << "the dialog committed the preferences\n" << Describe(run);
  EXPECT_EQ(DialogsTitled(run, "Error"), (std::vector<std::string>{"Error\tThe preferences could not be saved to \"" + file.string() +
                                              "\": File too large. They stay in effect until the program ends."}))
      << Describe(run);

  // The file is as the user left it, and no half-written copy lies beside it.
  EXPECT_EQ(ReadFile(file), prefs);
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename(), file.filename()) << "left behind";
}

}  // namespace
