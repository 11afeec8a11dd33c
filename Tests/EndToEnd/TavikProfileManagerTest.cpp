// The real program's profile manager on the profiles of Debian's icc-profiles-free package,
// copied into a test folder with one damaged copy: the list and its count, the sRGB profile's
// class, spaces, curves and gamut, a class filter, and the gamut comparison of two profiles. The
// test command channel plays the user; the test adds commands while the program runs, as it reads
// the rows the program shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>

#include "VoProgramRun.h"
#include "VoString.h"

namespace {

using namespace vo_e2e;

const fs::path kFreeProfiles = "/usr/share/color/icc";

// The package's profiles and a truncated copy of one.
size_t InstallProfiles(const fs::path& icc) {
  fs::create_directories(icc);
  size_t count = 0;
  for (const auto& entry : fs::directory_iterator(kFreeProfiles)) {
    const std::string extension = entry.path().extension().string();
    if (!VoEqualNoCase(extension, ".icc") && !VoEqualNoCase(extension, ".icm")) continue;
    fs::copy_file(entry.path(), icc / entry.path().filename());
    ++count;
  }
  std::ofstream(icc / "Truncated.icc", std::ios::binary) << ReadFile(kFreeProfiles / "sRGB.icc").substr(0, 300);
  return count;
}

}  // namespace

