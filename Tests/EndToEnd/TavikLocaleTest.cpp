// The real program under a German locale, against the same run under "C": GTK's own texts come
// in German, while numbers keep their one form in the preferences file it reads and saves, in the
// real measurement data it reads, in the fields that show numbers and in what it sends the
// library. Under a Turkish locale, whose case rules lower 'I' to a dotless i, the profile list
// and measurement data written in lower case are as under "C". The locales are built into a
// folder of the test's own: the machine need have none installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <regex>
#include <thread>

#include "VoProgramRun.h"
#include "VoTestLocale.h"

namespace {

using namespace vo_e2e;

const std::string kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
const char* const kGerman = "de_DE.UTF-8";
// Entries with decimals a user or an earlier version left in the preferences.
const std::string kSeededPrefs = "Locale/Gamma = 2.2\nLocale/Small = 0.000125\nLocale/Negative = -1.5e-3\n";

// The folder holding the German locale, made once; empty with the reason when it cannot be made
// or the C library does not take it with its decimal comma.
fs::path GermanLocaleFolder(std::string* why) {
  const fs::path made = vo_test::MadeLocaleFolder("de_DE", why);
  if (made.empty()) return made;
  // Asked of the C library in a process of its own (a locale path taken leaves memory behind).
  const std::string ask = "LOCPATH='" + made.string() + "' LC_ALL=" + kGerman + " locale decimal_point > '" +
                          (made / "comma.txt").string() + "' 2>&1";
  const std::string comma = std::system(ask.c_str()) == 0 ? ReadFile(made / "comma.txt") : "";
  if (comma == ",\n") return made;
  *why = std::string(kGerman) + " has no decimal comma (its decimal point: \"" + comma + "\")";
  return fs::path();
}

struct LocaleRun {
  ProgramRun run;
  std::map<int, std::vector<std::string>> log;
  std::string prefs;  // the preferences file after the run
};

LocaleRun RunIn(const std::string& name, const Environment& locale) {
  const fs::path folder = ScratchFolder("Locale" + name);
  const std::vector<std::string> commands = {
      "gettext gtk30 _Cancel", "gettext gtk30 _Open",
      // Real measurement data with decimals, read by the stand-in.
      "show 6", "wait 4", "drop 10458 " + kChart, "wait 6", "report 10453",
      // A field showing numbers the library gives.
      "click 10447", "wait 2", "select 10495 2", "select 10508 1", "wait 2", "report 10509",
      // A number the program formats itself, shown and sent to the library: the ink-saving tolerance.
      "show 11", "wait 2", "select 10605 0", "click 10608", "wait 2", "set 10592 7", "wait 1", "report 10595", "quit"};
  std::ofstream out(folder / "commands.txt");
  for (const std::string& c : commands) out << c << "\n";
  out.close();
  const fs::path prefs = folder / "config" / "Tavik" / "VoAppLib-Preferences.txt";
  fs::create_directories(prefs.parent_path());
  std::ofstream(prefs) << kSeededPrefs;
  fs::create_directories(folder / "icc");
  // A printer profile for the ink saving: Debian's sRGB profile with its header saying printer and CMYK.
  std::string printer = ReadFile("/usr/share/color/icc/sRGB.icc");
  printer.replace(12, 4, "prtr");
  printer.replace(16, 4, "CMYK");
  std::ofstream(folder / "icc" / "Press.icc", std::ios::binary) << printer;
  Environment environment = {{"TAVIK_COMMAND_FILE", (folder / "commands.txt").string()},
                             {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()}};
  environment.insert(environment.end(), locale.begin(), locale.end());
  LocaleRun result;
  result.run = RunProgram(folder, VO_BIN_DIR, ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt"), {},
                          150, environment);
  result.log = ReadCommandLog(folder / "commands.txt.log");
  result.prefs = ReadFile(prefs);
  EXPECT_TRUE(result.run.exited) << Describe(result.run);
  EXPECT_EQ(result.run.exitCode, 0) << Describe(result.run);
  EXPECT_EQ(result.log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
  return result;
}

// The log's text of a command: the translation of gettext, the control's text of report.
std::string Logged(const LocaleRun& run, int line, size_t field) {
  const auto found = run.log.find(line);
  return found != run.log.end() && found->second.size() > field ? found->second[field] : "(not logged)";
}

}  // namespace

TEST(TavikLocale, GermanTakesGtksTextsAndLeavesEveryNumberInItsOneForm) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  ASSERT_TRUE(fs::exists("/usr/share/locale/de/LC_MESSAGES/gtk30.mo")) << "GTK's German texts are missing";
  std::string why;
  const fs::path locales = GermanLocaleFolder(&why);
  if (locales.empty()) GTEST_SKIP() << "No German locale could be made, so nothing is shown in German: " << why;

