// A profile named on the command line opens its viewer in front of the main window, with the
// keyboard, whatever the window manager makes of the splash screen closing meanwhile.
#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

class TavikRealInputViewer : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputViewer, AProfileOnTheCommandLineOpensTheViewerInFront) {
  RealInputSession session("RealInputViewer", GetParam());
  ASSERT_TRUE(session.Start({"/usr/share/color/icc/sRGB.icc"}));
  // The viewer, once built, asks for its stored geometry; its title is the profile's file name.
  ASSERT_TRUE(session.WaitFor([&] {
    for (const Message& message : session.Received())
      if (message.size() >= 5 && message[0] == "1013" && message[4] == "GUI/ViewICCDlg") return true;
    return false;
  })) << "no viewer opened";
  // Whatever start-up still does after the viewer is shown happens meanwhile.
  session.Settle();
  XInput& screen = session.Hands();
  const auto inFront = [&] {
    return screen.TopWindowTitle() == "sRGB.icc" && screen.ActiveWindowTitle() == "sRGB.icc";
  };
  EXPECT_TRUE(session.WaitFor(inFront)) << "top-most: \"" << screen.TopWindowTitle() << "\", active: \""
                                        << screen.ActiveWindowTitle() << "\"";
  session.Settle();
  EXPECT_TRUE(inFront()) << "the viewer was sent behind: top-most \"" << screen.TopWindowTitle()
                         << "\", active \"" << screen.ActiveWindowTitle() << "\"";
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputViewer,
                         ::testing::Values(RealInputEdition{"Maker", false, WindowManager::Matchbox},
                                           RealInputEdition{"OEM", true, WindowManager::Matchbox},
                                           RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
