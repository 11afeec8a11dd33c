/*
 * Checks the page history that a Back step walks. Push folds a page and its reprofiling mode into
 * one int by means of a flag bit, and Pop hands both back, newest first. Each test builds its own
 * history, so nothing carries over; SetFirstPage comes before the pushes because it sets both the
 * lowest page recorded and the page an empty history returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "VoPageHistory.h"

namespace {

constexpr int R = VoPageHistory::kReprofilingBit;

std::vector<int> Entries(const VoPageHistory& history) {
  std::vector<int> entries;
  for (int i = 0; i < history.GetCount(); ++i) entries.push_back(history.GetAt(i));
  return entries;
}

struct Push {
  int page;
  bool reprofiling;
};

} // namespace

TEST(PageHistory, RecordsPagesLeftWithTheirModeButNoRepeatsOrPagesBelowTheFirst) {
  struct Case {
    const char* what;
    int firstPage;
    std::vector<Push> pushes;
    std::vector<int> entries;
  } cases[] = {
      {"newest last", 0, {{0, false}, {1, false}, {6, true}}, {0, 1, 6 | R}},
      {"no page selected yet", 0, {{-1, false}, {2, false}}, {2}},
      {"the same page twice in a row", 0, {{3, false}, {3, false}, {2, false}, {3, false}}, {3, 2, 3}},
      {"a printer page in the other mode is another entry", 0, {{7, false}, {7, true}}, {7, 7 | R}},
      {"below the OEM edition's first page", 1, {{0, false}, {1, false}, {0, false}}, {1}},
      {"past the low byte", 0, {{256, false}, {300, true}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VoPageHistory history;
    history.SetFirstPage(c.firstPage);
    for (const Push& push : c.pushes) history.Push(push.page, push.reprofiling);
    EXPECT_EQ(Entries(history), c.entries);
  }
}

TEST(PageHistory, KeepsTheLastTwentyPages) {
  VoPageHistory history;
  // Pages 0 to 20 make 21 pushes, one more than the limit, so page 0 drops out and page n ends up
  // at index n - 1.
  for (int page = 0; page <= 20; ++page) history.Push(page, false);
  ASSERT_EQ(history.GetCount(), VoPageHistory::kMaxEntries);
  EXPECT_EQ(history.GetAt(0), 1) << "the oldest went";
  EXPECT_EQ(history.GetAt(19), 20);
}

TEST(PageHistory, BackTakesTheNewestEntryAndItsModeThenTheFirstPage) {
  VoPageHistory history;
  history.SetFirstPage(1);
  history.Push(9, true);
  history.Push(2, false);

  // Starts as the opposite of the mode stored with page 2, so the check after the first Pop fails
  // if Pop leaves the argument untouched.
  bool reprofiling = true;
  EXPECT_EQ(history.Pop(reprofiling), 2);
  EXPECT_FALSE(reprofiling);
  EXPECT_EQ(history.Pop(reprofiling), 9);
  EXPECT_TRUE(reprofiling);
  EXPECT_TRUE(history.IsEmpty());

  reprofiling = true;
  EXPECT_EQ(history.Pop(reprofiling), 1) << "an empty history returns to the first page";
  EXPECT_TRUE(reprofiling) << "and leaves the mode alone";
}
