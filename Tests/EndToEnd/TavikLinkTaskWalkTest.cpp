// The real program's edit-link pages (4, 5) and linearisation pages (15, 16, 17) walked with the
// test command channel against the stand-in's task logic, each from its first page to its save:
// an edited chart dropped on its button, an exception checked, the link named and saved; a small
// measurement file of our own and then a real chart (ECI 2002) dropped on Load, a preset chosen
// on the settings page and the link saved. The journal shows what the program sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

// Measurement data of our own: paper, cyan and black at 50 and 100, and one two-ink patch.
const fs::path kSmallChart = fs::path(VO_SOURCE_DIR) / "Tests" / "AppLib" / "Data" / "Small chart.txt";

std::string Handle(int contextId) { return std::to_string(0x01000000 + contextId); }

// The journal's lines of a kind, id and target, as "param|value|text".
std::vector<std::string> Lines(const ProgramRun& run, const std::string& kind, int id, const std::string& target) {
  std::vector<std::string> lines;
  for (int i = 0; (i = Find(run, {kind, std::to_string(id), target}, i)) >= 0; ++i) {
    const auto& f = run.journal[i].fields;
    lines.push_back(f.at(3) + "|" + f.at(4) + "|" + (f.size() > 5 ? f[5] : ""));
  }
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(TavikLinkTaskWalk, EditLinkAndLinearisationFromTheirFirstPageToTheirSave) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  fs::path folder = ScratchFolder("LinkTaskWalk");
  fs::create_directories(folder / "icc");
  const fs::path small = folder / "Small chart.txt";
  fs::copy_file(kSmallChart, small);

  std::vector<std::string> commands;
  std::map<std::string, int> line;
  auto add = [&](const std::string& command, const std::string& name = "") {
    commands.push_back(command);
    if (!name.empty()) line[name] = static_cast<int>(commands.size());
  };
  // Edit link.
  add("show 4");
  add("wait 2");
  add("drop 10399 " + kChart.string());
  add("wait 2");
  add("report 10408", "patches");
  add("report 10401", "chart");
  add("report 10233", "next4");
  add("set 10424 1");
  add("wait 1");
  add("click 10233");
  add("wait 2");
  add("report 10434", "name5");
  add("type 10434 Walk link.icc");
  add("click 10233");
  add("wait 2");
  add("report 10231", "saved5");
  // Linearisation.
  add("show 15");
  add("wait 2");
  add("report 10364", "presets");
  add("drop 10361 " + small.string());
  add("wait 2");
  add("report 10369", "smallCount");
  add("report 10373", "smallSteps");
  add("drop 10361 " + kChart.string());
  add("wait 2");
  add("report 10369", "chartCount");
  add("report 10367", "file");
  add("click 10365");
  add("wait 2");
  add("select 10378 1");
  add("wait 2");
  add("report 10385", "lights");
  add("set 10387 1");
  add("wait 1");
  add("click 10233");
  add("wait 2");
  add("report 10393", "name17");
  add("click 10233");
  add("wait 2");
  add("report 10231", "saved17");
  add("quit");
  CommandWalk walk = WalkCommands(folder, commands);
  ASSERT_NO_FATAL_FAILURE(ExpectWholeWalk(walk, commands.size()));
  const ProgramRun& run = walk.run;
  auto& log = walk.log;
  // A report's fields: the command, found, enabled, shown, text, count, items.
  auto text = [&](const char* name) { return log[line[name]].at(4); };
  auto enabled = [&](const char* name) { return log[line[name]].at(2); };

  const std::string edit = Handle(4040), lin = Handle(4720);
  // Edit link: the chart read, an exception added to the two on at first, the link saved.
  EXPECT_EQ(text("patches"), "1 / 1485");
  EXPECT_NE(text("chart").find("ECI2002R"), std::string::npos) << text("chart");
  EXPECT_EQ(enabled("next4"), "1") << "a chart to save";
  EXPECT_TRUE(Contains(Lines(run, "Received", 3023, edit), "0|0|" + kChart.string())) << Describe(run);
  EXPECT_TRUE(Contains(Lines(run, "Received", 4046, edit), "261|0|")) << Describe(run);
  EXPECT_EQ(text("name5"), "ECI2002R (edited).icc");
  const std::vector<std::string> editSaves = Lines(run, "Received", 4041, edit);
  ASSERT_EQ(editSaves.size(), 1u) << Describe(run);
  // Both report boxes offered, neither checked.
  EXPECT_EQ(editSaves[0], "0|18|Walk link.icc");
  EXPECT_EQ(text("saved5"), "Edited device link saved as Walk link.icc (exceptions 0x105, range 10).");

  // Linearisation: our chart, then the real one, a preset, the link saved.
  EXPECT_EQ(log[line["presets"]].at(6), "Default | Protect Lights");
  EXPECT_EQ(text("smallCount"), "1 / 6");
  EXPECT_EQ(text("smallSteps"), "C 2, M 0, Y 0, K 2");
  EXPECT_EQ(text("chartCount"), "1 / 1485");
  EXPECT_NE(text("file").find("ECI2002R"), std::string::npos) << text("file");
  const std::vector<std::string> loads = Lines(run, "Received", 4721, lin);
  EXPECT_EQ(loads, (std::vector<std::string>{"0|0|" + small.string(), "0|0|" + kChart.string()}));
  EXPECT_TRUE(Contains(Lines(run, "Received", 4249, lin), "1|0|"));
  EXPECT_EQ(text("lights"), "10") << "the preset's protected lights";
  EXPECT_EQ(text("name17"), "ECI2002R linearization.icc");
  const std::vector<std::string> linSaves = Lines(run, "Received", 4728, lin);
  ASSERT_EQ(linSaves.size(), 1u) << Describe(run);
  EXPECT_EQ(linSaves[0], "0|2|ECI2002R linearization.icc") << "the report offered, not checked";
  EXPECT_EQ(text("saved17"), "Linearization device link saved as ECI2002R linearization.icc.");
}

} // namespace
