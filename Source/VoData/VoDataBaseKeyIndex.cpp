#include "VoDataBaseKeyIndex.h"

#include <functional>
#include <string_view>

#include "VoDataBase.h"

namespace {

// Below this a walk is as fast as hashing, and small data bases keep no table.
constexpr int32_t kWalked = 32;

std::string_view View(const VoString& text) {
  return std::string_view(text.GetCString(), static_cast<size_t>(text.GetLength()));
}

size_t Hash(std::string_view key) { return std::hash<std::string_view>()(key); }

}  // namespace

void VoDataBaseKeyIndex::Reset() {
  slots.clear();
  covered = 0;
}

void VoDataBaseKeyIndex::Take(const VoDataBase& db, int32_t entry) {
  const std::string_view key = View(db.GetKey(entry));
  const size_t mask = slots.size() - 1;
  for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
    if (slots[slot] == 0) {
      slots[slot] = entry + 1;
      return;
    }
    // A key given twice is found at its first entry, as FindKey finds it.
    if (View(db.GetKey(slots[slot] - 1)) == key) return;
  }
}

int32_t VoDataBaseKeyIndex::Find(const VoDataBase& db, const VoString& key) {
  const int32_t count = db.GetCount();
  if (count < covered) Reset();
  if (count <= kWalked) {
    Reset();
    return db.FindKey(key);
  }
  if (covered < count) {
    if (static_cast<size_t>(count) * 2 > slots.size()) {
      size_t size = 64;
      while (size < static_cast<size_t>(count) * 4) size *= 2;
      slots.assign(size, 0);
      covered = 0;
    }
    for (; covered < count; ++covered) Take(db, covered);
  }
  const std::string_view wanted = View(key);
  const size_t mask = slots.size() - 1;
  for (size_t slot = Hash(wanted) & mask; slots[slot] != 0; slot = (slot + 1) & mask)
    if (View(db.GetKey(slots[slot] - 1)) == wanted) return slots[slot] - 1;
  return -1;
}
