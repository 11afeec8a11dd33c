#include "VoArray.h"

#include "VoString.h"

namespace {

template <typename T>
VoString JoinNumbers(const VoArray<T>& numbers) {
  VoString out;
  char cell[24];
  for (int32_t i = 0; i < numbers.GetCount(); ++i) {
    snprintf(cell, sizeof cell, i ? " %ld" : "%ld", static_cast<long>(numbers.GetAt(i)));
    out += cell;
  }
  return out;
}

template <typename T>
void ReadNumbers(VoArray<T>& numbers, const VoString& text) {
  numbers.RemoveAll();
  int pos = 0;
  for (;;) {
    VoString token = text.GetNextToken(&pos);
    if (token.IsEmpty()) break;
    numbers.InsertAt(numbers.GetCount(), static_cast<T>(token.ToInt()));
  }
}

}  // namespace

template <>
VoString VoArray<int>::ToString() const {
  return JoinNumbers(*this);
}

template <>
void VoArray<int>::FromString(const VoString& text) {
  ReadNumbers(*this, text);
}

template <>
VoString VoArray<long>::ToString() const {
  return JoinNumbers(*this);
}

template <>
void VoArray<long>::FromString(const VoString& text) {
  ReadNumbers(*this, text);
}

template <>
void VoArray<VoString>::FromTokens(const VoString& text, bool quoted, const VoString& delimiters) {
  RemoveAll();
  int pos = 0;
  for (;;) {
    VoString token = text.GetNextToken(&pos, quoted, delimiters);
    if (token.IsEmpty()) break;
    InsertAt(count, token);
  }
}
