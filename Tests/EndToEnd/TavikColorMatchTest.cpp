// The real program's colour match, walked through the test command channel: an image dropped on
// the page, its path, embedded profile and preview shown, the target profile chosen, and a match
// started that runs on the stand-in's ticks to its end, or is stopped halfway.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "VoProgramRun.h"

namespace {

using namespace vo_e2e;

const fs::path kSunset = fs::path(VO_SOURCE_DIR) / "Tests" / "AppLib" / "Data" / "Sunset.jpg";

// The photo, with a blank in its folder and name, claiming the size of a camera's picture (the
// stand-in reads only the headers).
fs::path Photo(const fs::path& folder) {
  std::string bytes = ReadFile(kSunset);
  const size_t frame = bytes.find("\xFF\xC0");
  EXPECT_NE(frame, std::string::npos);
  const unsigned char size[] = {0x0B, 0xB8, 0x0F, 0xA0};  // 3000 high, 4000 wide
  bytes.replace(frame + 5, 4, reinterpret_cast<const char*>(size), 4);
  fs::create_directories(folder / "My Pictures");
  const fs::path photo = folder / "My Pictures" / "Sun set.jpg";
  std::ofstream(photo, std::ios::binary) << bytes;
  return photo;
}

class TavikColorMatch : public ::testing::Test {
protected:
  // Runs the commands; the log's line of each "report" and "click" comes back by its text.
  void Run(const std::string& name, const std::vector<std::string>& walk) {
    folder = ScratchFolder(name);
    photo = Photo(folder);
    commands = {"show 14", "wait 2", "drop 10630 " + photo.string(), "wait 2", "report 10629",
                "report 10632", "report 10643", "select 10638 1", "wait 1", "report 10643"};
    commands.insert(commands.end(), walk.begin(), walk.end());
    commands.push_back("quit");
    const fs::path commandFile = folder / "commands.txt";
    std::ofstream out(commandFile);
    for (const std::string& c : commands) out << c << "\n";
    out.close();
    const std::string scenario = ReadFile(fs::path(VO_BIN_DIR) / "Scenarios" / "Default.txt");
    run = RunProgram(folder, VO_BIN_DIR, scenario, {}, 120,
                     {{"TAVIK_COMMAND_FILE", commandFile.string()},
                      {"VO_APPLIB_PROFILE_FOLDERS", "/usr/share/color/icc"}});
    log = ReadCommandLog(folder / "commands.txt.log");
  }
  // The log of the n-th line with that command (from 1).
  std::vector<std::string> Logged(const std::string& command, int nth = 1) {
    for (size_t i = 0; i < commands.size(); ++i)
      if (commands[i] == command && --nth == 0) return log[static_cast<int>(i) + 1];
    return {};
  }
  // A report's fields: command, found, enabled, shown, text, count, items.
  std::string ReportText(const std::string& id, int nth = 1) { return Logged("report " + id, nth).at(4); }
  std::string ReportEnabled(const std::string& id, int nth = 1) { return Logged("report " + id, nth).at(2); }
  // The progress values the library sent to the context from that journal line on, in order.
  std::vector<int64_t> Progress(const std::string& handle, int from) {
    std::vector<int64_t> values;
    for (const JournalLine& line : std::vector<JournalLine>(run.journal.begin() + std::max(from, 0), run.journal.end()))
      if (line.fields.size() > 3 && line.fields[0] == "Sent" && line.fields[1] == "12310" && line.fields[2] == handle)
        values.push_back(std::stoll(line.fields[3]));
    return values;
  }
  std::string LastInfo(const std::string& handle) {
    std::string text;
    for (const JournalLine& line : run.journal)
      if (line.fields.size() > 5 && line.fields[0] == "Sent" && line.fields[1] == "1000" && line.fields[2] == handle)
        text = line.fields[5];
    return text;
  }

