// VoMemoryCache: a tiny process-wide cache of freed heap blocks, guarded by a try-lock that
// never waits. A thread that loses the race simply uses the heap.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

template <class T>
class VoMemoryCache {
public:
  explicit VoMemoryCache(int slots = 0) { SetSlotCount(slots); }
  virtual ~VoMemoryCache() {
    if (slotCount == 0) return;
    Clear();
    TryLock lock(this);
    if (lock.owned) FreeArrays();
  }
  VoMemoryCache(const VoMemoryCache&) = delete;
  VoMemoryCache& operator=(const VoMemoryCache&) = delete;

  // A block of at least `size` elements, or null for size 0. When `largest` is given, a cached
  // block whose size lies in [size, *largest] may serve; *largest receives the block's true size.
  T* Allocate(size_t size, size_t* largest = nullptr) {
    if (size == 0) return nullptr;
    if (slotCount > 0) {
      TryLock lock(this);
      if (lock.owned) {
        size_t upper = largest ? *largest : size;
        for (int i = 0; i < slotCount; ++i) {
          T* block = blocks[i];
          if (block && sizes[i] >= size && sizes[i] <= upper) {
            if (largest) *largest = sizes[i];
            blocks[i] = nullptr;
            sizes[i] = 0;
            return block;
          }
        }
      }
    }
    if (largest) *largest = size;
    return new T[size];
  }

  // Hands a block back; it either takes a slot (pushing out the block there) or is deleted.
  void Free(T* block, size_t size) {
    if (!block) return;
    if (size != 0 && slotCount > 0) {
      TryLock lock(this);
      if (lock.owned) {
        uint32_t slot = ((z << 16) + w) % uint32_t(slotCount);
        delete[] blocks[slot];
        blocks[slot] = block;
        sizes[slot] = size;
        z = 36969u * (z & 0xFFFFu) + (z >> 16);
        w = 18000u * (w & 0xFFFFu) + (w >> 16);
        return;
      }
    }
    delete[] block;
  }

  void SetSlotCount(int n) {
    if (n < 0) n = 0;
    if (n == slotCount) return;
    Clear();
    TryLock lock(this);
    if (!lock.owned) return;
    FreeArrays();
    if (n > 0) {
      blocks = new T*[n]();
      sizes = new uint64_t[n]();
      slotCount = n;
    }
  }

  void Clear() {
    TryLock lock(this);
    if (!lock.owned) return;
    for (int i = 0; i < slotCount; ++i) {
      delete[] blocks[i];
      blocks[i] = nullptr;
      sizes[i] = 0;
    }
  }

  int GetSlotCount() const { return slotCount; }
  // Number of blocks held right now (for diagnostics and tests).
  int GetCachedCount() const {
    int count = 0;
    for (int i = 0; i < slotCount; ++i) count += blocks[i] != nullptr;
    return count;
  }

private:
  struct TryLock {
    explicit TryLock(VoMemoryCache* cache) : lock(&cache->lock) {
      owned = lock->fetch_add(1, std::memory_order_acquire) == 0;
    }
    ~TryLock() { lock->fetch_sub(1, std::memory_order_release); }
    std::atomic<int32_t>* lock;
    bool owned;
  };

  void FreeArrays() {
    delete[] blocks;
    delete[] sizes;
    blocks = nullptr;
    sizes = nullptr;
    slotCount = 0;
  }

  int32_t slotCount = 0;
  T** blocks = nullptr;
  uint64_t* sizes = nullptr;
  std::atomic<int32_t> lock{0};
  // Multiply-with-carry state that picks the slot a freed block overwrites.
  uint32_t z = 521288629u;
  uint32_t w = 362436069u;
};

// The two process-wide caches of the strings: buffers (sizes in bytes) and counter cells
// (recorded with size 1). They are never destroyed, so strings released during static
// destruction still find them.
VoMemoryCache<char>& VoCharCache();
VoMemoryCache<long>& VoCounterCache();
