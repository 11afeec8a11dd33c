#include "VoThreads.h"

#include <chrono>
#include <thread>

SpinLock::SpinLock(std::atomic<int32_t>* counter_, int sleepMilliseconds, int timeoutMilliseconds,
                   const volatile bool* cancelFlag)
    : counter(counter_) {
  auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (counter->fetch_add(1, std::memory_order_acquire) == 0) {
      held = true;
      return;
    }
    counter->fetch_sub(1, std::memory_order_release);
    bool timedOut = timeoutMilliseconds > 0 &&
                    std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMilliseconds);
    if ((cancelFlag && *cancelFlag) || timedOut) return;
    if (sleepMilliseconds > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(sleepMilliseconds));
    else
      std::this_thread::yield();
  }
}

SpinLock::~SpinLock() {
  if (held) counter->fetch_sub(1, std::memory_order_release);
}
