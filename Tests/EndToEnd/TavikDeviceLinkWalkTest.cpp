// The real program in each edition, walked through the device-link and ink-saving tasks with the
// test command channel, from the profiles page to the save request the stand-in journals.
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

struct Edition {
  const char* name;
  bool oem;
};

class TavikLinkWalk : public ::testing::TestWithParam<Edition> {
protected:
  // The program folder of the edition.
  fs::path Program(const fs::path& folder) const {
    if (!GetParam().oem) return VO_BIN_DIR;
    fs::path program = CopyProgramFolder(folder / "program", {"ApplicationStrings-UTF8.txt"}, true);
    std::ofstream(program / "CustomStrings-UTF8.txt") << "AppNameInternal =\n{\n\teng = \"Forva Tavik\"\n}\n";
    return program;
  }

  // Runs the commands; each command's line number is kept under its text.
  // byHand: modal dialogs wait for the commands instead of being answered at once.
  ProgramRun Walk(const fs::path& folder, const std::vector<std::string>& commands, const fs::path& profiles,
                  bool byHand = false) {
    fs::path commandFile = folder / "commands.txt";
    std::ofstream out(commandFile);
    for (size_t i = 0; i < commands.size(); ++i) {
      out << commands[i] << "\n";
      line[commands[i]] = static_cast<int>(i) + 1;
    }
    out.close();
    std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
    Environment environment = {{"TAVIK_COMMAND_FILE", commandFile.string()},
                               {"VO_APPLIB_PROFILE_FOLDERS", profiles.string()}};
    if (byHand) environment.emplace_back("TAVIK_DIALOG_LOG", "");
    ProgramRun run = RunProgram(folder, Program(folder), scenario, {}, 180, environment);
    log = ReadCommandLog(folder / "commands.txt.log");
    return run;
  }

  // The program ended of itself, answered no dialog of its own, and carried out every command.
  void ExpectCleanRun(const ProgramRun& run, const fs::path& folder, size_t commands) {
    ASSERT_TRUE(run.exited) << Describe(run);
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
    ASSERT_EQ(log.size(), commands) << ReadFile(folder / "commands.txt.log");
    for (const auto& [number, fields] : log) ASSERT_NE(fields.at(1), "error") << fields[0];
  }

  // A printer profile in the folder (made first): Debian's sRGB profile with its header saying
  // printer and CMYK.
  static void WritePrinterProfile(const fs::path& icc) {
    fs::create_directories(icc);
    std::string printer = ReadFile("/usr/share/color/icc/sRGB.icc");
    printer.replace(12, 4, "prtr");
    printer.replace(16, 4, "CMYK");
    std::ofstream(icc / "Press.icc", std::ios::binary) << printer;
  }

  // The fields of a report: found, enabled, shown, text, count, items.
  std::vector<std::string> Report(const std::string& command) { return log[line.at(command)]; }

  // The journal line of a message the program sent, from `from` on; -1 for none.
  static int Received(const ProgramRun& run, const std::string& id, int from = 0) {
    return Find(run, {"Received", id}, from);
  }

  std::map<std::string, int> line;
  std::map<int, std::vector<std::string>> log;
};

