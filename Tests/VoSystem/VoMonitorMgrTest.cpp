/*
 * Drives the single VoMonitorMgr through its inputs: a simulation file, a callback that reports
 * displays, a folder of EDID files and the stored switch that chooses simulation. The fixture
 * resets these before each test, because the manager keeps its state. A test writes its files and
 * fills the reported list first, then sets the source or the switch, and only then asks the
 * manager for counts, rectangles and EDID data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "VoDebug.h"
#include "VoError.h"
#include "VoFileSpec.h"
#include "VoGlobals.h"
#include "VoMonitorMgr.h"

namespace {

namespace fs = std::filesystem;

// ReportedMonitors is a plain function that captures nothing, so its data lives at namespace
// scope. Tests fill it before they install the source, and SetUp empties it.
std::vector<VoMonitorInfo> reported;

// Inserting at the current count appends, so the manager sees the displays in the order the test
// listed them.
void ReportedMonitors(VoArray<VoMonitorInfo>& monitors) {
  for (const VoMonitorInfo& info : reported) monitors.InsertAt(monitors.GetCount(), info);
}

// Takes edges, not a size: a 1920 wide display to the right of another one is 1920, 0, 3840, 1080.
VoMonitorInfo Display(int left, int top, int right, int bottom, const char* name, const char* device, bool primary) {
  VoMonitorInfo info;
  info.rect = VoRect(left, top, right, bottom);
  info.name = name;
  info.deviceName = device;
  info.primary = primary;
  return info;
}

// Builds a 128-byte EDID block with just the fixed header and a display name. The descriptor at
// byte 72 carries type 0xFC (display name) in its fourth byte and 13 bytes of text from its sixth.
// The text ends with a newline and is padded with spaces: "Studio 27" gives 9 characters, the
// newline and 3 spaces. A name of 13 characters or more would lose the newline.
std::vector<uint8_t> Edid(const char* model) {
  std::vector<uint8_t> edid(128, 0);
  const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  std::copy(header, header + 8, edid.begin());
  edid[72 + 3] = 0xFC;
  std::string text = std::string(model) + "\n";
  text.resize(13, ' ');
  std::copy(text.begin(), text.end(), edid.begin() + 72 + 5);
  return edid;
}

// Uses EXPECT for each edge, so one wrong edge doesn't hide the others.
void ExpectRect(const VoRect& rect, int left, int top, int right, int bottom) {
  EXPECT_EQ(rect.left, left);
  EXPECT_EQ(rect.top, top);
  EXPECT_EQ(rect.right, right);
  EXPECT_EQ(rect.bottom, bottom);
}

// Each test starts from a fresh application-data folder, an empty parameter store (so the
// simulation switch is unset) and no monitor source: the manager itself lives on between tests.
class MonitorTest : public ::testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/VoMonitorTest.XXXXXX";
    // mkdtemp replaces the X characters in place, so the pattern must be a writable array. When
    // this assertion fails, gtest skips the test body.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    // Resolved only after the two variables are set, so that the path lies in this test's folder.
    simulationFile = VoFileSpec("MonitorSimulation.txt", 17).GetPath().GetCString();
    InitGlobals();
    reported.clear();
    VoMonitorMgr::SetMonitorSource(nullptr);
    VoMonitorMgr::SetEdidFolder((folder / "drm").string().c_str());
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // manager looks for it.
  void WriteSimulation(const std::string& text) {
    std::ofstream(simulationFile, std::ios::binary) << text;
  }
  // Follows the layout of /sys/class/drm, one folder per connector with a file named edid. Empty
  // bytes give an empty file, as for a connector with no display.
  void WriteEdid(const char* connector, const std::vector<uint8_t>& bytes) {
    fs::path dir = folder / "drm" / connector;
    fs::create_directories(dir);
    std::ofstream(dir / "edid", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  fs::path folder;
  std::string simulationFile;
};

}  // namespace

TEST_F(MonitorTest, SimulationWithoutFileHasNoMonitors) {
  SetGlobalInt("MonitorSimulation", 1);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  EXPECT_TRUE(manager->IsSimulation());
  EXPECT_EQ(manager->GetMonitorCount(), 0);
  EXPECT_THROW(manager->GetMonitorRect(0), VoError);
}

// DisplayN holds the path of another entry, which only has to exist: "Left = on" is enough. RectN
// holds the path of a text with left, top, width and height.
TEST_F(MonitorTest, SimulationFileDescribesUpToThreeMonitors) {
  WriteSimulation(
      "Display0 = Screens/Left\n"
      "Display1 = Screens/Right\n"
      "Display2 = Screens/Missing\n"
      "Rect1 = Screens/Right/Rect\n"
      "Screens =\n{\n\tLeft = on\n\tRight =\n\t{\n\t\tRect = \"100 50 800 600\"\n\t}\n}\n");
  SetGlobalInt("MonitorSimulation", 1);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  ASSERT_EQ(manager->GetMonitorCount(), 2) << "counting stops at the first display that names nothing";
  ExpectRect(manager->GetMonitorRect(0), 0, 0, 960, 1024);
  // 100 + 800 = 900 and 50 + 600 = 650; display 0 has no rectangle entry and gets the default one
  // above.
  ExpectRect(manager->GetMonitorRect(1), 100, 50, 900, 650);
  EXPECT_STREQ(manager->GetMonitor(1).name.GetCString(), "Simulated Monitor 1");
  EXPECT_TRUE(manager->GetMonitor(0).primary);
  EXPECT_FALSE(manager->GetMonitor(1).primary);
  EXPECT_EQ(manager->GetMonitor(1).index, 1);
  try {
    manager->GetMonitorRect(2);
    FAIL();
  } catch (const VoError& error) {
    EXPECT_EQ(error.code, ErrIndex);
  }
}

// Display 1 still counts because B exists, but its text holds no numbers. The default place is
// used instead: left 1280 plus width 960 gives right 2240.
TEST_F(MonitorTest, UnreadableRectangleFallsBackToTheDefaultPlace) {
  WriteSimulation("Display0 = A\nDisplay1 = B\nRect1 = B\nA = 1\nB = \"wide and tall\"\n");
  SetGlobalInt("MonitorSimulation", 1);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  ASSERT_EQ(manager->GetMonitorCount(), 2);
  ExpectRect(manager->GetMonitorRect(1), 1280, 0, 2240, 1024);
}

// 2147483000 + 1000 lies above INT32_MAX and -2147483000 - 1000 below INT32_MIN, so each right
// edge stops at the limit instead of wrapping. The other sums are ordinary: -5 + 10 = 5.
TEST_F(MonitorTest, ExtentsNearTheNumberLimitsStayInRange) {
  WriteSimulation(
      "Display0 = A\nDisplay1 = A\nRect0 = R0\nRect1 = R1\nA = 1\n"
      "R0 = \"2147483000 0 1000 10\"\nR1 = \"-2147483000 -5 -1000 10\"\n");
  SetGlobalInt("MonitorSimulation", 1);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  ASSERT_EQ(manager->GetMonitorCount(), 2);
  ExpectRect(manager->GetMonitorRect(0), 2147483000, 0, INT32_MAX, 10);
  ExpectRect(manager->GetMonitorRect(1), -2147483000, -5, INT32_MIN, 5);
}

TEST_F(MonitorTest, SwitchingSimulationRebuildsTheList) {
  WriteSimulation("Display0 = A\nA = 1\n");
  // Two reported displays against one simulated, so the count alone tells which list is in use.
  reported = {Display(0, 0, 1920, 1080, "Left", "", true), Display(1920, 0, 3840, 1080, "Right", "", false)};
  VoMonitorMgr::SetMonitorSource(ReportedMonitors);

  EXPECT_EQ(VoMonitorMgr::Instance()->GetMonitorCount(), 2);
  // The default passed here is true, so false can only be a stored value.
  EXPECT_FALSE(GetGlobalBool("MonitorSimulation", true)) << "the switch is stored on first use";
  ExpectRect(VoMonitorMgr::Instance()->GetMonitorRect(1), 1920, 0, 3840, 1080);

  SetGlobalInt("MonitorSimulation", 1);
  EXPECT_EQ(VoMonitorMgr::Instance()->GetMonitorCount(), 1);
  SetGlobalInt("MonitorSimulation", 0);
  EXPECT_EQ(VoMonitorMgr::Instance()->GetMonitorCount(), 2);
  EXPECT_STREQ(VoMonitorMgr::Instance()->GetMonitor(0).name.GetCString(), "Left");
}

// The switch stays off and IsSimulation says so, yet the list comes from the file because no
// source is set.
TEST_F(MonitorTest, WithoutDisplayTheSimulationFileStandsIn) {
  WriteSimulation("Display0 = A\nA = 1\n");
  VoMonitorMgr::SetMonitorSource(nullptr);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  EXPECT_FALSE(manager->IsSimulation());
  ASSERT_EQ(manager->GetMonitorCount(), 1);
  ExpectRect(manager->GetMonitorRect(0), 0, 0, 960, 1024);
}

TEST_F(MonitorTest, SetEdidChecksTheHeader) {
  reported = {Display(0, 0, 800, 600, "Only", "", true)};
  VoMonitorMgr::SetMonitorSource(ReportedMonitors);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  ASSERT_EQ(manager->GetMonitorCount(), 1);
  EXPECT_EQ(manager->GetMonitor(0).hasEdid, 0);

  // Only the eighth byte differs from a valid header, 0xFF instead of 0x00. A bad block is logged
  // and leaves the monitor unchanged, while a bad index throws, as the last check shows.
  uint8_t bad[kEdidSize] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x42};
  SetChannelEnabled(14, true);
  SetChannelEnabled(15, true);
  testing::internal::CaptureStderr();
  manager->SetEDID(0, bad);
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(manager->GetMonitor(0).hasEdid, 0);
  EXPECT_NE(log.find("MonitorMgr::SetEDID for monitor index '0' failed due to invalid EDID"), std::string::npos) << log;
  EXPECT_NE(log.find("-> "), std::string::npos) << log;

  uint8_t good[kEdidSize] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x42};
  manager->SetEDID(0, good);
  EXPECT_EQ(manager->GetMonitor(0).hasEdid, 1);
  EXPECT_EQ(manager->GetMonitor(0).edid[8], 0x42);
  EXPECT_THROW(manager->SetEDID(1, good), VoError);
}

// The device name "HDMI-1" has to find the folder card0-HDMI-A-1, so the match must bridge the
// card prefix and the extra "-A". The second display gives no device name and is found by the
// model text inside the EDID. The third finds its connector, but the file is empty.
TEST_F(MonitorTest, EdidComesFromTheDisplayConnectors) {
  WriteEdid("card0-HDMI-A-1", Edid("Studio 27"));
  WriteEdid("card0-DP-2", Edid("Proof 24"));
  WriteEdid("card0-DP-3", {});  // nothing connected
  reported = {Display(0, 0, 1920, 1080, "Desk", "HDMI-1", true),  // by connector
              Display(1920, 0, 3840, 1200, "Proof 24", "", false),  // by the display's own name
              Display(3840, 0, 5760, 1200, "Other", "DP-3", false)};
  VoMonitorMgr::SetMonitorSource(ReportedMonitors);
  VoMonitorMgr* manager = VoMonitorMgr::Instance();
  ASSERT_EQ(manager->GetMonitorCount(), 3);
  EXPECT_EQ(manager->GetMonitor(0).hasEdid, 1);
  // The first letter of the model tells which file was taken: S for "Studio 27", P for "Proof 24".
  EXPECT_EQ(manager->GetMonitor(0).edid[72 + 5], 'S');
  EXPECT_EQ(manager->GetMonitor(1).hasEdid, 1);
  EXPECT_EQ(manager->GetMonitor(1).edid[72 + 5], 'P');
  EXPECT_EQ(manager->GetMonitor(2).hasEdid, 0);
}
