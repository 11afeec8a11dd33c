// VoCustomExceptions: the custom-exceptions text of the ink-saving task, which travels between
// the program and the library as one message text. Each entry is a line of three fields joined
// by single TABs: the name, the value (four whole numbers from 0 to 100, the percentages of the
// inks, "%d %d %d %d" once edited) and the flag ("1" on, "0" off); entries are joined by a single CR. Plain code, tested without a display.
#pragma once

#include <vector>

#include "VoString.h"

struct VoCustomException {
  VoString name;
  VoString value;
  bool on = false;

  bool operator==(const VoCustomException& other) const {
    return on == other.on && name == other.name && value == other.value;
  }
};

class VoCustomExceptions {
public:
  // The reader takes no more entries than this, so an editor must not make more either: the
  // entries past it would be lost on the next round trip.
  static constexpr int kMaxEntries = 1000;

  // Lines end at CR or LF, a run of them counting as one break (empty lines are skipped). Each
  // line splits at every single TAB, so an empty field keeps its place; a missing value is
  // empty, fields past the third are ignored. The flag is on when it reads as a non-zero
  // integer. Names and values are taken as they stand. Never throws.
  static std::vector<VoCustomException> Read(const VoString& text);
  // The empty text for no entries; no CR after the last entry.
  static VoString Write(const std::vector<VoCustomException>& entries);

  static constexpr int kMaxPercent = 100;
  // Whether the typed text is a value as the editor stores it: four whole numbers from 0 to
  // kMaxPercent with one blank between them, without signs, leading zeros or other blanks, so
  // that what is stored is what was typed.
  static bool IsValue(const VoString& typed);
  // Whether the typed text is the start of a value, so typing on can make it one: the empty
  // text, "10 4", "10 40 " are; "150", "-5", "0Q", "abc", "10  4" and a fifth number are not.
  static bool CanBecomeValue(const VoString& typed);
  // The typed name without TAB, CR and LF, which would split the entry or the text.
  static VoString CleanName(const VoString& typed);
};