TEST(TavikProfileManager, ListsInspectsFiltersAndComparesTheFreeProfiles) {
  fs::path folder = ScratchFolder("ProfileManager");
  const size_t freeProfiles = InstallProfiles(folder / "icc");
  ASSERT_EQ(freeProfiles, 14u) << "icc-profiles-free as Debian ships it";
  const fs::path commands = folder / "commands.txt";
  std::ofstream(commands) << "show 19\n";
  auto append = [&](const std::string& text) { std::ofstream(commands, std::ios::app) << text; };

  ProgramRun run;
  std::atomic<bool> ended = false;
  std::thread program([&] {
    run = RunProgram(folder, VO_BIN_DIR, ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt"), {}, 180,
                     {{"TAVIK_COMMAND_FILE", commands.string()},
                      {"VO_APPLIB_PROFILE_FOLDERS", (folder / "icc").string()},
                      {"XDG_DATA_HOME", (folder / "data").string()}});
    ended = true;
  });
  CommandLog log(folder / "commands.txt.log", &ended);
  int written = 1;
  auto command = [&](const std::string& line) {
    append(line + "\n");
    return log.Wait(++written);
  };
  // The control's report once it shows what the next step needs, asked again at every tick: the
  // library sends the list at its own pace, slower still while the program builds its pages. After
  // the patience given (four minutes), or once the program is gone, the last report.
  auto reportOnce = [&](int id, const std::function<bool(const std::vector<std::string>&)>& shows,
                        std::chrono::seconds patience = std::chrono::minutes(4)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::vector<std::string> report = command("report " + std::to_string(id));
    while (!report.empty() && !shows(report) && std::chrono::steady_clock::now() < deadline &&
           !command("wait 0").empty())
      report = command("report " + std::to_string(id));
    return report;
  };
  auto enabled = [](const std::vector<std::string>& report) { return report.size() > 2 && report[2] == "1"; };
  auto holds = [](size_t at, const std::string& text) {
    return [at, text](const std::vector<std::string>& report) { return report.size() > at && report[at] == text; };
  };

  // The list: every profile once, the damaged copy among them, and the count.
  const std::vector<std::vector<std::string>> rows =
      Rows(reportOnce(10036, [&](const auto& report) { return Rows(report).size() == freeProfiles + 1; }));
  const std::vector<std::string> counted = reportOnce(10037, holds(4, "Profiles: 15 found"));
  const std::string count = counted.size() > 4 ? counted[4] : "";
  const int srgb = RowNamed(rows, "sRGB"), adobe = RowNamed(rows, "Compatible with Adobe RGB (1998)"),
            damaged = RowNamed(rows, "Truncated.icc");
  // Select sRGB, then filter the Abstract class (the filter's sixth item) and back, then take the
  // Adobe profile as the reference and compare sRGB with it.
  // Compared once the library has heard of the selection again.
  auto selections = [&](int row) {
    int times = 0;
    for (const std::string& line : SplitLines(ReadFile(folder / "journal.txt"))) {
      const std::vector<std::string> f = SplitTabs(line);
      times += f.size() > 4 && f[1] == "Received" && f[2] == "5303" && f[4] == std::to_string(row);
    }
    return times;
  };
  // The library may send the list once more after the page asked for it, which takes the
  // selection with the old rows: the user clicks again, as they would.
  for (int click = 0; click < 3 && selections(srgb) == 0; ++click) {
    command("select 10036 " + std::to_string(std::max(srgb, 0)));
    reportOnce(10037, [&](const auto&) { return selections(srgb) > 0; }, std::chrono::minutes(click < 2 ? 1 : 4));
  }
  const std::vector<std::vector<std::string>> header = Rows(reportOnce(10008, [](const auto& report) {
    return RowNamed(Rows(report), "Device Class") >= 0;
  }));
  const std::vector<std::string> curves = reportOnce(10009, holds(6, "All Channels | Red | Green | Blue"));
  command("select 10023 5");
  const std::vector<std::vector<std::string>> abstract =
      Rows(reportOnce(10036, [](const auto& report) { return Rows(report).size() == 1; }));
  const std::vector<std::string> narrowed = reportOnce(10037, holds(4, "Profiles: 15 found, 1 listed"));
  command("select 10023 0");
  reportOnce(10036, [&](const auto& report) { return Rows(report).size() == freeProfiles + 1; });
  command("select 10036 " + std::to_string(std::max(adobe, 0)));
  reportOnce(10039, enabled);
  command("click 10039");
  command("select 10036 " + std::to_string(std::max(srgb, 0)));
  reportOnce(10048, [&](const auto& report) { return enabled(report) && selections(srgb) >= 2; });
  command("click 10048");
  reportOnce(10037, [&](const auto&) { return ReadFile(folder / "dialogs.txt").find("Gamut Comparison\t") != std::string::npos; });
  command("quit");
  program.join();
  ASSERT_TRUE(run.exited) << Describe(run);
  EXPECT_EQ(run.exitCode, 0) << Describe(run);

  ASSERT_EQ(rows.size(), freeProfiles + 1) << ReadFile(folder / "commands.txt.log");
  EXPECT_EQ(count, "Profiles: 15 found");
  ASSERT_GE(srgb, 0);
  ASSERT_GE(adobe, 0);
  ASSERT_GE(damaged, 0);
  EXPECT_EQ(rows[srgb], (std::vector<std::string>{"sRGB", "Display", "RGB", "XYZ"}));
  EXPECT_EQ(rows[damaged], (std::vector<std::string>{"Truncated.icc", "Damaged", "-", "-"}));

  // The user's selection reaches the library only once the main window hands the page's list
  // events and commands to the profile manager.
  const std::string handle = [&] {
    const int answer = Find(run, {"Sent", "5300", "0"});
    return answer >= 0 ? run.journal[answer].fields[3] : std::string();
  }();
  ASSERT_FALSE(handle.empty()) << Describe(run);
  const int selected = Find(run, {"Received", "5303", handle, std::to_string(srgb)});
  ASSERT_GE(selected, 0) << "the page's events reach the profile manager\n" << Describe(run);

  // The sRGB profile: its class, colour space and connection space, its curves and its gamut.
  const std::map<std::string, std::string> fields = [&] {
    std::map<std::string, std::string> map;
    for (const auto& row : header)
      if (row.size() >= 2) map[row[0]] = row[1];
    return map;
  }();
  auto field = [&](const char* caption) {
    const auto found = fields.find(caption);
    return found == fields.end() ? std::string("<none>") : found->second;
  };
  EXPECT_EQ(field("Device Class"), "Display");
  EXPECT_EQ(field("Color Space"), "RGB");
  EXPECT_EQ(field("PCS"), "XYZ");
  EXPECT_EQ(curves.size() > 6 ? curves[6] : "", "All Channels | Red | Green | Blue");
  const int curve = Find(run, {"Sent", "4331", handle}, selected);
  ASSERT_GT(curve, selected);
  EXPECT_NE(run.journal[Find(run, {"Sent", "4331", handle}, curve + 1)].fields[5].find(" l 1.0000 1.0000"),
            std::string::npos);
  const int gamut = Find(run, {"Sent", "3011", handle}, selected);
  ASSERT_GT(gamut, selected);
  EXPECT_EQ(run.journal[gamut].fields[5].size(), 48u * (17 * 17 * 17 - 15 * 15 * 15)) << "the RGB cube's faces";

  // Filtering by class narrows the list.
  EXPECT_EQ(abstract, (std::vector<std::vector<std::string>>{{"CineLogCurve", "Abstract", "Lab", "Lab"}}));
  EXPECT_EQ(narrowed.size() > 4 ? narrowed[4] : "", "Profiles: 15 found, 1 listed");

  // The comparison shows both volumes and a verdict.
  EXPECT_GE(Find(run, {"Received", "5336", handle, std::to_string(adobe)}), 0) << Describe(run);
  std::string comparison;
  for (const std::string& dialog : run.dialogs)
    if (dialog.rfind("Gamut Comparison\t", 0) == 0) comparison = dialog;
  ASSERT_FALSE(comparison.empty()) << Describe(run);
  const std::vector<std::string> texts = [&] {
    std::vector<std::string> parts;
    std::string rest = comparison.substr(comparison.find('\t') + 1);
    for (size_t start = 0;;) {
      const size_t bar = rest.find(" | ", start);
      parts.push_back(rest.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
    return parts;
  }();
  // Labels and values in creation order: the names, then the table row by row, then the verdict.
  auto after = [&](const std::string& label, int skip) {
    const auto found = std::find(texts.begin(), texts.end(), label);
    return found != texts.end() && found + skip < texts.end() ? *(found + skip) : std::string();
  };
  EXPECT_EQ(after("Sample", 1), "sRGB");
  EXPECT_EQ(after("Reference", 1), "Compatible with Adobe RGB (1998)");
  const double sample = atof(after("Union", -11).c_str()), reference = atof(after("Union", -7).c_str());
  EXPECT_GT(sample, 700000) << comparison;
  EXPECT_GT(reference, sample) << comparison;
  EXPECT_EQ(texts.back(), "The reference almost covers the sample's gamut.") << comparison;
}
