#include "VoSortStringsClass.h"

int32_t VoSortStringsClass::GetCount() { return strings ? strings->GetCount() : 0; }

int32_t VoSortStringsClass::Compare(int32_t i, int32_t j) {
  const VoString& a = strings->GetAt(i);
  const VoString& b = strings->GetAt(j);
  return ignoreCase ? a.CompareNoCase(b) : a.Compare(b);
}

void VoSortStringsClass::Swap(int32_t i, int32_t j) {
  if (i == j) return;
  VoString& a = (*strings)[i];  // the first access makes the block unique, the second finds it so
  VoString& b = (*strings)[j];
  VoString saved = std::move(a);
  a = std::move(b);
  b = std::move(saved);
}
