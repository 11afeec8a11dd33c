// VoSortClass: an in-place quicksort over any indexed collection, through virtual compare and
// swap operations.
#pragma once

#include <cstdint>

class VoSortClass {
public:
  virtual ~VoSortClass() = default;
  virtual int32_t GetCount() = 0;
  // Negative, 0 or positive as element i sorts before, with or after element j.
  virtual int32_t Compare(int32_t i, int32_t j) = 0;
  virtual void Swap(int32_t i, int32_t j) = 0;

  // Sorts elements first..last; a last below first means up to the end. A range already in
  // order is only compared, never swapped.
  void Sort(int32_t first = 0, int32_t last = -1);
  void QuickSort(int32_t low, int32_t high);
};
