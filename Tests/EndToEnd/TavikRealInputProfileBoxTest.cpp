// A filtered profile box driven by a user's real keys and pointer: typing slowly enough for the
// list to drop down, typing on into the dropped list, and clicking an entry in it. What the
// library is told and what the box shows afterwards must be the same profile.
#include <gtest/gtest.h>

#include "VoRealInput.h"

namespace {

using namespace vo_e2e;

constexpr int kSourceBox = 10238;  // device-link page: the source profile
const std::string kChosen = "CineonLog M Knee 20";

class TavikRealInputProfileBox : public ::testing::TestWithParam<RealInputEdition> {};

TEST_P(TavikRealInputProfileBox, TypingPastTheDropDownAndClickingAnEntryChoosesThatEntry) {
  RealInputSession session("RealInputProfileBox", GetParam());
  ASSERT_TRUE(session.Start());
  session.Command("show 1");
  session.Settle();
  const size_t before = session.Received().size();

  std::string why;
  const bool chosen = ChooseInFilteredBox(session, kSourceBox, "Knee", kChosen, &why);
  EXPECT_TRUE(chosen) << why;
  if (chosen) {
    EXPECT_TRUE(session.WaitFor([&] {
      const std::vector<Message> now = session.Received();
      for (size_t i = before; i < now.size(); ++i)
        if (now[i][0] == "4231") return true;
      return false;
    })) << "the click sent no choice";
    // The library's answer and whatever refresh follows are handled before the box is read.
    session.Settle();
    session.Settle();
    EXPECT_EQ(session.Text(kSourceBox), kChosen);
    const int shown = ShownEntryIndex(session, kSourceBox);
    std::vector<Message> choices;
    const std::vector<Message> all = session.Received();
    for (size_t i = before; i < all.size(); ++i)
      if (all[i][0] == "4231") choices.push_back(all[i]);
    // Typing only filters: the one choice is the click's.
    ASSERT_EQ(choices.size(), 1u) << Show(choices);
    EXPECT_EQ(choices[0][1], session.Handle(4230)) << Show(choices);
    EXPECT_EQ(choices[0][2], std::to_string(shown))
        << "the library holds entry " << choices[0][2] << " while the box shows entry " << shown;
  }
  session.Quit();
}

INSTANTIATE_TEST_SUITE_P(Editions, TavikRealInputProfileBox,
                         ::testing::Values(RealInputEdition{"Maker", false}, RealInputEdition{"OEM", true},
                                           RealInputEdition{"Maker", false, WindowManager::NoManager}),
                         EditionTestName);

}  // namespace
