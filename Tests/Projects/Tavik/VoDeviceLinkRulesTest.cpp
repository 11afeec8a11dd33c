// The device-link and ink-saving rules: the exceptions mask both ways, the black strategies, the
// rendering codes and the ink-saving texts.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "VoDeviceLinkRules.h"
#include "VoPrinterRules.h"

namespace {

// Lets a test compare states without regard to their order. If an id came twice, the map would
// keep the first.
std::map<int, bool> AsMap(const VoSwitchStates& states) { return {states.begin(), states.end()}; }

// Keeps only the ids switched on. A switch named as off looks the same here as one not named at
// all, so tests that care about the difference also check the size.
std::set<int> On(const VoSwitchStates& states) {
  std::set<int> on;
  for (const auto& [id, state] : states)
    if (state) on.insert(id);
  return on;
}

// Shifts an unsigned one, so that bit 31 is well defined too.
uint32_t Bit(int n) { return uint32_t{1} << n; }

} // namespace

// A group bit checks its group box and all inks in it: bit 5 gives 10280 and 10281 to 10283. An
// ink's own bit checks that ink and the group box, as bit 21 does with 10282. Of the pair 10269
// and 10270 exactly one is on: bit 28 or 29 selects 10269, any other mask here 10270.
TEST(DeviceLinkRules, LibraryMaskChecksTheBoxes) {
  struct Case {
    uint32_t mask;
    std::set<int> checked;
  };
  const Case cases[] = {
      {0, {10270}},
      {Bit(5), {10281, 10282, 10283, 10280, 10270}},
      {Bit(21), {10282, 10280, 10270}},
      {Bit(12), {10286, 10287, 10288, 10285, 10270}},
      {Bit(24), {10287, 10285, 10270}},
      {Bit(0) | Bit(14) | Bit(30), {10275, 10317, 10284, 10270}},
      {Bit(28), {10269}},
      {Bit(29) | Bit(9), {10269, 10272}},
  };
  for (const Case& c : cases) EXPECT_EQ(On(GetExceptionChecks(c.mask)), c.checked) << std::hex << c.mask;
  // Every switch is named either way, so a box the mask leaves out is cleared.
  EXPECT_EQ(GetExceptionChecks(0).size(), GetExceptionChecks(~0u).size());
}

// The way back is not a plain mirror. Three checked inks of a group are sent as the single group
// bit, whether or not the group box is checked, while a part of them is sent ink by ink: 10281 and
// 10283 give bits 20 and 22. Box 10269 sends both 28 and 29. Bit 19 goes along with any other bit,
// and 10270 alone sends 0.
TEST(DeviceLinkRules, CheckedBoxesMakeTheMaskSent) {
  struct Case {
    std::set<int> checked;
    uint32_t mask;
  };
  const Case cases[] = {
      {{}, 0},
      {{10280, 10281, 10282, 10283}, Bit(5) | Bit(19)},
      {{10281, 10283}, Bit(20) | Bit(22) | Bit(19)},
      {{10286, 10287, 10288}, Bit(12) | Bit(19)},
      {{10269}, Bit(28) | Bit(29) | Bit(19)},
      {{10270}, 0},
      {{10275, 10289, 10274, 10276, 10277, 10290}, Bit(0) | Bit(1) | Bit(2) | Bit(4) | Bit(6) | Bit(7) | Bit(19)},
      {{10273, 10272, 10291, 10317, 10292, 10293}, Bit(8) | Bit(9) | Bit(10) | Bit(14) | Bit(16) | Bit(18) | Bit(19)},
      {{10278, 10279, 10284}, Bit(26) | Bit(27) | Bit(30) | Bit(19)},
  };
  for (const Case& c : cases) {
    const uint32_t mask = GetExceptionsMask([&c](int id) { return c.checked.count(id) > 0; });
    EXPECT_EQ(mask, c.mask) << std::hex << mask;
  }
  // What the page sends reads back as the same boxes (a group box shows any ink of its group).
  const std::set<int> boxes = {10275, 10281, 10282, 10283, 10280, 10287, 10285, 10269};
  const uint32_t mask = GetExceptionsMask([&boxes](int id) { return boxes.count(id) > 0; });
  // The sets match because the boxes above already include both group boxes. Ink 10287 is sent as
  // bit 24, which reads back as 10287 and its group box 10285.
  EXPECT_EQ(On(GetExceptionChecks(mask)), boxes);
}

