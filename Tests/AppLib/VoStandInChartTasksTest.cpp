// The stand-in's edit-link and linearisation tasks, driven through a recording host as the
// program would drive them: a small chart of our own with known numbers, and a real chart file;
// and every task that reads measurement files, given one it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoStandInRecordingHost.h"
#include "VoStandInTask.h"
#include "VoStandInTestFolder.h"
#include "VoSystem.h"

namespace fs = std::filesystem;

namespace {

const fs::path kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";
constexpr VoCommId kHandle = 0x01000000 + 2;

// Paper, cyan and black at 50 and 100, and one two-ink patch (see Data/README.md).
const fs::path kSmallChart = fs::path(VO_SOURCE_DIR) / "Tests" / "AppLib" / "Data" / "Small chart.txt";

// Mixed patches only: nothing to linearise.
constexpr const char* kMixedChart = R"(CGATS.17
NUMBER_OF_FIELDS 7
BEGIN_DATA_FORMAT
CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B
END_DATA_FORMAT
NUMBER_OF_SETS 2
BEGIN_DATA
50 50 0 0 50 10 -40
20 0 30 10 70 -10 20
END_DATA
)";

// Real files nobody here wrote: a press's measurement data (icc-profiles-free) and a chart whose
// header counts 9 fields where its data format names 8 (argyll-ref).
const fs::path kPressData = "/usr/share/color/icc/FOGRA39L.ti3";
const fs::path kMiscounted = "/usr/share/color/argyll/ref/ColorChecker.ti2";

// The tasks that read measurement files: the message naming the file, and the save, which is
// answered as done (by the message, with the text's start) only while the task holds data.
struct MeasurementTask {
  const char* name;
  std::unique_ptr<VoStandInTask> (*create)();
  int32_t load;
  int32_t save;
  int32_t answer;
  const char* saved;
};
const MeasurementTask kMeasurementTasks[] = {
    {"printer", CreateStandInPrinterTask, 4123, 4137, 1017, "Printer profile saved as Kept"},
    {"linearisation", CreateStandInLinearisationTask, 4721, 4728, 1017, "Linearization device link saved as Kept"},
    {"optimiser", CreateStandInOptimiserTask, 4283, 4279, 1000, "Optimised device link saved as Kept"},
    {"edit link", CreateStandInEditLinkTask, 3023, 4041, 1017, "Edited device link saved as Kept"},
};

class StandInChartTasks : public ::testing::Test {
protected:
  void SetUp() override {
    folder = StandInTestFolder("standin-charttasks");
    host.folders = {(folder / "icc").string()};
    small = folder / "Small chart.txt";
    fs::copy_file(kSmallChart, small);
  }
  void TearDown() override { fs::remove_all(folder); }

  void Ask(VoStandInTask& task, int32_t id, int64_t param, const std::string& text = "", int64_t value = 0) {
    task.HandleMessage(VoStandInRequest{id, kHandle, param, value, VoString(text.c_str())}, host);
  }
  // The element state last sent for the element (and value): its text.
  std::string State(int64_t element, int64_t value = 0) const {
    std::string last = "none";
    for (const VoStandInSent& s : host.Of(3))
      if (s.param == element && s.value == value) last = s.text;
    return last;
  }
  // The texts of a message id sent with that param, in order.
  std::vector<std::string> Texts(int32_t id, int64_t param) const {
    std::vector<std::string> texts;
    for (const VoStandInSent& s : host.Of(id))
      if (s.param == param) texts.push_back(s.text);
    return texts;
  }
  std::string Status() const { return host.Of(1017).empty() ? "" : host.Of(1017).back().text; }
  int64_t StatusKind() const { return host.Of(1017).empty() ? 0 : host.Of(1017).back().param; }

  fs::path folder, small;
  VoStandInRecordingHost host;
};

} // namespace

