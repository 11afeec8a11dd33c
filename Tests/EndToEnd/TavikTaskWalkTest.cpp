// The real program in each edition, walked through the first page of every task with the test
// command channel: the main window's 22 pages, one context request per task, and the stand-in's
// answers (profile lists, presets, information texts) arriving in the pages' controls.
#include <gtest/gtest.h>

#include <map>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

// The first page of each task and the context it asks for on entry.
const std::vector<std::pair<int, int>> kFirstPages = {
    {1, 4230}, {4, 4040}, {6, 4120}, {11, 4280}, {14, 12300},
    {15, 4720}, {19, 5300}, {20, 9180}, {21, 4270}};

std::string Bytes(const fs::path& path) { return ReadFile(path); }

// Three profiles for the stand-in to list: two of Debian's and the sRGB one with its header
// saying printer and CMYK.
fs::path InstallProfiles(const fs::path& folder) {
  fs::path icc = folder / "icc";
  fs::create_directories(icc);
  fs::copy_file("/usr/share/color/icc/sRGB.icc", icc / "sRGB.icc");
  fs::copy_file("/usr/share/color/icc/Gray.icc", icc / "Gray.icc");
  std::string printer = Bytes("/usr/share/color/icc/sRGB.icc");
  printer.replace(12, 4, "prtr");
  printer.replace(16, 4, "CMYK");
  std::ofstream(icc / "Press.icc", std::ios::binary) << printer;
  return icc;
}

struct Edition {
  const char* name;
  bool oem;
};

class TavikTaskWalk : public ::testing::TestWithParam<Edition> {};

