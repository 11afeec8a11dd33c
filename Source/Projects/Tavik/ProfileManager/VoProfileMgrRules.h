// The profile manager's rules that need no toolkit: the header rows, the count text, the
// selection text and the entries of the profile list's context menu.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VoString.h"

// ICC tag signatures of the colorant tables, as they travel in a message's value.
constexpr int32_t kTagColorantIn = 0x636C7274;   // 'clrt'
constexpr int32_t kTagColorantOut = 0x636C6F74;  // 'clot'

// The header list's row and caption for a header-field param (5313); false for params that are
// no header row (8, 18-20 and anything outside 1-17).
bool GetHeaderRow(int param, int& row, const char*& caption);

// The profile count line: the found count, the listed count when it differs, the selected count
// when there is a selection. A translation whose placeholders do not match is not used.
VoString MakeCountText(int found, int listed, int selected);

// The selection text the library reads: a blank and the row's number for each selected row.
VoString MakeSelectionText(const std::vector<long>& rowNumbers);

// The flags of the context menu's optional entries, each set by the library's element state for
// the message of its entry.
enum VoProfileMenuFlag {
  MenuFlagReport,          // 5334
  MenuFlagReportVariant,   // 5476
  MenuFlagPreview,         // 5335
  MenuFlagGray,            // 12401
  MenuFlagSmooth,          // 12402
  MenuFlagViewer,          // 4985
  MenuFlagReference,       // 5336
  MenuFlagLinkSource,      // 4231
  MenuFlagLinkDestination, // 4233
  MenuFlagReprofiler,      // 5472
  MenuFlagCount
};
using VoProfileMenuFlags = std::array<bool, MenuFlagCount>;

// One entry of the context menu: its command id (0 for a separator) and its translated label.
struct VoProfileMenuEntry {
  int id = 0;
  VoString label;
};
// The context menu for the flags; the OEM edition shows no XML reports.
std::vector<VoProfileMenuEntry> BuildProfileMenu(const VoProfileMenuFlags& flags, bool oem);