TEST_F(StandInChartTasks, EditLinkReadsTheEditedChartAndSaves) {
  auto task = CreateStandInEditLinkTask();
  task->OnContextGiven(kHandle, host);
  EXPECT_EQ(State(4041), "0") << "no chart yet";
  EXPECT_EQ(State(4046), "4981") << "every exception box usable";
  EXPECT_EQ(host.Of(4046).at(0).param, 5);
  EXPECT_EQ(State(4146, 3), "1");
  host.sent.clear();
  Ask(*task, 4041, 0, "Early.icc");
  EXPECT_EQ(StatusKind(), 1002);

  // The button leaves the file to the library, which asks for it and reads the answer.
  host.sent.clear();
  Ask(*task, 3023, 0);
  ASSERT_EQ(host.Of(1008).size(), 1u);
  EXPECT_EQ(host.Of(1008)[0].param, static_cast<int64_t>(kHandle)) << "the reply comes back to the task";
  EXPECT_EQ(host.Of(1008)[0].target, VoCommId()) << "the application asks";
  // The chooser opens in the user's documents or home folder, then where the last chart was.
  EXPECT_EQ(host.Of(1008)[0].text, "Select the edited chart\t\t\t" + GetChooserStartFolder(""));
  Ask(*task, 1006, 1, small.string());
  Ask(*task, 3023, 0);
  ASSERT_EQ(host.Of(1008).size(), 2u);
  EXPECT_EQ(host.Of(1008)[1].text, "Select the edited chart\t\t\t" + small.parent_path().string());
  host.sent.clear();
  Ask(*task, 1006, 1, small.string());
  EXPECT_EQ(Texts(3023, 0), std::vector<std::string>{small.string()});
  ASSERT_EQ(host.Of(3011).size(), 1u);
  EXPECT_GT(host.Of(3011)[0].param, 0) << "rows of the grid";
  EXPECT_EQ(host.Of(3011)[0].text.size(), 6u * 48);
  EXPECT_EQ(Texts(3021, 1).at(0).size(), 6u * 48);
  EXPECT_EQ(Texts(3012, 0), std::vector<std::string>{"1 / 6"});
  EXPECT_EQ(Texts(3012, 5), std::vector<std::string>{"L 95.0  a 0.0  b -2.0"});
  EXPECT_EQ(Texts(3012, 7), std::vector<std::string>{"L 15.0  a 0.0  b 0.0"});
  EXPECT_EQ(Texts(4049, 0), std::vector<std::string>{"Small chart (edited).icc"});
  EXPECT_EQ(State(4041), "1");

  host.sent.clear();
  Ask(*task, 4046, 0x1375);
  Ask(*task, 4047, 250);
  Ask(*task, 4041, 0, "Link.icc", 18);
  EXPECT_EQ(StatusKind(), 1000);
  EXPECT_EQ(Status(), "Edited device link saved as Link.icc (exceptions 0x1375, range 100).");

  // A file that is no chart is reported and leaves the chart held as it was; a cancelled dialog
  // changes nothing.
  host.sent.clear();
  Ask(*task, 1006, 0, "");
  EXPECT_TRUE(host.sent.empty());
  Ask(*task, 3023, 0, (folder / "missing.txt").string());
  EXPECT_EQ(StatusKind(), 1002);
  EXPECT_EQ(State(4041), "none");
  Ask(*task, 3023, 0);
  EXPECT_EQ(host.Of(1008).back().text, "Select the edited chart\t\t\t" + small.parent_path().string());

  // A real chart: the ECI 2002 random layout.
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  host.sent.clear();
  Ask(*task, 3023, 0, kChart.string());
  EXPECT_EQ(Texts(3012, 0), std::vector<std::string>{"1 / 1485"});
  EXPECT_EQ(host.Of(3011).at(0).text.size(), 1485u * 48);
}

TEST_F(StandInChartTasks, EditLinkNamesTheChosenProfiles) {
  fs::create_directories(folder / "icc");
  fs::copy_file("/usr/share/color/icc/sRGB.icc", folder / "icc" / "sRGB.icc");
  auto task = CreateStandInEditLinkTask();
  Ask(*task, 12152, 0);
  EXPECT_EQ(Texts(3012, 1), std::vector<std::string>{"Unknown"});
  host.sent.clear();
  Ask(*task, 4050, 1);
  EXPECT_EQ(host.Of(4050).size(), 1u) << "the choice confirmed";
  EXPECT_EQ(Texts(3012, 1), std::vector<std::string>{"sRGB"});
}

