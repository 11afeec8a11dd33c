// VoSortStringsClass: sorts a string array in place, with or without regard to letter case.
#pragma once

#include "VoArray.h"
#include "VoSortClass.h"
#include "VoString.h"

class VoSortStringsClass : public VoSortClass {
public:
  // The array is not owned and must outlive the sorter.
  VoSortStringsClass(VoArray<VoString>* strings, bool ignoreCase) : strings(strings), ignoreCase(ignoreCase) {}

  int32_t GetCount() override;
  int32_t Compare(int32_t i, int32_t j) override;
  void Swap(int32_t i, int32_t j) override;

private:
  VoArray<VoString>* strings;
  bool ignoreCase;
};
