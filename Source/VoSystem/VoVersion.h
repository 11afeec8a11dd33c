// A program version: major.minor.patch.build with an optional letter.
#pragma once

#include <cstdint>

#include "VoString.h"

class VoVersion {
public:
  VoVersion() = default;
  explicit VoVersion(const VoString& text) { Parse(text); }

  // Reads the numbers of a version text ("5.1.2.3", "5.1.2, build 345", "5-1-2", "1.2.3a",
  // "Version 2.0.1 17"); fields the text does not give are 0. Any text is safe to read.
  void Parse(const VoString& text);

  // Compares the four numbers in order; the suffix takes no part.
  bool operator<(const VoVersion& other) const;

  uint32_t major = 0;
  uint32_t minor = 0;
  uint32_t patch = 0;
  uint32_t build = 0;
  // The single letter a letter field of the matching format read, else empty.
  VoString suffix;
};
