#include "VoMemoryCache.h"

// Allocated once and never deleted: strings may be released after static destruction began.
VoMemoryCache<char>& VoCharCache() {
  static VoMemoryCache<char>* cache = new VoMemoryCache<char>(10);
  return *cache;
}

VoMemoryCache<long>& VoCounterCache() {
  static VoMemoryCache<long>* cache = new VoMemoryCache<long>(10);
  return *cache;
}
