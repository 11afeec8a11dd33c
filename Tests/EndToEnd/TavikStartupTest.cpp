// The real program from start to exit: start-up order, the tick, the command line, shut-down,
// a missing application library and the choice of the edition's library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

TEST(TavikStartup, StartsTicksOpensTheFirstPathAndShutsDownInOrder) {
  fs::path folder = ScratchFolder("Startup");
  // After the receiver is cleared the library's calls must reach nobody: a message box or a
  // question sent then would show up in the dialog log.
  ProgramRun run = RunProgram(folder, VO_BIN_DIR,
                              "Tick = 4\n{\n\tSend = 12\n}\n"
                              "DeInit =\n{\n\tSend = 1000\n\t{\n\t\tText = \"late box\"\n\t}\n"
                              "\tSend = 1003\n\t{\n\t\tText = \"late question\"\n\t}\n}\n",
                              {"/tmp/first file.tif", "/tmp/second file.tif"});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  // The one box is the library's answer to the command line's file, which does not exist.
  ASSERT_EQ(run.dialogs.size(), 1u) << Describe(run);
  EXPECT_NE(run.dialogs[0].find("\"first file.tif\" cannot be shown: it cannot be opened"), std::string::npos)
      << run.dialogs[0];

  int receiver = Find(run, {"SetUICommFunc", "1"});
  int init = Find(run, {"AppInit"});
  int started = Find(run, {"Received", "1011", "0", "0", "0", ""});
  int open = Find(run, {"Received", "6", "0", "0", "0", "/tmp/first file.tif"});
  int firstTick = Find(run, {"Received", "0"});
  // Clearing the receiver registers the binding's forwarder once more.
  int cleared = Find(run, {"SetUICommFunc"}, receiver + 1);
  int deInit = Find(run, {"AppDeInit"});
  ASSERT_EQ(receiver, 0) << Describe(run);
  ASSERT_EQ(run.journal[receiver].fields[1], "1");
  ASSERT_EQ(init, 1) << Describe(run);
  ASSERT_EQ(run.journal[init].fields.size(), 3u);
  EXPECT_EQ(run.journal[init].fields[1], "Tavik5");
  EXPECT_EQ(run.journal[init].fields[2], "VoAppLib");
  EXPECT_EQ(started, 2) << Describe(run);
  EXPECT_GT(open, started) << Describe(run);
  EXPECT_GT(firstTick, open) << Describe(run);
  EXPECT_EQ(Find(run, {"Received", "6"}, open + 1), -1) << "only the first path is sent";
  EXPECT_GT(cleared, firstTick);
  EXPECT_EQ(deInit, cleared + 1) << Describe(run);

  // Five idle ticks (0 to 4, the last answered by the quit message). Their period is the tick
  // timer's own (its unit test checks the interval): a loaded machine stretches or bunches the
  // gaps the journal sees, so they are not measured here.
  int idleTicks = 0;
  for (int i = firstTick; i >= 0; i = Find(run, {"Received", "0"}, i + 1)) ++idleTicks;
  ASSERT_GE(idleTicks, 5) << Describe(run);
  for (const auto& line : run.journal) {
    if (line.fields[0] == "Received" && line.fields[1] == "0") {
      EXPECT_EQ(line.fields, (std::vector<std::string>{"Received", "0", "0", "0", "0", ""}));
    }
  }
}

