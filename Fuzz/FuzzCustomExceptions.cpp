// The custom-exceptions text comes from the library and goes back to it: reading takes any
// bytes, and what was read writes and reads again into the same entries. The editor's value and
// name rules take any typed text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "VoCustomExceptions.h"
#include "VoString.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  const VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));

  const auto entries = VoCustomExceptions::Read(text);
  if (static_cast<int>(entries.size()) > VoCustomExceptions::kMaxEntries) abort();
  if (VoCustomExceptions::Read(VoCustomExceptions::Write(entries)) != entries) abort();

  const VoString name = VoCustomExceptions::CleanName(text);
  if (name.FindOneOf("\t\r\n") >= 0) abort();
  // A value is stored as typed: four numbers in range that print back as the very text.
  const bool isValue = VoCustomExceptions::IsValue(text);
  if (isValue && !VoCustomExceptions::CanBecomeValue(text)) abort();
  const VoString value = isValue ? text : VoString("0 0 0 0");
  int numbers[4];
  char rest = 0;
  if (sscanf(value.GetCString(), "%d %d %d %d%c", &numbers[0], &numbers[1], &numbers[2], &numbers[3], &rest) != 4)
    abort();
  for (int number : numbers)
    if (number < 0 || number > VoCustomExceptions::kMaxPercent) abort();
  if (VoString().Format("%d %d %d %d", numbers[0], numbers[1], numbers[2], numbers[3]) != value) abort();

  // An edited entry keeps its place and fields in the text.
  auto edited = entries;
  edited.push_back({name, value, (size & 1) != 0});
  if (static_cast<int>(edited.size()) <= VoCustomExceptions::kMaxEntries &&
      VoCustomExceptions::Read(VoCustomExceptions::Write(edited)) != edited)
    abort();
  return 0;
}
