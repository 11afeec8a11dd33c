/*
 * Implements the scoped locks, the wait handle and the kernel thread id. Each lock object
 * remembers whether it took anything and gives back only that, so after a time-out its destructor
 * does nothing. The wait handle pairs a flag with a condition variable, and WaitWithTiming
 * measures a wait on it.
 */
#include "VoThreads.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "VoDebug.h"
#include "VoError.h"

SpinLock::SpinLock(std::atomic<int32_t>* counter_, int sleepMilliseconds, int timeoutMilliseconds,
                   const std::atomic<bool>* cancelFlag)
    : counter(counter_) {
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    // Only the caller that raises the counter from 0 to 1 owns the lock. Another one reads 1 or
    // more, takes its own increment back and tries again.
    if (counter->fetch_add(1, std::memory_order_acquire) == 0) {
      held = true;
      return;
    }
    counter->fetch_sub(1, std::memory_order_release);
    // Giving up leaves the counter as it was: a lock that was not taken must not be released.
    bool timedOut = timeoutMilliseconds > 0 &&
                    std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMilliseconds);
    // Checked only after a failed attempt, so a free lock is taken even with the cancel flag set.
    // A time-out of 0 means no limit here, unlike in SemaphoreLock.
    if ((cancelFlag && cancelFlag->load(std::memory_order_relaxed)) || timedOut) return;
    if (sleepMilliseconds > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(sleepMilliseconds));
    else
      std::this_thread::yield();
  }
}

SpinLock::~SpinLock() {
  if (held) counter->fetch_sub(1, std::memory_order_release);
}

void SpinLock::ThrowIfNotHeld() const {
  if (!held) VO_THROW(ErrLockTimeout);
}

MutexLock::MutexLock(std::mutex* mutex_) : mutex(mutex_) {
  if (mutex) mutex->lock();
}

void MutexLock::Release() {
  if (mutex) mutex->unlock();
  // Forgetting the mutex keeps the destructor from unlocking it a second time after an early
  // Release.
  mutex = nullptr;
}

SemaphoreLock::SemaphoreLock(VoSemaphore* semaphore_, int timeoutMilliseconds, bool throwOnTimeout)
    : semaphore(semaphore_) {
  if (!semaphore) return;
  if (timeoutMilliseconds < 0) {
    semaphore->acquire();
    held = true;
  } else {
    // A time-out of 0 takes a free count or gives up without waiting.
    held = semaphore->try_acquire_for(std::chrono::milliseconds(timeoutMilliseconds));
  }
  if (!held && throwOnTimeout) VO_THROW(ErrLockTimeout);
}

void SemaphoreLock::Release() {
  if (held) semaphore->release();
  held = false;
}

void VoWaitHandle::Set() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    signalled = true;
  }
  changed.notify_all();
}

void VoWaitHandle::Reset() {
  std::lock_guard<std::mutex> lock(mutex);
  signalled = false;
}

bool VoWaitHandle::IsSet() const {
  std::lock_guard<std::mutex> lock(mutex);
  return signalled;
}

bool VoWaitHandle::Wait(int milliseconds) const {
  std::unique_lock<std::mutex> lock(mutex);
  if (milliseconds < 0) {
    // The predicate covers a Set that came before the wait as well as spurious wake-ups. A waiter
    // that gets to look only after a Reset goes on waiting.
    changed.wait(lock, [this] { return signalled; });
    return true;
  }
  return changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return signalled; });
}

bool WaitWithTiming(const VoWaitHandle& handle, int milliseconds) {
  constexpr int kWaitSlot = 43;
  StartTiming(kWaitSlot);
  bool done = handle.Wait(milliseconds < 0 ? -1 : milliseconds);
  StopTiming(kWaitSlot);
  return done;
}

int64_t GetCurrentThreadId() { return static_cast<int64_t>(syscall(SYS_gettid)); }