TEST_P(TavikLinkWalk, DeviceLinkFromProfilesToSave) {
  fs::path folder = ScratchFolder(std::string("DeviceLinkWalk") + GetParam().name);
  fs::path icc = folder / "icc";
  fs::create_directories(icc);
  for (const char* name : {"sRGB.icc", "Gray.icc", "ITULab.icc"}) fs::copy_file(fs::path("/usr/share/color/icc") / name, icc / name);
  // A profile from outside the folders, dropped on the source list.
  fs::copy_file("/usr/share/color/icc/LStar-RGB.icc", folder / "Dropped.icc");

  const std::vector<std::string> commands = {
      "show 1", "wait 2", "report 10238", "select 10238 1", "select 10241 2", "wait 1",
      "drop 10238 " + (folder / "Dropped.icc").string(), "wait 2", "report 10238", "report 10239", "report 10244",
      "click 10245", "wait 2", "report 10252", "select 10252 6", "click 10233", "wait 1", "set 10291 1",
      "click 10233", "wait 1", "report 10304", "select 10304 10", "wait 1", "click 10233", "wait 2",
      "type 10349 Walk Link", "select 10354 1", "select 10356 3", "wait 1", "click 10233", "wait 2",
      "report 10231", "quit"};
  ProgramRun run = Walk(folder, commands, icc);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanRun(run, folder, commands.size()));

  // Profiles: the three of the folder, then the dropped one added and chosen.
  EXPECT_EQ(Report("report 10238").at(5), "4");
  EXPECT_NE(Report("report 10238").at(6).find(Report("report 10238").at(4)), std::string::npos);
  EXPECT_EQ(Report("report 10239").at(4), "RGB");
  EXPECT_EQ(Report("report 10244").at(4), "Default");
  const int context = Find(run, {"Sent", "4230", "0"});
  ASSERT_GE(context, 0);
  const std::string handle = run.journal[context].fields[3];
  EXPECT_GE(Find(run, {"Received", "4231", handle, "1"}), 0) << Describe(run);
  EXPECT_GE(Find(run, {"Received", "4233", handle, "2"}), 0);
  const int dropped = Find(run, {"Received", "4231", handle, "-1"});
  ASSERT_GE(dropped, 0);
  EXPECT_NE(run.journal[dropped].fields.back().find("Dropped.icc"), std::string::npos);

  // The mode page's three tabs: rendering, exceptions, black generation.
  EXPECT_EQ(Report("report 10252").at(4), "Perceptual");
  EXPECT_GE(Find(run, {"Received", "4241", handle, "10"}), 0);
  const int exceptions = Received(run, "4243");
  ASSERT_GE(exceptions, 0);
  EXPECT_TRUE(std::stoll(run.journal[exceptions].fields[3]) & (1 << 10)) << "400% Black";
  EXPECT_EQ(Report("report 10304").at(5), "11") << "the library offers every strategy";
  EXPECT_GE(Find(run, {"Received", "4236", handle, "13"}), 0) << "Save Ink";

  // The save request after the name, format and size.
  const int format = Find(run, {"Received", "4252", handle, "4"});
  const int size = Find(run, {"Received", "4235", handle, "-2"});
  const int save = Received(run, "4238");
  ASSERT_GE(save, 0) << Describe(run);
  EXPECT_GE(format, 0);
  EXPECT_GE(size, 0);
  EXPECT_LT(format, save);
  EXPECT_LT(size, save);
  EXPECT_EQ(run.journal[save].fields[2], handle);
  EXPECT_EQ(run.journal[save].fields.back(), "Walk Link");
  const int signature = Find(run, {"Received", "4146", handle, "1"});
  if (GetParam().oem) {
    ASSERT_GE(signature, 0);
    EXPECT_LT(signature, save);
    EXPECT_EQ(run.journal[signature].fields.back(), "rVHL");
  } else {
    EXPECT_EQ(signature, -1);
  }
  // The library says so on the task's information row; a later list update (a window activation
  // asks for the lists again) may say something else there, so the row shows its last line.
  int said = -1, last = -1;
  for (int i = save; i < static_cast<int>(run.journal.size()); ++i) {
    const auto& fields = run.journal[i].fields;
    if (fields.size() < 3 || fields[0] != "Sent" || fields[1] != "1017" || fields[2] != handle) continue;
    if (fields.back() == "Device link \"Walk Link\" saved (ICC v4, Large).") said = i;
    last = i;
  }
  ASSERT_GE(said, 0) << Describe(run);
  EXPECT_EQ(Report("report 10231").at(4), run.journal[last].fields.back());
}

