// Small inline helpers shared by the whole core library.
#pragma once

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

template <class T>
inline T VoMin(T a, T b) {
  return b < a ? b : a;
}

template <class T>
inline T VoMax(T a, T b) {
  return a < b ? b : a;
}
