// Small inline helpers shared by the whole core library.
#pragma once

#include <sys/single_threaded.h>

#include <atomic>
#include <cstdint>

// Locked increment and decrement of a shared counter; both return the new value.
template <class T>
inline T AtomicIncrement(T* value) {
  return __atomic_add_fetch(value, 1, __ATOMIC_ACQ_REL);
}

template <class T>
inline T AtomicDecrement(T* value) {
  return __atomic_sub_fetch(value, 1, __ATOMIC_ACQ_REL);
}

template <class T>
inline T AtomicIncrement(std::atomic<T>* value) {
  return value->fetch_add(1, std::memory_order_acq_rel) + 1;
}

template <class T>
inline T AtomicDecrement(std::atomic<T>* value) {
  return value->fetch_sub(1, std::memory_order_acq_rel) - 1;
}

// Share counters of copy-on-write buffers. While the process has a single thread nobody can
// race, so plain arithmetic does (as the C++ library does for its shared pointers); from the
// first thread on, the locked operations are used for good. The decrement answers whether the
// last share went: a sole owner needs no locked operation, since no one else can reach the counter.
inline void VoShareIncrement(long* counter) {
  if (__libc_single_threaded)
    ++*counter;
  else
    AtomicIncrement(counter);
}

inline bool VoShareDecrement(long* counter) {
  if (__libc_single_threaded) return --*counter == 0;
  return __atomic_load_n(counter, __ATOMIC_ACQUIRE) == 1 || AtomicDecrement(counter) == 0;
}

template <class T>
inline T VoMin(T a, T b) {
  return b < a ? b : a;
}

template <class T>
inline T VoMax(T a, T b) {
  return a < b ? b : a;
}
