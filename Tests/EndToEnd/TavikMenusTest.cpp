// The real program driven through its menus with the test command channel: each edition switched
// from task to task by the navigation menu's commands, and the labels of the task pages shown in
// English, German and the test language that shows every key between dashes.
#include <gtest/gtest.h>

#include <map>

#include "VoLanguage.h"
#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

// Runs the program on the commands, which end with "quit"; the log comes back in `log`.
ProgramRun RunCommands(const fs::path& folder, const fs::path& program, const std::vector<std::string>& commands,
                       const Environment& environment, std::map<int, std::vector<std::string>>& log) {
  const fs::path commandFile = folder / "commands.txt";
  std::ofstream out(commandFile);
  for (const std::string& command : commands) out << command << "\n";
  out.close();
  Environment variables = environment;
  variables.push_back({"TAVIK_COMMAND_FILE", commandFile.string()});
  const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
  ProgramRun run = RunProgram(folder, program, scenario, {}, 120, variables);
  log = ReadCommandLog(folder / "commands.txt.log");
  return run;
}

struct Edition {
  const char* name;
  bool oem;
};

class TavikMenus : public ::testing::TestWithParam<Edition> {};

TEST_P(TavikMenus, TheNavigationMenuSwitchesFromTaskToTask) {
  const Edition edition = GetParam();
  const fs::path folder = ScratchFolder(std::string("Menus") + edition.name);
  fs::path program = VO_BIN_DIR;
  if (edition.oem) {
    program = CopyProgramFolder(folder / "program", {"ApplicationStrings-UTF8.txt"}, true);
    std::ofstream(program / "CustomStrings-UTF8.txt") << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
  }
  // Each command of the navigation menu, and the task context its first page asks for.
  const std::vector<std::pair<int, int>> steps = {
      {10210, 4040}, {10203, 4120}, {10205, 0},     {10212, 4280}, {9180, 9180}, {10217, 4720},
      {10219, 12300}, {10221, 5300}, {10223, 0},    {10208, 4230},
  };
  std::vector<std::string> commands;
  for (const auto& [id, context] : steps) commands.push_back("click " + std::to_string(id));
  if (!edition.oem) commands.push_back("click 25008");
  commands.push_back("quit");

  std::map<int, std::vector<std::string>> log;
  ProgramRun run = RunCommands(folder, program, commands, {}, log);
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
  ASSERT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
  for (const auto& [number, fields] : log) EXPECT_EQ(fields.at(1), "ok") << fields.at(0);

  // Each task's context is asked once, in the order of the commands; then its page says so.
  int previous = -1;
  for (const auto& [id, context] : steps) {
    if (!context) continue;
    SCOPED_TRACE(id);
    const int asked = Find(run, {"Received", std::to_string(context), "0"});
    ASSERT_GE(asked, 0) << Describe(run);
    EXPECT_EQ(Find(run, {"Received", std::to_string(context), "0"}, asked + 1), -1) << "asked twice";
    // The OEM edition starts on the device-link page and asks its context before any command.
    if (!(edition.oem && context == 4230)) {
      EXPECT_GT(asked, previous) << "in the order of the commands";
      previous = asked;
    }
  }
  // Colour match also tells its context that the page opened.
  const int colorMatch = Find(run, {"Sent", "12300", "0"});
  ASSERT_GE(colorMatch, 0);
  EXPECT_GT(Find(run, {"Received", "12311", run.journal[colorMatch].fields[3]}), colorMatch);
  // The program ended by its own close: 12 once.
  const int close = Find(run, {"Received", "12"});
  ASSERT_GE(close, 0);
  EXPECT_EQ(Find(run, {"Received", "12"}, close + 1), -1);
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikMenus,
                         ::testing::Values(Edition{"Maker", false}, Edition{"OEM", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// What the library offers and answers beyond the task pages: its two Tools entries (the globals
// dialog opens with its text), the about box, and the replies to "Measure..." on the
// linearisation page (the printer context measures) and the optimiser page.
TEST(TavikLibraryAnswers, ToolsEntriesAboutAndMeasureReachTheUser) {
  const fs::path folder = ScratchFolder("LibraryAnswers");
  const std::vector<std::string> commands = {
      "click 4650", "wait 4",     "window GlobalsDlg", "report 1",   "window", "click 5014",
      "wait 2",     "click 4270", "wait 4",            "report 10057", "click 10062", "wait 2",
      "report 10057", "show 15",  "wait 4",            "click 10362", "wait 2", "report 10231",
      "quit"};
  std::map<int, std::vector<std::string>> log;
  ProgramRun run = RunCommands(folder, VO_BIN_DIR, commands, {}, log);
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
  for (const auto& [number, fields] : log) EXPECT_NE(fields.at(1), "error") << fields.at(0) << " " << fields.at(2);

  // Asked at start, the library offers both entries.
  for (const char* entry : {"4270", "4650"})
    EXPECT_GE(Find(run, {"Sent", "3", "0", entry, "0", "1"}), 0) << entry << Describe(run);
  // Fields of a report: command, found, enabled, shown, text, count, items.
  EXPECT_EQ(log.at(4).at(1), "1") << "the globals dialog is open";
  EXPECT_NE(log.at(4).at(4).find("LoadModules = 1"), std::string::npos) << log.at(4).at(4);
  ASSERT_EQ(run.dialogs.size(), 1u) << Describe(run);
  EXPECT_EQ(run.dialogs[0], "Information\tTavik 5\\nVersion 5.0 (build 32004)\\n\u00a9 2026 Harvenwold");
  EXPECT_EQ(log.at(10).at(4).find("No measuring instrument"), std::string::npos) << log.at(10).at(4);
  EXPECT_EQ(log.at(13).at(4).rfind("No measuring instrument is connected.", 0), 0u)
      << "the optimiser's information text: " << log.at(13).at(4);
  EXPECT_EQ(log.at(18).at(4), "No measuring instrument is connected.") << "the linearisation page's information row";
}

// The labels of the first page of four tasks, each with its language key.
struct PageLabel {
  int page;
  int id;
  const char* key;
};
const PageLabel kLabels[] = {
    {1, 10237, "dDLSrcProfileCaption"}, {1, 10240, "dDLDstProfileCaption"}, {1, 10243, "dDLModeCaption"},
    {1, 10245, "DLEditModeButton"},     {1, 10232, "BackButton"},            {1, 10233, "NextButton"},
    {6, 10443, "LoadButton"},           {6, 10444, "MeasureButton"},         {6, 10445, "ICCSettingsCaption"},
    {6, 10447, "ICCEditModeButton"},    {6, 10450, "ICCPatchLabel"},         {6, 10456, "FitWidthCheck"},
    {6, 10457, "ShowReferenceCheck"},   {11, 10604, "SIProfileCaption"},     {11, 10606, "SIModeCaption"},
    {11, 10608, "SIEditModeButton"},    {14, 10628, "dCMSrcFileBtn"},        {14, 10634, "dCMProfile1"},
    {14, 10637, "dCMProfile2"},         {14, 10639, "dCMEmbedProfile"},      {14, 10631, "dCMEmbeddedProfileCaption"},
    {14, 10627, "dCMSrcFileInfo"},      {15, 10361, "LoadButton"},           {15, 10362, "MeasureButton"},
    {15, 10363, "PresetChoiceCaption"}, {15, 10365, "PresetEditButton"},     {15, 10374, "FitWidthCheck"},
    {15, 10375, "ShowReferenceCheck"},
};

// The shipped text of a key in a language, as the program's language manager gives it.
std::string ShippedText(const std::string& key, const char* language) {
  VoLanguage texts;
  for (const char* name : {"VoStrings-UTF8.txt", "ProfileMgr-UTF8.txt", "ApplicationStrings-UTF8.txt"})
    texts.LoadStringDB((std::string(VO_BIN_DIR) + "/" + name).c_str(), true);
  texts.SetTextEncoding(VoLanguage::EncodingUTF8);
  texts.ChooseLanguage(language);
  return texts.GetString(key.c_str(), "", false).GetCString();
}

struct Language {
  const char* name;
  const char* locale;
  const char* code;  // null: the test language
};

class TavikLanguages : public ::testing::TestWithParam<Language> {};

TEST_P(TavikLanguages, EveryLabelOfTheTaskPagesIsInTheLanguage) {
  const Language language = GetParam();
  const fs::path folder = ScratchFolder(std::string("Languages") + language.name);
  fs::path program = VO_BIN_DIR;
  if (!language.code) {
    // A language file that names the test language chooses it.
    program = CopyProgramFolder(folder / "program", {"VoStrings-UTF8.txt"}, true);
    std::string strings = ReadFile(fs::path(VO_BIN_DIR) / "VoStrings-UTF8.txt");
    const size_t info = strings.find("_DBInfo =\n{\n");
    ASSERT_NE(info, std::string::npos);
    strings.insert(info + std::string("_DBInfo =\n{\n").size(), "\tLanguage = test\n");
    std::ofstream(program / "VoStrings-UTF8.txt") << strings;
  }
  std::vector<std::string> commands;
  std::map<int, int> reportLine;  // label index -> command line
  int shownPage = -1;
  for (size_t i = 0; i < std::size(kLabels); ++i) {
    if (kLabels[i].page != shownPage) {
      shownPage = kLabels[i].page;
      commands.push_back("show " + std::to_string(shownPage));
    }
    commands.push_back("report " + std::to_string(kLabels[i].id));
    reportLine[static_cast<int>(i)] = static_cast<int>(commands.size());
  }
  commands.push_back("quit");

  std::map<int, std::vector<std::string>> log;
  ProgramRun run = RunCommands(folder, program, commands, {{"LC_ALL", language.locale}}, log);
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);
  ASSERT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");

  for (size_t i = 0; i < std::size(kLabels); ++i) {
    const PageLabel& label = kLabels[i];
    SCOPED_TRACE(label.id);
    // Fields: command, found, enabled, shown, text, count, items.
    const std::vector<std::string>& report = log[reportLine[static_cast<int>(i)]];
    ASSERT_GE(report.size(), 5u);
    ASSERT_EQ(report[1], "1") << "the page has the control";
    const std::string want = language.code ? ShippedText(label.key, language.code) : "-" + std::string(label.key) + "-";
    ASSERT_FALSE(want.empty()) << label.key << " has no shipped text";
    EXPECT_EQ(report[4], want) << label.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TavikLanguages,
                         ::testing::Values(Language{"English", "en_US.UTF-8", "eng"},
                                           Language{"German", "de_DE.UTF-8", "ger"},
                                           Language{"Test", "en_US.UTF-8", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
