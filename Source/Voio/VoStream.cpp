/*
 * Formats text and numbers as bytes for the stream's Write, without a terminating null, and
 * returns the stream for chaining.
 */
#include "VoStream.h"

#include <cstdio>
#include <cstring>

VoStream& operator<<(VoStream& stream, const VoString& text) {
  stream.Write(text.GetCString(), static_cast<uint64_t>(text.GetLength()));
  return stream;
}

VoStream& operator<<(VoStream& stream, const char* text) {
  if (text) stream.Write(text, strlen(text));
  return stream;
}

VoStream& operator<<(VoStream& stream, int32_t value) {
  // The longest value, -2147483648, needs 12 bytes with its null.
  char digits[16];
  int n = snprintf(digits, sizeof digits, "%d", value);
  stream.Write(digits, static_cast<uint64_t>(n));
  return stream;
}
