// The stand-in's batch, device-link updater and optimiser tasks, and the measurement data reader
// behind the optimiser, driven through a recording host as the program would drive them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoStandInMeasurement.h"
#include "VoStandInProfileFolders.h"
#include "VoStandInRecordingHost.h"
#include "VoStandInTask.h"
#include "VoStandInTestFolder.h"
#include "VoStandInUpdaterTask.h"

namespace fs = std::filesystem;

namespace {

// The patch count, device values and lightness asserted below belong to this installed file, so
// the tests that read it first assert that it exists.
const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
// Used only as input the reader must refuse: it is a readable file, but one that gives no device
// values.
const fs::path kColorChecker = "/usr/share/color/argyll/ref/ColorChecker.cie";
constexpr VoCommId kHandle = 0x01000000 + 1;

// Keeps the order of sending, so a whole exchange can be compared with a list of expected texts.
std::vector<std::string> Texts(const std::vector<VoStandInSent>& sent) {
  std::vector<std::string> texts;
  for (const VoStandInSent& s : sent) texts.push_back(s.text);
  return texts;
}

// Each test gets its own folder and recording host. The host keeps adding to its list of sent
// messages, so a test clears that list before a step whose replies it counts or reads with State.
class StandInTools : public ::testing::Test {
protected:
  // The folder must come first, because the host's profile folder is built from it and the call
  // also sets the environment the library reads. The "icc" folder is only named, not created, so
  // the tasks find nothing installed and fall back on their samples.
  void SetUp() override {
    folder = StandInTestFolder("standin-tools");
    host.folders = {(folder / "icc").string()};
  }
  void TearDown() override { fs::remove_all(folder); }

  // Ask takes the text before the value, while the request holds the value before the text. The
  // two are swapped here so that most calls can leave the value out.
  void Ask(VoStandInTask& task, int32_t id, int64_t param, const std::string& text = "", int64_t value = 0) {
    task.HandleMessage(VoStandInRequest{id, kHandle, param, value, VoString(text.c_str())}, host);
  }
  // Time moves only through these calls, so a test decides exactly how far a running job gets.
  void Tick(VoStandInTask& task, int64_t tick) { task.OnTick(tick, kHandle, host); }
  // The element state last sent for the element: its value and text.
  std::pair<int64_t, std::string> State(int64_t element) const {
    // The value -99 with an empty text stands for "no state sent", so a missing message fails a
    // comparison with 0 or 1 instead of passing as a disabled element.
    std::pair<int64_t, std::string> last{-99, ""};
    // The loop runs to the end without stopping at a match, because a task may send several states
    // for one element and the last one counts.
    for (const VoStandInSent& s : host.Of(3))
      if (s.param == element) last = {s.value, s.text};
    return last;
  }

  fs::path folder;
  VoStandInRecordingHost host;
};

} // namespace

