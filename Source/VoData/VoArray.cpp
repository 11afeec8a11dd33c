/*
 * These members link VoArray to VoString: number lists are written to and read from text, and
 * strings are cut into tokens, pieces or code units. Each VoString member here lets its
 * std::vector overload do the work and then copies the finished vector into the array.
 */
#include "VoArray.h"

#include <vector>

#include "VoString.h"

namespace {

template <typename T>
void Fill(VoArray<T>& out, const std::vector<T>& items) {
  // Dropping the old block first spares SetSize from copying elements about to be overwritten;
  // other arrays sharing that block keep it.
  out.RemoveAll();
  out.SetSize(static_cast<int32_t>(items.size()));
  for (int32_t i = 0; i < out.GetCount(); ++i) out[i] = items[static_cast<size_t>(i)];
}

template <typename T>
VoString JoinNumbers(const VoArray<T>& numbers) {
  VoString out;
  // Room for the blank, a sign, the 19 digits of a 64-bit long and the final nul: 22 bytes.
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
    // An empty token marks the end, so an empty text leaves an empty list.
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
  // The text must not be an element of this array, as its block may be freed here before the text
  // is read.
  RemoveAll();
  int pos = 0;
  for (;;) {
    VoString token = text.GetNextToken(&pos, quoted, delimiters);
    if (token.IsEmpty()) break;
    InsertAt(count, token);
  }
}

void VoString::Tokenize(VoArray<VoString>& out, const VoString& delimiters) const {
  std::vector<VoString> items;
  Tokenize(items, delimiters);
  // Touched only once the vector is complete, so this string may itself be an element of out.
  Fill(out, items);
}

void VoString::Split(VoArray<VoString>& out, char separator) const {
  std::vector<VoString> items;
  Split(items, separator);
  Fill(out, items);
}

void VoString::ToWide(VoArray<uint32_t>& out, VoByteOrder order, bool mark, bool terminator,
                      VoString* messages) const {
  std::vector<uint32_t> units;
  ToWide(units, order, mark, terminator, messages);
  Fill(out, units);
}

void VoString::ToUTF16(VoArray<uint16_t>& out, bool terminator, VoString* messages) const {
  std::vector<uint16_t> units;
  ToUTF16(units, terminator, messages);
  Fill(out, units);
}
