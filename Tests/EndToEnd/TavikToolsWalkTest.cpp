// The real program's batch, device-link updater and optimiser pages walked with the test command
// channel against the stand-in's task logic: a batch job started, run and finished and another
// deleted; an update of two links named by a template; a link optimised from its choice to its
// save. The journal shows what the program sent and what the stand-in answered.
#include <algorithm>
#include <gtest/gtest.h>

#include <map>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

// The stand-in's context handles: its base plus the context id.
std::string Handle(int contextId) { return std::to_string(0x01000000 + contextId); }

struct Walk {
  ProgramRun run;
  std::map<int, std::vector<std::string>> log;  // command line number -> its log fields
  std::string logText;
};

// Runs the maker's edition through the commands with the default scenario; no profiles are
// installed, so the tasks list their sample entries.
Walk RunWalk(const std::string& name, const std::vector<std::string>& commands) {
  fs::path folder = ScratchFolder(name);
  fs::create_directories(folder / "icc");
  fs::path commandFile = folder / "commands.txt";
  std::ofstream out(commandFile);
  for (const std::string& c : commands) out << c << "\n";
  out.close();
  Walk walk;
  walk.run = RunProgram(folder, VO_BIN_DIR, ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt"), {}, 120,
                        {{"TAVIK_COMMAND_FILE", commandFile.string()},
                         {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()}});
  walk.logText = ReadFile(folder / "commands.txt.log");
  for (const std::string& line : SplitLines(walk.logText)) {
    std::vector<std::string> fields = SplitTabs(line);
    walk.log[std::stoi(fields[0])] = std::vector<std::string>(fields.begin() + 1, fields.end());
  }
  return walk;
}

// The journal's lines of a kind, id and target from `from` on, as "param|value|text".
std::vector<std::string> Lines(const ProgramRun& run, const std::string& kind, int id, const std::string& target,
                               int from = 0) {
  std::vector<std::string> lines;
  for (int i = std::max(from, 0); (i = Find(run, {kind, std::to_string(id), target}, i)) >= 0; ++i) {
    const auto& f = run.journal[i].fields;
    lines.push_back(f.at(3) + "|" + f.at(4) + "|" + (f.size() > 5 ? f[5] : ""));
  }
  return lines;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void ExpectCleanRun(const Walk& walk, size_t commands) {
  ASSERT_TRUE(walk.run.exited) << Describe(walk.run);
  EXPECT_EQ(walk.run.exitCode, 0) << Describe(walk.run);
  EXPECT_TRUE(walk.run.dialogs.empty()) << Describe(walk.run);
  ASSERT_EQ(walk.log.size(), commands) << walk.logText;
  // A report's second field says whether the control was found.
  for (const auto& [number, fields] : walk.log)
    EXPECT_EQ(fields.at(1), fields.at(0).rfind("report", 0) == 0 ? "1" : "ok") << fields.at(0) << "\n" << walk.logText;
}

} // namespace

TEST(TavikToolsWalk, ABatchJobStartsRunsAndFinishesAndAnotherIsDeleted) {
  const std::string batch = Handle(6100);
  const std::vector<std::string> commands = {
      "show 18",        "wait 1",         "report 10103",   "select 10103 0", "wait 1", "click 10087",
      "wait 8",         "select 10103 2", "wait 1",         "click 10090",    "wait 1", "report 10103",
      "quit"};
  const Walk walk = RunWalk("ToolsBatch", commands);
  ExpectCleanRun(walk, commands.size());
  const ProgramRun& run = walk.run;
  EXPECT_EQ(Lines(run, "Sent", 6101, batch).size(), 3u) << "three jobs appear";
  EXPECT_EQ(walk.log.at(3).at(5), "3") << "the list shows them";

  const int selected = Find(run, {"Received", "6101", batch, "-1", "0", "101"});
  ASSERT_GE(selected, 0) << "the batch page's list events reach the batch object\n" << Describe(run);
  const int started = Find(run, {"Received", "6104", batch}, selected);
  ASSERT_GT(started, selected) << Describe(run);
  const std::vector<std::string> details = Lines(run, "Sent", 6106, batch, started);
  EXPECT_TRUE(Contains(details, "101|250|Calculating")) << Describe(run);
  EXPECT_TRUE(Contains(details, "101|-2|Finished\\tReady for reports")) << Describe(run);
  EXPECT_GT(Find(run, {"Sent", "6107", batch, "-1"}, started), started) << "the result for the banner";

  const int chosen = Find(run, {"Received", "6101", batch, "-1", "0", "103"}, started);
  ASSERT_GT(chosen, started) << Describe(run);
  const int deleted = Find(run, {"Received", "6105", batch}, chosen);
  ASSERT_GT(deleted, chosen);
  EXPECT_EQ(Find(run, {"Sent", "6105", batch, "103"}, deleted), deleted + 1);
  EXPECT_EQ(walk.log.at(12).at(5), "2") << "the deleted job's row is gone";
}

