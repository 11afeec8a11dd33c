// The device-link updater page's rules that need no toolkit: reading a grid row from the
// library's text, the per-row messages, the naming bits and the widths of the name columns.
#pragma once

#include <cstdint>

#include "VoArray.h"
#include "VoString.h"

// The updater's messages (kept apart from the main window's ids).
namespace VoUpdaterMsg {
constexpr int32_t kRefresh = 9181;
constexpr int32_t kTemplate = 9183;
constexpr int32_t kItem = 9184;
} // namespace VoUpdaterMsg

// The items of 9184.
enum VoUpdaterItem : int {
  UpdaterItemRun = 1,
  UpdaterItemOldProfile = 2,
  UpdaterItemNewProfile = 3,
  UpdaterItemNaming = 5,
  UpdaterItemTemplate = 6,
  UpdaterItemRowCheck = 7,
  UpdaterItemStartEnabled = 8,
  UpdaterItemInfo = 9,
};

// Bits of the naming options.
enum VoUpdaterNaming : uint32_t {
  UpdaterNamingCreateNew = 1,
  UpdaterNamingOverwrite = 2,
  UpdaterNamingCopy = 4,
};

// One device link as the library sends it: check flag, TAB, the link's path, TAB, the path it
// will be written to, TAB, messages (lines). Fields are split at every TAB, so an empty field
// keeps the place of the ones after it.
struct VoUpdaterRow {
  bool checked = false;
  VoString oldPath;
  VoString newPath;
  // The message lines, each translated (the line is its own key), joined by "\n"; empty for a
  // valid link.
  VoString messages;
};
VoUpdaterRow ReadUpdaterRow(const VoString& text);

// What a name cell shows of a path: all of it, or only the file name.
VoString GetUpdaterCellName(const VoString& path, bool showPaths);

// The naming bits from the three controls (the copy counts only when overwriting).
uint32_t GetUpdaterNamingBits(bool createNew, bool overwrite, bool copy);

// The information line after an old profile was chosen: the translation of
// "DLUProfilesFoundInfo" ("$1 profile(s) found") with the count in place of "$1".
VoString GetUpdaterFoundText(int links);

// The tool tip of a grid cell: the file name of a name cell's text, then the row's messages on
// lines of their own; lines end in CR LF.
VoString GetUpdaterCellTip(int column, const VoString& cellText, const VoString& messages);

// The messages of each grid row, by row. A row far beyond any list the library finds is
// refused, so that a bad row number cannot make the grid grow without bound.
class VoUpdaterRowMessages {
public:
  static constexpr int32_t kMaxRows = 10000;
  static bool IsRowAllowed(int32_t row) { return row >= 0 && row < kMaxRows; }
  // Replaces the row's messages, growing the list with empty entries up to it; false (and no
  // change) for a row that is not allowed.
  bool Set(int32_t row, const VoString& messages);
  // Empty for a row without messages or outside the list.
  VoString Get(int32_t row) const;
  void Clear() { rows.RemoveAll(); }
  int32_t GetCount() const { return rows.GetCount(); }

private:
  VoArray<VoString> rows;
};

// The widths of the name columns (1 and 2) that fit the grid's width. Mode 0 shares the free
// width evenly; mode 1 keeps column 1 and gives column 2 the rest. A width of -1 stays as it is.
struct VoUpdaterGridMetrics {
  int clientWidth = 0;
  int borderWidth = 0;
  int scrollBarWidth = 0;
  bool rowsOverflow = false;  // the rows need the vertical scroll bar
  bool hasRows = false;
  int checkWidth = 0;         // column 0
  int oldNameWidth = 0;       // column 1
  int newNameWidth = 0;       // column 2
};
struct VoUpdaterColumnFit {
  int oldName = -1;
  int newName = -1;
};
VoUpdaterColumnFit FitUpdaterNameColumns(int mode, const VoUpdaterGridMetrics& grid);