  const LocaleRun plain = RunIn("C", {});
  const LocaleRun german = RunIn("German", {{"LOCPATH", locales.string()}, {"LANG", kGerman}, {"LC_ALL", kGerman}});

  const struct {
    int line;
    size_t field;
    const char* plain;
    const char* german;
  } cases[] = {
      {1, 2, "_Cancel", "_Abbrechen"},
      {2, 2, "_Open", "\xC3\x96_ffnen"},
      {7, 4, "1485 patches, CMYK, ECI2002R.ti2", "1485 patches, CMYK, ECI2002R.ti2"},
      {13, 4, "95.04 100.0 108.89", "95.04 100.0 108.89"},
      {21, 4, "3.5", "3.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Logged(plain, c.line, c.field), c.plain) << "line " << c.line;
    EXPECT_EQ(Logged(german, c.line, c.field), c.german) << "line " << c.line;
  }

  for (const LocaleRun* run : {&plain, &german}) {
    const int context = Find(run->run, {"Sent", "4280", "0"});
    ASSERT_GE(context, 0) << Describe(run->run);
    EXPECT_GE(Find(run->run, {"Received", "4283", run->run.journal[context].fields[3], "0", "0", "3.5"}), 0)
        << "the tolerance sent to the library";
  }

  // The preferences read and saved keep their entries as they were, and nothing the program sent
  // the library writes a number with a decimal comma.
  const std::regex decimalComma("[0-9],[0-9]");
  for (const LocaleRun* run : {&plain, &german}) {
    EXPECT_NE(run->prefs.find(kSeededPrefs), std::string::npos) << run->prefs;
    EXPECT_NE(run->prefs.find("UpdateCheck/LastUpdateCheck"), std::string::npos) << "the preferences were saved";
    for (const JournalLine& line : run->run.journal) {
      if (line.fields.size() >= 6 && line.fields[0] == "Received") {
        EXPECT_FALSE(std::regex_search(line.fields[5], decimalComma)) << "sent " << line.fields[5];
      }
    }
  }
}

namespace {

// Measurement data with every keyword and field name in lower case, as LittleCMS reads them too.
const char* const kLowerCaseChart =
    "cgats.17\n"
    "number_of_fields 7\n"
    "begin_data_format\n"
    "sample_id rgb_r rgb_g rgb_b lab_l lab_a lab_b\n"
    "end_data_format\n"
    "number_of_sets 3\n"
    "begin_data\n"
    "1 100 100 100 96.0 0.3 -3.5\n"
    "2 100 0 0 50.0 70.0 50.0\n"
    "3 0 100 0 60.0 -68.0 45.0\n"
    "end_data\n";

struct CasedRun {
  ProgramRun run;
  std::vector<std::string> profiles;  // the profile manager's rows, by name
  std::string count, chart;           // its count line; the chart page's file line
};

// The profile manager on a folder of profiles named in either case, and the chart page reading
// the lower-case data. The list and the file line are asked for again until they show what a
// run under "C" shows, or the patience given is spent: the library sends them at its own pace.
CasedRun ListAndReadCasedFiles(const std::string& name, const Environment& locale) {
  const fs::path folder = ScratchFolder("Cased" + name), icc = folder / "icc";
  const fs::path debian = "/usr/share/color/icc";
  fs::create_directories(icc);
  fs::copy_file(debian / "LCMSXYZI.ICM", icc / "LCMSXYZI.ICM");
  fs::copy_file(debian / "sRGB.icc", icc / "Big.ICC");
  fs::copy_file(debian / "Gray.icc", icc / "a.icc");
  fs::copy_file(debian / "ITULab.icc", icc / "b.icm");
  std::ofstream(folder / "lower.ti3") << kLowerCaseChart;
  const fs::path commands = folder / "commands.txt";
  std::ofstream(commands) << "show 19\n";

  CasedRun result;
  std::atomic<bool> ended = false;
  Environment environment = {{"TAVIK_COMMAND_FILE", commands.string()}, {"VO_APPLIB_PROFILE_FOLDERS", icc.string()}};
  environment.insert(environment.end(), locale.begin(), locale.end());
  std::thread program([&] {
    result.run = RunProgram(folder, VO_BIN_DIR, ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt"), {},
                            300, environment);
    ended = true;
  });
  CommandLog log(commands.string() + ".log", &ended);
  int written = 1;
  const auto command = [&](const std::string& line) {
    std::ofstream(commands, std::ios::app) << line << "\n";
    return log.Wait(++written);
  };
  const auto reportUntil = [&](int id, const std::function<bool(const std::vector<std::string>&)>& shows) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    std::vector<std::string> report = command("report " + std::to_string(id));
    while (!report.empty() && !shows(report) && std::chrono::steady_clock::now() < deadline &&
           !command("wait 0").empty())
      report = command("report " + std::to_string(id));
    return report;
  };
  const auto text = [](const std::vector<std::string>& report) { return report.size() > 4 ? report[4] : "(none)"; };

