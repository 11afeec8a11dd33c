// The ink-limit rules of the black-generation groups: which control an id names, how a change
// reconciles the limits and the custom black point, and which limits are sent to a context.
#include <gtest/gtest.h>

#include "VoInkLimits.h"

namespace {

// A black point as the control keeps it: its values, and in Custom mode a balanced text that keeps
// the values (the control's Lock).
class FakeBlackPoint : public VoInkBlackPoint {
public:
  explicit FakeBlackPoint(std::vector<int> values) : values(std::move(values)) {}
  void SetMode(int m) override { mode = m; }
  void SetInputValue(int index, int value) override {
    if (index < static_cast<int>(values.size())) values[index] = value;
  }
  VoString GetValueText() const override {
    VoString text;
    for (int v : values) text += (text.IsEmpty() ? "" : " ") + VoString().SetNumber(v);
    return text;
  }
  VoString GetBalancedValue(int) const override { return GetValueText() + (mode == 2 ? " Lock" : " Auto"); }

  std::vector<int> values;
  int mode = 0;
};

VoInkLimitValues Values(int mode, int total, int black, int maxBlack = 100) { return {mode, total, black, maxBlack}; }

} // namespace

TEST(InkLimits, IdsNameTheirGroupAndRole) {
  struct Case {
    int id;
    VoInkGroup group;
    VoInkRole role;
  };
  const Case cases[] = {
      {10320, VoInkGroup::DeviceLink, VoInkRole::Channels}, {10325, VoInkGroup::DeviceLink, VoInkRole::Mode},
      {10328, VoInkGroup::DeviceLink, VoInkRole::TotalText}, {10336, VoInkGroup::DeviceLink, VoInkRole::BlackPoint},
      {10530, VoInkGroup::Printer, VoInkRole::Channels},     {10537, VoInkGroup::Printer, VoInkRole::BlackSlider},
      {10541, VoInkGroup::Printer, VoInkRole::MaxBlackText}, {10543, VoInkGroup::Printer, VoInkRole::BlackPoint},
  };
  for (const Case& c : cases) {
    VoInkGroup group;
    VoInkRole role;
    ASSERT_TRUE(FindInkLimitControl(c.id, group, role)) << c.id;
    EXPECT_EQ(group, c.group) << c.id;
    EXPECT_EQ(role, c.role) << c.id;
  }
  VoInkGroup group;
  VoInkRole role;
  for (int id : {0, 10326, 10533, 10544, 10233}) EXPECT_FALSE(FindInkLimitControl(id, group, role)) << id;
}

TEST(InkLimits, TotalAndBlackLimitsFollowEachOther) {
  FakeBlackPoint point({0, 0, 0, 100});
  // Lowering the total below black takes black down with it.
  VoInkLimitResult r = SyncInkLimitValues(VoInkRole::TotalSlider, Values(0, 280, 320), &point, nullptr);
  EXPECT_EQ(r.total, 280);
  EXPECT_EQ(r.black, 280);
  EXPECT_TRUE(r.writeBlackSlider && r.writeBlackText && r.writeTotalText);
  EXPECT_FALSE(r.writeTotalSlider);
  // Typing a black above the total raises the total; the typed field's slider follows it.
  r = SyncInkLimitValues(VoInkRole::BlackText, Values(0, 300, 350), &point, nullptr);
  EXPECT_EQ(r.total, 350);
  EXPECT_EQ(r.black, 350);
  EXPECT_TRUE(r.writeTotalSlider && r.writeTotalText && r.writeBlackSlider && r.writeBlackText);
  EXPECT_EQ(r.modeText, "0 0 0 100 Auto");
  // Within the limits nothing else moves.
  r = SyncInkLimitValues(VoInkRole::TotalText, Values(0, 300, 250), &point, nullptr);
  EXPECT_EQ(r.total, 300);
  EXPECT_EQ(r.black, 250);
  EXPECT_TRUE(r.writeTotalSlider && r.writeTotalText);
  EXPECT_FALSE(r.writeBlackSlider || r.writeBlackText);
}

