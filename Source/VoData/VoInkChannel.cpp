#include "VoInkChannel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

// The next decimal integer as "%d" reads it (leading white space skipped), clamped to a byte;
// false when no number starts there.
bool ReadByte(const char*& cursor, uint8_t& out) {
  char* end = nullptr;
  errno = 0;
  const long value = strtol(cursor, &end, 10);
  if (end == cursor) return false;
  cursor = end;
  out = static_cast<uint8_t>(std::clamp<long>(value, 0, 255));
  return true;
}

}  // namespace

VoInkChannel::VoInkChannel(const VoString& text) {
  const char* cursor = text.GetCString();
  uint8_t rgb[3] = {0, 0, 0};
  if (ReadByte(cursor, rgb[0]) && ReadByte(cursor, rgb[1]) && ReadByte(cursor, rgb[2])) {
    red = rgb[0];
    green = rgb[1];
    blue = rgb[2];
  }
  std::vector<VoString> fields;
  text.Split(fields, '\t', 2);
  if (fields.size() > 1) name = fields[1];
}