TEST_F(StandInTools, BatchJobsAppearRunOnTheTicksAndFinish) {
  auto batch = CreateStandInBatchTask();
  Tick(*batch, 0);
  // An assertion that ends the test on failure, since the lines after it index into these
  // messages.
  ASSERT_EQ(host.Of(6101).size(), 3u);
  EXPECT_EQ(host.Of(6101)[0].param, 101);
  EXPECT_EQ(host.Of(6101)[1].value, 1) << "the device link's icon";
  EXPECT_EQ(host.Of(6102)[0].text, "CMYK");
  EXPECT_EQ(host.Of(6106)[0].value, 0) << "waiting";
  host.sent.clear();
  Tick(*batch, 1);
  EXPECT_TRUE(host.sent.empty()) << "they come once";

  host.sent.clear();
  // Only 101 is a listed job. The unknown number and the text that is no number must be passed
  // over without losing the valid selection.
  Ask(*batch, 6101, -1, "101 999 x");
  EXPECT_EQ(State(6104).first, 1);
  EXPECT_EQ(State(6103).first, 0);
  EXPECT_EQ(State(6105).first, 1);
  EXPECT_EQ(State(6108), (std::pair<int64_t, std::string>{0, "eStartStr eDeleteStr"}));

  host.sent.clear();
  Ask(*batch, 6104, 0);
  EXPECT_EQ(State(6103).first, 1) << "a running job can be stopped";
  EXPECT_EQ(State(6105).first, 0) << "but not deleted";
  // The tick numbers jump from 1 to 5, yet progress must still begin with its first step. One
  // start and four ticks give the five values expected below.
  for (int64_t tick = 5; tick < 9; ++tick) Tick(*batch, tick);
  std::vector<int64_t> progress;
  for (const VoStandInSent& s : host.Of(6106)) progress.push_back(s.value);
  // The value -2 marks the end of a run, whether finished or stopped; the text sent with it tells
  // which, as the next test shows with "Stopped".
  EXPECT_EQ(progress, (std::vector<int64_t>{1, 250, 500, 750, -2}));
  EXPECT_EQ(host.Of(6106).back().text, "Finished\tReady for reports");
  ASSERT_EQ(host.Of(6107).size(), 1u);
  EXPECT_EQ(host.Of(6107)[0].param, -1);
  EXPECT_EQ(host.Of(6107)[0].text, "{{PROFILE}} Coated offset FOGRA39\nPrinter profile from ECI2002R: {{SUCCESS}}");
  // The state value carries a bit mask of the actions now possible. It is compared as a whole, so
  // an extra bit fails as much as a missing one.
  const uint32_t finished = static_cast<uint32_t>(State(6108).first);
  EXPECT_EQ(finished, (1u << 0) | (1u << 6) | (1u << 15) | (1u << 16)) << "reports, preview and the profile";

  host.sent.clear();
  Ask(*batch, 6108, (1 << 1) | (1 << 10), "", 1);
  ASSERT_EQ(host.Of(1017).size(), 1u);
  EXPECT_EQ(host.Of(1017)[0].text, "PDF report of \"Coated offset FOGRA39\" made.");
  // Bit 2 was not in the exact mask checked above, so finding it here shows that making the report
  // switched it on.
  EXPECT_TRUE(static_cast<uint32_t>(State(6108).first) & (1u << 2)) << "the report can be opened now";
}

TEST_F(StandInTools, BatchJobsStopAndOnlyIdleOnesAreDeleted) {
  auto batch = CreateStandInBatchTask();
  Tick(*batch, 0);
  Ask(*batch, 6101, -1, "102");
  Ask(*batch, 6104, 0);
  // One tick puts job 102 in the middle of its run, the state in which deleting must pass it over.
  Tick(*batch, 5);
  host.sent.clear();
  // A mixed selection: 102 is running and 103 is idle, so one delete request must remove 103
  // alone.
  Ask(*batch, 6101, -1, "102 103");
  Ask(*batch, 6105, 0);
  ASSERT_EQ(host.Of(6105).size(), 1u) << "the running job stays";
  EXPECT_EQ(host.Of(6105)[0].param, 103);

  // Selects 102 afresh, so that the stop does not depend on what the delete left of the selection.
  Ask(*batch, 6101, -1, "102");
  Ask(*batch, 6103, 0);
  EXPECT_EQ(host.Of(6106).back().value, -2);
  EXPECT_EQ(host.Of(6106).back().text, "Stopped");
  host.sent.clear();
  Tick(*batch, 6);
  EXPECT_TRUE(host.Of(6106).empty()) << "a stopped job does not go on";
  // The same request that spared 102 while it ran must remove it now that it is stopped.
  Ask(*batch, 6101, -1, "102");
  Ask(*batch, 6105, 0);
  ASSERT_EQ(host.Of(6105).size(), 1u);
  EXPECT_EQ(host.Of(6105)[0].param, 102);
  host.sent.clear();
  // Start is asked for without a new selection. If the deleted job were still selected, progress
  // would be sent for it.
  Ask(*batch, 6104, 0);
  EXPECT_TRUE(host.Of(6106).empty()) << "the selection went with the job";
}

