/*
 * Fills a version's four numbers and suffix from text and orders versions by the numbers.
 */
#include "VoVersion.h"

#include "VoSystem.h"

void VoVersion::Parse(const VoString& text) {
  uint32_t number[4];
  int letter = -1;
  ParseVersionFields(text.GetCString(), number, &letter);
  major = number[0];
  minor = number[1];
  patch = number[2];
  build = number[3];
  // A negative letter means none, which also clears the suffix of an earlier Parse.
  if (letter >= 0) {
    char c = static_cast<char>(letter);
    suffix = VoString(&c, 1);
  } else {
    suffix = VoString();
  }
}

bool VoVersion::operator<(const VoVersion& other) const {
  if (major != other.major) return major < other.major;
  if (minor != other.minor) return minor < other.minor;
  if (patch != other.patch) return patch < other.patch;
  return build < other.build;
}
