#include <gtest/gtest.h>

#include <string>

#include "VoBlackPointBalance.h"

namespace {

std::string Balance(const char* values, int mode, int limit, uint32_t enabled = 0xFFF) {
  return VoBlackPointBalance::GetBalancedValue(values, mode, limit, enabled).GetCString();
}

constexpr int kAuto = VoBlackPointBalance::ModeAuto;
constexpr int kBalance = VoBlackPointBalance::ModeBalanceCMY;

}  // namespace

TEST(BlackPointBalance, SharesTheLimitLeftAfterBlack) {
  struct Case {
    const char* values;
    int limit;
    const char* want;
  } cases[] = {
      {"80 70 60 100", 300, "67 67 66 100 Auto"},
      // No limit: the sum of the values.
      {"80 70 60 100", 0, "70 70 70 100 Auto"},
      {"80 70 60 100", -5, "70 70 70 100 Auto"},
      {"80 70 60 100", 500, "100 100 100 100 Auto"},
      // Below black: negative chromatic values go to the library as they are; the division
      // truncates toward zero (-8 / 3 is -2).
      {"80 70 60 100", 90, "-2 -2 -6 100 Auto"},
      // Without a black value black counts as 100 and two inks share (divisor 2); the share is
      // capped at 100.
      {"10 20 30", 300, "100 100 0 Auto"},
      {"10 20", 250, "100 100 Auto"},
      // One ink: divisor 1.
      {"50", 150, "52 Auto"},
      {"", 300, " Auto"},
      // Words that are no number read 0.
      {"x 70 60 100", 0, "44 44 42 100 Auto"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Balance(c.values, kAuto, c.limit), c.want) << c.values << " limit " << c.limit;
}

TEST(BlackPointBalance, OtherInksTakePartOnlyWhenBalancingAndEditable) {
  // Inputs 4 and 5 editable: their 30 come off before sharing, and they keep their values.
  EXPECT_EQ(Balance("80 70 60 100 20 10", kBalance, 300, 0x3F), "57 57 56 100 20 10 BalanceCMY");
  // Input 5 not editable: it does not count and comes back as 0.
  EXPECT_EQ(Balance("80 70 60 100 20 10", kBalance, 300, 0x1F), "60 60 60 100 20 0 BalanceCMY");
  // Auto never keeps them.
  EXPECT_EQ(Balance("80 70 60 100 20 10", kAuto, 300, 0x3F), "67 67 66 100 0 0 Auto");
  // No limit: the first four values and the kept ones.
  EXPECT_EQ(Balance("80 70 60 100 20 10", kBalance, 0, 0x3F), "70 70 70 100 20 10 BalanceCMY");
}

TEST(BlackPointBalance, LockAndProfileKeepTheValues) {
  EXPECT_EQ(Balance("80 70 60 100", VoBlackPointBalance::ModeLock, 300), "80 70 60 100 Lock");
  EXPECT_EQ(Balance("1 2 3", VoBlackPointBalance::ModeProfile, 0), "1 2 3 Profile");
}

TEST(BlackPointBalance, ExtremeValuesDoNotOverflow) {
  // Words are clamped to 32 bits and summed in 64 (the sanitizer build catches an overflow).
  EXPECT_EQ(Balance("2147483647 2147483647 2147483647 2147483647 2147483647", kBalance, 0, 0x1F),
            "-1431655630 -1431655630 -1431655634 2147483647 2147483647 BalanceCMY");
}
