// How long a quit asked for by a signal waits for what the user did just before: a few seconds
// from the first request at most, whatever keeps coming.
#include <gtest/gtest.h>

#include <vector>

#include "VoQuitWait.h"

namespace {

using namespace std::chrono_literals;
using Clock = VoQuitWait::Clock;

TEST(QuitWait, WaitsForWhatCameBeforeOnlyAFewSecondsFromTheFirstRequest) {
  const Clock::duration limit = VoQuitWait::kLimit;
  EXPECT_GE(limit, 1s) << "time for the user's last gestures";
  EXPECT_LE(limit, 10s) << "a logout kills the program soon after";
  struct Case {
    const char* name;
    std::vector<Clock::duration> requests;  // after the start
    bool somethingWaits;
    Clock::duration now;
    bool waits;
  };
  const Case cases[] = {
      {"something waits as the quit is asked for", {0s}, true, 0s, true},
      {"nothing waits", {0s}, false, 0s, false},
      {"something still waits near the limit", {0s}, true, limit - 1ms, true},
      {"the limit is reached", {0s}, true, limit, false},
      {"a later request puts nothing off", {0s, limit - 1ms}, true, limit, false},
      {"signals that keep coming put nothing off", {0s, 1s, 2s, 3s, 4s, limit - 1ms}, true, limit + 1ms, false},
  };
  const Clock::time_point start = Clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VoQuitWait wait;
    EXPECT_FALSE(wait.IsAsked());
    for (Clock::duration at : c.requests) wait.Ask(start + at);
    EXPECT_TRUE(wait.IsAsked());
    EXPECT_EQ(wait.Waits(c.somethingWaits, start + c.now), c.waits);
  }
}

}  // namespace
