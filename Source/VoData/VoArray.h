// VoArray<T>: the growable array of the core library, sharing its element block between copies
// until one of them writes.
#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "VoError.h"

class VoString;

template <typename T>
class VoArray {
public:
  VoArray() = default;
  // n default elements.
  explicit VoArray(int32_t n) {
    if (n < 0) VO_THROW(ErrBadArgument);
    if (n > 0) Install(Allocate(n), n, n);
  }
  // A copy of n items (byte buffers and the like).
  VoArray(const T* items, int32_t n) {
    if (n < 0 || (n > 0 && !items)) VO_THROW(ErrBadArgument);
    if (n == 0) return;
    T* block = Allocate(n);
    try {
      for (int32_t i = 0; i < n; ++i) block[i] = items[i];
    } catch (...) {
      Free(block, n);
      throw;
    }
    Install(block, n, n);
  }
  // Integer lists: the numbers of a blank-separated text (see FromString).
  explicit VoArray(const VoString& text) { FromString(text); }

  VoArray(const VoArray& other)
      : count(other.count), capacity(other.count), minGrow(other.minGrow), growLimit(other.growLimit),
        data(other.data), refCount(other.refCount) {
    if (refCount) refCount->fetch_add(1, std::memory_order_relaxed);
    if (other.sole) other.sole = false;  // written only once: later copies merely read it
  }
  VoArray(VoArray&& other) noexcept
      : count(other.count), capacity(other.capacity), minGrow(other.minGrow), growLimit(other.growLimit),
        data(other.data), refCount(other.refCount), sole(other.sole) {
    other.Detach();
  }
  VoArray& operator=(const VoArray& other) {
    if (other.refCount) other.refCount->fetch_add(1, std::memory_order_relaxed);
    if (other.sole) other.sole = false;  // written only once: later copies merely read it
    T* block = other.data;
    std::atomic<int32_t>* counter = other.refCount;
    int32_t n = other.count;
    minGrow = other.minGrow;
    growLimit = other.growLimit;
    ReleaseBlock();
    data = block;
    refCount = counter;
    count = n;
    capacity = n;
    return *this;
  }
  VoArray& operator=(VoArray&& other) noexcept {
    if (this == &other) return *this;
    ReleaseBlock();
    count = other.count;
    capacity = other.capacity;
    minGrow = other.minGrow;
    growLimit = other.growLimit;
    data = other.data;
    refCount = other.refCount;
    sole = other.sole;
    other.Detach();
    return *this;
  }
  ~VoArray() { ReleaseBlock(); }

  int32_t GetCount() const { return count; }
  bool IsEmpty() const { return count == 0; }
  int32_t GetCapacity() const { return capacity; }
  int32_t GetMinGrow() const { return minGrow; }
  void SetMinGrow(int32_t n) { minGrow = n; }
  int32_t GetGrowLimit() const { return growLimit; }
  void SetGrowLimit(int32_t n) { growLimit = n; }
  // Read-only view of the elements (null without a block); valid until the next change.
  const T* GetData() const { return data; }
  bool IsShared() const { return refCount && refCount->load(std::memory_order_acquire) > 1; }

  // Writable element: the block is made unique first.
  T& operator[](int32_t i) {
    if (!sole) MakeUnique();
    if (i < 0 || i >= count || !data) VO_THROW(ErrIndex);
    return data[i];
  }
  const T& operator[](int32_t i) const { return GetAt(i); }
  const T& GetAt(int32_t i) const {
    if (i < 0 || i >= count || !data) VO_THROW(ErrIndex);
    return data[i];
  }
  const T& GetLast() const {
    if (count <= 0 || !data) VO_THROW(ErrIndex);
    return data[count - 1];
  }
  void RemoveLast() {
    if (count <= 0) VO_THROW(ErrIndex);
    RemoveAt(count - 1);
  }

  const T* begin() const { return data; }
  const T* end() const { return data ? data + count : data; }

  // Sets the element count; a capacity of -1 lets the growth rules choose the block size.
  void SetSize(int32_t n, int32_t requested = -1);

  void InsertAt(int32_t index, const T& value) {
    // Appending to a block of our own with room left is the common case.
    const int32_t n = count;
    if (index == n && n < capacity && sole) {
      data[n] = value;
      count = n + 1;  // stored after the element, which may be of the same type as the count
      return;
    }
    // A copy: the value may be an element of this very array, and the caller's variable does
    // not have to live in memory for the fast path's sake.
    InsertSlow(index, T(value));
  }
  void Add(const T& value) { InsertAt(count, value); }
  void RemoveAt(int32_t index);
  void RemoveAll() { SetSize(0); }

  // Gives this array a block of its own (exactly count elements) when the block is shared.
  void MakeUnique();

  // Integer lists: decimal numbers joined by single blanks, and back.
  VoString ToString() const;
  void FromString(const VoString& text);
  // String lists: every token of the text, as VoString::GetNextToken yields them.
  void FromTokens(const VoString& text, bool quoted, const VoString& delimiters);

private:
  // Elements that are plain bytes live in malloc blocks, so that growth can use realloc.
  static constexpr bool IsPlain() {
    return std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>;
  }

