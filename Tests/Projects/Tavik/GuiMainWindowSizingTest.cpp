// The main window's minimum size on the monitors of the monitor manager's simulation: a tall one
// and one 800 pixels high beside it.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "VoFileSpec.h"
#include "VoGlobals.h"
#include "VoMainWindowFixture.h"
#include "VoMonitorMgr.h"

namespace {

namespace fs = std::filesystem;

// That is 726: the full 850 less the heights of the two banners that are hidden. Only this fits
// the low monitor's 800 pixels.
constexpr int kLowHeight = 850 - 102 - 22;

class MainWindowSizing : public VoMainWindowTest {
protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/VoMainWindowSizing.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    // The variable is set before the path is asked for, so that a lookup of the user's data folder
    // ends in the temporary one.
    const fs::path file = VoFileSpec("MonitorSimulation.txt", VoFolderMaker).GetPath().GetCString();
    fs::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the simulation is switched on.
    std::ofstream(file) << "Display0 = Screens/Tall\nDisplay1 = Screens/Low\n"
                           "Rect0 = Screens/Tall/Rect\nRect1 = Screens/Low/Rect\n"
                           "Screens =\n{\n\tTall =\n\t{\n\t\tRect = \"0 0 1600 1200\"\n\t}\n"
                           "\tLow =\n\t{\n\t\tRect = \"1600 0 1280 800\"\n\t}\n}\n";
    SetGlobalInt("MonitorSimulation", 1);
  }
  static void TearDownTestSuite() {
    SetGlobalInt("MonitorSimulation", 0);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  void SetUp() override {
    VoMainWindowTest::SetUp();
    // What every test here stands on.
    ASSERT_EQ(VoMonitorMgr::Instance()->GetMonitorCount(), 2);
    ASSERT_EQ(VoMonitorMgr::Instance()->GetMonitorRect(1).GetHeight(), 800);
  }

  void MoveTo(int x, int y) {
    window->Move(x, y);
    VoPumpEvents();
  }
  // Not the opposite of BannersHidden: with one banner shown and the other hidden both return
  // false, so a half-done change fails either check.
  bool BannersShown() const {
    return window->FindWindow(10200)->IsShown() && window->FindWindow(10234)->IsShown();
  }
  bool BannersHidden() const {
    return !window->FindWindow(10200)->IsShown() && !window->FindWindow(10234)->IsShown();
  }

  static fs::path folder;
};

fs::path MainWindowSizing::folder;

} // namespace

TEST_F(MainWindowSizing, ALowMonitorDropsTheBannersAndMovingBackBringsThemAgain) {
  Open();
  ShowOnScreen();
  MoveTo(10, 10);
  EXPECT_EQ(window->GetMinSize(), wxSize(1190, 850));
  EXPECT_TRUE(BannersShown());

  // The second monitor begins at x = 1600, so this is 100 pixels inside it.
  MoveTo(1700, 10);
  EXPECT_EQ(window->GetMinSize(), wxSize(1190, kLowHeight));
  EXPECT_TRUE(BannersHidden());

  // Within one monitor nothing is fitted again.
  window->FindWindow(10200)->Show();
  // The banner shown by hand is the marker: a new fitting on the low monitor would hide it again.
  MoveTo(1750, 20);
  EXPECT_TRUE(window->FindWindow(10200)->IsShown());
  window->FindWindow(10200)->Hide();

  MoveTo(10, 10);
  EXPECT_EQ(window->GetMinSize(), wxSize(1190, 850));
  EXPECT_TRUE(BannersShown());
}

TEST_F(MainWindowSizing, OnNoMonitorTheWindowKeepsItsSize) {
  Open();
  ShowOnScreen();
  MoveTo(1700, 10);
  ASSERT_EQ(window->GetMinSize(), wxSize(1190, kLowHeight));
  // The monitors end at x = 2880, so the window is on neither, and the fitting for the low one has
  // to stay.
  MoveTo(20000, 20000);
  EXPECT_EQ(window->GetMinSize(), wxSize(1190, kLowHeight));
  EXPECT_TRUE(BannersHidden());
  window->FitToScreen(true);
  EXPECT_EQ(window->GetMinSize(), wxSize(1190, kLowHeight)) << "not even when forced";
}

TEST_F(MainWindowSizing, TheOEMEditionIsWider) {
  Open(true);
  ShowOnScreen();
  MoveTo(10, 10);
  EXPECT_EQ(window->GetMinSize(), wxSize(1390, 850));
  // The low monitor is 1280 wide as well: the window keeps inside it.
  MoveTo(1700, 10);
  // The width is the smaller of 1390 and 1280. The height is 743, as this edition gives up 85
  // pixels for its top banner instead of 102.
  EXPECT_EQ(window->GetMinSize(), wxSize(1280, 850 - 85 - 22));
}