TEST(DeviceLinkRules, EnablingMaskEnablesEachSwitchByItsBits) {
  const VoSwitchStates none = GetExceptionEnables(0);
  // All 23 switches are named even for an empty mask, so the caller can disable the ones left out.
  EXPECT_EQ(none.size(), 23u);
  EXPECT_TRUE(On(none).empty());
  // An ink's bit enables its group box as well.
  EXPECT_EQ(On(GetExceptionEnables(Bit(20))), (std::set<int>{10280, 10281}));
  // The group bit enables the group box, not its inks.
  EXPECT_EQ(On(GetExceptionEnables(Bit(12))), (std::set<int>{10285}));
  // Bits that belong to no switch enable nothing.
  EXPECT_TRUE(On(GetExceptionEnables(Bit(3) | Bit(11) | Bit(13) | Bit(15) | Bit(17) | Bit(19) | Bit(28) | Bit(29) | Bit(31))).empty());
  EXPECT_EQ(On(GetExceptionEnables(~0u)).size(), 23u);
}

TEST(DeviceLinkRules, LinkedBoxesFollowTheirGroup) {
  // The boxes 10270 and 10269 exclude each other. Even when 10270 is passed as off it comes back
  // on, so clicking the chosen one cannot leave both empty.
  EXPECT_EQ(AsMap(GetLinkedExceptionBoxes(10270, false)), (std::map<int, bool>{{10270, true}, {10269, false}}));
  EXPECT_EQ(On(GetLinkedExceptionBoxes(10280, true)), (std::set<int>{10281, 10282, 10283}));
  EXPECT_TRUE(On(GetLinkedExceptionBoxes(10285, false)).empty());
  // The empty set above could also mean that nothing was returned. The size shows that the three
  // inks are named and switched off.
  EXPECT_EQ(GetLinkedExceptionBoxes(10285, false).size(), 3u);
  EXPECT_EQ(On(GetLinkedExceptionBoxes(10272, true)).size(), 8u);
  // A box outside the groups moves no others.
  EXPECT_TRUE(GetLinkedExceptionBoxes(10275, true).empty());
  EXPECT_TRUE(IsExceptionSwitch(10317));
  EXPECT_FALSE(IsExceptionSwitch(10271));
  EXPECT_FALSE(IsExceptionSwitch(10295));
}

// An entry is a place in the strategy table, a code is the number it stands for, and the two
// differ: entry 2 has code 6. Entries 2 and 3 share that code and differ only in their generation.
// Entry 1 carries -1 for both code and preset.
TEST(DeviceLinkRules, BlackStrategies) {
  struct Case {
    int entry, code, preset;
    VoBlackStrategy::Generation generation;
  };
  const Case cases[] = {
      {0, 0, 100, VoBlackStrategy::NoGeneration},   {1, -1, -1, VoBlackStrategy::NoGeneration},
      {2, 6, 100, VoBlackStrategy::UCRGeneration},  {3, 6, 100, VoBlackStrategy::GCRGeneration},
      {4, 3, 100, VoBlackStrategy::NoGeneration},   {5, 2, 100, VoBlackStrategy::NoGeneration},
      {7, 1, 80, VoBlackStrategy::NoGeneration},    {8, 10, 80, VoBlackStrategy::NoGeneration},
      {10, 13, 80, VoBlackStrategy::GCRGeneration}, {11, 14, 80, VoBlackStrategy::GCRGeneration},
  };
  for (const Case& c : cases) {
    const VoBlackStrategy* s = GetBlackStrategy(c.entry);
    ASSERT_TRUE(s) << c.entry;
    EXPECT_EQ(s->code, c.code) << c.entry;
    EXPECT_EQ(s->preset, c.preset) << c.entry;
    EXPECT_EQ(s->generation, c.generation) << c.entry;
  }
  EXPECT_EQ(GetBlackStrategy(12), nullptr);
  EXPECT_EQ(GetBlackStrategy(-1), nullptr);
  // Maps a code back to an entry. Several codes end at one entry, as 7, 8, 9 and 13 do at 10. Code
  // 6 gives -1, since entries 2 and 3 both use it, and unknown codes give -1 as well.
  const std::map<int, int> codes = {{0, 0}, {1, 7}, {2, 5}, {3, 4}, {7, 10}, {8, 10}, {9, 10},
                                    {13, 10}, {10, 8}, {14, 11}, {6, -1}, {4, -1}, {-3, -1}};
  for (const auto& [code, entry] : codes) EXPECT_EQ(GetBlackStrategyEntryOfCode(code), entry) << code;
  EXPECT_TRUE(UsesGCRAmount(3));
  EXPECT_TRUE(UsesGCRAmount(10));
  EXPECT_FALSE(UsesGCRAmount(11));
}

