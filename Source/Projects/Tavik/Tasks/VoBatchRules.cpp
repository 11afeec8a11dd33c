/*
 * Turns the batch page's codes, masks and texts into what the page shows and sends. Two constant
 * tables carry the rules: one ties each action to its button, menu key, message and request mask,
 * the other groups the context menu's entries by availability bit. The menu builder returns action
 * codes, and FindBatchAction leads from such a code back to its table row. The remaining functions
 * build the texts of a job row and the name column's width from their arguments, and nothing here
 * keeps state between calls.
 */
#include "VoBatchRules.h"

#include <algorithm>
#include <iterator>

#include "VoArray.h"
#include "VoLanguage.h"

namespace {

// The bit must be 0 to 31; shifting a 32-bit value further is undefined.
constexpr uint32_t Bit(int bit) { return uint32_t{1} << bit; }

// Request bits of 6108.
constexpr int32_t kCreateProfileReport = Bit(1), kOpenProfileReport = Bit(2), kCreateReprofileReport = Bit(4),
                  kOpenReprofileReport = Bit(5), kCreatePreview = Bit(7), kCalculateLink = Bit(9), kAsPDF = Bit(10),
                  kAsXML = Bit(11), kRevealProfile = Bit(15), kShowProfile = Bit(16);

using VoBatchMsg::kAction;

// The last two numbers are the request mask sent and the availability bit that enables the button.
// The PDF profile report sends Bit(1) | Bit(10) = 1026 and is enabled by bit 0; its XML twin
// shares that bit and differs only in the format bit.
const VoBatchActionInfo kActions[] = {
    {BatchActionStart, 10087, "Start", VoBatchMsg::kStart, 0, -1},
    {BatchActionStop, 10088, "Stop", VoBatchMsg::kStop, 0, -1},
    {BatchActionDelete, 10090, "Delete", VoBatchMsg::kDelete, 0, -1},
    {BatchActionProfileReportPDF, 10091, "BatchDlgCalcProfileReportPDF", kAction, kCreateProfileReport | kAsPDF, 0},
    {BatchActionProfileReportXML, 10092, "BatchDlgCalcProfileReportXML", kAction, kCreateProfileReport | kAsXML, 0},
    {BatchActionPreviewProfile, 10099, "BatchDlgCalcPreviewProfile", kAction, kCreatePreview, 6},
    {BatchActionOpenProfileReport, 10093, "BatchDlgOpenInternalReport", kAction, kOpenProfileReport, 2},
    {BatchActionOpenReprofileReport, 10097, "BatchDlgOpenInternalRPReport", kAction, kOpenReprofileReport, 5},
    {BatchActionShowProfile, 10101, "BatchDlgOpenProfileIntern", kAction, kShowProfile, 16},
    {BatchActionRevealProfile, 10102, "BatchDlgOpenProfileExtern", kAction, kRevealProfile, 15},
    {BatchActionReprofileReportPDF, 10095, "BatchDlgCalcReprofileReportPDF", kAction, kCreateReprofileReport | kAsPDF, 3},
    {BatchActionReprofileReportXML, 10096, "BatchDlgCalcReprofileReportXML", kAction, kCreateReprofileReport | kAsXML, 3},
    {BatchActionDeviceLink, 0, "BatchDlgCalcDeviceLink", kAction, kCalculateLink, -1},
};

// The groups of the menu after the job actions, each behind a separator when the menu has
// entries already: the availability bits that open the group, and each entry with its own bit.
struct MenuEntry {
  int bit;
  int code;
};
// The mask must hold exactly the bits of its entries: an entry's bit left out could not open the
// group alone, and a bit without an entry could leave a separator with nothing after it.
struct MenuGroup {
  uint32_t bits;
  std::vector<MenuEntry> entries;
};
const MenuGroup kMenuGroups[] = {
    {Bit(0) | Bit(2) | Bit(3) | Bit(5),
     {{0, BatchActionProfileReportPDF},
      {0, BatchActionProfileReportXML},
      {2, BatchActionOpenProfileReport},
      {3, BatchActionReprofileReportPDF},
      {3, BatchActionReprofileReportXML},
      {5, BatchActionOpenReprofileReport}}},
    {Bit(8), {{8, BatchActionDeviceLink}}},
    {Bit(6), {{6, BatchActionPreviewProfile}}},
    {Bit(16) | Bit(15), {{16, BatchActionShowProfile}, {15, BatchActionRevealProfile}}},
};

} // namespace

std::span<const VoBatchActionInfo> GetBatchActions() { return kActions; }

// BatchMenuSeparator is 0 and matches no row, so a separator gives null.
const VoBatchActionInfo* FindBatchAction(int code) {
  const auto found = std::find_if(std::begin(kActions), std::end(kActions),
                                  [code](const VoBatchActionInfo& action) { return action.code == code; });
  return found == std::end(kActions) ? nullptr : found;
}

// Start, Stop and Delete depend on their keys occurring in the action text, the other entries on
// the mask. With "eStopStr" and availability 5 (bits 0 and 2) the menu is Stop, a separator, the
// PDF and XML profile reports and the entry that opens the report.
std::vector<int> GetBatchMenuEntries(const VoString& actions, uint32_t availability) {
  std::vector<int> entries;
  for (auto [code, key] : {std::pair{BatchActionStart, "eStartStr"}, std::pair{BatchActionStop, "eStopStr"},
                           std::pair{BatchActionDelete, "eDeleteStr"}}) {
    if (actions.Find(key) >= 0) entries.push_back(code);
  }
  for (const MenuGroup& group : kMenuGroups) {
    if (!(availability & group.bits)) continue;
    // Added only once the group is known to be open and entries stand before it, so the menu never
    // begins with a separator.
    if (!entries.empty()) entries.push_back(BatchMenuSeparator);
    for (const MenuEntry& entry : group.entries)
      if (availability & Bit(entry.bit)) entries.push_back(entry.code);
  }
  return entries;
}

VoString TranslateBatchKey(const VoString& key) { return VoLanguage::Instance()->GetString(key, key); }

VoString GetBatchNameText(const VoString& text) {
  VoArray<VoString> parts;
  parts.FromTokens(text, false, "\t");
  VoString joined;
  for (int i = 0; i < parts.GetCount(); ++i) joined += (i ? " | " : "") + parts[i];
  return joined;
}

// Value -2 takes one or two keys from the text, and other negative values give an empty state. A
// value of 455 shows "45 %", as the division drops the remainder, followed by the translated text
// if there is one.
VoString GetBatchStateText(int32_t value, const VoString& text) {
  VoString state;
  if (value == -2) {
    state = TranslateBatchKey(text.GetToken(0, false, "\t"));
    if (text.CountTokens(false, "\t") > 1) state += " | " + TranslateBatchKey(text.GetToken(1, false, "\t"));
  } else if (value == 0) {
    state = TranslateBatchKey("Waiting...");
  } else if (value > 0) {
    // The progress comes in tenths of a percent.
    state.Format("%d %%", value / 10);
    if (!text.IsEmpty()) state += " | " + TranslateBatchKey(text);
  }
  return state;
}

// With a client width of 400 and 80, 20, 100 and 4 taken, 196 is left. At a client width of 200
// the rest is negative and the result is 50, so the columns together are then wider than the list.
int GetBatchNameColumnWidth(int clientWidth, int typeWidth, int spaceWidth, int stateWidth, int borderWidth) {
  return std::max(50, clientWidth - typeWidth - spaceWidth - stateWidth - borderWidth);
}
