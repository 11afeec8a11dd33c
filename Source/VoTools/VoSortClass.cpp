#include "VoSortClass.h"

void VoSortClass::Sort(int32_t first, int32_t last) {
  if (last < first) last = GetCount() - 1;
  bool ordered = true;
  for (int32_t k = first; k < last && ordered; ++k) ordered = Compare(k, k + 1) <= 0;
  if (!ordered) QuickSort(first, last);
}

void VoSortClass::QuickSort(int32_t low, int32_t high) {
  // The smaller part recurses and the larger one loops, so the stack stays within log2(n)
  // frames whatever order the input has.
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
    if (j - low < high - i) {
      if (low < j) QuickSort(low, j);
      low = i;
    } else {
      if (i < high) QuickSort(i, high);
      high = j;
    }
  }
}
