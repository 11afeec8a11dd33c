// VoDataBaseKeyIndex: finds a data base's top-level entries by key without walking them all, for
// owners of long flat tables (language files, preferences) that look keys up one by one, where
// FindKey on every look-up makes reading such a file cost the square of its length.
#pragma once

#include <cstdint>
#include <vector>

#include "VoString.h"

class VoDataBase;

class VoDataBaseKeyIndex {
public:
  // As db.FindKey: the first top-level entry with exactly this key, -1 when none. Entries appended
  // since the last look-up are taken in first.
  int32_t Find(const VoDataBase& db, const VoString& key);
  // The owner replaced or removed entries: the index starts again at the next look-up.
  void Reset();

private:
  void Take(const VoDataBase& db, int32_t entry);

  std::vector<int32_t> slots;  // entry index + 1, 0 for free; a power of two, at most half full
  int32_t covered = 0;         // the entries taken in: 0 .. covered - 1
};
