// The real program in the maker's edition walked through printer profiling with the command
// channel, from the home page to the save: measurement data dropped on the data page (the ECI 2002
// random chart of Debian's argyll-ref, and RGB data of our own), the settings page of their kind,
// the save page with a name and follow-up options, and the save request in the stand-in's
// journal; the same for reprofiling through the reference page.
#include <gtest/gtest.h>

#include <map>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const std::string kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
const std::string kRGBData = std::string(VO_SOURCE_DIR) + "/Tests/AppLib/Data/SmallRGB.ti3";
const std::string kNoData = std::string(VO_SOURCE_DIR) + "/Tests/AppLib/Data/README.md";
constexpr int kPrinterTask = 4120;

// A walk's run: the command log by command, the journal and the printer context's handle.
class TavikPrinterWalk : public ::testing::Test {
protected:
  void Run(const char* name, const std::vector<std::string>& steps) {
    fs::path folder = ScratchFolder(std::string("PrinterWalk") + name);
    commands = {"show 0"};
    commands.insert(commands.end(), steps.begin(), steps.end());
    commands.push_back("quit");
    std::ofstream out(folder / "commands.txt");
    for (const std::string& c : commands) out << c << "\n";
    out.close();
    fs::create_directories(folder / "icc");
    std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
    run = RunProgram(folder, VO_BIN_DIR, scenario, {}, 150,
                     {{"TAVIK_COMMAND_FILE", (folder / "commands.txt").string()},
                      {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()}});
    log = ReadCommandLog(folder / "commands.txt.log");
    ASSERT_TRUE(run.exited) << Describe(run);
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    ASSERT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
    for (const auto& [number, fields] : log) ASSERT_NE(fields.at(1), "error") << fields[0];
    const int context = Find(run, {"Sent", std::to_string(kPrinterTask), "0"});
    ASSERT_GE(context, 0) << Describe(run);
    handle = run.journal[context].fields[3];
  }
  // The log fields of the command's line, the first such line or a later one (for a report:
  // the command, found, enabled, shown, text, count, items).
  std::vector<std::string> Logged(const std::string& command, int occurrence = 0) const {
    for (size_t i = 0; i < commands.size(); ++i)
      if (commands[i] == command && occurrence-- == 0) return log.at(static_cast<int>(i) + 1);
    return {};
  }
  // A message the program sent to the printer context, with its param, value and text.
  int Received(int id, const std::string& param, const std::string& value, const std::string& text) const {
    return Find(run, {"Received", std::to_string(id), handle, param, value, text});
  }
  std::string LastSent(int id) const {
    std::string text = "none";
    for (const JournalLine& line : run.journal)
      if (line.fields.size() >= 6 && line.fields[0] == "Sent" && line.fields[1] == std::to_string(id) &&
          line.fields[2] == handle)
        text = line.fields[5];
    return text;
  }

  std::vector<std::string> commands;
  std::map<int, std::vector<std::string>> log;
  ProgramRun run;
  std::string handle;
};

} // namespace

TEST_F(TavikPrinterWalk, CMYKDataToTheSave) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  Run("CMYK", {
                  "show 6", "wait 4", "drop 10458 " + kChart, "wait 6", "report 10458", "report 10451",
                  "report 10453",
                  // A file that is no measurement data changes nothing.
                  "drop 10458 " + kNoData, "wait 4", "report 10458", "click 10447", "wait 2",
                  // General tab: the gamut compression and the viewing condition.
                  "select 10495 2", "select 10508 1", "wait 2", "report 10509", "click 10233", "wait 2",
                  // Black generation: a lower total ink pulls the black ink limit down with it.
                  "report 10535", "set 10534 250", "wait 2", "report 10535", "report 10538", "report 10472",
                  "click 10233", "wait 2",
                  // The save page: a name of our own and two follow-ups.
                  "report 10554", "type 10554 Press 250", "set 10559 1", "set 10563 1", "wait 2", "click 10233", "wait 4",
              });
  EXPECT_EQ(Logged("report 10458").at(5), "1485") << "the patches in the grid";
  EXPECT_EQ(Logged("report 10451").at(4), "1 / 1485");
  EXPECT_EQ(Logged("report 10453").at(4), "1485 patches, CMYK, ECI2002R.ti2");
  EXPECT_EQ(Received(4123, "0", "0", kChart), Find(run, {"Received", "4123"})) << "the drop names the file";
  EXPECT_EQ(Logged("report 10458", 1).at(5), "1485") << "still the chart after a file of no data";
  const int refused = Find(run, {"Sent", "1017", handle, "1002"});
  ASSERT_GE(refused, 0) << Describe(run);
  EXPECT_NE(run.journal[refused].fields.at(5).find(kNoData), std::string::npos);
  EXPECT_GE(Received(4145, "16", "0", ""), 0) << "absolute compression";
  EXPECT_EQ(Logged("report 10509").at(4), "95.04 100.0 108.89");
  EXPECT_EQ(Logged("report 10535").at(4), "300") << "the library's limit first";
  EXPECT_EQ(Logged("report 10535", 1).at(4), "250");
  EXPECT_GE(Received(4152, "0", "0", "250"), 0);
  EXPECT_GE(Received(4153, "0", "0", "250"), 0) << "black ink within the total";
  EXPECT_EQ(Logged("report 10538").at(4), "250");
  EXPECT_EQ(Logged("report 10472").at(4), "250") << "the reprofiler's summary follows";
  EXPECT_EQ(Logged("report 10554").at(4), "ECI2002R") << "the name proposed from the file";

  // 10563 and 10559 offered and checked: 1 + 4 + 2 + 8.
  const int save = Received(4137, "0", "15", "Press 250");
  ASSERT_GE(save, 0) << Describe(run);
  EXPECT_GE(Received(4148, "0", "0", "Press 250"), 0) << "the typed name";
  EXPECT_LT(Received(4146, "4", "0", ""), save);
  EXPECT_EQ(LastSent(1017),
            "Printer profile saved as Press 250.icc, with preview profile, profile report (total ink 250%, black ink "
            "250%).");
  EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
}

