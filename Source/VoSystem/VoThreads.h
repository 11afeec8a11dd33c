// Locks and threads of the core library.
#pragma once

#include <atomic>
#include <cstdint>

// Scoped counter lock that retries without a system mutex. Acquires at construction and
// releases at destruction.
class SpinLock {
public:
  explicit SpinLock(std::atomic<int32_t>* counter, int sleepMilliseconds = 0, int timeoutMilliseconds = 0,
                    const volatile bool* cancelFlag = nullptr);
  ~SpinLock();
  SpinLock(const SpinLock&) = delete;
  SpinLock& operator=(const SpinLock&) = delete;

  // False when the time-out ran out or the cancel flag was set before the lock was taken.
  bool IsHeld() const { return held; }

private:
  std::atomic<int32_t>* counter;
  bool held = false;
};