TEST(TavikToolsWalk, TwoLinksAreUpdatedUnderATemplatesNames) {
  const std::string updater = Handle(9180);
  const std::vector<std::string> commands = {
      "show 20", "wait 2", "report 10025", "select 10025 0", "select 10027 1", "select 10034 1", "wait 2",
      "report 10033", "click 10043", "wait 6", "report 10041", "quit"};
  const Walk walk = RunWalk("ToolsUpdater", commands);
  ExpectCleanRun(walk, commands.size());
  const ProgramRun& run = walk.run;
  EXPECT_EQ(walk.log.at(3).at(5), "3") << "the sample printer profiles as old profiles";

  const int old = Find(run, {"Received", "9184", updater, "2", "0", "0"});
  ASSERT_GE(old, 0) << "the updater page's commands reach the updater\n" << Describe(run);
  const std::vector<std::string> rows = Lines(run, "Sent", 9181, updater, old);
  EXPECT_TRUE(Contains(rows, "1|1|1\\t/DeviceLinks/ISO Coated v2 to Coated FOGRA39 (ISO 12647-2:2004).icc\\t"
                             "/DeviceLinks/ISO Coated v2 to Coated FOGRA39 (ISO 12647-2:2004)_updated.icc\\t"
                             "Choose the new profile."))
      << Describe(run);
  const int chosen = Find(run, {"Received", "9183", updater, "1", "1", "New profile"}, old);
  ASSERT_GT(chosen, old) << Describe(run);
  EXPECT_EQ(walk.log.at(8).at(4), "$NAME_$NEW") << "the template chosen";
  const std::vector<std::string> named = Lines(run, "Sent", 9181, updater, chosen);
  EXPECT_TRUE(Contains(named, "0|1|1\\t/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004).icc\\t"
                              "/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004)_ISO Coated v2 300% (ECI).icc\\t"))
      << Describe(run);

  const int start = Find(run, {"Received", "9184", updater, "1", "0", "1"}, chosen);
  ASSERT_GT(start, chosen) << Describe(run);
  const std::vector<std::string> items = Lines(run, "Sent", 9184, updater, start);
  EXPECT_TRUE(Contains(items, "1|0|1")) << "running";
  // The run ends with its summary and then the end of the run; a list refresh (the window being
  // activated) may put the lists' own note in the information row afterwards.
  const auto summary = std::find(items.begin(), items.end(), "9|0|2 profile(s) updated");
  ASSERT_NE(summary, items.end()) << Describe(run);
  EXPECT_NE(std::find(summary, items.end(), "1|0|0"), items.end()) << "and done\n" << Describe(run);
}

TEST(TavikToolsWalk, TheUpdaterPageShowsWhatTheUpdaterHoldsOnEntryAndAfterAListRefresh) {
  const std::string updater = Handle(9180);
  // Leaving the page and coming back refreshes its lists, as closing a pop-up or a window
  // activation may.
  const std::vector<std::string> commands = {
      "show 20",      "wait 2",       "report 10025", "select 10025 1", "select 10027 2", "select 10034 1",
      "wait 1",       "show 18",      "wait 1",       "show 20",        "wait 2",         "report 10025",
      "report 10027", "report 10034", "report 10033", "report 10043",   "quit"};
  const Walk walk = RunWalk("ToolsUpdaterRefresh", commands);
  ExpectCleanRun(walk, commands.size());
  const ProgramRun& run = walk.run;
  // On entry the shown old profile is the updater's: its links are listed before any choice.
  EXPECT_EQ(walk.log.at(3).at(4), "Coated FOGRA39 (ISO 12647-2:2004)");
  const int chosen = Find(run, {"Received", "9184", updater, "2"});
  ASSERT_GE(chosen, 0) << Describe(run);
  const int listed = Find(run, {"Sent", "9181", updater, "0", "1",
                                 "1\\t/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004).icc\\t"
                                 "/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004)_updated.icc\\t"
                                 "Choose the new profile."});
  EXPECT_GE(listed, 0) << Describe(run);
  EXPECT_LT(listed, chosen) << Describe(run);

  const int refreshed = Find(run, {"Received", "12152", updater}, chosen);
  ASSERT_GT(refreshed, chosen) << "coming back refreshes the lists\n" << Describe(run);
  EXPECT_EQ(walk.log.at(12).at(4), "ISO Coated v2 300% (ECI)") << walk.logText;
  EXPECT_EQ(walk.log.at(13).at(4), "PSO Uncoated ISO12647 (ECI)") << walk.logText;
  EXPECT_EQ(walk.log.at(14).at(4), "New profile") << walk.logText;
  EXPECT_EQ(walk.log.at(15).at(4), "$NAME_$NEW") << walk.logText;
  EXPECT_EQ(walk.log.at(16).at(2), "1") << "Start stays enabled for the new profile shown\n" << walk.logText;
  const std::vector<std::string> rows = Lines(run, "Sent", 9181, updater, refreshed);
  EXPECT_TRUE(Contains(rows, "1|1|1\\t/DeviceLinks/ISO Coated v2 to ISO Coated v2 300% (ECI).icc\\t"
                             "/DeviceLinks/ISO Coated v2 to ISO Coated v2 300% (ECI)_PSO Uncoated ISO12647 (ECI).icc\\t"))
      << "the rows are those of the profiles shown\n" << Describe(run);
}