// The scenario a user's run plays, with a quit added: its start-up answer reaches the program
// inside the start-up message, and start-up goes on.
TEST(TavikStartup, TheDefaultScenarioAnswersTheStartUpMessage) {
  fs::path folder = ScratchFolder("DefaultScenario");
  std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  ASSERT_FALSE(scenario.empty());
  ProgramRun run = RunProgram(folder, VO_BIN_DIR, scenario + "\nTick = 1\n{\n\tSend = 12\n}\n", {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);

  int started = Find(run, {"Received", "1011", "0", "0", "0", ""});
  ASSERT_EQ(started, 2) << Describe(run);
  const auto& answer = run.journal[started + 1].fields;
  ASSERT_EQ(answer.size(), 6u) << Describe(run);
  EXPECT_EQ(answer[0], "Sent");
  EXPECT_EQ(answer[1], "1011");
  EXPECT_EQ(answer[2], "0") << "to the application object";
  EXPECT_GT(std::stoll(answer[3]), 100999) << "a library handle for the splash screen";
  EXPECT_GT(Find(run, {"Received", "0"}), started + 1) << Describe(run);
}

TEST(TavikStartup, AMissingLibraryEndsStartUpWithAnError) {
  fs::path folder = ScratchFolder("MissingLibrary");
  fs::path program = CopyProgramFolder(folder / "program", {"VoAppLib.so.link"}, true);
  std::ofstream(program / "VoAppLib.so.link") << "\n\nNoSuchLibrary.so\nVoAppLib.so\n";
  ProgramRun run = RunProgram(folder, program, "", {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_NE(run.exitCode, 0) << Describe(run);
  ASSERT_EQ(run.dialogs.size(), 1u) << Describe(run);
  EXPECT_EQ(run.dialogs[0], "Error\tApplication library not found - terminating program.");
  EXPECT_TRUE(run.journal.empty()) << Describe(run);
}

// A display the program cannot open (gone, refused, never there) ends it with the toolkit's reason
// on stderr, before anything is loaded.
TEST(TavikStartup, ADisplayThatCannotBeOpenedIsNamed) {
  const fs::path folder = ScratchFolder("NoDisplay");
  // A display number no private server of a test reaches.
  const ProgramRun run = RunProgram(folder, VO_BIN_DIR, "", {}, 90, {{"DISPLAY", ":999999999"}, {"GDK_BACKEND", "x11"}});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_NE(run.exitCode, 0) << Describe(run);
  EXPECT_NE(run.output.find("cannot open display: :999999999"), std::string::npos) << Describe(run);
  EXPECT_TRUE(run.journal.empty()) << Describe(run);
}

TEST(TavikStartup, ALinkFileNamesTheLibraryToLoad) {
  fs::path folder = ScratchFolder("LinkedLibrary");
  fs::path program = CopyProgramFolder(folder / "program", {"VoAppLib.so"}, true);
  fs::create_symlink(fs::path(VO_BIN_DIR) / "VoAppLib.so", program / "Elsewhere.so");
  std::ofstream(program / "VoAppLib.so.link") << "\nElsewhere.so\nignored\n";
  ProgramRun run = RunProgram(folder, program, "Tick = 0\n{\n\tSend = 12\n}\n", {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  int init = Find(run, {"AppInit"});
  ASSERT_GE(init, 0) << Describe(run);
  EXPECT_EQ(run.journal[init].fields[2], "Elsewhere");
}

TEST(TavikStartup, AForvaInternalNameLoadsThePartnerLibrary) {
  fs::path folder = ScratchFolder("Forva");
  // Without the maker's library: start-up can only succeed with the partner's.
  fs::path program = CopyProgramFolder(folder / "program", {"VoAppLib.so"}, false);
  std::ofstream(program / "CustomStrings-UTF8.txt")
      << "AppNameInternal =\n{\n\teng = \"My fORVA Edition\"\n}\n";
  ProgramRun run = RunProgram(folder, program, "Tick = 0\n{\n\tSend = 12\n}\n", {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  int init = Find(run, {"AppInit", "My fORVA Edition", "ForvaApp"});
  EXPECT_EQ(init, 1) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
}

// The OEM edition's strings as scripts/oem-strings writes them: what the partner's edition signs
// its profiles with names the partner, never the maker.
TEST(TavikStartup, TheOEMStringsSignWithThePartnersRights) {
  fs::path folder = ScratchFolder("OEMStrings");
  const fs::path program = folder / "program";
  ASSERT_TRUE(MakeOEMProgramFolder(program));
  const fs::path commands = folder / "commands.txt";
  std::ofstream(commands) << "show 20\nwait 4\nquit\n";
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  ProgramRun run = RunProgram(folder, program, scenario, {}, 120, {{"TAVIK_COMMAND_FILE", commands.string()}});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_GE(Find(run, {"AppInit", "Forva Tavik", "ForvaApp"}), 0) << Describe(run);
  // The updater's context gets the profile signature right away in this edition.
  const int updater = Find(run, {"Sent", "9180", "0"});
  ASSERT_GE(updater, 0) << Describe(run);
  const int signature = Find(run, {"Received", "4146", run.journal[updater].fields.at(3), "2"});
  ASSERT_GE(signature, 0) << Describe(run);
  EXPECT_EQ(run.journal[signature].fields.at(5), "Ravensholt Forva v5.0 build 32004 - \u00a9 2026 Ravensholt");
  for (const JournalLine& line : run.journal)
    for (const std::string& field : line.fields) EXPECT_EQ(field.find("Harvenwold"), std::string::npos) << field;
}

// The internal name tells which file of the first language pair was loaded.
TEST(TavikStartup, LanguageFilesAreLookedForInTheCurrentDirectoryFirst) {
  auto nameFile = [](const fs::path& file, const char* name) {
    std::ofstream(file) << "AppNameInternal =\n{\n\teng = " << name << "\n}\n";
  };
  const std::string quit = "Tick = 0\n{\n\tSend = 12\n}\n";
  fs::path folder = ScratchFolder("LanguageFiles");
  fs::path program = CopyProgramFolder(folder / "program", {}, false);

  nameFile(program / "Strings-UTF8.txt", "SecondNameInProgramFolder");
  ProgramRun run = RunProgram(folder, program, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_GE(Find(run, {"AppInit", "SecondNameInProgramFolder"}), 0) << Describe(run);

  nameFile(program / "VoStrings-UTF8.txt", "FirstNameInProgramFolder");
  nameFile(folder / "VoStrings-UTF8.txt", "FirstNameInCurrentDirectory");
  run = RunProgram(folder, program, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_GE(Find(run, {"AppInit", "FirstNameInCurrentDirectory"}), 0) << Describe(run);

  // A file without strings is as good as none: the next one is used, without a word.
  std::ofstream(folder / "VoStrings-UTF8.txt").flush();
  run = RunProgram(folder, program, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_GE(Find(run, {"AppInit", "FirstNameInProgramFolder"}), 0) << Describe(run);
  std::ofstream(program / "VoStrings-UTF8.txt") << "\n";
  run = RunProgram(folder, program, quit, {});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_GE(Find(run, {"AppInit", "SecondNameInProgramFolder"}), 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
}

}  // namespace
