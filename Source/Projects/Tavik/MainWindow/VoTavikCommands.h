// The main window's command rules that need no toolkit: the help topic of each page, the task
// message that imports, exports and cleans up configurations on a page, the entry a choice moves
// to from a group heading, and the record of which controls are enabled.
#pragma once

#include <cstdint>

#include "VoArray.h"
#include "VoString.h"
#include "VoTavikPages.h"

// The help topic key of a page; notebookTab is the selected tab of the page's settings notebook
// (10347 on page 2, 10552 on page 7; -1 without one).
const char* GetPageHelpTopic(int page, bool reprofiling, int notebookTab);

// What "Import Configuration...", "Export Configuration..." and "Cleanup Configurations..."
// address on a page: the task whose context takes them and its preset message (4249 or 4142).
// Pages without such a task give task None and message 0.
struct VoConfigurationTarget {
  VoTavikTask task = VoTavikTask::None;
  int presetMessage = 0;
};
VoConfigurationTarget GetConfigurationTarget(int page);

// Whether a choice's entry is a group heading, which the command handler steps over.
bool IsHeadingEntry(const VoString& text);
// The entry a choice selects instead of the heading at selected: the one after it, or, where
// the heading is the last entry, the one before it; -1 when there is none.
int GetEntryAfterHeading(int selected, int count);

// Enabled flags by control id, in the order the ids were first recorded.
class VoEnabledRecord {
public:
  // Stores the flag of the id, appending the id when it is new.
  void Set(int id, bool enabled);
  // -1 when the id was never recorded.
  int Find(int id) const;
  int GetCount() const { return ids.GetCount(); }
  int GetId(int index) const { return ids.GetAt(index); }
  bool IsEnabled(int index) const { return flags.GetAt(index) != 0; }

private:
  VoArray<uint8_t> flags;
  VoArray<int> ids;
};
