// VoCustomExceptions: the custom-exceptions text of the ink-saving task, which travels between
// the program and the library as one message text. Each entry is a line of three fields joined
// by single TABs: the name, the value (four whole numbers "%d %d %d %d" once edited) and the
// flag ("1" on, "0" off); entries are joined by a single CR. Plain code, tested without a display.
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

  // The value as the editor stores it: up to four numbers read from the typed text the way
  // "%f%f%f%f" reads them (blank-separated, stopping at the first text that is no number, the
  // missing ones 0), each cut toward zero and held inside the int range.
  static VoString FormatValue(const VoString& typed);
  // The typed name without TAB, CR and LF, which would split the entry or the text.
  static VoString CleanName(const VoString& typed);
};