  // The common part of both walks: the image chosen, shown and previewed; returns the handle.
  std::string CheckImageChosen() {
    EXPECT_TRUE(run.exited) << Describe(run);
    EXPECT_EQ(run.exitCode, 0) << Describe(run);
    EXPECT_TRUE(run.dialogs.empty()) << Describe(run);
    EXPECT_EQ(log.size(), commands.size()) << ReadFile(folder / "commands.txt.log");
    for (const auto& [number, fields] : log) EXPECT_NE(fields.at(1), "error") << fields[0];
    const int context = Find(run, {"Sent", "12300", "0"});
    if (context < 0) return "";
    const std::string handle = run.journal[context].fields[3];

    // Entering the page fills its lists once: the switch runs between two ticks.
    const int entered = Find(run, {"Received", "12152", handle});
    EXPECT_GT(entered, context) << Describe(run);
    const int nextTick = Find(run, {"Received", "0"}, entered);
    int refreshes = 0;
    for (int i = std::max(entered, 0); i < (nextTick < 0 ? static_cast<int>(run.journal.size()) : nextTick); ++i)
      refreshes += run.journal[i].fields.size() > 2 && run.journal[i].fields[0] == "Received" &&
                   run.journal[i].fields[1] == "12152" && run.journal[i].fields[2] == handle;
    EXPECT_EQ(refreshes, 1) << Describe(run);

    // The drop reaches the context on a tick; the library shows the path and the profile.
    const int dropped = Find(run, {"Received", "12301", handle, "0", "0", photo.string()});
    EXPECT_GT(dropped, context) << Describe(run);
    EXPECT_GT(Find(run, {"Sent", "12303", handle, "0", "0", "sRGB"}, dropped), dropped);
    EXPECT_EQ(ReportText("10629"), photo.string()) << "the path fits the page";
    EXPECT_EQ(ReportText("10632"), "sRGB");
    EXPECT_EQ(ReportEnabled("10643"), "0") << "no target profile yet";

    // The preview is asked at the preview's size and comes in the photo's shape inside it.
    const int asked = Find(run, {"Received", "4962", handle}, dropped);
    EXPECT_GT(asked, dropped) << Describe(run);
    if (asked > 0) {
      int w = 0, h = 0;
      EXPECT_EQ(sscanf(run.journal[asked].fields[5].c_str(), "%d %d", &w, &h), 2);
      EXPECT_GE(w, 256);
      const int answered = Find(run, {"Sent", "4962", handle}, asked);
      EXPECT_EQ(answered, asked + 1);
      int fw = 0, fh = 0;
      sscanf(run.journal[answered].fields[5].c_str(), "%d %d", &fw, &fh);
      EXPECT_TRUE((fw == w && fh == w * 3 / 4) || (fh == h && fw == h * 4 / 3)) << fw << " x " << fh;
      const std::string region = "0 0 " + std::to_string(fw) + " " + std::to_string(fh);
      EXPECT_GT(Find(run, {"Received", "4963", handle}, answered), answered);
      const int fetched = Find(run, {"Received", "4963", handle}, answered);
      if (fetched > 0) {
        EXPECT_EQ(run.journal[fetched].fields[5], region);
      }
    }

    // The target profile chosen makes Start available.
    commandsPassedOn = Find(run, {"Received", "12305", handle, "1"}) >= 0;
    if (!commandsPassedOn) return handle;
    EXPECT_GT(Find(run, {"Received", "12305", handle, "1"}), dropped);
    EXPECT_EQ(ReportEnabled("10643", 2), "1");
    EXPECT_EQ(ReportText("10643", 2), "Start");
    return handle;
  }

  // Whether the main window hands the page's commands to the colour match.
  bool commandsPassedOn = false;
  static constexpr const char* kNoCommands =
      "the main window hands the page's commands to the colour match";
  fs::path folder, photo;
  std::vector<std::string> commands;
  ProgramRun run;
  std::map<int, std::vector<std::string>> log;
};

TEST_F(TavikColorMatch, AMatchRunsFromTheChosenImageToItsEnd) {
  Run("ColorMatchWalk", {"click 10643", "wait 4", "report 10643", "wait 26", "report 10642", "report 10643"});
  const std::string handle = CheckImageChosen();
  ASSERT_FALSE(handle.empty()) << Describe(run);
  ASSERT_TRUE(commandsPassedOn) << kNoCommands << "\n" << Describe(run);

  // Start comes back at once; the progress follows on the ticks after it.
  const int started = Find(run, {"Received", "12302", handle});
  ASSERT_GT(started, 0) << Describe(run);
  const int tick = Find(run, {"Received", "0"}, started);
  const int first = Find(run, {"Sent", "12310", handle, "50"}, started);
  EXPECT_GT(first, tick);
  EXPECT_GT(tick, started) << "the first step waits for a tick";
  EXPECT_EQ(ReportText("10643", 3), "Stop") << "while it runs";

  std::vector<int64_t> expected;
  for (int64_t p = 0; p <= 1000; p += 50) expected.push_back(p);
  EXPECT_EQ(Progress(handle, started), expected);
  EXPECT_EQ(LastInfo(handle).rfind("Matched Sun set.jpg to ", 0), 0u) << LastInfo(handle);
  EXPECT_EQ(ReportText("10642"), LastInfo(handle)) << "the page's information line";
  EXPECT_EQ(ReportText("10643", 4), "Start");
  EXPECT_EQ(ReportEnabled("10643", 4), "1");
  EXPECT_EQ(Find(run, {"Received", "12309"}), -1);
}

TEST_F(TavikColorMatch, AMatchStoppedHalfwayEndsThere) {
  Run("ColorMatchStop", {"click 10643", "wait 8", "click 10643", "wait 4", "report 10642", "report 10643"});
  const std::string handle = CheckImageChosen();
  ASSERT_FALSE(handle.empty()) << Describe(run);
  ASSERT_TRUE(commandsPassedOn) << kNoCommands << "\n" << Describe(run);

  // Stop carries the button's label; the progress goes no further.
  const int stopped = Find(run, {"Received", "12309", handle, "0", "0", "Stop"});
  ASSERT_GT(stopped, 0) << Describe(run);
  EXPECT_GT(stopped, Find(run, {"Received", "12302", handle}));
  const std::vector<int64_t> progress = Progress(handle, Find(run, {"Received", "12302", handle}));
  ASSERT_FALSE(progress.empty());
  EXPECT_GT(progress.back(), 0);
  EXPECT_LT(progress.back(), 1000);
  EXPECT_EQ(Find(run, {"Sent", "12310"}, stopped), -1) << "nothing after the stop";
  const std::string percent = std::to_string(progress.back() / 10) + "%";
  EXPECT_EQ(LastInfo(handle), "The colour match was stopped at " + percent + "; no image was written.");
  EXPECT_EQ(ReportText("10642"), LastInfo(handle));
  EXPECT_EQ(ReportText("10643", 3), "Start");
  EXPECT_EQ(ReportEnabled("10643", 3), "1");
}

}  // namespace