TEST(DeviceLinkRules, StrategyItemsAreKnownByTheirTextInAnyLanguage) {
  // Translates two keys and returns the others unchanged, like a language file with gaps.
  auto german = [](const char* key) -> VoString {
    if (VoString(key) == "Save Ink") return "Tinte sparen";
    if (VoString(key) == "Destination Profile") return "Zielprofil";
    return key;
  };
  // The list as the layout leaves it after the localisation: two English items past the sixth.
  const char* const items[] = {"Zielprofil", "-----------------", "UCR", "GCR", "MinK", "MaxK", "Preserve Black", "Save Ink"};
  // The place in the list is not the entry number: the seventh item is entry 8 and the eighth is
  // entry 10. Looking items up by text keeps them right, and the line of dashes is no entry.
  const int entries[] = {0, -1, 2, 3, 4, 5, 8, 10};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(FindBlackStrategyEntry(items[i], german), entries[i]) << items[i];
  EXPECT_EQ(FindBlackStrategyEntry("Tinte sparen", german), 10);
  // A language that took another item's text for a key it lacks does not hide the English one.
  auto stale = [](const char* key) -> VoString { return VoString(key) == "UCR" ? "GCR" : key; };
  // Here "GCR" is both the translation of UCR, entry 2, and the key of entry 3. The item's own key
  // must win.
  EXPECT_EQ(FindBlackStrategyEntry("GCR", stale), 3);
  EXPECT_EQ(FindBlackStrategyEntry("", german), -1);
  EXPECT_EQ(FindBlackStrategyEntry("Something else", german), -1);
}

TEST(DeviceLinkRules, RenderingCodes) {
  // Indexed by the place in the list. Place 4 has no code, and from place 5 on the codes are those
  // of the compression list below.
  const int modes[] = {0, 1, 2, 3, -1, 14, 10, 13, 16, 28, 27, 30};
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(GetRenderingModeCode(i), modes[i]) << i;
    // The place without a code cannot be found again from its code, so the way back is skipped for
    // it.
    if (modes[i] >= 0) {
      EXPECT_EQ(GetRenderingModeIndex(modes[i]), i) << i;
    }
  }
  EXPECT_EQ(GetRenderingModeCode(12), -1);
  // Must not find place 4, although -1 is what that place returns.
  EXPECT_EQ(GetRenderingModeIndex(-1), -1);
  EXPECT_EQ(GetRenderingModeIndex(99), -1);
  const int compressions[] = {14, 10, 13, 16, 28, 27, 30};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(GetCompressionCode(i), compressions[i]) << i;
    EXPECT_EQ(GetCompressionIndex(compressions[i]), i) << i;
  }
  EXPECT_EQ(GetCompressionCode(7), -1);
  EXPECT_EQ(GetCompressionIndex(0), -1);
  EXPECT_EQ(GetProfileFormatParam(1), 4);
  EXPECT_EQ(GetProfileFormatParam(0), 0);
  EXPECT_EQ(GetProfileFormatParam(-1), 0);
}

// The number is cut to a whole one and held within 0 to 400, so 310.7 gives 310 and 999 gives 400.
// Text that is no number gives 0. BalanceCMY is mode 1 and Profile mode 2, but Auto wins where
// both words stand, and no word also means 0.
TEST(DeviceLinkRules, InkSavingTexts) {
  struct Case {
    const char* text;
    int mode, limit;
  };
  const Case cases[] = {
      {"250 Profile", 2, 250}, {"-5", 0, 0},          {"999 BalanceCMY", 1, 400}, {"300 Auto", 0, 300},
      {"Profile", 2, 0},       {"nan", 0, 0},         {"1e300", 0, 400},          {"310.7 Profile Auto", 0, 310},
  };
  for (const Case& c : cases) {
    const VoInkSavingLimit limit = ReadInkSavingLimit(c.text);
    EXPECT_EQ(limit.mode, c.mode) << c.text;
    EXPECT_EQ(limit.limit, c.limit) << c.text;
  }
  EXPECT_EQ(GetInkSavingLimitText(300, 1), "300 BalanceCMY");
  EXPECT_EQ(GetInkSavingLimitText(300, 0), "300 Auto");
  EXPECT_EQ(GetInkSavingLimitText(300, 2), "300 Profile");
  // The slider moves in steps of a half: 2.5 is at 5, and 0.74 x 2 = 1.48 is cut to 1. Huge values
  // stop at 1000000 instead of overflowing the int.
  EXPECT_EQ(GetToleranceSlider("2.5"), 5);
  EXPECT_EQ(GetToleranceSlider("0.74"), 1);
  EXPECT_EQ(GetToleranceSlider("1e300"), 1000000);
  EXPECT_EQ(GetToleranceText(0.74), "0.7");
  // The way back from slider to text: position 7 stands for 3.5, written with one decimal.
  EXPECT_EQ(GetToleranceText(7 * 0.5), "3.5");
}

// The fourth number is the maximum black. The word Profile gives mode 3 only when the second
// argument allows it and falls back to 0 otherwise, while an unknown word gives -1.
TEST(DeviceLinkRules, BlackPointTextWithProfile) {
  const VoBlackPointText profile = ReadBlackPointText("10 10 10 90 Profile", true);
  EXPECT_EQ(profile.mode, 3);
  EXPECT_EQ(profile.maxBlack, 90);
  // The printer pages know no such mode.
  EXPECT_EQ(ReadBlackPointText("10 10 10 90 Profile").mode, 0);
  EXPECT_EQ(ReadBlackPointText("10 10 10 90 Fixed", true).mode, -1);
}
