// The real program under a file-size limit (ulimit -f) smaller than its preferences: a write
// past the limit fails like one on a full disk, told once, and the program goes on.
#include <gtest/gtest.h>

#include "VoPreferencesFailure.h"

namespace {

using namespace vo_e2e;

// Runs the program under a limit (ulimit -f) smaller than the preferences file it finds, with the
// commands given; `file` is that file, `prefs` what it holds.
ProgramRun RunUnderTheLimit(const std::string& name, const std::string& commandLines, fs::path* file, std::string* prefs) {
  const fs::path folder = ScratchFolder(name);
  const fs::path commands = folder / "commands.txt";
  *file = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
  fs::create_directories(file->parent_path());
  // Larger than the limit by half: every save of it stops short.
  constexpr size_t kLimit = 256 * 1024;
  *prefs = std::string("# My own notes on these settings\n") + kAnsweredUpdateCheck;
  for (int i = 0; prefs->size() < kLimit * 3 / 2; ++i)
    *prefs += "Recent/File" + std::to_string(i) + " = /home/someone/Measurements/Chart " + std::to_string(i) + ".txt\n";
  std::ofstream(*file, std::ios::binary) << *prefs;

  // The program itself under the limit, as "ulimit -f" leaves it; the rest of the test is not.
  const fs::path wrapper = folder / "bin" / "Tavik";
  fs::create_directories(wrapper.parent_path());
  std::ofstream(wrapper) << "#!/bin/sh\nexec prlimit --fsize=" << kLimit << " -- '" << VO_BIN_DIR << "/Tavik' \"$@\"\n";
  fs::permissions(wrapper, fs::perms::owner_all);

  std::ofstream(commands) << commandLines;
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  return RunProgram(folder, wrapper.parent_path(), scenario, {}, 120, {{"TAVIK_COMMAND_FILE", commands.string()}});
}

// The run ended well, told the failure once, and left the file as the user had it, with no
// half-written copy beside it.
void ExpectToldOnceAndTheFileKept(const ProgramRun& run, const fs::path& file, const std::string& prefs) {
  EXPECT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.signal, 0) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_EQ(DialogsTitled(run, "Error"), PreferencesNotSaved(file, "File too large")) << Describe(run);
  EXPECT_EQ(ReadFile(file), prefs);
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    EXPECT_EQ(entry.path().filename(), file.filename()) << "left behind";
}

TEST(TavikFileSizeLimit, PreferencesLargerThanTheLimitAreToldOnceAndTheProgramGoesOn) {
  fs::path file;
  std::string prefs;
  // The dialog log answers the preferences dialog with OK at once: it commits the preferences.
  // The same failure at exit is not told again.
  const ProgramRun run = RunUnderTheLimit("FileSizeLimit",
                                          "wait 8\n"
                                          "click 25009\n"
                                          "wait 4\n"
                                          "quit\n",
                                          &file, &prefs);
  ASSERT_GE(Find(run, {"Received", "1012"}), 0) << "the dialog committed the preferences\n" << Describe(run);
  ExpectToldOnceAndTheFileKept(run, file, prefs);
}

// Nothing committed while the program ran: the main window's place, written as it closed, is what
// cannot be saved, and the user hears of it before the program ends.
TEST(TavikFileSizeLimit, PreferencesThatCannotBeSavedAtExitAreToldOnce) {
  fs::path file;
  std::string prefs;
  const ProgramRun run = RunUnderTheLimit("FileSizeLimitAtExit", "wait 4\nquit\n", &file, &prefs);
  ExpectToldAtExit(run);
  ExpectToldOnceAndTheFileKept(run, file, prefs);
}

}  // namespace
