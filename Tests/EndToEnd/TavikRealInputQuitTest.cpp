// What the program saves only as it ends survives the ways it is ended: SIGTERM or SIGHUP (a
// logout, `kill`) end it as the user's quit does, a modal dialog open then included, and a window
// quit maximised comes back maximised, with its normal place kept for when it is restored.
#include <csignal>
#include <regex>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

const RealInputEdition kMaker{"Maker", false};

fs::path PrefsFile(const fs::path& folder) { return folder / "config" / "Tavik" / "VoAppLib-Preferences.txt"; }

// The stored value of the key in the preferences file ("" when it holds none).
std::string Stored(const fs::path& folder, const std::string& key) {
  const std::string text = ReadFile(PrefsFile(folder));
  const std::regex entry("(^|\n)" + key + "\\s*=\\s*\"?([^\"\r\n]*)\"?");
  std::smatch found;
  return std::regex_search(text, found, entry) ? found[2].str() : "";
}

class TavikRealInputQuit : public ::testing::TestWithParam<int> {};

// A view tick, the place of the main window: written at the end, they are in the file after the
// signal. A modal dialog open at the signal is cancelled; a second signal while the program quits
// loses nothing either.
TEST_P(TavikRealInputQuit, ASignalSavesWhatAQuitSaves) {
  const int signal = GetParam();
  const struct {
    const char* name;
    bool dialogOpen;
    bool twice;
  } kCases[] = {{"Plain", false, false}, {"DialogOpen", true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RealInputSession session(std::string("RealInputQuitSignal") + std::to_string(signal) + c.name, kMaker);
    session.LeaveDialogsToTheHands();
    ASSERT_TRUE(session.Start());
    ASSERT_TRUE(WaitForMainWindowKeyboard(session, kMaker));
    ASSERT_EQ(session.Command("show 4").at(1), "ok");
    ASSERT_EQ(session.Command("set 10400 1").at(1), "ok");
    if (c.dialogOpen) {
      ASSERT_EQ(session.Command("click 25009").at(1), "ok");
      ASSERT_TRUE(session.WaitFor([&] { return session.Hands().ActiveWindowTitle() == "Preferences"; }))
          << "the active window is \"" << session.Hands().ActiveWindowTitle() << "\"";
    }
    ASSERT_EQ(Stored(session.Folder(), "PrefsViewOptions/ELFitWidthCheck"), "") << "not saved before the end";
    ASSERT_TRUE(session.Signal(signal));
    if (c.twice) session.Signal(signal);
    const ProgramRun run = session.Ended();
    EXPECT_TRUE(run.exited) << Describe(run);
    EXPECT_EQ(run.signal, 0) << "ended by the signal itself";
    EXPECT_EQ(Stored(session.Folder(), "PrefsViewOptions/ELFitWidthCheck"), "true") << ReadFile(PrefsFile(session.Folder()));
    EXPECT_NE(Stored(session.Folder(), "GUI/TavikDlg"), "") << "the window's place";
    EXPECT_GE(Find(run, {"Received", "12"}), 0) << "the library heard of the end as at a quit";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, TavikRealInputQuit, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// Maximised, quit, started again: maximised, and restored to the place it had before.
TEST(TavikRealInputWindowPlace, AWindowQuitMaximisedComesBackMaximised) {
  fs::path prefs;
  ScreenRect normal;
  {
    RealInputSession session("RealInputWindowPlaceFirst", kMaker);
    ASSERT_TRUE(session.Start());
    XInput& hands = session.Hands();
    ASSERT_TRUE(WaitForMainWindowKeyboard(session, kMaker));
    normal = hands.ActiveWindowRect();
    hands.MaximizeActiveWindow(true);
    ASSERT_TRUE(session.WaitFor([&] {
      return hands.IsActiveWindowMaximized() && hands.ActiveWindowRect().width > normal.width;
    })) << "not maximised";
    session.Settle();
    session.Quit();
    prefs = session.Folder() / "kept-preferences.txt";
    fs::copy_file(PrefsFile(session.Folder()), prefs);
  }
  RealInputSession session("RealInputWindowPlaceAgain", kMaker);
  fs::create_directories(PrefsFile(session.Folder()).parent_path());
  fs::copy_file(prefs, PrefsFile(session.Folder()));
  ASSERT_TRUE(session.Start());
  XInput& hands = session.Hands();
  ASSERT_TRUE(WaitForMainWindowKeyboard(session, kMaker));
  EXPECT_TRUE(session.WaitFor([&] { return hands.IsActiveWindowMaximized(); }))
      << "started at " << hands.ActiveWindowRect().x << " " << hands.ActiveWindowRect().y << " "
      << hands.ActiveWindowRect().width << " x " << hands.ActiveWindowRect().height << "; stored "
      << Stored(session.Folder(), "GUI/TavikDlg");
  hands.MaximizeActiveWindow(false);
  EXPECT_TRUE(session.WaitFor([&] { return !hands.IsActiveWindowMaximized() && hands.ActiveWindowRect() == normal; }))
      << "restored to " << hands.ActiveWindowRect().x << " " << hands.ActiveWindowRect().y << " "
      << hands.ActiveWindowRect().width << " x " << hands.ActiveWindowRect().height << ", not to " << normal.x << " "
      << normal.y << " " << normal.width << " x " << normal.height;
  session.Quit();
}

}  // namespace