TEST_P(TavikTaskWalk, VisitsTheFirstPageOfEveryTask) {
  const Edition edition = GetParam();
  fs::path folder = ScratchFolder(std::string("TaskWalk") + edition.name);
  fs::path program = VO_BIN_DIR;
  if (edition.oem) {
    program = CopyProgramFolder(folder / "program", {"ApplicationStrings-UTF8.txt"}, true);
    std::ofstream(program / "CustomStrings-UTF8.txt")
        << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
  }
  fs::path icc = InstallProfiles(folder);

  // Line numbers of the commands whose log the test reads.
  std::vector<std::string> commands = {"show 0"};
  std::map<std::string, int> line;
  auto add = [&](const std::string& command) {
    commands.push_back(command);
    line[command] = static_cast<int>(commands.size());
  };
  for (const auto& [page, context] : kFirstPages) {
    add("show " + std::to_string(page));
    if (page == 1) {
      for (const char* id : {"10238", "10241", "10244", "10231"}) add(std::string("report ") + id);
    } else if (page == 4) {
      for (const char* id : {"10403", "10405"}) add(std::string("report ") + id);
    } else if (page == 6) {
      for (const char* id : {"10446", "10461"}) add(std::string("report ") + id);
    } else if (page == 11) {
      for (const char* id : {"10605", "10607"}) add(std::string("report ") + id);
    } else if (page == 14) {
      for (const char* id : {"10635", "10638"}) add(std::string("report ") + id);
    } else if (page == 15) {
      add("report 10364");
    }
  }
  add("show 18");
  add("turn 11");  // the book alone, as the benchmark's floor
  add("show 1 0");  // a second visit asks no context again
  add("quit");
  fs::path commandFile = folder / "commands.txt";
  std::ofstream out(commandFile);
  for (const std::string& c : commands) out << c << "\n";
  out.close();

  std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  ProgramRun run = RunProgram(folder, program, scenario, {}, 120,
                              {{"TAVIK_COMMAND_FILE", commandFile.string()},
                               {"VO_APPLIB_PROFILE_FOLDERS", icc.string()}});
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
  int init = Find(run, {"AppInit"});
  ASSERT_GE(init, 0) << Describe(run);
  EXPECT_EQ(run.journal[init].fields[2], edition.oem ? "ForvaApp" : "VoAppLib");

  auto log = ReadCommandLog(folder / "commands.txt.log");
  ASSERT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
  ASSERT_GE(log[1].size(), 3u) << "the page book answers";
  for (const auto& [number, fields] : log) ASSERT_NE(fields.at(1), "error") << fields[0];

  // 22 pages; the OEM edition shows its start page 1 for the home page.
  auto shown = [&](int number) {
    std::vector<std::string> fields = log[number];
    if (fields.size() > 4) fields.resize(4);  // without the time it took
    return fields;
  };
  EXPECT_EQ(shown(1), (std::vector<std::string>{"show 0", "ok", edition.oem ? "1" : "0", "22"}));
  for (const auto& [page, context] : kFirstPages) {
    std::string show = "show " + std::to_string(page);
    EXPECT_EQ(shown(line[show]), (std::vector<std::string>{show, "ok", std::to_string(page), "22"}));
  }
  EXPECT_EQ(shown(line["turn 11"]), (std::vector<std::string>{"turn 11", "ok", "11", "22"}));

  // Each context is asked once, without a target, and answered with its handle; the tasks
  // with profile lists then ask for them at that handle.
  for (const auto& [page, context] : kFirstPages) {
    std::string id = std::to_string(context);
    int asked = Find(run, {"Received", id, "0"});
    ASSERT_GE(asked, 0) << id << Describe(run);
    EXPECT_EQ(Find(run, {"Received", id}, asked + 1), -1) << id << " asked twice";
    int answer = Find(run, {"Sent", id, "0"}, asked);
    ASSERT_EQ(answer, asked + 1) << id;
    const std::string handle = run.journal[answer].fields[3];
    if (context == 4230 || context == 4040 || context == 4120 || context == 4280 || context == 12300) {
      EXPECT_GT(Find(run, {"Received", "12152", handle}, answer), answer) << id;
    }
  }
  int batch = Find(run, {"Sent", "6100"});
  ASSERT_GE(batch, 0);
  EXPECT_EQ(Find(run, {"Sent", "6100"}, batch + 1), -1) << "the batch handle comes once, unasked";

  // The information row of page 1 says what the device-link lists hold.
  auto report = [&](const char* id) { return log[line[std::string("report ") + id]]; };
  auto items = [&](const char* id) { return report(id).at(6); };
  EXPECT_EQ(report("10231").at(4), "3 ICC profiles found.");

  // What the lists show: fields are found, enabled, shown, text, count, items.
  EXPECT_EQ(report("10238").at(5), "3") << "the three installed profiles";
  EXPECT_NE(items("10238").find("sRGB"), std::string::npos) << items("10238");
  EXPECT_EQ(report("10238").at(4), report("10238").at(6).substr(0, report("10238").at(4).size()))
      << "the first profile chosen";
  EXPECT_EQ(items("10241"), items("10238"));
  EXPECT_EQ(items("10244"), "Default | Default - MultiColor | Newspaper | Maximum Ink Saving");
  EXPECT_EQ(report("10244").at(4), "Default");
  EXPECT_EQ(report("10446").at(4), "Default");
  EXPECT_EQ(items("10461").substr(0, 7), " 96% | ") << "the reference with its match";
  EXPECT_EQ(report("10605").at(5), "1") << "the printer profile alone";
  EXPECT_EQ(report("10607").at(5), "3");
  EXPECT_EQ(report("10635").at(5), "3");
  EXPECT_EQ(items("10638").substr(0, 7), "None | ");
  EXPECT_EQ(report("10403").at(5), "4");
  EXPECT_EQ(report("10403").at(4), "Unknown");
  EXPECT_EQ(items("10405"), items("10403"));
  EXPECT_EQ(items("10364"), "Default | Protect Lights");
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikTaskWalk,
                         ::testing::Values(Edition{"Maker", false}, Edition{"OEM", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
