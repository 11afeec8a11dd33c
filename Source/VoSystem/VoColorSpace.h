// Colour-space signatures: four characters in a 32-bit integer, the first in the most
// significant byte, as in ICC profile headers ('RGB ', 'CMYK', 'Lab '), plus the program's own
// measurement and class signatures.
#pragma once

#include <cstdint>

#include "VoString.h"

constexpr uint32_t VoSignature(char a, char b, char c, char d) {
  return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) | uint8_t(d);
}

// Class signatures.
constexpr uint32_t kColorClassCIE = VoSignature('C', 'I', 'E', ' ');
constexpr uint32_t kColorClassDevice = VoSignature('D', 'C', 'S', ' ');
constexpr uint32_t kColorClassOther = VoSignature('O', 'T', 'H', 'R');
constexpr uint32_t kColorClassNormalised = VoSignature('n', 'm', 0, 0);

// The class of a colour space; 0 for an unknown one.
uint32_t GetColorSpaceClass(uint32_t signature);
bool IsKnownColorSpace(uint32_t signature);
VoString GetColorSpaceName(uint32_t signature);
// Whether a typed text is a signature as ICC profiles hold one: four bytes of printable ASCII,
// blanks only as padding at the end ("desc", "Lab "); a multi-byte character is no such byte.
bool IsSignatureText(const VoString& text);
// The name of a black-point or balance mode; "Auto" for 0 and every unknown mode.
VoString GetBlackPointModeName(int mode);