TEST(InkLimits, BlackIsClampedByTheBlackPointsChannelsAndShownSo) {
  // Without a black-point control black stays within 0..100.
  VoInkLimitResult r = SyncInkLimitValues(VoInkRole::TotalSlider, Values(0, 300, 250), nullptr, nullptr);
  EXPECT_EQ(r.black, 100);
  EXPECT_TRUE(r.writeBlackSlider && r.writeBlackText);
  EXPECT_EQ(r.modeText, "");
  // With four inks: 100..400.
  FakeBlackPoint point({0, 0, 0, 100});
  r = SyncInkLimitValues(VoInkRole::TotalSlider, Values(0, 300, 60), &point, nullptr);
  EXPECT_EQ(r.black, 100);
  r = SyncInkLimitValues(VoInkRole::TotalSlider, Values(0, 300, 260), &point, nullptr);
  EXPECT_EQ(r.black, 260);
  EXPECT_FALSE(r.writeBlackSlider);
}

TEST(InkLimits, MaximumBlackBecomesTheBlackPointsBlack) {
  FakeBlackPoint point({10, 10, 10, 100});
  const VoInkLimitResult r = SyncInkLimitValues(VoInkRole::MaxBlackSlider, Values(0, 300, 250, 85), &point, nullptr);
  EXPECT_TRUE(r.writeMaxBlackText);
  EXPECT_EQ(point.values[3], 85);
  EXPECT_EQ(r.modeText, "10 10 10 85 Auto");
  EXPECT_EQ(r.black, 250);
}

TEST(InkLimits, ModeAndChannelsChangeNoLimit) {
  FakeBlackPoint point({10, 10, 10, 100});
  VoInkLimitResult r = SyncInkLimitValues(VoInkRole::Mode, Values(1, 300, 250), &point, nullptr);
  EXPECT_EQ(point.mode, 1);
  r = SyncInkLimitValues(VoInkRole::Channels, Values(1, 300, 250), &point, nullptr);
  EXPECT_EQ(r.total, 300);
  EXPECT_EQ(r.black, 250);
  EXPECT_FALSE(r.writeTotalSlider || r.writeTotalText || r.writeBlackSlider || r.writeBlackText);
}

TEST(InkLimits, CustomModeSpreadsTheDifferenceOverCyanMagentaYellow) {
  struct Case {
    std::vector<int> values;
    int black;
    int inactive;  // a channel the selection switched off, or -1
    std::vector<int> spread;
    int sentBlack;
  };
  const Case cases[] = {
      // A third each, starting at black mod 3.
      {{10, 10, 10, 50}, 140, -1, {30, 30, 30, 50}, 140},
      // The remainder of the first pass goes in the third: 61 = 3 x 20 + 1, the one to black mod 3 = 0.
      {{10, 10, 10, 50}, 141, -1, {31, 30, 30, 50}, 141},
      // An inactive channel keeps its value; the others share what it would have taken.
      {{10, 10, 10, 50}, 140, 1, {40, 10, 40, 50}, 140},
      // Lowering: values never go below 0.
      {{40, 40, 40, 80}, 110, -1, {10, 10, 10, 80}, 110},
      // No ink goes above 100: black follows what the inks can hold.
      {{90, 90, 90, 90}, 400, -1, {100, 100, 100, 90}, 390},
  };
  for (const Case& c : cases) {
    FakeBlackPoint point(c.values);
    point.mode = 2;
    std::function<bool(int)> active;
    if (c.inactive >= 0) active = [&c](int i) { return i != c.inactive; };
    const VoInkLimitResult r = SyncInkLimitValues(VoInkRole::BlackText, Values(2, 400, c.black), &point, active);
    EXPECT_EQ(point.values, c.spread) << c.black;
    EXPECT_EQ(r.black, c.sentBlack) << c.black;
    EXPECT_EQ(ReadLeadingIntegers(r.modeText), c.spread);
    EXPECT_NE(r.modeText.Find("Lock"), -1);
  }
}

