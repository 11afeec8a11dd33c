/*
 * Keeps a bounded stack of visited pages: Push packs page and flag into one integer at the end of
 * the array, Pop unpacks from that same end, and overflow drops the front entry.
 */
#include "VoPageHistory.h"

void VoPageHistory::Push(int page, bool reprofiling) {
  if (page < firstPage || page > kPageMask) return;
  const int entry = page | (reprofiling ? kReprofilingBit : 0);
  const int count = entries.GetCount();
  // The flag is part of the comparison, so the same page left in the other mode is recorded again.
  if (count > 0 && entries.GetAt(count - 1) == entry) return;
  entries.InsertAt(count, entry);
  if (entries.GetCount() > kMaxEntries) entries.RemoveAt(0);
}

int VoPageHistory::Pop(bool& reprofiling) {
  const int count = entries.GetCount();
  if (count == 0) return firstPage;
  const int entry = entries.GetAt(count - 1);
  entries.RemoveAt(count - 1);
  reprofiling = (entry & kReprofilingBit) != 0;
  return entry & kPageMask;
}
