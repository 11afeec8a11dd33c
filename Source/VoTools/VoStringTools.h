// Small text helpers: fitting paths and labels into a width, and hex dumps for diagnosis.
#pragma once

#include <cstdint>

#include "VoString.h"

// Fits a "/"-separated path into maxLength bytes by dropping whole middle folders
// ("C:/.../file.txt"), cutting in the middle only when that is not enough.
VoString ShortenPath(const VoString& path, int32_t maxLength);

// Abbreviation modes: keep the start (0), the end, or both ends.
enum : int32_t { VoAbbreviateKeepEnd = 1, VoAbbreviateKeepBothEnds = 2 };

// Shortens a label to maxLength bytes with "...", never splitting a UTF-8 character.
VoString AbbreviateText(const VoString& text, int32_t maxLength, int32_t flags = 0);

// Offset, hex bytes in groups of four and the printable characters, one row per line.
VoString HexDump(const void* bytes, int32_t count);
