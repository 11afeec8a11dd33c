// VoPageHistory: the pages the main window left, newest last, for its Back button. An entry holds
// the page index in its low byte and the printer task's reprofiling flag in bit 8, so that Back
// returns to a printer page in the mode it was left in.
#pragma once

#include "VoArray.h"

class VoPageHistory {
public:
  static constexpr int kMaxEntries = 20;
  static constexpr int kReprofilingBit = 0x100;
  static constexpr int kPageMask = 0xFF;

  // Pages below the first page are never recorded, and Back from an empty history goes there.
  void SetFirstPage(int page) { firstPage = page; }
  int GetFirstPage() const { return firstPage; }

  // Records a page being left; nothing below the first page, past the low byte, or equal to the
  // newest entry. Beyond kMaxEntries the oldest entry is dropped.
  void Push(int page, bool reprofiling);
  // Takes the newest entry: its page, and its flag into reprofiling. An empty history gives the
  // first page and leaves reprofiling as it is.
  int Pop(bool& reprofiling);

  bool IsEmpty() const { return entries.GetCount() == 0; }
  int GetCount() const { return entries.GetCount(); }
  // The raw entry (page | flag), oldest first.
  int GetAt(int index) const { return entries.GetAt(index); }

private:
  VoArray<int> entries;
  int firstPage = 0;
};