  for (const std::vector<std::string>& row :
       Rows(reportUntil(10036, [](const auto& report) { return Rows(report).size() == 4; })))
    result.profiles.push_back(row.empty() ? "" : row[0]);
  std::sort(result.profiles.begin(), result.profiles.end());
  result.count = text(reportUntil(10037, [&](const auto& report) { return text(report) == "Profiles: 4 found"; }));
  command("show 6");
  command("wait 4");
  command("drop 10458 " + (folder / "lower.ti3").string());
  result.chart = text(reportUntil(10453, [&](const auto& report) { return text(report).find("patches") != std::string::npos; }));
  command("quit");
  program.join();
  EXPECT_TRUE(result.run.exited) << Describe(result.run);
  EXPECT_EQ(result.run.exitCode, 0) << Describe(result.run);
  return result;
}

}  // namespace

TEST(TavikLocale, TurkishListsProfilesAndReadsLowerCaseDataAsUnderC) {
  std::string why;
  const fs::path locales = vo_test::MadeLocaleFolder("tr_TR", &why);
  if (locales.empty()) GTEST_SKIP() << "No Turkish locale could be made: " << why;

  const CasedRun plain = ListAndReadCasedFiles("C", {});
  const CasedRun turkish = ListAndReadCasedFiles(
      "Turkish", {{"LOCPATH", locales.string()}, {"LANG", vo_test::kTurkish}, {"LC_ALL", vo_test::kTurkish}});
  for (const CasedRun* run : {&plain, &turkish}) {
    const char* locale = run == &plain ? "C" : vo_test::kTurkish;
    EXPECT_EQ(run->profiles.size(), 4u) << locale;
    EXPECT_EQ(run->count, "Profiles: 4 found") << locale;
    EXPECT_EQ(run->chart, "3 patches, RGB, lower.ti3") << locale;
  }
  EXPECT_EQ(turkish.profiles, plain.profiles);
}