TEST_P(TavikLinkWalk, InkSavingFromProfilesToSave) {
  fs::path folder = ScratchFolder(std::string("InkSavingWalk") + GetParam().name);
  fs::path icc = folder / "icc";
  WritePrinterProfile(icc);

  const std::vector<std::string> commands = {
      "show 11", "wait 2", "report 10605", "report 10607", "select 10605 0", "click 10608", "wait 2",
      "set 10592 7", "wait 1", "report 10595", "click 10233", "wait 2", "type 10610 Walk Ink",
      "select 10612 1", "wait 1", "click 10233", "wait 2", "report 10231", "quit"};
  ProgramRun run = Walk(folder, commands, icc);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanRun(run, folder, commands.size()));

  EXPECT_EQ(Report("report 10605").at(5), "1") << "the printer profile alone";
  EXPECT_EQ(Report("report 10607").at(6), "Default | Light Savings | Strong Savings");
  const int context = Find(run, {"Sent", "4280", "0"});
  ASSERT_GE(context, 0);
  const std::string handle = run.journal[context].fields[3];
  // One profile for both ends of the link.
  const int source = Find(run, {"Received", "4231", handle, "0"});
  ASSERT_GE(source, 0);
  EXPECT_GT(Find(run, {"Received", "4233", handle, "0"}, source), source);
  EXPECT_GE(Find(run, {"Received", "4283", handle, "0", "0", "3.5"}), 0);
  EXPECT_EQ(Report("report 10595").at(4), "3.5");

  const int format = Find(run, {"Received", "4252", handle, "4"});
  const int save = Received(run, "4238");
  ASSERT_GE(save, 0) << Describe(run);
  EXPECT_GE(format, 0);
  EXPECT_LT(format, save);
  EXPECT_EQ(run.journal[save].fields[2], handle);
  EXPECT_EQ(run.journal[save].fields.back(), "Walk Ink");
  const int signature = Find(run, {"Received", "4146", handle, "1"});
  EXPECT_EQ(signature >= 0 && signature < save, GetParam().oem);
  EXPECT_EQ(Report("report 10231").at(4), "Ink-saving link \"Walk Ink\" saved (ICC v4).");
}

// ArgyllCMS's DCI-P3 profile is described "DCI-P3/SMPTE-431-2 color profile": the name proposed
// from it holds only what a typed name may, and the save takes it.
TEST_P(TavikLinkWalk, TheNameProposedFromADescriptionWithASlashIsOneTheSaveTakes) {
  const fs::path p3 = "/usr/share/color/argyll/ref/SMPTE431_P3.icm";
  ASSERT_TRUE(fs::exists(p3)) << "argyll-ref is missing";
  fs::path folder = ScratchFolder(std::string("DeviceLinkSlashName") + GetParam().name);
  fs::path icc = folder / "icc";
  fs::create_directories(icc);
  fs::copy_file(p3, icc / "SMPTE431_P3.icm");

  const std::vector<std::string> commands = {
      "show 1", "wait 2", "select 10238 0", "select 10241 0", "wait 1", "click 10245", "wait 2", "click 10233",
      "wait 1", "click 10233", "wait 1", "click 10233", "wait 2", "report 10349", "click 10233", "wait 2",
      "report 10231", "quit"};
  ProgramRun run = Walk(folder, commands, icc);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanRun(run, folder, commands.size()));

  const std::string proposed = "DCI-P3SMPTE-431-2 color profile to DCI-P3SMPTE-431-2 color profile";
  const int context = Find(run, {"Sent", "4230", "0"});
  ASSERT_GE(context, 0);
  const std::string handle = run.journal[context].fields[3];
  EXPECT_GE(Find(run, {"Sent", "4254", handle, "0", "0", "DCI-P3/SMPTE-431-2 color profile to DCI-P3/SMPTE-431-2 color profile"}), 0)
      << "the library's proposal\n" << Describe(run);
  EXPECT_EQ(Report("report 10349").at(4), proposed);
  const int save = Received(run, "4238");
  ASSERT_GE(save, 0) << Describe(run);
  EXPECT_EQ(run.journal[save].fields.back(), proposed);
  EXPECT_GE(Find(run, {"Sent", "1017", handle, "1000", "0", "Device link \"" + proposed + "\" saved (ICC v2, Medium)."}, save), 0)
      << Describe(run);
  EXPECT_EQ(Find(run, {"Sent", "1017", handle, "1002"}, save), -1) << Describe(run);
}