  static T* Allocate(int32_t n) {
    if constexpr (IsPlain()) {
      void* block = calloc(static_cast<size_t>(n), sizeof(T));
      if (!block) throw std::bad_alloc();
      return static_cast<T*>(block);
    } else {
      return new T[static_cast<size_t>(n)]();
    }
  }
  static void Free(T* block, int32_t) {
    if constexpr (IsPlain())
      free(block);
    else
      delete[] block;
  }
  void Install(T* block, int32_t n, int32_t cap) {
    data = block;
    refCount = new std::atomic<int32_t>(1);
    sole = true;
    count = n;
    capacity = cap;
  }
  void Detach() {
    sole = false;
    data = nullptr;
    refCount = nullptr;
    count = 0;
    capacity = 0;
  }
  // Drops this array's share of the block; the last share frees it.
  void ReleaseBlock() {
    if (refCount && refCount->fetch_sub(1, std::memory_order_acq_rel) == 1) {
      Free(data, capacity);
      delete refCount;
    }
    data = nullptr;
    refCount = nullptr;
    capacity = 0;
    sole = false;
  }
  static int32_t ClampedCapacity(int64_t c) { return c > INT32_MAX ? INT32_MAX : static_cast<int32_t>(c); }
  void Reallocate(int32_t n, int32_t cap);
  void InsertSlow(int32_t index, T value);

  int32_t count = 0;
  int32_t capacity = 0;
  int32_t minGrow = 0;
  int32_t growLimit = 10000;
  T* data = nullptr;
  std::atomic<int32_t>* refCount = nullptr;
  // Known to hold the block alone. Shares are made only by copying from a holder, and copying
  // clears the flag of the source, so while it is set no other array can reach the block and
  // writes need no look at the shared counter.
  mutable bool sole = false;
};

template <typename T>
void VoArray<T>::MakeUnique() {
  if (!IsShared()) {
    sole = refCount != nullptr;
    return;
  }
  T* block = nullptr;
  if (count > 0) {
    block = Allocate(count);
    try {
      for (int32_t i = 0; i < count; ++i) block[i] = data[i];
    } catch (...) {
      Free(block, count);
      throw;
    }
  }
  int32_t n = count;
  ReleaseBlock();
  if (block)
    Install(block, n, n);
  else
    count = 0;
}

template <typename T>
void VoArray<T>::SetSize(int32_t n, int32_t requested) {
  int32_t c = requested;
  if (n <= 0 && c <= 0) {
    ReleaseBlock();
    count = 0;
    return;
  }
  if (n < 0) VO_THROW(ErrBadArgument);
  if (n == count) return;
  MakeUnique();
  if (capacity > 0 && growLimit > 0) {
    if (n > count) {
      if (n <= capacity && (c == -1 || c == capacity)) {
        count = n;
        return;
      }
      if (c == -1) c = ClampedCapacity(n < growLimit ? 2 * int64_t(n) : int64_t(n) + growLimit);
    } else if (n >= capacity / 3 || c == -1 || c == capacity) {
      // Shrinking keeps the block, so that lists that are refilled do not reallocate.
      for (int32_t i = n; i < count; ++i) data[i] = T();
      count = n;
      return;
    }
  } else if (c == -1) {
    c = n;
  }
  if (c > capacity && minGrow > 0 && c - capacity < minGrow) c = ClampedCapacity(int64_t(capacity) + minGrow);
  if (c < n) VO_THROW(ErrBadArgument);
  Reallocate(n, c);
}

template <typename T>
void VoArray<T>::Reallocate(int32_t n, int32_t cap) {
  int32_t keep = n < count ? n : count;
  if constexpr (IsPlain()) {
    if (data && refCount) {
      // The block is ours alone here: realloc can move it without copying page by page.
      void* block = realloc(data, static_cast<size_t>(cap) * sizeof(T));
      if (!block) throw std::bad_alloc();
      data = static_cast<T*>(block);
      memset(static_cast<void*>(data + keep), 0, static_cast<size_t>(cap - keep) * sizeof(T));
      count = n;
      capacity = cap;
      return;
    }
  }
  T* block = Allocate(cap);
  for (int32_t i = 0; i < keep; ++i) block[i] = std::move(data[i]);
  ReleaseBlock();
  Install(block, n, cap);
}

template <typename T>
void VoArray<T>::InsertSlow(int32_t index, T value) {
  if (index < 0) VO_THROW(ErrIndex);
  MakeUnique();
  if (count == 0) {
    if (index != 0) VO_THROW(ErrIndex);
    SetSize(1);
    data[0] = std::move(value);
    return;
  }
  if (index > count) VO_THROW(ErrIndex);
  if (count == INT32_MAX) VO_THROW(ErrTooLarge);
  SetSize(count + 1);
  if (!data) VO_THROW(ErrIndex);
  for (int32_t i = count - 1; i > index; --i) data[i] = std::move(data[i - 1]);
  data[index] = std::move(value);
}

template <typename T>
void VoArray<T>::RemoveAt(int32_t index) {
  if (index < 0 || index >= count) VO_THROW(ErrIndex);
  MakeUnique();
  for (int32_t i = index; i + 1 < count; ++i) data[i] = std::move(data[i + 1]);
  SetSize(count - 1);
}

// The text helpers of the integer and string lists (VoArray.cpp).
template <>
VoString VoArray<int>::ToString() const;
template <>
void VoArray<int>::FromString(const VoString& text);
template <>
VoString VoArray<long>::ToString() const;
template <>
void VoArray<long>::FromString(const VoString& text);
template <>
void VoArray<VoString>::FromTokens(const VoString& text, bool quoted, const VoString& delimiters);
