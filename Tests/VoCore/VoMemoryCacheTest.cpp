/*
 * Checks the block cache behind the strings: which cached block serves a request, how many blocks
 * are kept, and when they are deleted. A block goes in through Free with its element count and
 * comes out through Allocate, whose size argument is both input and output. Later tests use the
 * cache from several threads and during static destruction.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "VoMemoryCache.h"
#include "VoString.h"

TEST(VoMemoryCache, OffCacheUsesTheHeap) {
  VoMemoryCache<char> cache;
  // On input this is the largest block the caller accepts, on output the size really received.
  // Without slots nothing is cached, so 64 comes back as exactly 16.
  size_t largest = 64;
  char* a = cache.Allocate(16, &largest);
  EXPECT_EQ(largest, 16u);
  cache.Free(a, 16);
  EXPECT_EQ(cache.GetCachedCount(), 0);
  EXPECT_EQ(cache.Allocate(0), nullptr);
}

TEST(VoMemoryCache, ServesBlocksInsideTheToleranceWindow) {
  VoMemoryCache<char> cache(10);
  char* b32 = new char[32];
  char* b41 = new char[41];
  cache.Free(b41, 41);
  cache.Free(b32, 32);
  ASSERT_EQ(cache.GetCachedCount(), 2);

  // Accepts 20 to 40 elements, so the 32-element block fits and the one of 41 does not. The caller
  // learns the real size, 32, which it must pass to Free later.
  size_t largest = 40;
  char* got = cache.Allocate(20, &largest);
  EXPECT_EQ(got, b32);
  EXPECT_EQ(largest, 32u);

  largest = 40;
  char* fresh = cache.Allocate(20, &largest);
  EXPECT_EQ(cache.GetCachedCount(), 1) << "a block above the largest acceptable size is not taken";
  EXPECT_EQ(largest, 20u);

  size_t exact = 41;
  char* again = cache.Allocate(41, &exact);
  EXPECT_EQ(again, b41);

  // Without a window only the exact size serves.
  cache.Free(got, 32);
  char* noWindow = cache.Allocate(20);
  EXPECT_EQ(cache.GetCachedCount(), 1) << "the 32-element block is too large for 20";
  char* exactFit = cache.Allocate(32);
  EXPECT_EQ(exactFit, b32);
  EXPECT_EQ(cache.GetCachedCount(), 0);
  // Blocks handed out belong to the caller. They come from new char[], so delete[] is a valid end
  // for them as well as Free.
  delete[] exactFit;
  delete[] fresh;
  delete[] again;
  delete[] noWindow;
}

TEST(VoMemoryCache, NeverHoldsMoreThanItsSlots) {
  VoMemoryCache<char> cache(10);
  // Fifty blocks of 8 to 57 elements meet ten slots, so at least forty of them have to be deleted
  // along the way.
  for (int i = 0; i < 50; ++i) {
    cache.Free(new char[8 + i], size_t(8 + i));
    EXPECT_LE(cache.GetCachedCount(), 10);
  }
  EXPECT_GE(cache.GetCachedCount(), 5);  // the generator spreads blocks over the slots
  cache.Clear();
  EXPECT_EQ(cache.GetCachedCount(), 0);
}

TEST(VoMemoryCache, SizeZeroIsDeletedAtOnce) {
  VoMemoryCache<long> cache(10);
  cache.Free(new long[1], 0);
  EXPECT_EQ(cache.GetCachedCount(), 0);
  cache.Free(new long[1], 1);
  EXPECT_EQ(cache.GetCachedCount(), 1);
  size_t one = 1;
  delete[] cache.Allocate(1, &one);
  EXPECT_EQ(cache.GetCachedCount(), 0);
}

TEST(VoMemoryCache, SlotCountChangesDropCachedBlocks) {
  VoMemoryCache<char> cache(3);
  cache.Free(new char[4], 4);
  // Adding slots empties the cache just as removing them does.
  cache.SetSlotCount(5);
  EXPECT_EQ(cache.GetSlotCount(), 5);
  EXPECT_EQ(cache.GetCachedCount(), 0);
  cache.Free(new char[4], 4);
  cache.SetSlotCount(0);
  EXPECT_EQ(cache.GetSlotCount(), 0);
}

TEST(VoMemoryCache, ConcurrentUseNeverBlocksOrLoses) {
  VoMemoryCache<char> cache(10);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&cache, t] {
      for (int i = 0; i < 5000; ++i) {
        // The thread number shifts the sizes, so the threads ask for different ones of 16 to 23
        // elements and accept up to 8 more.
        size_t size = size_t(16 + (i + t) % 8), largest = size + 8;
        char* p = cache.Allocate(size, &largest);
        // Writes the last element of the reported size, which would hit foreign memory if the
        // report were too large.
        p[largest - 1] = 'x';
        // The block goes back with the size it really has. Passing the smaller requested size
        // would make the cache forget part of it.
        cache.Free(p, largest);
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_LE(cache.GetCachedCount(), 10);
}

// Strings shared across threads: the counters change only with locked operations.
TEST(VoMemoryCache, StringsSharedAcrossThreads) {
  VoString shared("a text shared by every thread");
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([shared] {
      for (int i = 0; i < 5000; ++i) {
        // Each pass shares the buffer, detaches from it by appending, and allocates again for the
        // piece, so counters and caches are used by all four threads at once.
        VoString copy = shared;
        copy += "!";
        VoString again = copy.Mid(2);
        (void)again;
      }
    });
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(shared, "a text shared by every thread");
}

// A string released by a static destructor still finds the process-wide caches.
namespace {
struct LateString {
  VoString text{"released after the other statics are gone"};
  // Runs after the tests, when static objects are being destroyed. Growing and dropping the text
  // then still needs both caches, so a cache destroyed earlier would fail here and not inside a
  // test.
  ~LateString() {
    text += " and grown";
    text = VoString();
  }
};
LateString lateString;
}  // namespace

TEST(VoMemoryCache, ProcessCachesOutliveStaticDestruction) {
  EXPECT_EQ(VoCharCache().GetSlotCount(), 10);
  EXPECT_EQ(VoCounterCache().GetSlotCount(), 10);
  EXPECT_FALSE(lateString.text.IsEmpty());
}