TEST_F(StandInTools, UpdaterListsFindsLinksAndNamesThemByTemplate) {
  auto updater = CreateStandInUpdaterTask();
  Ask(*updater, 12152, 0);
  std::vector<std::string> old, fresh;
  // Message 9181 fills three lists, told apart by its value: 0 for old profiles, 1 for links and 2
  // for new profiles. A negative param is not a list entry. The new-profile texts are collected
  // without that filter, because the test looks for the empty-selection mark among them.
  for (const VoStandInSent& s : host.Of(9181)) {
    if (s.value == 0 && s.param >= 0) old.push_back(s.text);
    if (s.value == 2) fresh.push_back(s.text);
  }
  EXPECT_EQ(old.size(), VoStandInTask::PrinterSamples().size()) << "no printer profiles: the samples";
  EXPECT_EQ(fresh.back(), "<EMPTY_SELECTION>") << "no new profile chosen yet";
  EXPECT_EQ(host.Of(9183)[0].text, "Suffix\nNew profile\nDated");

  host.sent.clear();
  // The choices travel as texts: here param 2 is the old profile and "0" its place in the list.
  // Param 3 below does the same for the new profile.
  Ask(*updater, 9184, 2, "0");
  std::vector<std::string> rows;
  for (const VoStandInSent& s : host.Of(9181))
    if (s.value == 1 && s.param >= 0) rows.push_back(s.text);
  ASSERT_EQ(rows.size(), 2u) << "two links use the old profile";
  // A row has four fields parted by tabs: the check, the link's path, the path to be written and
  // the reason it cannot run. The default template adds "_updated" before the extension.
  EXPECT_EQ(rows[0], "1\t/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004).icc\t"
                     "/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004)_updated.icc\tChoose the new profile.");

  Ask(*updater, 9184, 3, "1");
  host.sent.clear();
  Ask(*updater, 9183, 1, "New profile", 1);
  ASSERT_EQ(host.Of(9183).size(), 1u);
  EXPECT_EQ(host.Of(9183)[0].param, -2);
  EXPECT_EQ(host.Of(9183)[0].text, "New profile\t$NAME_$NEW");
  rows.clear();
  for (const VoStandInSent& s : host.Of(9181))
    if (s.value == 1 && s.param >= 0) rows.push_back(s.text);
  ASSERT_EQ(rows.size(), 2u);
  // The template "$NAME_$NEW" puts the new profile's name after the link's own, so the path to be
  // written ends in entry 1 of the new-profile list.
  EXPECT_NE(rows[1].find("_ISO Coated v2 300% (ECI).icc\t"), std::string::npos) << rows[1];
  // The reason is the last field, so a row that ends in its tab has no reason against it.
  EXPECT_EQ(rows[1].back(), '\t') << "valid now";

  host.sent.clear();
  // Param 5 sets how the result is written. With "2" the last row sent warns that there is no
  // copy; with "6" the link keeps its name, so the template's "_ISO" part must be gone.
  Ask(*updater, 9184, 5, "2");
  EXPECT_NE(host.Of(9181).back().text.find("without a copy"), std::string::npos);
  Ask(*updater, 9184, 5, "6");
  EXPECT_EQ(host.Of(9181).back().text.find("_ISO"), std::string::npos) << "overwriting keeps the names";
}