// A template without $NAME names both links alike: refused on the rows and in the information
// line before anything is written, and Start cannot be pressed.
TEST(TavikToolsWalk, ATemplateThatGivesTwoCheckedLinksOneNameIsRefusedBeforeAnythingIsWritten) {
  const std::string updater = Handle(9180);
  const std::vector<std::string> commands = {
      "show 20",      "wait 2",       "select 10025 0", "select 10027 1", "wait 1", "report 10043", "type 10033 neu_",
      "wait 2",       "report 10043", "report 10041",   "report 10040",   "click 10043", "wait 2", "quit"};
  const Walk walk = RunWalk("ToolsUpdaterOneName", commands);
  const ProgramRun& run = walk.run;
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
  ASSERT_EQ(walk.log.size(), commands.size()) << walk.logText;
  EXPECT_EQ(walk.log.at(6).at(2), "1") << "Start is lit for the new profile\n" << walk.logText;

  const int typed = Find(run, {"Received", "9184", updater, "6", "0", "neu_"});
  ASSERT_GE(typed, 0) << Describe(run);
  const std::string why = "\"neu_.icc\" would be written over another link: choose a template with $NAME.";
  const std::vector<std::string> rows = Lines(run, "Sent", 9181, updater, typed);
  EXPECT_TRUE(Contains(rows, "0|1|1\\t/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004).icc\\t/DeviceLinks/neu_.icc\\t" + why))
      << Describe(run);
  EXPECT_TRUE(Contains(rows, "1|1|1\\t/DeviceLinks/ISO Coated v2 to Coated FOGRA39 (ISO 12647-2:2004).icc\\t"
                             "/DeviceLinks/neu_.icc\\t" + why))
      << Describe(run);
  EXPECT_EQ(walk.log.at(9).at(2), "0") << "Start is off\n" << walk.logText;
  EXPECT_EQ(walk.log.at(10).at(4), why)
      << walk.logText;
  EXPECT_NE(walk.log.at(11).at(6).find("neu_.icc"), std::string::npos) << walk.logText;
  EXPECT_NE(walk.log.at(12).at(1), "ok") << "a disabled Start takes no click\n" << walk.logText;
  EXPECT_LT(Find(run, {"Received", "9184", updater, "1", "0", "1"}, typed), 0) << "no run\n" << Describe(run);
  EXPECT_LT(Find(run, {"Sent", "9184", updater, "9", "0", "Updated neu_.icc"}), 0) << Describe(run);
}

TEST(TavikToolsWalk, ALinkIsOptimisedFromItsChoiceToItsSave) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  const std::string optimiser = Handle(4270);
  const std::vector<std::string> commands = {
      "show 21", "wait 2", "report 10050", "report 10077", "wait 1", "drop 10075 " + kChart.string(),
      "wait 3", "report 10068", "report 10070", "report 10077", "click 10060", "wait 1", "quit"};
  const Walk walk = RunWalk("ToolsOptimiser", commands);
  ExpectCleanRun(walk, commands.size());
  const ProgramRun& run = walk.run;
  EXPECT_EQ(walk.log.at(3).at(5), "3") << "the sample links";
  // On entry the page shows the link the optimiser holds, and its proposed name: the user who
  // takes the link shown chooses nothing.
  EXPECT_EQ(walk.log.at(3).at(4), "sRGB to ISO Coated v2");
  EXPECT_EQ(walk.log.at(4).at(4), "sRGB to ISO Coated v2 (optimised).icc");
  EXPECT_LT(Find(run, {"Received", "4275"}), 0) << "no choice was made\n" << Describe(run);

  // Dropped files reach the optimiser's context, not the ink saving's that shares the id.
  const int dropped = Find(run, {"Received", "4283", optimiser, "0", "0", kChart.string()});
  ASSERT_GE(dropped, 0) << Describe(run);
  EXPECT_GT(Find(run, {"Sent", "4284", optimiser, "33"}, dropped), dropped);
  EXPECT_EQ(walk.log.at(8).at(4), "1 / 1485") << "the patch counter";
  EXPECT_FALSE(walk.log.at(9).at(4).empty()) << "the average difference";

  EXPECT_EQ(walk.log.at(10).at(4), "sRGB to ISO Coated v2 (optimised).icc") << "the name the library proposed";
  const int saved = Find(run, {"Received", "4279", optimiser, "0", "0", "sRGB to ISO Coated v2 (optimised).icc"});
  ASSERT_GT(saved, dropped) << Describe(run);
  EXPECT_GT(Find(run, {"Sent", "1000", optimiser, "0", "0",
                       "Optimised device link saved as sRGB to ISO Coated v2 (optimised).icc"},
                 saved),
            saved);
}
