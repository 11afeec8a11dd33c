// On a laptop's screen of 1366 x 768, narrower than the OEM window's default width and lower than
// both editions' default height, the window with its title bar and borders keeps inside the screen
// on every page, so its close box and the page's Back and Next can be reached.
#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

class TavikRealInputSmallScreen : public ::testing::TestWithParam<RealInputEdition> {};

bool Inside(const ScreenRect& outer, const ScreenRect& inner) {
  return inner.width > 0 && inner.height > 0 && inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width && inner.y + inner.height <= outer.y + outer.height;
}

std::string Describe(const std::optional<ScreenRect>& rect) {
  if (!rect) return "nowhere";
  return std::to_string(rect->x) + "," + std::to_string(rect->y) + " " + std::to_string(rect->width) + "x" +
         std::to_string(rect->height);
}

TEST_P(TavikRealInputSmallScreen, TheWindowAndItsButtonsStayOnTheScreen) {
  RealInputSession session("RealInputSmallScreen", GetParam());
  session.SetScreen("1366x768");
  ASSERT_TRUE(session.Start());
  XInput& screen = session.Hands();
  const ScreenRect whole = screen.Screen();
  ASSERT_EQ(whole.width, 1366);
  const int book = GetParam().oem ? 10228 : 10236;
  for (int page = 1; page < 22; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    ASSERT_EQ(session.Command("show " + std::to_string(page)).at(1), "ok");
    session.Settle();
    std::optional<ScreenRect> frame;
    EXPECT_TRUE(session.WaitFor([&] { return (frame = screen.ActiveWindowFrame()) && Inside(whole, *frame); }))
        << "the window with its frame lies at " << Describe(frame);
    const std::optional<ScreenRect> pages = session.Locate(book);
    EXPECT_TRUE(pages && Inside(whole, *pages)) << "the pages lie at " << Describe(pages);
    for (int button : {10232, 10233}) {
      const std::optional<ScreenRect> shown = session.Locate(button);
      if (page == 1) {
        EXPECT_TRUE(shown) << button << " is not shown";
      }
      if (shown) {
        EXPECT_TRUE(Inside(whole, *shown)) << button << " lies at " << Describe(shown);
      }
    }
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputSmallScreen,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
