// The real program under a storm of the stand-in's messages: bursts of every id the program
// handles with extreme params, wrong targets and hostile texts while the command channel walks
// every page, in both editions. The program must neither crash nor hang and must end by itself
// when the storm asks it to, with the sanitizers silent.
#include <gtest/gtest.h>

#include <string>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

struct StormRun {
  const char* name;
  bool oem;
  const char* storm;  // seed:messages per tick:ticks
};

class TavikStorm : public ::testing::TestWithParam<StormRun> {};

TEST_P(TavikStorm, TheProgramOutlivesTheStormAndQuitsWhenAsked) {
  const StormRun storm = GetParam();
  const fs::path folder = ScratchFolder(std::string("Storm") + storm.name);
  fs::path program = VO_BIN_DIR;
  if (storm.oem) {
    program = CopyProgramFolder(folder / "program", {"ApplicationStrings-UTF8.txt"}, true);
    std::ofstream(program / "CustomStrings-UTF8.txt") << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
  }
  // The profile manager acts only inside these folders: copies of two real profiles.
  fs::create_directories(folder / "icc");
  for (const char* name : {"sRGB.icc", "Gray.icc"})
    fs::copy_file(fs::path("/usr/share/color/icc") / name, folder / "icc" / name);
  // Every page in turn, so that the handlers of each page meet the storm.
  const fs::path commands = folder / "commands.txt";
  {
    std::ofstream out(commands);
    for (int page = 0; page <= 21; ++page) out << "show " << page << "\nwait 1\n";
  }
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  // No journal: a storm's megabyte texts would fill it.
  ProgramRun run = RunProgram(folder, program, scenario, {}, 240,
                              {{"VO_APPLIB_STORM", storm.storm},
                               {"VO_APPLIB_JOURNAL", ""},
                               {"TAVIK_COMMAND_FILE", commands.string()},
                               {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()},
                               {"HOME", folder.string()},
                               {"XDG_DATA_HOME", (folder / "data").string()}});
  const std::string tail = run.output.size() > 6000 ? run.output.substr(run.output.size() - 6000) : run.output;
  ASSERT_TRUE(run.exited) << "hung or still running after 240 s\n" << tail;
  EXPECT_EQ(run.signal, 0) << tail;
  EXPECT_EQ(run.exitCode, 0) << tail;
  EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << tail;
  EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << tail;
  // The storm ran to its end, and it was the storm's quit that ended the run.
  EXPECT_NE(run.output.find("messages; asking to quit"), std::string::npos) << tail;
  EXPECT_TRUE(fs::exists(folder / "icc" / "sRGB.icc"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TavikStorm,
                         ::testing::Values(StormRun{"Seed11", false, "11:25:40"},
                                           StormRun{"Seed12", false, "12:25:40"},
                                           StormRun{"OemSeed11", true, "11:25:40"},
                                           StormRun{"OemSeed12", true, "12:25:40"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
