// The real program's chrome through the test command channel: the task slider open on the home
// page from the start, and the preferences dialog shown, pictured and cancelled while it is open.
#include <gtest/gtest.h>

#include <map>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

TEST(TavikChrome, TheSliderIsOpenFromTheStartAndThePreferencesDialogIsReachedWhileItIsOpen) {
  const fs::path folder = ScratchFolder("Chrome");
  const fs::path commands = folder / "commands.txt", picture = folder / "prefs.png";
  std::ofstream(commands) << "wait 8\n"
                             "report 10203\n"
                             "click 25009\n"
                             "wait 4\n"
                             "screenshot-dialog " << picture.string() << "\n"
                             "report 10661\n"
                             "click 5101\n"
                             "wait 4\n"
                             "report 10661\n"
                             "quit\n";
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  // The dialog is shown, not answered at once by the dialog log.
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, scenario, {}, 120,
                              {{"TAVIK_COMMAND_FILE", commands.string()}, {"TAVIK_DIALOG_LOG", ""}});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  const std::map<int, std::vector<std::string>> log = ReadCommandLog(folder / "commands.txt.log");
  ASSERT_EQ(log.size(), 10u) << ReadFile(folder / "commands.txt.log");

  // Found, enabled, shown: the slider has opened and shows its task buttons.
  EXPECT_EQ(std::vector<std::string>(log.at(2).begin(), log.at(2).begin() + 4),
            (std::vector<std::string>{"report 10203", "1", "1", "1"}));
  EXPECT_EQ(log.at(5), (std::vector<std::string>{"screenshot-dialog " + picture.string(), "ok"}));
  EXPECT_GT(fs::file_size(picture), 1000u);
  // The start-page choice of the dialog, then, once Cancel closed it, no such control.
  ASSERT_GE(log.at(6).size(), 7u);
  EXPECT_EQ(log.at(6)[1], "1") << "found in the dialog";
  EXPECT_EQ(log.at(6)[5], "10");
  EXPECT_EQ(log.at(7), (std::vector<std::string>{"click 5101", "ok"}));
  EXPECT_EQ(log.at(9)[1], "0") << "the dialog is gone";

  // The dialog read the preferences and, cancelled, stored none of them.
  const int opened = Find(run, {"Received", "1013", "-1", "0", "0", "PrefsReportOptions/ReportLogoPath"});
  ASSERT_GE(opened, 0) << Describe(run);
  // (The one commit after it is the program's own at exit, once the main window has closed.)
  const int closed = Find(run, {"Received", "12", "0"}, opened);
  ASSERT_GT(closed, opened) << Describe(run);
  EXPECT_GT(Find(run, {"Received", "1012"}, opened), closed) << Describe(run);
  EXPECT_GT(Find(run, {"Received", "12151"}, opened), opened) << "the window tells the tasks after any close";
}

TEST(TavikChrome, PreferencesThatCannotBeSavedAreReportedAndTheFolderInTheirPlaceIsLeftAlone) {
  const fs::path folder = ScratchFolder("ChromeUnsaved");
  const fs::path commands = folder / "commands.txt";
  // A folder stands where the preferences file goes.
  const fs::path file = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
  fs::create_directories(file / "inside");
  // The dialog log answers the preferences dialog with OK at once.
  std::ofstream(commands) << "wait 8\n"
                             "click 25009\n"
                             "wait 4\n"
                             "quit\n";
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, scenario, {}, 120, {{"TAVIK_COMMAND_FILE", commands.string()}});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_GE(Find(run, {"Received", "1012"}), 0) << Describe(run);
  EXPECT_EQ(DialogsTitled(run, "Error"), (std::vector<std::string>{"Error\tThe preferences could not be saved to \"" + file.string() +
                                              "\": Is a directory. They stay in effect until the program ends."}))
      << Describe(run);
  EXPECT_TRUE(fs::is_directory(file / "inside"));
}

}  // namespace
