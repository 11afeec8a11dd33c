/*
 * Converts between the updater's data and its grid: it parses a row's text, forms the cell, tip
 * and information texts, packs the naming options and computes column widths. Only
 * VoUpdaterRowMessages keeps state, one message text per row number; the other functions work from
 * their arguments and the language table.
 */
#include "VoLinkUpdaterRules.h"

#include <vector>

#include "VoFileSpec.h"
#include "VoLanguage.h"

VoUpdaterRow ReadUpdaterRow(const VoString& text) {
  std::vector<VoString> fields;
  text.Split(fields, '\t', 4);
  // Text with fewer fields leaves the missing ones empty; the indexing below relies on there being
  // four.
  fields.resize(4);
  VoUpdaterRow row;
  row.checked = fields[0].ToBool();
  row.oldPath = fields[1];
  row.newPath = fields[2];
  std::vector<VoString> lines;
  fields[3].Tokenize(lines, "\n");
  VoLanguage* language = VoLanguage::Instance();
  for (const VoString& line : lines) {
    if (!row.messages.IsEmpty()) row.messages += "\n";
    row.messages += language->GetString(line, line);
  }
  return row;
}

VoString GetUpdaterCellName(const VoString& path, bool showPaths) {
  const VoFileSpec spec(path, 0);
  return showPaths ? spec.GetPath() : spec.GetFileName();
}

uint32_t GetUpdaterNamingBits(bool createNew, bool overwrite, bool copy) {
  uint32_t bits = 0;
  if (createNew) bits |= UpdaterNamingCreateNew;
  if (overwrite) bits |= UpdaterNamingOverwrite;
  if (overwrite && copy) bits |= UpdaterNamingCopy;
  return bits;
}

VoString GetUpdaterFoundText(int links) {
  VoString count;
  count.Format("%d", links);
  return VoLanguage::Instance()->GetString("DLUProfilesFoundInfo", "$1 profile(s) found").Replace("$1", count);
}

VoString GetUpdaterCellTip(int column, const VoString& cellText, const VoString& messages) {
  VoString tip;
  if (column == 1 || column == 2) tip = VoFileSpec(cellText, 0).GetFileName();
  if (!messages.IsEmpty()) tip += "\n" + messages;
  // Done last, so that the breaks inside the messages are converted along with the one added here.
  return tip.Replace("\n", "\r\n");
}

bool VoUpdaterRowMessages::Set(int32_t row, const VoString& messages) {
  if (!IsRowAllowed(row)) return false;
  while (rows.GetCount() <= row) rows.Add(VoString());
  rows[row] = messages;
  return true;
}

// Rows never set read as empty, the same as the blank entries Set adds to reach a higher row.
VoString VoUpdaterRowMessages::Get(int32_t row) const {
  return row >= 0 && row < rows.GetCount() ? rows.GetAt(row) : VoString();
}

VoUpdaterColumnFit FitUpdaterNameColumns(int mode, const VoUpdaterGridMetrics& grid) {
  const int scrollBar = grid.rowsOverflow ? grid.scrollBarWidth : 0;
  const int free = grid.clientWidth - grid.borderWidth - grid.checkWidth - scrollBar;
  // An empty grid is always shared evenly, whichever mode was asked for.
  if (!grid.hasRows) mode = 0;
  VoUpdaterColumnFit fit;
  if (mode == 0) {
    // With 450 free, each column gets 224, the half of 449 rounded down. A result below 1 leaves
    // both widths at -1, which means unchanged.
    const int half = static_cast<int>((free - 1) * 0.5);
    if (half >= 1) fit.oldName = fit.newName = half;
  } else if (mode == 1) {
    if (grid.oldNameWidth + grid.newNameWidth >= grid.clientWidth) return fit;
    const int rest = grid.clientWidth - scrollBar - grid.checkWidth - grid.oldNameWidth + grid.borderWidth;
    if (rest >= 1) fit.newName = rest;
  }
  return fit;
}