TEST_F(StandInChartTasks, LinearisationBringsPresetsAndOptionsWithItsContext) {
  auto task = CreateStandInLinearisationTask();
  task->OnContextGiven(kHandle, host);
  EXPECT_EQ(Texts(4725, 1).size(), 2u) << "the calculation modes";
  std::vector<std::string> presets;
  for (const VoStandInSent& s : host.Of(4249))
    if (s.value == -1) presets.push_back(s.text);
  EXPECT_EQ(presets, (std::vector<std::string>{"Default", "Protect Lights"}));
  EXPECT_EQ(host.Of(4249).front().value, -2) << "emptied first";
  EXPECT_EQ(host.Of(4249).back().value, 0) << "then one selected";
  EXPECT_EQ(State(4249, 3), "1");
  EXPECT_EQ(State(4249, 2), "1");
  EXPECT_EQ(State(4728), "0") << "no data yet";
  EXPECT_EQ(Texts(3019, 0).at(0), "clear");
  EXPECT_EQ(Texts(3019, 1).at(0), "clear");

  // Choosing a preset applies its settings; an unknown one changes nothing.
  host.sent.clear();
  Ask(*task, 4249, 1, "", 0);
  EXPECT_EQ(Texts(4725, 2).back(), "10");
  host.sent.clear();
  Ask(*task, 4249, 7, "", 0);
  EXPECT_TRUE(host.Of(4725).empty());
  Ask(*task, 4249, 0, "Newsprint", 3);
  presets.clear();
  for (const VoStandInSent& s : host.Of(4249))
    if (s.value == -1) presets.push_back(s.text);
  EXPECT_EQ(presets, (std::vector<std::string>{"Default", "Newsprint"}));
  // The last preset stays.
  host.sent.clear();
  Ask(*task, 4249, 1, "", 2);
  EXPECT_EQ(host.Of(4249).size(), 3u) << "emptied, Default, selected";
  EXPECT_EQ(host.Of(4249).back().param, 0);
  EXPECT_EQ(State(4249, 2), "0");
  host.sent.clear();
  Ask(*task, 4249, 0, "", 2);
  EXPECT_TRUE(host.Of(4249).empty());
}

