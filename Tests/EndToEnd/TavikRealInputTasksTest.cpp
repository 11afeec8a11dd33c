// The optimiser and reprofiling worked with a user's real pointer and keys: the link the optimiser
// page shows is the one its data and Save work on, and the reference chosen on the reprofiling
// page is the one Next, the save page and Back name to the library.
#include <gtest/gtest.h>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

const std::string kChart = "/usr/share/color/argyll/ref/ECI2002R.ti2";

class TavikRealInputTasks : public ::testing::TestWithParam<RealInputEdition> {
protected:
  // The first click into a window that has not had one only brings it the focus: it goes to a
  // label that does nothing.
  static void FirstClick(RealInputSession& session, int label) {
    if (const std::optional<ScreenRect> at = session.Locate(label)) session.Hands().Click(at->x + 2, at->CenterY());
    session.Settle();
  }
  static bool Click(RealInputSession& session, int id) {
    const std::optional<ScreenRect> at = session.Locate(id);
    if (!at) return false;
    session.Hands().Click(*at);
    session.Settle();
    return true;
  }
};

TEST_P(TavikRealInputTasks, TheOptimiserLoadsAndSavesTheLinkItShows) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  RealInputSession session("RealInputOptimiser", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 21");
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(10061); }));
  const std::string handle = session.Handle(4270);
  FirstClick(session, 10069);
  EXPECT_EQ(session.Text(10050), "sRGB to ISO Coated v2");
  EXPECT_EQ(session.Text(10077), "sRGB to ISO Coated v2 (optimised).icc");
  EXPECT_FALSE(session.Enabled(10060)) << "nothing measured yet";

  // Load... asks for a file; the test run answers every dialog at once, as cancelled: nothing
  // goes out. The chart comes as a drop, which no hand can do here.
  size_t before = session.Received().size();
  ASSERT_TRUE(Click(session, 10061));
  EXPECT_TRUE(session.WaitFor([&] { return SplitLines(ReadFile(session.Folder() / "dialogs.txt")).size() == 1; }))
      << "Load... opened no file dialog";
  session.Settle();
  EXPECT_TRUE(Since(session.Received(), before, "4283").empty());
  session.Command("drop 10075 " + kChart);
  ASSERT_TRUE(session.WaitFor([&] { return session.Text(10068) == "1 / 1485"; }))
      << "the chart never arrived:" << Show(session.Received());
  ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(10060); })) << "Save stays disabled";

  before = session.Received().size();
  ASSERT_TRUE(Click(session, 10060));
  ASSERT_TRUE(session.WaitFor([&] { return !Since(session.Received(), before, "4279").empty(); }));
  const std::vector<Message> saves = Since(session.Received(), before, "4279");
  ASSERT_EQ(saves.size(), 1u) << Show(saves);
  EXPECT_EQ(saves[0][1], handle);
  EXPECT_EQ(saves[0].at(4), "sRGB to ISO Coated v2 (optimised).icc");
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(10057).starts_with("Optimised device link saved as"); }))
      << session.Text(10057);

  // Another link, chosen in the list, is the one named from then on.
  before = session.Received().size();
  ASSERT_TRUE(Click(session, 10050));
  session.Hands().Key("Down");
  session.Hands().Key("Return");
  session.Settle();
  ASSERT_TRUE(session.WaitFor([&] { return !Since(session.Received(), before, "4275").empty(); }));
  const std::vector<Message> choices = Since(session.Received(), before, "4275");
  ASSERT_EQ(choices.size(), 1u) << Show(choices);
  EXPECT_EQ(choices[0][2], "1");
  EXPECT_EQ(session.Text(10050), "ISO Coated v2 to PSO Uncoated");
  EXPECT_TRUE(session.WaitFor([&] { return session.Text(10077) == "ISO Coated v2 to PSO Uncoated (optimised).icc"; }))
      << session.Text(10077);
  session.Quit();
}

TEST_P(TavikRealInputTasks, TheReferenceChosenOutlivesTheSavePageAndBack) {
  ASSERT_TRUE(fs::exists(kChart)) << "argyll-ref is missing";
  RealInputSession session("RealInputReference", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 6 1");
  session.Command("drop 10458 " + kChart);
  ASSERT_TRUE(session.WaitFor([&] { return session.Text(10451) == "1 / 1485"; }));
  FirstClick(session, 10452);
  // Next takes clicks once the page has weighed the data: on a loaded machine a click came first.
  ASSERT_TRUE(session.WaitFor([&] { return session.Enabled(10233); })) << "Next after the measurement data";
  ASSERT_TRUE(Click(session, 10233));
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(10461); })) << "Next leads to the reference page";
  const std::string handle = session.Handle(4120);

  // The library picked the best match on entry; the user takes the third.
  const std::string chosen = " 82% | PSO Uncoated ISO12647 (ECI)";
  const size_t before = session.Received().size();
  std::string why;
  ASSERT_TRUE(ChooseInFilteredBox(session, 10461, "PSO", chosen, &why)) << why;
  ASSERT_TRUE(session.WaitFor([&] { return !Since(session.Received(), before, "2005").empty(); }));
  EXPECT_EQ(session.Text(10461), chosen);

  ASSERT_TRUE(Click(session, 10233));
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(10554); })) << "Next leads to the save page";
  ASSERT_TRUE(Click(session, 10232));
  ASSERT_TRUE(session.WaitFor([&] { return session.Shown(10461); })) << "Back leads to the reference page";
  session.Settle();

  const std::vector<Message> all = session.Received();
  const std::vector<Message> references = Since(all, before, "2005");
  ASSERT_EQ(references.size(), 3u) << "the choice, then each page entry:" << Show(references);
  for (const Message& reference : references) {
    EXPECT_EQ(reference[1], handle);
    EXPECT_EQ(reference[2], "2") << Show(references);
    EXPECT_EQ(reference[3], "1") << "reprofiling";
  }
  EXPECT_TRUE(Since(all, before, "5477").empty()) << "no pick of the library's own asked for";
  EXPECT_EQ(session.Text(10461), chosen);
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputTasks,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true}),
                         EditionTestName);

}  // namespace