TEST(InkLimits, CustomModeLimitsFollowTheBlackPointsSum) {
  // A black-point edit does not spread: the limits follow the sum instead.
  FakeBlackPoint point({50, 40, 40, 100});
  point.mode = 2;
  VoInkLimitResult r = SyncInkLimitValues(VoInkRole::BlackPoint, Values(2, 200, 150), &point, nullptr);
  EXPECT_EQ(point.values, (std::vector<int>{50, 40, 40, 100}));
  EXPECT_EQ(r.black, 230);
  EXPECT_EQ(r.total, 230);
  EXPECT_TRUE(r.writeBlackText && r.writeTotalText);
  // Outside Custom mode the sum rules nothing.
  point.mode = 0;
  r = SyncInkLimitValues(VoInkRole::BlackPoint, Values(0, 200, 150), &point, nullptr);
  EXPECT_EQ(r.black, 150);
  EXPECT_EQ(r.total, 200);
}

TEST(InkLimits, LeadingIntegersStopAtTheModeWord) {
  EXPECT_EQ(ReadLeadingIntegers("20 30 40 Lock"), (std::vector<int>{20, 30, 40}));
  EXPECT_EQ(ReadLeadingIntegers(""), std::vector<int>{});
  EXPECT_EQ(ReadLeadingIntegers("-5 x 7"), std::vector<int>{-5});
  EXPECT_EQ(ReadLeadingIntegers("99999999999 1"), (std::vector<int>{INT32_MAX, 1}));
}

TEST(InkLimits, MemoSendsChangesPerContextAndEveryLock) {
  VoInkLimitMemo memo;
  EXPECT_TRUE(memo.Take(1, "0 0 0 100 Auto", 300, 250));
  EXPECT_FALSE(memo.Take(1, "0 0 0 100 Auto", 300, 250));
  // A new context has been sent nothing yet.
  EXPECT_TRUE(memo.Take(2, "0 0 0 100 Auto", 300, 250));
  EXPECT_TRUE(memo.Take(1, "0 0 0 100 Auto", 300, 240));
  EXPECT_TRUE(memo.Take(1, "0 0 0 90 Auto", 300, 240));
  EXPECT_TRUE(memo.Take(1, "0 0 0 90 Lock", 300, 240));
  EXPECT_TRUE(memo.Take(1, "0 0 0 90 Lock", 300, 240));
  // An empty first text still goes out: the memo has nothing for a context before its first send.
  EXPECT_TRUE(memo.Take(3, "", 0, 0));
  EXPECT_FALSE(memo.Take(3, "", 0, 0));
}

TEST(InkLimits, MemoHoldsTheLimitsTheLibrarySetItself) {
  VoInkLimitMemo memo;
  ASSERT_TRUE(memo.Take(1, "0 0 0 100 Auto", 300, 250));
  // A preset moved both limits: the values sent before are changes again.
  memo.SetTotal(1, 280);
  EXPECT_TRUE(memo.Take(1, "0 0 0 100 Auto", 300, 250));
  memo.SetBlack(1, 200);
  EXPECT_TRUE(memo.Take(1, "0 0 0 100 Auto", 300, 250));
  // The library's own values are no change.
  memo.SetTotal(1, 280);
  memo.SetBlack(1, 200);
  EXPECT_FALSE(memo.Take(1, "0 0 0 100 Auto", 280, 200));
  // Another context keeps its own; one sent nothing yet still gets its first limits.
  memo.SetTotal(2, 300);
  EXPECT_TRUE(memo.Take(2, "0 0 0 100 Auto", 300, 250));
  EXPECT_FALSE(memo.Take(1, "0 0 0 100 Auto", 280, 200));
}

TEST(InkLimits, AmountsFromTheLibraryReadWholeAndBounded) {
  const struct {
    const char* text;
    int amount;
  } kCases[] = {{"300", 300},        {"287,6", 287},         {"2147483648", 1000000}, {"-1e300", -1000000},
                {"nan", 0},          {"inf", 0},             {"", 0},                 {"abc", 0}};
  for (const auto& c : kCases) EXPECT_EQ(ReadInkAmount(c.text), c.amount) << c.text;
}
