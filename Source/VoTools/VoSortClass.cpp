#include "VoSortClass.h"

void VoSortClass::Sort(int32_t first, int32_t last) {
  if (last < first) last = GetCount() - 1;
  bool ordered = true;
  for (int32_t k = first; k < last && ordered; ++k) ordered = Compare(k, k + 1) <= 0;
  if (!ordered) QuickSort(first, last);
}

void VoSortClass::QuickSort(int32_t low, int32_t high) {
  // The left part recurses, the right part loops.
  while (low < high) {
    int32_t i = low;
    int32_t j = high;
    int32_t p = low + (high - low) / 2;
    do {
      while (i != p && Compare(i, p) < 0) ++i;
      while (j != p && Compare(p, j) < 0) --j;
      if (i > j) break;
      // Follow the pivot element through the swap.
      if (i == p)
        p = j;
      else if (j == p)
        p = i;
      Swap(i, j);
      ++i;
      --j;
    } while (i < j);
    if (low < j) QuickSort(low, j);
    if (i >= high) return;
    low = i;
  }
}
