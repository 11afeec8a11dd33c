// A file the library refuses, dropped on a task page that holds a file: the real program with
// the stand-in, walked through the test command channel. The page keeps showing what it held,
// the library sends nothing emptied, and the reason stands in the window's status line until a
// file the task takes is shown.
#include <gtest/gtest.h>


#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const fs::path kData = fs::path(VO_SOURCE_DIR) / "Tests" / "AppLib" / "Data";
constexpr int kStatusIcon = 10230;
constexpr int kStatusText = 10231;

struct RefusedFilePage {
  const char* name;
  int page;
  int context;  // the task context's id: its handle is the stand-in's base plus it
  int load;     // the message that brings the dropped file
  int dropOn;
  fs::path held;     // a file the page takes
  fs::path refused;  // one the library refuses
  const char* reason;
  // Controls showing what the page holds, which the refusal changes none of; the first names
  // the file held.
  std::vector<int> shows;
  fs::path taken;  // a file the page takes after the refusal
  // What the status line says of it; empty where the line is cleared.
  const char* statusSays;
  // A control that tells of the taken file, and the text it holds.
  int tells;
  const char* tellsText;
};

// Real files nobody here wrote: measurement data (icc-profiles-free), a chart whose header
// counts 9 fields where its data format names 8 (argyll-ref), images made by ImageMagick.
const char* const kNineFields = "NUMBER_OF_FIELDS gives 9 fields, but the data format names 8.";
const RefusedFilePage kPages[] = {
    // File name, patch count, data, patches, Next.
    {"Printer", 6, 4120, 4123, 10458, "/usr/share/color/icc/FOGRA39L.ti3", "/usr/share/color/argyll/ref/ColorChecker.ti2",
     kNineFields, {10449, 10451, 10453, 10458, 10233}, "/usr/share/color/icc/FOGRA28L.ti3",
     "patches read from FOGRA28L.ti3.", 10453, "patches, CMYK, FOGRA28L.ti3"},
    // File name, patch count, colour space, tone steps, patches, Next.
    {"Linearisation", 15, 4720, 4721, 10361, "/usr/share/color/icc/FOGRA39L.ti3",
     "/usr/share/color/argyll/ref/ColorChecker.ti2", kNineFields, {10367, 10369, 10371, 10373, 10376, 10233},
     "/usr/share/color/icc/FOGRA28L.ti3", "", 10367, "FOGRA28L.ti3"},
    // File name, patch counter, differences, patches, Save.
    {"Optimiser", 21, 4270, 4283, 10075, "/usr/share/color/icc/FOGRA39L.ti3",
     "/usr/share/color/argyll/ref/ColorChecker.ti2", kNineFields, {10066, 10068, 10070, 10072, 10075, 10060},
     "/usr/share/color/icc/FOGRA28L.ti3", "", 10066, "FOGRA28L.ti3"},
    // Chart name, patch counter, white and black, patches, Next.
    {"EditLink", 4, 4040, 3023, 10399, "/usr/share/color/icc/TR006.ti3", "/usr/share/color/argyll/ref/ColorChecker.ti2",
     kNineFields, {10401, 10408, 10417, 10418, 10406, 10233}, "/usr/share/color/icc/TR002.ti3", "", 10408, "1 / 928"},
    // Image path, embedded profile, the page's information text.
    {"ColorMatch", 14, 12300, 12301, 10630, kData / "Gray.tif", kData / "orange.png",
     "cannot be matched: The file is no JPEG, TIFF or PSD image.", {10629, 10632, 10642}, kData / "Layers.psd", "",
     10642, "Layers.psd: PSD image of 30 x 40 pixels."},
};

void PrintTo(const RefusedFilePage& page, std::ostream* out) { *out << page.name; }

class TavikRefusedFile : public ::testing::TestWithParam<RefusedFilePage> {};