TEST_F(TavikPrinterWalk, RGBDataToTheSave) {
  Run("RGB", {
                 "show 6", "wait 4", "drop 10443 " + kRGBData, "wait 4", "report 10458", "report 10453",
                 // Edit opens the RGB settings page: one Next from there is the save page.
                 "click 10447", "wait 2", "set 10487 1", "set 10485 3", "click 10233", "wait 2", "report 10233",
                 "type 10554 Inkjet", "wait 2", "report 10562", "report 10563", "click 10233", "wait 4",
             });
  EXPECT_EQ(Logged("report 10458").at(5), "9");
  EXPECT_EQ(Logged("report 10453").at(4), "9 patches, RGB, SmallRGB.ti3");
  EXPECT_GE(Find(run, {"Sent", "1112", handle, "1380401696", "0", "TavikPrinterColorSpace"}), 0) << "'RGB '";
  EXPECT_GE(Received(4146, "5", "1", ""), 0) << "Pure Black";
  EXPECT_GE(Received(4158, "3", "0", ""), 0) << "gray balance";
  EXPECT_EQ(Logged("report 10233").at(4), "Save") << "the save page after the RGB page";
  // RGB data make no CMYK-only profile, nor its preview: only 10559 is offered (2).
  EXPECT_EQ(Logged("report 10562").at(3), "0");
  EXPECT_EQ(Logged("report 10563").at(3), "0");
  const int save = Received(4137, "0", "2", "Inkjet");
  ASSERT_GE(save, 0) << Describe(run);
  EXPECT_LT(Find(run, {"Received", "4146", handle, "4", "0", "CMYK"}), 0);
  EXPECT_EQ(LastSent(1017), "Printer profile saved as Inkjet.icc.");
}

TEST_F(TavikPrinterWalk, ReprofilingThroughTheReference) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  Run("Reprofiling", {
                         "show 6 1", "wait 4", "drop 10458 " + kChart, "wait 6", "report 10458",
                         // Next goes to the reference page while reprofiling.
                         "click 10233", "wait 2", "select 10461 1", "wait 2", "report 10464", "report 10461",
                         "click 10233", "wait 2", "report 10560", "type 10554 Press again", "set 10560 1",
                         "set 10561 1", "wait 2", "click 10233", "wait 4",
                     });
  EXPECT_EQ(Logged("report 10458").at(5), "1485");
  EXPECT_GE(Received(2005, "1", "1", Logged("report 10461").at(4)), 0) << "the reference, reprofiling";
  EXPECT_EQ(Logged("report 10464").at(4), "89%");
  EXPECT_NE(LastSent(5474), "none") << "the gray balance of the chosen reference";
  EXPECT_EQ(Logged("report 10560").at(3), "1") << "the reprofiler's options shown";
  // 10563 (1), 10559 (2), the reprofiler report (64 + 128) and device link (256 + 512).
  const int save = Received(4137, "0", "963", "Press again");
  ASSERT_GE(save, 0) << Describe(run);
  EXPECT_EQ(LastSent(1017),
            "Printer profile saved as Press again.icc, with reprofiler report, reprofiler device link (total ink "
            "300%, black ink 280%).");
}

TEST_F(TavikPrinterWalk, TheSettingsSetChosenOnTheDataPageIsTheSettingsPagesOwn) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  Run("Presets", {
                     "show 6", "wait 4", "drop 10458 " + kChart, "wait 6", "select 10446 1", "wait 2",
                     // Edit opens the CMYK settings page, whose "Mode:" shows the same set.
                     "click 10447", "wait 3", "report 10549",
                     // Rename (the name question answered with the name shown), then Delete.
                     "click 10550", "wait 2", "click 10551", "wait 2", "report 10549", "report 10446",
                 });
  EXPECT_GE(Received(4142, "1", "0", ""), 0) << Describe(run);
  EXPECT_EQ(Logged("report 10549").at(4), "Default - MultiColor");
  EXPECT_EQ(Logged("report 10549").at(6), "Default | Default - MultiColor | Proof Printer");
  const int rename = Received(4142, "0", "3", "Default - MultiColor");
  ASSERT_GE(rename, 0) << Describe(run);
  EXPECT_GT(Find(run, {"Sent", "4142", handle, "0", "-2"}, rename), rename) << "the library lists the sets again";
  EXPECT_GE(Received(4142, "1", "2", ""), 0) << "Delete";
  EXPECT_EQ(Logged("report 10549", 1).at(6), "Default | Proof Printer");
  EXPECT_EQ(Logged("report 10549", 1).at(4), "Default") << "the set before the deleted one";
  EXPECT_EQ(Logged("report 10446").at(4), "Default") << "the data page shows the same";
}
