/*
 * Exercises the process-wide parameter store through its free functions: what a read stores, how
 * ints and doubles read back as bools, and how calls from several threads mix. The tests in one
 * process share that store, so they use names of their own and set a value before they rely on it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "VoGlobals.h"

// The defaults go only into the first store of a process, so this test looks at a process of
// its own (a re-started one, not a copy of this one): exit 1 when the first store lacks them,
// 2 when a later one has them.
TEST(VoGlobals, FirstStoreHoldsTheDefaultsLaterOnesStartEmpty) {
  // Has to precede EXPECT_EXIT, which reads the style when it creates its child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (!GetGlobalBool("gDensityMode", false) || !GetGlobalBool("gInvColorFlags", false)) std::exit(1);
        InitGlobals();
        std::exit(GetGlobalBool("gDensityMode", false) ? 2 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(VoGlobals, StoresDefaultsOnlyWhenAsked) {
  EXPECT_TRUE(GetGlobalBool("Flag", true));
  EXPECT_FALSE(GetGlobalBool("Flag", false)) << "not stored without the flag";
  EXPECT_TRUE(GetGlobalBool("Flag", true, true));
  EXPECT_TRUE(GetGlobalBool("Flag", false)) << "stored with it";
  // A stored 0 reads as false and wins over the default of true passed below.
  SetGlobalInt("Flag", 0);
  EXPECT_FALSE(GetGlobalBool("Flag", true));
  SetGlobalDouble("Flag", 1.0);
  EXPECT_TRUE(GetGlobalBool("Flag", false)) << "1.0 is stored as \"1\"";
}

TEST(VoGlobals, ConcurrentUseKeepsEveryThreadsValues) {
  constexpr int kThreads = 8;
  constexpr int kRounds = 2000;
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &wrong] {
      std::string own = "Thread" + std::to_string(t);
      for (int i = 0; i < kRounds; ++i) {
        // Only this thread writes the name, so the read below must return the parity just written.
        SetGlobalInt(own.c_str(), i & 1);
        if (GetGlobalBool(own.c_str(), false) != ((i & 1) == 1)) ++wrong;
        // Fifty names written by all the threads at once; their values go unchecked, they only add
        // contention.
        SetGlobalDouble(("Shared/" + std::to_string(i % 50)).c_str(), i * 0.5);
        GetGlobalBool("Shared/Flag", false, true);
      }
      SetGlobalInt(own.c_str(), 1);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
  for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(GetGlobalBool(("Thread" + std::to_string(t)).c_str(), false)) << t;
}

TEST(VoGlobals, InitGlobalsWhileOthersWriteIsSafe) {
  std::atomic<bool> stop{false};
  std::thread resetter([&stop] {
    while (!stop) InitGlobals();
  });
  // A reset can fall between the two calls, so nothing is checked until the resetter has been
  // joined.
  for (int i = 0; i < 5000; ++i) {
    SetGlobalInt("Busy", i);
    GetGlobalBool("Busy", false, true);
  }
  stop = true;
  resetter.join();
  SetGlobalInt("Busy", 1);
  EXPECT_TRUE(GetGlobalBool("Busy", false));
}
