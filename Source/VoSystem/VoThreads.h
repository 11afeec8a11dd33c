// Locks and threads of the core library.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <semaphore>

// Scoped counter lock that retries without a system mutex. Acquires at construction and
// releases at destruction. With a time-out or a cancel flag it may give up: it then holds
// nothing, and IsHeld() says so. The caller decides what to do without exclusion.
class SpinLock {
public:
  explicit SpinLock(std::atomic<int32_t>* counter, int sleepMilliseconds = 0, int timeoutMilliseconds = 0,
                    const std::atomic<bool>* cancelFlag = nullptr);
  ~SpinLock();
  SpinLock(const SpinLock&) = delete;
  SpinLock& operator=(const SpinLock&) = delete;

  // False when the time-out ran out or the cancel flag was set before the lock was taken.
  bool IsHeld() const { return held; }
  // Throws ErrLockTimeout when the lock was not taken.
  void ThrowIfNotHeld() const;

private:
  std::atomic<int32_t>* counter;
  bool held = false;
};

// Scoped holder of a mutex: waits without limit at construction, unlocks at destruction or at
// Release(). A null mutex guards nothing.
class MutexLock {
public:
  explicit MutexLock(std::mutex* mutex);
  ~MutexLock() { Release(); }
  MutexLock(const MutexLock&) = delete;
  MutexLock& operator=(const MutexLock&) = delete;
  void Release();

private:
  std::mutex* mutex;
};

using VoSemaphore = std::counting_semaphore<0x7fffffff>;

// Scoped holder of one semaphore count. A negative time-out waits without limit. When the wait
// times out the holder holds nothing; with the throw flag it raises ErrLockTimeout instead.
class SemaphoreLock {
public:
  SemaphoreLock(VoSemaphore* semaphore, int timeoutMilliseconds, bool throwOnTimeout);
  ~SemaphoreLock() { Release(); }
  SemaphoreLock(const SemaphoreLock&) = delete;
  SemaphoreLock& operator=(const SemaphoreLock&) = delete;
  bool IsHeld() const { return held; }
  void Release();

private:
  VoSemaphore* semaphore;
  bool held = false;
};

// A manual-reset signal: waiters return once it is set, until it is reset. Stands where a
// waitable system handle would (a thread handle is signalled when the thread has ended).
class VoWaitHandle {
public:
  void Set();
  void Reset();
  bool IsSet() const;
  // Negative milliseconds wait without limit. False on time-out.
  bool Wait(int milliseconds) const;

private:
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  bool signalled = false;
};

// Waits for the handle (-1: without limit, answering true) and adds the time spent to timing
// slot 43 of the debug channels. False only on time-out.
bool WaitWithTiming(const VoWaitHandle& handle, int milliseconds);

// The kernel's id of the calling thread, as shown in debug line prefixes.
int64_t GetCurrentThreadId();
