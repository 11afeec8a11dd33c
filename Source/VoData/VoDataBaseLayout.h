// VoDataBaseLayout: where the top-level entries of a data-base text lie, in bytes, for editors
// that change one entry and keep the rest of the text (comments, blank lines, layout) as written.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "VoString.h"

class VoDataBase;

class VoDataBaseLayout {
public:
  struct Entry {
    VoString key;
    size_t begin = 0;     // the key's first byte (the "<" of the angle form)
    size_t end = 0;       // after the value (after the ">" of the angle form)
    size_t blockEnd = 0;  // after the sub-tree's "}", or `end` without one
  };

  // Reads the text into the data base as VoDataBase::SetText does (and throws as it does), noting
  // where each top-level entry lies.
  void Read(VoDataBase& db, const VoString& text);

  // The text read, with each key's first top-level entry given its new value where it stands and
  // the keys not there yet added last, in one pass; comments, blank lines, the other entries and
  // their layout stay as written.
  VoString SetValues(const VoString& text, const std::vector<std::pair<VoString, VoString>>& values,
                     const VoString& lineEnd) const;

  // Whether only blanks stand between the start of its line and `at`, or between `at` and the end
  // of its line.
  static bool StartsLine(const VoString& text, size_t at);
  static bool EndsLine(const VoString& text, size_t at);

  std::vector<Entry> entries;  // in text order, the info entry "_DBInfo" included
  size_t tail = 0;             // where an entry added last belongs: before a wrapped text's "}"
};
