/*
 * Checks the sort classes, which know their data only through GetCount, Compare and Swap on
 * indexes. IntSorter supplies these three over a vector and counts the calls, so a test can check
 * the work done as well as the resulting order. The string sorter is tested on a VoArray that it
 * sorts in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "VoSortClass.h"
#include "VoSortStringsClass.h"

namespace {

// Access goes through at(), so an index outside the vector throws instead of reading stray memory.
class IntSorter : public VoSortClass {
public:
  explicit IntSorter(std::vector<int> v) : values(std::move(v)) {}
  int32_t GetCount() override { return static_cast<int32_t>(values.size()); }
  int32_t Compare(int32_t i, int32_t j) override {
    ++compares;
    return values.at(i) < values.at(j) ? -1 : values.at(i) > values.at(j) ? 1 : 0;
  }
  void Swap(int32_t i, int32_t j) override {
    ++swaps;
    std::swap(values.at(i), values.at(j));
  }
  std::vector<int> values;
  int compares = 0;
  int swaps = 0;
};

std::vector<VoString> Items(const VoArray<VoString>& a) { return {a.begin(), a.end()}; }

}  // namespace

TEST(VoSortClass, SortsLikeTheStandardSort) {
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937 random(7);
  for (int size : {0, 1, 2, 3, 5, 16, 17, 100, 1000}) {
    // A range of 2 gives almost nothing but duplicates, a range of 1000000 hardly any.
    for (int range : {2, 10, 1000000}) {
      std::vector<int> v(size);
      for (int& x : v) x = static_cast<int>(random() % range);
      IntSorter sorter(v);
      sorter.Sort();
      std::sort(v.begin(), v.end());
      ASSERT_EQ(sorter.values, v) << "size " << size << ", range " << range;
    }
  }
  std::vector<int> reversed(500);
  for (int i = 0; i < 500; ++i) reversed[i] = 500 - i;
  IntSorter sorter(reversed);
  sorter.Sort();
  EXPECT_TRUE(std::is_sorted(sorter.values.begin(), sorter.values.end()));
}

TEST(VoSortClass, AnOrderedRangeIsOnlyCompared) {
  IntSorter sorter({1, 2, 2, 3, 9});
  sorter.Sort();
  EXPECT_EQ(sorter.swaps, 0);
  // Five values have four neighbouring pairs, so one pass of compares is enough. The equal pair 2,
  // 2 counts as ordered.
  EXPECT_EQ(sorter.compares, 4);
}

TEST(VoSortClass, SortsASubrange) {
  IntSorter sorter({9, 8, 7, 6, 5, 4});
  // Both ends are included: positions 1 to 3 hold 8, 7, 6 and become 6, 7, 8. The next call then
  // sorts 7, 8, 5, 4 from position 2 on.
  sorter.Sort(1, 3);
  EXPECT_EQ(sorter.values, (std::vector<int>{9, 6, 7, 8, 5, 4}));
  sorter.Sort(2, -1);  // a last below first runs to the end
  EXPECT_EQ(sorter.values, (std::vector<int>{9, 6, 4, 5, 7, 8}));
}

TEST(VoSortStringsClass, SortsWithAndWithoutCase) {
  VoArray<VoString> strings;
  for (const char* s : {"b", "A", "a", "B"}) strings.InsertAt(strings.GetCount(), s);
  VoArray<VoString> kept(strings);

  VoSortStringsClass(&strings, false).Sort();
  // With case respected, capitals come before small letters.
  EXPECT_EQ(Items(strings), (std::vector<VoString>{"A", "B", "a", "b"}));
  EXPECT_EQ(Items(kept), (std::vector<VoString>{"b", "A", "a", "B"})) << "a shared copy is untouched";

  VoSortStringsClass(&kept, true).Sort();
  std::vector<VoString> folded = Items(kept);
  // "A" and "a" compare as equal here, so their order is left open and only the letters are
  // checked.
  EXPECT_EQ(folded[0].CompareNoCase("a"), 0);
  EXPECT_EQ(folded[1].CompareNoCase("a"), 0);
  EXPECT_EQ(folded[2].CompareNoCase("b"), 0);
  EXPECT_EQ(folded[3].CompareNoCase("b"), 0);
}