// Custom Exceptions (the ink-saving page's Edit...): a value out of range or not four numbers is
// refused where it is typed, with the reason, and what goes to the library is what the field
// showed.
TEST_P(TavikLinkWalk, CustomExceptionsRefuseAValueOutOfRangeAndSendWhatTheFieldShows) {
  fs::path folder = ScratchFolder(std::string("CustomExceptionsValues") + GetParam().name);
  fs::path icc = folder / "icc";
  WritePrinterProfile(icc);

  const std::string ok = std::to_string(wxID_OK);
  const std::vector<std::string> commands = {
      "show 11", "wait 2", "select 10605 0", "click 10608", "wait 2", "click 10600", "wait 1",
      "type 10624 150 -5 0 0", "report 10624", "report 10644", "type 10624 0 0 0 0Q",
      "type 10624 100 50 abc 999", "report 10618", "type 10624 10 40", "report " + ok,
      "type 10624 100 50 0 100", "type 10624 0 0 0 0Q", "report 10624", "click " + ok, "wait 2", "quit"};
  ProgramRun run = Walk(folder, commands, icc, true);
  ASSERT_NO_FATAL_FAILURE(ExpectCleanRun(run, folder, commands.size()));

  // Refused as typed: the field keeps the row's value and the line under it says why.
  EXPECT_EQ(log.at(9).at(4), "10 40 50 0");
  // The line is wrapped within the dialog; the log writes its breaks as "\n".
  std::string reason = Report("report 10644").at(4);
  for (size_t at; (at = reason.find("\\n")) != std::string::npos;) reason.replace(at, 2, " ");
  EXPECT_NE(reason.find("a value is four whole numbers from 0 to 100"), std::string::npos) << reason;
  EXPECT_NE(Report("report 10618").at(6).find("10 40 50 0"), std::string::npos) << "the row kept its value";
  EXPECT_EQ(Report("report " + ok).at(2), "0") << "OK waits for a whole value";
  const std::string shown = log.at(18).at(4);
  EXPECT_EQ(shown, "100 50 0 100");

  const int context = Find(run, {"Sent", "4280", "0"});
  ASSERT_GE(context, 0);
  const std::string handle = run.journal[context].fields[3];
  std::vector<std::string> sent;
  for (int i = 0; (i = Find(run, {"Received", "4257", handle}, i)) >= 0; ++i) sent.push_back(run.journal[i].fields.back());
  ASSERT_FALSE(sent.empty()) << Describe(run);
  EXPECT_EQ(sent.back(), "Skin\\t" + shown + "\\t1") << "what the field showed\n" << Describe(run);
  for (const std::string& text : sent) {
    EXPECT_EQ(text.find("150"), std::string::npos) << text;
    EXPECT_EQ(text.find("0 0 0 0\\t"), std::string::npos) << "nothing shortened: " << text;
    EXPECT_EQ(text.find("100 50 0 0\\t"), std::string::npos) << "nothing shortened: " << text;
  }
}

TEST_P(TavikLinkWalk, InkSavingKeepsTheChosenSampleProfileOverTheListRefreshOfTheNextPage) {
  fs::path folder = ScratchFolder(std::string("InkSavingChoice") + GetParam().name);
  fs::path icc = folder / "icc";
  fs::create_directories(icc);
  // No printer profile installed, as on a plain Debian machine: the lists hold sample entries.
  const std::vector<std::string> commands = {"show 11",     "wait 2", "select 10605 1", "wait 1",
                                             "click 10233", "wait 2", "report 10605",   "quit"};
  ProgramRun run = Walk(folder, commands, icc);
  ASSERT_TRUE(run.exited) << Describe(run);
  ASSERT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
  const int context = Find(run, {"Sent", "4280", "0"});
  ASSERT_GE(context, 0);
  const std::string handle = run.journal[context].fields[3];
  const int chosen = Find(run, {"Received", "4233", handle, "1"});
  ASSERT_GE(chosen, 0) << Describe(run);
  const int refreshed = Find(run, {"Received", "12152", handle}, chosen);
  ASSERT_GT(refreshed, chosen) << "the next page asks for the lists again\n" << Describe(run);
  std::string named;
  for (int i = chosen; (i = Find(run, {"Sent", "4254", handle}, i)) >= 0; ++i) named = run.journal[i].fields.back();
  EXPECT_EQ(named, "ISO Coated v2 300% (ECI) (ink saving)") << Describe(run);
  EXPECT_EQ(Report("report 10605").at(4), "ISO Coated v2 300% (ECI)");
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikLinkWalk,
                         ::testing::Values(Edition{"Maker", false}, Edition{"OEM", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