TEST_F(StandInTools, UpdaterListsShowWhatTheUpdaterHoldsAtFirstAndAfterARefresh) {
  auto updater = CreateStandInUpdaterTask();
  // Writes each setting as "param:text" and leaves out param 9, the information text, which is not
  // a setting held by the updater.
  const auto items = [this] {
    std::vector<std::string> sent;
    for (const VoStandInSent& s : host.Of(9184))
      if (s.param != 9) sent.push_back(std::to_string(s.param) + ":" + s.text);
    return sent;
  };
  // Cuts each row at its first ".icc", which leaves the check and the link's present path. The
  // proposed path and the reason change with the template and would blur the comparison.
  const auto rows = [this] {
    std::vector<std::string> sent;
    for (const VoStandInSent& s : host.Of(9181))
      if (s.value == 1 && s.param >= 0) sent.push_back(s.text.substr(0, s.text.find(".icc")));
    return sent;
  };
  // The old-profile list shows its first entry: that is the old profile, with its links.
  Ask(*updater, 12152, 0);
  // There is no entry for param 3 because no new profile is chosen yet, and for the same reason
  // Start, param 8, is "0".
  EXPECT_EQ(items(), (std::vector<std::string>{"2:Coated FOGRA39 (ISO 12647-2:2004)", "6:", "5:1", "8:0"}));
  EXPECT_EQ(rows(), (std::vector<std::string>{"1\t/DeviceLinks/sRGB to Coated FOGRA39 (ISO 12647-2:2004)",
                                              "1\t/DeviceLinks/ISO Coated v2 to Coated FOGRA39 (ISO 12647-2:2004)"}));

  // Every setting is moved away from its first value, so a refresh that fell back to the defaults
  // would show in the comparison. The last request, "0\t0", takes the check off row 0.
  Ask(*updater, 9184, 2, "1");
  Ask(*updater, 9184, 3, "2");
  Ask(*updater, 9184, 5, "6");
  Ask(*updater, 9183, 1, "New profile", 1);
  Ask(*updater, 9184, 6, "$NAME_$NEW");
  Ask(*updater, 9184, 7, "0\t0");
  host.sent.clear();
  Ask(*updater, 12152, 0);
  EXPECT_EQ(items(), (std::vector<std::string>{"2:ISO Coated v2 300% (ECI)", "3:PSO Uncoated ISO12647 (ECI)",
                                               "6:$NAME_$NEW", "5:6", "8:1"}));
  for (const VoStandInSent& s : host.Of(9181)) EXPECT_NE(s.text, "<EMPTY_SELECTION>");
  std::vector<std::string> chosen;
  // The chosen template entry comes with an empty text, so the joined string is just its index,
  // "1".
  for (const VoStandInSent& s : host.Of(9183))
    if (s.value == 1 && s.param >= 0) chosen.push_back(std::to_string(s.param) + s.text);
  EXPECT_EQ(chosen, (std::vector<std::string>{"1"})) << "the template entry chosen";
  EXPECT_EQ(rows(), (std::vector<std::string>{"0\t/DeviceLinks/sRGB to ISO Coated v2 300% (ECI)",
                                              "1\t/DeviceLinks/ISO Coated v2 to ISO Coated v2 300% (ECI)"}))
      << "the same links, their checks kept";
}

TEST_F(StandInTools, UpdaterRunsOverTheCheckedLinksOnTheTicks) {
  auto updater = CreateStandInUpdaterTask();
  Ask(*updater, 12152, 0);
  Ask(*updater, 9184, 2, "0");
  host.sent.clear();
  Ask(*updater, 9184, 1, "1");
  EXPECT_EQ(Texts(host.Of(9184)), (std::vector<std::string>{"0"})) << "without a new profile nothing runs";

  Ask(*updater, 9184, 3, "2");
  // Row 0 is unchecked, which leaves only the second link, "ISO Coated v2 to ...", for the run.
  Ask(*updater, 9184, 7, "0\t0");
  EXPECT_EQ(host.Of(9184).back().text, "1") << "Start stays enabled with one link checked";
  host.sent.clear();
  Ask(*updater, 9184, 1, "1");
  // The run needs fewer ticks than this or just as many; once it has ended, further ticks must
  // send nothing, or the count of four items below fails.
  for (int64_t tick = 0; tick < 4; ++tick) Tick(*updater, tick);
  std::vector<std::string> items;
  for (const VoStandInSent& s : host.Of(9184)) items.push_back(std::to_string(s.param) + ":" + s.text);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], "1:1");
  // The 15 characters reach just far enough to tell the links apart: "ISO C" is the checked one,
  // while the unchecked one would begin with "sRGB".
  EXPECT_EQ(items[1].substr(0, 15), "9:Updated ISO C");
  EXPECT_EQ(items[2], "9:1 profile(s) updated");
  EXPECT_EQ(items[3], "1:0");
  EXPECT_EQ(host.Of(1017).size(), 1u);
}