TEST_F(StandInChartTasks, LinearisationReadsToneStepsAndDrawsTheirCurves) {
  auto task = CreateStandInLinearisationTask();
  Ask(*task, 4728, 0, "Early.icc");
  EXPECT_EQ(StatusKind(), 1002);
  host.sent.clear();
  Ask(*task, 4721, 0, small.string());
  EXPECT_EQ(Texts(3015, 0), std::vector<std::string>{small.string()});
  EXPECT_EQ(host.Of(4723).at(0).text.size(), 6u * 48);
  EXPECT_EQ(Texts(4722, 1).at(0).size(), 6u * 48);
  EXPECT_EQ(Texts(3012, 1), std::vector<std::string>{"6"});
  EXPECT_EQ(Texts(3012, 4), std::vector<std::string>{"CMYK"});
  EXPECT_EQ(Texts(3012, 5), std::vector<std::string>{"C 2, M 0, Y 0, K 2"});
  EXPECT_EQ(Texts(4721, 1), std::vector<std::string>{"Small chart linearization.icc"});
  EXPECT_EQ(State(4728), "1");

  // Cyan at 50 lies 42.5 dE from paper, at 100 72.6: 58.6 percent of the way; the curve that
  // straightens it asks 42.7 for 50.
  const std::string data = Texts(3019, 1).back(), calculated = Texts(3019, 0).back();
  EXPECT_NE(data.find("c 0 170 220 m 0.00 0.00 l 50.00 58.57 l 100.00 100.00"), std::string::npos) << data;
  EXPECT_NE(calculated.find("l 50.00 42.68"), std::string::npos) << calculated;
  EXPECT_NE(data.find("c 0 0 0 m"), std::string::npos) << "black has its curve";

  // Protected lights ease into the correction; lightness alone measures differently.
  host.sent.clear();
  Ask(*task, 4725, 2, "", 10);
  EXPECT_EQ(Texts(4725, 2).back(), "10") << "the slider and its field follow";
  EXPECT_NE(Texts(3019, 0).back().find("l 5.00 4.63"), std::string::npos);
  Ask(*task, 4725, 2, "", 999);
  EXPECT_EQ(Texts(4725, 2).back(), "20") << "held in the slider's range";
  Ask(*task, 4725, 1, "", 1);
  EXPECT_NE(Texts(3019, 1).back().find("l 50.00 62.50"), std::string::npos);
  host.sent.clear();
  Ask(*task, 4725, 1, "", 7);
  EXPECT_TRUE(host.sent.empty()) << "no such mode";

  host.sent.clear();
  Ask(*task, 4728, 0, "Press.icc", 10);
  EXPECT_EQ(StatusKind(), 1000);
  EXPECT_EQ(Status(), "Linearization device link saved as Press.icc.");

  // Mixed patches only: nothing to draw, and the user is told.
  WriteBytes(folder / "Mixed.txt", kMixedChart);
  host.sent.clear();
  Ask(*task, 4721, 0, (folder / "Mixed.txt").string());
  EXPECT_EQ(StatusKind(), 1001);
  EXPECT_EQ(Texts(3019, 1).back().find(" lw 2"), std::string::npos);

  // Cleared: nothing to save; a broken file is reported.
  host.sent.clear();
  Ask(*task, 4721, 0, "");
  EXPECT_EQ(State(4728), "0");
  EXPECT_EQ(Texts(3015, 0), std::vector<std::string>{""});
  WriteBytes(folder / "Broken.txt", ReadBytes(kSmallChart).substr(0, 200));
  Ask(*task, 4721, 0, (folder / "Broken.txt").string());
  EXPECT_EQ(StatusKind(), 1002);

  // A real chart: ECI 2002 holds tone steps of all four inks.
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  host.sent.clear();
  Ask(*task, 4721, 0, kChart.string());
  EXPECT_EQ(Texts(3012, 1), std::vector<std::string>{"1485"});
  for (const char* pen : {"c 0 170 220", "c 220 0 140", "c 210 190 0", "c 0 0 0"})
    EXPECT_NE(Texts(3019, 0).back().find(pen), std::string::npos) << pen;
}

TEST_F(StandInChartTasks, ARefusedMeasurementFileLeavesEveryTasksDataAsTheyWere) {
  if (!fs::exists(kPressData) || !fs::exists(kMiscounted))
    GTEST_SKIP() << kPressData << " (icc-profiles-free) or " << kMiscounted << " (argyll-ref) is not installed";
  // Refused for its counts, for a cut in its data, for not being there.
  const fs::path cut = folder / "Cut.ti3";
  const std::string press = ReadBytes(kPressData);
  WriteBytes(cut, press.substr(0, press.size() / 2));
  const struct {
    fs::path file;
    const char* reason;
  } refusals[] = {{kMiscounted, "NUMBER_OF_FIELDS gives 9 fields, but the data format names 8."},
                  {cut, ""},
                  {folder / "missing.ti3", ""}};
  for (const MeasurementTask& row : kMeasurementTasks) {
    SCOPED_TRACE(row.name);
    auto task = row.create();
    task->OnContextGiven(kHandle, host);
    Ask(*task, 12152, 0);
    Ask(*task, row.load, 0, kPressData.string());
    for (const auto& refused : refusals) {
      SCOPED_TRACE(refused.file.string());
      host.sent.clear();
      Ask(*task, row.load, 0, refused.file.string());
      // The reason as an error naming the file, and nothing emptied.
      std::vector<std::string> answer;
      for (const VoStandInSent& s : host.sent) answer.push_back(std::to_string(s.id) + " " + std::to_string(s.param));
      EXPECT_EQ(answer, std::vector<std::string>{"1017 1002"});
      const std::string reason = Status();
      EXPECT_NE(reason.find(refused.reason), std::string::npos) << reason;
      EXPECT_TRUE(reason.ends_with(" " + refused.file.string())) << reason;
      // Still held: the save goes.
      host.sent.clear();
      Ask(*task, row.save, 0, "Kept.icc");
      const std::vector<VoStandInSent> saved = host.Of(row.answer);
      EXPECT_EQ(saved.empty() ? "" : saved.back().text.substr(0, std::string(row.saved).size()), row.saved);
    }
  }
}