TEST_P(TavikRefusedFile, KeepsWhatThePageHeldAndShowsTheReasonInTheStatusLine) {
  const RefusedFilePage& page = GetParam();
  for (const fs::path& file : {page.held, page.refused, page.taken})
    if (!fs::exists(file)) GTEST_SKIP() << file << " is not installed (icc-profiles-free, argyll-ref)";
  const fs::path folder = ScratchFolder(std::string("RefusedFile") + page.name);
  fs::create_directories(folder / "icc");

  std::vector<std::string> commands = {"show " + std::to_string(page.page), "wait 2",
                                       "drop " + std::to_string(page.dropOn) + " " + page.held.string(), "wait 2"};
  auto reportAll = [&] {
    const int first = static_cast<int>(commands.size()) + 1;
    for (int id : page.shows) commands.push_back("report " + std::to_string(id));
    for (int id : {kStatusText, kStatusIcon, page.tells}) commands.push_back("report " + std::to_string(id));
    return first;
  };
  const int before = reportAll();
  commands.push_back("drop " + std::to_string(page.dropOn) + " " + page.refused.string());
  commands.push_back("wait 2");
  const int after = reportAll();
  commands.push_back("drop " + std::to_string(page.dropOn) + " " + page.taken.string());
  commands.push_back("wait 2");
  const int taken = reportAll();
  commands.push_back("quit");
  const CommandWalk walk = WalkCommands(folder, commands);
  ASSERT_NO_FATAL_FAILURE(ExpectWholeWalk(walk, commands.size()));
  const ProgramRun& run = walk.run;
  const auto& log = walk.log;

  // The refused file reaches the task, which answers with the reason alone: nothing emptied.
  const std::string handle = std::to_string(0x01000000 + page.context);
  const int refused = Find(run, {"Received", std::to_string(page.load), handle, "0", "0", page.refused.string()});
  ASSERT_GE(refused, 0) << Describe(run);
  std::vector<std::string> answer;
  for (int i = refused + 1; i < static_cast<int>(run.journal.size()) && run.journal[i].fields.at(0) == "Sent"; ++i)
    if (run.journal[i].fields.at(2) == handle) answer.push_back(run.journal[i].fields.at(1) + " " + run.journal[i].fields.at(3));
  EXPECT_EQ(answer, std::vector<std::string>{"1017 1002"}) << Describe(run);

  // A report's fields: the command, found, enabled, shown, text, count, items.
  EXPECT_NE(log.at(before).at(4).find(page.held.stem().string()), std::string::npos) << log.at(before).at(4);
  for (size_t i = 0; i < page.shows.size(); ++i) {
    const std::vector<std::string>& held = log.at(before + static_cast<int>(i));
    SCOPED_TRACE(held.at(0));
    EXPECT_EQ(log.at(after + static_cast<int>(i)), held) << "unchanged by the refused file";
  }
  const int status = static_cast<int>(page.shows.size());
  const std::vector<std::string>& statusBefore = log.at(before + status);
  const std::vector<std::string>& refusal = log.at(after + status);
  EXPECT_EQ(statusBefore.at(4).find(page.reason), std::string::npos) << statusBefore.at(4);
  EXPECT_EQ(refusal.at(3), "1") << "the status line is shown";
  EXPECT_NE(refusal.at(4).find(page.reason), std::string::npos) << refusal.at(4);
  EXPECT_EQ(log.at(after + status + 1).at(3), "1") << "the refusal's icon is shown";

  // A file the task takes, dropped next: the page shows it, and the status line no longer holds
  // the refusal: it tells of the new file, or it is cleared with its icon.
  EXPECT_NE(log.at(taken).at(4).find(page.taken.stem().string()), std::string::npos) << log.at(taken).at(4);
  EXPECT_NE(log.at(taken + status + 2).at(4).find(page.tellsText), std::string::npos) << log.at(taken + status + 2).at(4);
  const std::vector<std::string>& statusTaken = log.at(taken + status);
  const std::vector<std::string>& iconTaken = log.at(taken + status + 1);
  EXPECT_EQ(statusTaken.at(4).find(page.reason), std::string::npos) << statusTaken.at(4);
  if (*page.statusSays) {
    EXPECT_NE(statusTaken.at(4).find(page.statusSays), std::string::npos) << statusTaken.at(4);
    EXPECT_EQ(iconTaken.at(3), "1") << "the new text's icon is shown";
  } else {
    EXPECT_EQ(statusTaken.at(4), "") << "the status line is cleared";
    EXPECT_EQ(iconTaken.at(3), "0") << "the refusal's icon is hidden";
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, TavikRefusedFile, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<RefusedFilePage>& info) { return info.param.name; });

} // namespace