TEST(StandInUpdaterNames, ALinkNeverTakesAnotherLinksName) {
  struct Case {
    const char* what;
    std::vector<VoStandInUpdaterName> links;
    // For each link, the index of the link whose name it would take, or -1. In "another link's
    // file", link 0 would write b.icc, which is link 1's present file, so it gets 1 although link
    // 1 is unchecked; link 1 itself writes nothing and gets -1.
    std::vector<int> clashes;
  } cases[] = {
      {"apart", {{"a.icc", "a_new.icc", true}, {"b.icc", "b_new.icc", true}}, {-1, -1}},
      {"one name for two", {{"a.icc", "neu_.icc", true}, {"b.icc", "neu_.icc", true}}, {1, 0}},
      {"one of them unchecked", {{"a.icc", "neu_.icc", true}, {"b.icc", "neu_.icc", false}}, {-1, -1}},
      {"another link's file", {{"a.icc", "b.icc", true}, {"b.icc", "b_new.icc", false}}, {1, -1}},
      {"its own name", {{"a.icc", "a.icc", true}, {"b.icc", "b.icc", true}}, {-1, -1}},
      // Byte for byte, as Linux file systems tell names apart.
      {"case differs", {{"a.icc", "Neu.icc", true}, {"b.icc", "neu.icc", true}}, {-1, -1}},
      {"a trailing blank differs", {{"a.icc", "n.icc", true}, {"b.icc", "n.icc ", true}}, {-1, -1}},
      {"three, two alike", {{"a.icc", "x.icc", true}, {"b.icc", "y.icc", true}, {"c.icc", "x.icc", true}}, {2, -1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindUpdaterNameClashes(c.links), c.clashes) << c.what;
}

TEST_F(StandInTools, UpdaterRefusesATemplateThatGivesTwoCheckedLinksOneName) {
  struct Case {
    const char* templateText;
    const char* checks;  // the rows' checks after the template
    bool start;
    // Whether each row carries the reason. "neu_" has no $NAME, so both links get one name and
    // both are marked until one is unchecked. The last template equals the first link's own name:
    // with row 0 unchecked, row 1 would still write over that link's file, so only row 1 is
    // marked.
    std::vector<bool> marked;
  } cases[] = {
      {"neu_", "", false, {true, true}},
      {"neu_", "1\t0", true, {false, false}},
      {"$NAME_neu", "", true, {false, false}},
      {"sRGB to Coated FOGRA39 (ISO 12647-2:2004)", "0\t0", false, {false, true}},
  };
  for (const Case& c : cases) {
    // A new updater for each case, so that no template or check carries over from the case before.
    auto updater = CreateStandInUpdaterTask();
    Ask(*updater, 12152, 0);
    Ask(*updater, 9184, 2, "0");
    Ask(*updater, 9184, 3, "1");
    host.sent.clear();
    Ask(*updater, 9184, 6, c.templateText);
    // An empty text means that the case leaves the checks alone, with both links checked.
    if (*c.checks) Ask(*updater, 9184, 7, c.checks);
    // The rows as last sent, and whether they carry a reason.
    std::vector<std::string> rows(2);
    // Rows are sent again after each change. Storing them by index lets the later ones replace the
    // earlier, so the state after the last request is judged.
    for (const VoStandInSent& s : host.Of(9181))
      if (s.value == 1 && s.param >= 0 && s.param < 2) rows[static_cast<size_t>(s.param)] = s.text;
    std::vector<bool> marked;
    for (const std::string& row : rows) marked.push_back(row.find("would be written over another link") != std::string::npos);
    EXPECT_EQ(marked, c.marked) << c.templateText << " " << c.checks << "\n" << rows[0] << "\n" << rows[1];
    std::string start, info;
    for (const VoStandInSent& s : host.Of(9184)) {
      if (s.param == 8) start = s.text;
      if (s.param == 9) info = s.text;
    }
    EXPECT_EQ(start, c.start ? "1" : "0") << c.templateText << " " << c.checks;
    const bool refused = std::find(c.marked.begin(), c.marked.end(), true) != c.marked.end();
    EXPECT_EQ(info.find("would be written over another link") != std::string::npos, refused) << info;
    // A run asked for now starts only where Start is lit, and writes no name twice.
    host.sent.clear();
    Ask(*updater, 9184, 1, "1");
    std::vector<std::string> written;
    for (int64_t tick = 0; tick < 4; ++tick) Tick(*updater, tick);
    for (const VoStandInSent& s : host.Of(9184))
      if (s.param == 9 && s.text.rfind("Updated ", 0) == 0) written.push_back(s.text);
    // Asking for a run past a disabled Start must write nothing, so the rule has to hold in the
    // task and not just in the button.
    EXPECT_EQ(written.empty(), !c.start) << c.templateText;
    // Sorting brings equal texts together, which adjacent_find needs to notice a name written
    // twice.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(std::adjacent_find(written.begin(), written.end()), written.end()) << c.templateText;
  }
}

TEST_F(StandInTools, MeasurementDataComeFromARealChartFile) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  VoStandInMeasurement data;
  VoString error;
  ASSERT_TRUE(data.Read(kChart.string(), &error)) << error.GetCString();
  ASSERT_EQ(data.GetPatches().size(), 1485u);
  const VoStandInPatch& first = data.GetPatches()[0];
  EXPECT_EQ(first.channels, 4);
  EXPECT_DOUBLE_EQ(first.device[0], 10);
  EXPECT_DOUBLE_EQ(first.device[3], 20);
  EXPECT_NEAR(first.lab[0], 71.3, 0.2) << "Y 42.6 reads as L* 71.3";
  float rgb[3];
  VoStandInMeasurement::NominalRGB(first, rgb);
  // The first patch has 10 percent in its first channel and 20 in its fourth, so red is (1 - 0.1)
  // * (1 - 0.2) * 255 = 183.6.
  EXPECT_NEAR(rgb[0], 0.9 * 0.8 * 255, 0.01);
  // That is 48 characters for each patch, the same size the optimiser test expects in the texts it
  // is sent.
  EXPECT_EQ(VoStandInMeasurement::PatchHex(data.GetPatches(), false).GetLength(), 1485 * 6 * 4 * 2);

  for (const fs::path& bad : {kColorChecker, fs::path("/nonexistent/file.ti3")}) {
    VoStandInMeasurement other;
    EXPECT_FALSE(other.Read(bad.string(), &error)) << bad;
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_TRUE(other.GetPatches().empty());
  }
  // A damaged copy: cut in the middle of its data.
  std::ifstream in(kChart, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const fs::path damaged = folder / "damaged.ti2";
  // The unnamed stream closes at the end of this statement, so the half file is fully written
  // before it is read.
  std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  VoStandInMeasurement cut;
  EXPECT_FALSE(cut.Read(damaged.string(), &error));
}

TEST_F(StandInTools, OptimiserLoadsDataComparesItAndSaves) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  auto optimiser = CreateStandInOptimiserTask();
  Ask(*optimiser, 12152, 0);
  // The links, then the one held selected (an empty text), with the name its save proposes.
  auto links = [this] {
    std::vector<std::string> texts;
    for (const VoStandInSent& s : host.Of(4275))
      if (s.param >= 0) texts.push_back(std::to_string(s.param) + ":" + s.text);
    return texts;
  };
  EXPECT_EQ(links(), (std::vector<std::string>{"0:sRGB to ISO Coated v2", "1:ISO Coated v2 to PSO Uncoated",
                                               "2:FOGRA39 to FOGRA51", "0:"}))
      << "no links installed: the samples, the first held";
  ASSERT_EQ(host.Of(4276).size(), 1u);
  EXPECT_EQ(host.Of(4276)[0].text, "sRGB to ISO Coated v2 (optimised).icc");
  EXPECT_EQ(State(4279).second, "0");
  ASSERT_EQ(host.Of(1000).size(), 1u) << "the information text says what to do first";
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins with the note.
  EXPECT_EQ(host.Of(1000)[0].text.rfind("No device links found", 0), 0u) << "below the note that samples are shown";
  EXPECT_NE(host.Of(1000)[0].text.find("\nChoose the device link, then load the measurements"), std::string::npos);
  EXPECT_TRUE(host.Of(1017).empty()) << "the page shows the information text only";

  // Another link chosen stays held through a refreshed list.
  host.sent.clear();
  Ask(*optimiser, 4275, 1);
  ASSERT_EQ(host.Of(4276).size(), 1u);
  EXPECT_EQ(host.Of(4276)[0].param, 1);
  EXPECT_EQ(host.Of(4276)[0].text, "ISO Coated v2 to PSO Uncoated (optimised).icc");
  host.sent.clear();
  Ask(*optimiser, 12152, 0);
  EXPECT_EQ(links().back(), "1:");
  EXPECT_EQ(host.Of(4276).at(0).text, "ISO Coated v2 to PSO Uncoated (optimised).icc");

  host.sent.clear();
  Ask(*optimiser, 4283, 0, kChart.string());
  EXPECT_EQ(host.Of(3015).at(0).text, kChart.string());
  ASSERT_EQ(host.Of(4284).size(), 1u);
  EXPECT_EQ(host.Of(4284)[0].param, 33);
  EXPECT_EQ(host.Of(4284)[0].text.size(), 1485u * 48);
  EXPECT_EQ(host.Of(4282).at(0).param, 1);
  EXPECT_EQ(host.Of(4282)[0].text.size(), 1485u * 48);
  std::vector<std::string> info;
  for (const VoStandInSent& s : host.Of(3012)) info.push_back(std::to_string(s.param) + ":" + s.text);
  ASSERT_EQ(info.size(), 4u);
  EXPECT_EQ(info[0], "0:1");
  EXPECT_EQ(info[1], "1:1485");
  // The first two characters, the index and its colon, are cut off before the number is read.
  EXPECT_GT(std::stod(info[2].substr(2)), 0.0);
  EXPECT_GE(std::stod(info[3].substr(2)), std::stod(info[2].substr(2)));
  EXPECT_EQ(State(4279).second, "1");
  ASSERT_EQ(host.Of(1000).size(), 1u);
  EXPECT_EQ(host.Of(1000)[0].text.rfind("1485 patches compared", 0), 0u) << host.Of(1000)[0].text;

  host.sent.clear();
  Ask(*optimiser, 4279, 0, "/out/optimised.icc");
  ASSERT_EQ(host.Of(1000).size(), 1u);
  EXPECT_EQ(host.Of(1000)[0].text, "Optimised device link saved as /out/optimised.icc");

  // A file that cannot be read is an error naming it, and the data stay.
  host.sent.clear();
  Ask(*optimiser, 4283, 0, kColorChecker.string());
  // The error must be the only message: a cleared list or a changed state would mean that the
  // failed read had touched the loaded data.
  ASSERT_EQ(host.sent.size(), 1u);
  EXPECT_EQ(host.Of(1017).at(0).param, 1002);
  EXPECT_NE(host.Of(1017)[0].text.find(" " + kColorChecker.string()), std::string::npos) << "no device values";
  // The other reports lead the information text.
  Ask(*optimiser, 2008, 0);
  // The comparison result still follows the instrument report, which shows that the earlier
  // measurements outlived the failed load.
  EXPECT_EQ(host.Of(1000).back().text.rfind("No measuring instrument is connected.\n1485 patches compared", 0), 0u);
  // A load request without a path clears the measurements, and saving is disabled with them.
  Ask(*optimiser, 4283, 0);
  EXPECT_EQ(host.Of(3015).back().text, "") << "cleared";
  EXPECT_EQ(State(4279).second, "0");
  Ask(*optimiser, 4279, 0, "/out/optimised.icc");
  EXPECT_EQ(host.Of(1000).back().text.rfind("Choose a device link and its measurement data first.\n", 0), 0u)
      << "nothing to save";
  // Still only the unreadable file's message since the last clearing: the refused save is told in
  // the information text and raises no message of its own.
  EXPECT_EQ(host.Of(1017).size(), 1u);
}
