/*
 * Checks a growable array template through its public calls: how capacity follows count, when two
 * arrays use the same block, which indices raise an error, and how lists convert to and from text.
 * Arrays are built with InsertAt or SetSize and compared as plain vectors through Items, while
 * GetCapacity, GetData and IsShared show what happened to the block underneath. Failing calls go
 * through a macro that compares the code of the thrown VoError. Where the string class can fill
 * both a vector and an array, the vector result serves as the expected one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VoArray.h"
#include "VoString.h"

namespace {

// Takes the array by const reference and copies begin() to end(), so a comparison covers the
// counted elements and not the spare capacity.
template <typename T>
std::vector<T> Items(const VoArray<T>& a) {
  return std::vector<T>(a.begin(), a.end());
}

// Another exception type is not caught here and fails the test by itself. The do/while makes the
// macro a single statement.
#define EXPECT_THROWS_CODE(stmt, expected)            \
  do {                                                \
    try {                                             \
      stmt;                                           \
      ADD_FAILURE() << "no error from " #stmt;        \
    } catch (const VoError& e) {                      \
      EXPECT_EQ(e.code, expected) << #stmt;           \
    }                                                 \
  } while (0)

}  // namespace

// When the block is full, the new capacity is twice the count needed: the 5th element does not fit
// in 4 slots and gives 10, the 11th gives 22, the 23rd gives 46. The very first element is the
// exception and gives 1.
TEST(VoArray, AppendingGrowsByTheDefaultRules) {
  // Capacity after appending the n-th element one at a time.
  struct Step {
    int count;
    int capacity;
  } table[] = {{1, 1}, {2, 4}, {3, 4}, {4, 4}, {5, 10}, {10, 10}, {11, 22}, {23, 46}, {6143, 12286}};
  VoArray<int> a;
  int appended = 0;
  for (const Step& s : table) {
    while (appended < s.count) a.InsertAt(a.GetCount(), appended++);
    EXPECT_EQ(a.GetCapacity(), s.capacity) << "after " << s.count;
  }
  for (int i = 0; i < a.GetCount(); ++i) ASSERT_EQ(a.GetAt(i), i);

  VoArray<int> big;
  big.SetSize(10000);
  EXPECT_EQ(big.GetCapacity(), 10000);
  big.InsertAt(big.GetCount(), 7);
  // 10001 + 10000 = 20001, one slot fewer than doubling would give.
  EXPECT_EQ(big.GetCapacity(), 20001) << "beyond the growth limit the block grows linearly";
  EXPECT_EQ(big.GetLast(), 7);
  EXPECT_EQ(big.GetAt(9999), 0) << "new elements are cleared";
}

TEST(VoArray, SetSizeKeepsOrReallocatesTheBlock) {
  VoArray<int> a;
  a.SetSize(100);
  for (int i = 0; i < 100; ++i) a[i] = i + 1;
  a.SetSize(3);
  EXPECT_EQ(a.GetCount(), 3);
  EXPECT_EQ(a.GetCapacity(), 100) << "a shrink keeps the block";
  a.SetSize(100);
  EXPECT_EQ(a.GetAt(2), 3);
  EXPECT_EQ(a.GetAt(3), 0) << "dropped elements were cleared";
  EXPECT_EQ(a.GetAt(99), 0);

  // The block has 100 slots and the requested 4 is below a third of that, so the three values move
  // to a smaller block.
  a.SetSize(3, 4);
  EXPECT_EQ(a.GetCapacity(), 4) << "explicit smaller capacity below a third reallocates";
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 3}));

  VoArray<int> b;
  b.SetSize(100);
  // A capacity below the count is refused before the array changes.
  EXPECT_THROWS_CODE(b.SetSize(5, 4), ErrBadArgument);
  EXPECT_EQ(b.GetCount(), 100);

  b.SetSize(0);
  EXPECT_EQ(b.GetCapacity(), 0);
  EXPECT_EQ(b.GetData(), nullptr) << "SetSize(0) frees the block";
}

TEST(VoArray, MinGrowAndGrowLimitSettings) {
  VoArray<int> a;
  a.SetSize(10);
  a.SetMinGrow(50);
  // 12 elements do not fit in 10 slots, and the minimum growth outweighs the explicit capacity: 10
  // + 50 = 60.
  a.SetSize(12, 12);
  EXPECT_EQ(a.GetCapacity(), 60);

  VoArray<int> exact;
  exact.SetGrowLimit(0);
  for (int i = 0; i < 5; ++i) exact.InsertAt(i, i);
  EXPECT_EQ(exact.GetCapacity(), 5) << "a growth limit of 0 makes every growth exact";
  // Shrinking is exact as well with this setting, whereas the default rules kept 100 slots for 3
  // elements.
  exact.SetSize(2);
  EXPECT_EQ(exact.GetCapacity(), 2);

  VoArray<int> copy(exact);
  EXPECT_EQ(copy.GetGrowLimit(), 0);
}

TEST(VoArray, CopiesShareUntilOneWrites) {
  VoArray<int> a;
  for (int i = 0; i < 5; ++i) a.InsertAt(i, i * 10);
  VoArray<int> b(a);
  EXPECT_EQ(a.GetData(), b.GetData());
  EXPECT_TRUE(a.IsShared());
  // The array a has 10 slots after five appends, but b reports 5 and so counts no spare room in
  // the shared block.
  EXPECT_EQ(b.GetCapacity(), 5) << "a copy's capacity is its count";

  b.InsertAt(1, 99);
  EXPECT_NE(a.GetData(), b.GetData());
  EXPECT_EQ(Items(a), (std::vector<int>{0, 10, 20, 30, 40}));
  EXPECT_EQ(Items(b), (std::vector<int>{0, 99, 10, 20, 30, 40}));

  VoArray<int> c;
  c = a;
  // Writing through operator[] has to give c its own block before the store, or a would change
  // too.
  c[0] = -1;
  EXPECT_EQ(a.GetAt(0), 0);
  EXPECT_EQ(c.GetAt(0), -1);

  // Writing through the original after the copy leaves the copy intact too.
  VoArray<int> d(a);
  a.RemoveAt(0);
  EXPECT_EQ(d.GetCount(), 5);
  EXPECT_EQ(a.GetCount(), 4);

  // The original keeps room in its block: its writes must not reach the copy either.
  VoArray<int> e;
  for (int i = 0; i < 5; ++i) e.InsertAt(i, i);
  ASSERT_GT(e.GetCapacity(), 5);
  VoArray<int> f(e);
  e.InsertAt(5, 50);
  e[0] = -1;
  EXPECT_EQ(Items(f), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Items(e), (std::vector<int>{-1, 1, 2, 3, 4, 50}));
  {
    VoArray<int> g(e);
    // The move must hand g's share on to h, so that e still counts as shared until h leaves the
    // scope.
    VoArray<int> h(std::move(g));
    EXPECT_TRUE(e.IsShared());
  }
  EXPECT_FALSE(e.IsShared()) << "the last other share is gone";
  const int* before = e.GetData();
  e.InsertAt(6, 60);
  EXPECT_EQ(e.GetData(), before) << "a block that is no longer shared is written in place";

  VoArray<int>& self = a;
  // Assigning an array to itself must neither lose the elements nor leave an extra share counted.
  a = self;
  EXPECT_EQ(a.GetCount(), 4);
  EXPECT_FALSE(a.IsShared());
}

// InsertAt accepts 0 to count, where count means append; reading, indexing and removing stop at
// count - 1. With two elements, index 2 is valid for InsertAt and an error for GetAt.
TEST(VoArray, BadIndicesRaiseErrIndex) {
  VoArray<int> empty;
  EXPECT_THROWS_CODE(empty.InsertAt(1, 5), ErrIndex);
  EXPECT_THROWS_CODE(empty.InsertAt(-1, 5), ErrIndex);
  EXPECT_THROWS_CODE(empty.GetAt(0), ErrIndex);
  EXPECT_THROWS_CODE(empty[0], ErrIndex);
  EXPECT_THROWS_CODE(empty.GetLast(), ErrIndex);
  EXPECT_THROWS_CODE(empty.RemoveLast(), ErrIndex);
  EXPECT_THROWS_CODE(empty.RemoveAt(0), ErrIndex);

  VoArray<int> a;
  a.InsertAt(0, 1);
  a.InsertAt(1, 2);  // appending
  EXPECT_THROWS_CODE(a.InsertAt(3, 5), ErrIndex);
  EXPECT_THROWS_CODE(a.GetAt(2), ErrIndex);
  EXPECT_THROWS_CODE(a.GetAt(-1), ErrIndex);
  EXPECT_THROWS_CODE(a[2], ErrIndex);
  EXPECT_THROWS_CODE(a.RemoveAt(2), ErrIndex);
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2}));
}

TEST(VoArray, InsertAndRemoveMoveTheRest) {
  VoArray<std::string> a;
  a.InsertAt(0, "b");
  a.InsertAt(0, "a");
  a.InsertAt(2, "d");
  a.InsertAt(2, "c");
  EXPECT_EQ(Items(a), (std::vector<std::string>{"a", "b", "c", "d"}));

  // Inserting an element of the array itself survives the growth of the block.
  for (int i = 0; i < 20; ++i) a.InsertAt(1, a.GetAt(a.GetCount() - 1));
  // Inserting at 1 leaves the last element in place, so each of the 20 passes inserts another "d":
  // 4 + 20 = 24.
  EXPECT_EQ(a.GetCount(), 24);
  EXPECT_EQ(a.GetAt(1), "d");

  VoArray<std::string> b;
  for (const char* s : {"x", "y", "z"}) b.InsertAt(b.GetCount(), s);
  VoArray<std::string> keep(b);
  b.RemoveAt(1);
  EXPECT_EQ(Items(b), (std::vector<std::string>{"x", "z"}));
  EXPECT_EQ(Items(keep), (std::vector<std::string>{"x", "y", "z"}));
  b.SetSize(3);
  EXPECT_EQ(b.GetAt(2), "") << "the slot freed by RemoveAt holds a cleared value";
  b.RemoveLast();
  b.RemoveLast();
  // Removing the final element also frees the block, as SetSize(0) does.
  b.RemoveLast();
  EXPECT_EQ(b.GetCount(), 0);
  EXPECT_EQ(b.GetData(), nullptr);
}

TEST(VoArray, ConstructionFromItems) {
  const char bytes[] = {'\x01', '\x00', '\xff'};
  // The length is passed explicitly, so the zero byte is stored as an element and does not end the
  // list.
  VoArray<char> a(bytes, 3);
  EXPECT_EQ(a.GetCount(), 3);
  EXPECT_EQ(a.GetAt(2), '\xff');

  VoArray<int> zeros(4);
  EXPECT_EQ(Items(zeros), (std::vector<int>(4, 0)));
  EXPECT_THROWS_CODE(VoArray<int>(-1), ErrBadArgument);
}

TEST(VoArray, IntegerListsAsText) {
  VoArray<int> a;
  for (int v : {1, -2, 30}) a.InsertAt(a.GetCount(), v);
  EXPECT_EQ(a.ToString(), "1 -2 30");
  EXPECT_EQ(VoArray<int>().ToString(), "");

  // Blanks, tabs and line breaks separate alike, and those at either end add no element. The new
  // list replaces the old one.
  a.FromString(" 4\t5\n6 ");
  EXPECT_EQ(Items(a), (std::vector<int>{4, 5, 6}));
  VoArray<int> b(VoString("7 x 8"));
  EXPECT_EQ(Items(b), (std::vector<int>{7, 0, 8})) << "a token that is no number reads 0";
  b.FromString("");
  EXPECT_EQ(b.GetCount(), 0);
}

TEST(VoArray, StringListsFromTokensAndSplits) {
  VoArray<VoString> tokens;
  tokens.FromTokens("a \"b c\" d", true, "");
  // The blank inside the quotes does not split, and the quotes stay part of the token.
  EXPECT_EQ(Items(tokens), (std::vector<VoString>{"a", "\"b c\"", "d"}));
  tokens.FromTokens("x;y", false, ";");
  EXPECT_EQ(Items(tokens), (std::vector<VoString>{"x", "y"}));

  // The array overloads of the string's splitters give what the vector ones give.
  struct Case {
    const char* text;
  } cases[] = {{"a,,b"}, {"a,"}, {""}, {"one \"two three\" four"}};
  for (const Case& c : cases) {
    VoString text(c.text);
    std::vector<VoString> expected;
    VoArray<VoString> got;
    text.Split(expected, ',');
    text.Split(got, ',');
    EXPECT_EQ(Items(got), expected) << c.text;
    // Only the vector is emptied. The array still holds the pieces from Split, so an overload that
    // appended to them would fail the comparison.
    expected.clear();
    text.Tokenize(expected);
    text.Tokenize(got);
    EXPECT_EQ(Items(got), expected) << c.text;
  }

  // Characters of one, two and four UTF-8 bytes; the last needs a surrogate pair in UTF-16 but a
  // single 32-bit unit.
  VoString text("A\xC3\xA9\xF0\x9F\x98\x80");
  std::vector<uint16_t> utf16;
  VoArray<uint16_t> utf16Array;
  text.ToUTF16(utf16, true);
  text.ToUTF16(utf16Array, true);
  EXPECT_EQ(Items(utf16Array), utf16);
  std::vector<uint32_t> wide;
  VoArray<uint32_t> wideArray;
  text.ToWide(wide, VoBigEndian, true, false);
  text.ToWide(wideArray, VoBigEndian, true, false);
  EXPECT_EQ(Items(wideArray), wide);
}
