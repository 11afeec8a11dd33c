/*
 * Checks the lock guards, the timed wait on a handle and the thread ids with real threads and
 * short real delays. A guard takes its lock in the constructor and gives it back in the
 * destructor, so the tests let guards go out of scope and then look at the bare counter, mutex or
 * semaphore underneath. Helper threads use the test's locals by reference and are therefore joined
 * before those locals go away.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "VoDebug.h"
#include "VoError.h"
#include "VoSystem.h"
#include "VoThreads.h"

TEST(SpinLock, ExcludesOtherThreads) {
  std::atomic<int32_t> counter{0};
  int64_t total = 0;  // guarded by the lock only
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 20000; ++i) {
        SpinLock lock(&counter);
        ASSERT_TRUE(lock.IsHeld());
        ++total;
      }
    });
  for (auto& t : threads) t.join();
  // The increment of total is not atomic, so two threads inside the lock at once could lose
  // updates and leave less than 160000.
  EXPECT_EQ(total, 8 * 20000);
  EXPECT_EQ(counter.load(), 0);
}

TEST(SpinLock, TimeOutAndCancelReportNotHeldAndLeaveTheCounterBalanced) {
  std::atomic<int32_t> counter{1};  // held elsewhere
  int64_t start = GetMilliseconds();
  {
    SpinLock lock(&counter, 1, 100);
    EXPECT_FALSE(lock.IsHeld()) << "a timed-out lock must not pretend to exclude";
    EXPECT_GE(GetElapsedMilliseconds(start), 100);
    try {
      lock.ThrowIfNotHeld();
      ADD_FAILURE();
    } catch (const VoError& e) {
      EXPECT_EQ(e.code, ErrLockTimeout);
    }
  }
  EXPECT_EQ(counter.load(), 1) << "the other holder's count is untouched";

  std::atomic<bool> cancel{true};
  {
    SpinLock lock(&counter, 0, 0, &cancel);
    EXPECT_FALSE(lock.IsHeld());
  }
  EXPECT_EQ(counter.load(), 1);

  // Cancelled from another thread while waiting.
  cancel = false;
  std::thread canceller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    cancel = true;
  });
  {
    SpinLock lock(&counter, 1, 0, &cancel);
    EXPECT_FALSE(lock.IsHeld());
  }
  canceller.join();
  EXPECT_EQ(counter.load(), 1);

  counter = 0;
  SpinLock free(&counter, 0, 100, &cancel);
  EXPECT_TRUE(free.IsHeld()) << "a free lock is taken even with the cancel flag set";
}

TEST(MutexLock, HoldsUntilReleasedOrDestroyed) {
  std::mutex mutex;
  {
    MutexLock lock(&mutex);
    // A thread that owns a std::mutex may not call try_lock on it again, so another thread has to
    // probe.
    std::thread probe([&] { EXPECT_FALSE(mutex.try_lock()); });
    probe.join();
    lock.Release();
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
  }
  {
    MutexLock lock(&mutex);
  }
  EXPECT_TRUE(mutex.try_lock());
  mutex.unlock();
  MutexLock none(nullptr);  // guards nothing
}

TEST(SemaphoreLock, TakesOneCountAndTimesOut) {
  VoSemaphore semaphore(1);
  {
    SemaphoreLock lock(&semaphore, 10, true);
    EXPECT_TRUE(lock.IsHeld());
    // The only count is taken, so this waits its 20 ms out. With false the result is a lock that
    // is not held; with true, as below, it is an ErrLockTimeout exception.
    SemaphoreLock second(&semaphore, 20, false);
    EXPECT_FALSE(second.IsHeld());
    try {
      SemaphoreLock third(&semaphore, 20, true);
      ADD_FAILURE();
    } catch (const VoError& e) {
      EXPECT_EQ(e.code, ErrLockTimeout);
    }
  }
  EXPECT_TRUE(semaphore.try_acquire()) << "the holder gave its count back";
  semaphore.release();
  SemaphoreLock none(nullptr, 10, true);
  EXPECT_FALSE(none.IsHeld());
}

TEST(WaitWithTiming, WaitsForTheSignalAndCountsInSlot43) {
  VoWaitHandle handle;
  ResetTiming(43);
  EXPECT_FALSE(WaitWithTiming(handle, 20));
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    handle.Set();
  });
  EXPECT_TRUE(WaitWithTiming(handle, -1));
  setter.join();
  EXPECT_TRUE(WaitWithTiming(handle, 0)) << "a set handle stays signalled";
  int64_t count = 0, total = 0;
  GetTiming(43, &count, &total);
  // A wait counts whether or not it was signalled: the 20 ms timeout, the wait for the setter and
  // the immediate one make 3.
  EXPECT_EQ(count, 3);
  EXPECT_GE(total, 20) << "at least the timed-out wait";
  handle.Reset();
  EXPECT_FALSE(handle.IsSet());
}

TEST(Threads, CurrentThreadIdDiffersPerThread) {
  int64_t mine = GetCurrentThreadId();
  int64_t other = 0;
  std::thread t([&] { other = GetCurrentThreadId(); });
  t.join();
  EXPECT_GT(mine, 0);
  // The other thread has ended, but the calling thread was alive all the while, so the two cannot
  // have shared an id.
  EXPECT_NE(mine, other);
}
