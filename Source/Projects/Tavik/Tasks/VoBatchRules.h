// The batch page's rules that need no toolkit: the action codes with their buttons, menu texts
// and requests, the context menu a mask offers, the texts of a job row and the width of the
// name column.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "VoString.h"

// The batch messages (kept apart from the main window's ids, which share some numbers).
namespace VoBatchMsg {
constexpr int32_t kJob = 6101;
constexpr int32_t kJobUpdate = 6102;
constexpr int32_t kStop = 6103;
constexpr int32_t kStart = 6104;
constexpr int32_t kDelete = 6105;
constexpr int32_t kJobDetails = 6106;
constexpr int32_t kAction = 6108;
} // namespace VoBatchMsg

// Every user action of the page; the popup menu's entries carry these as ids.
enum VoBatchAction : int {
  BatchActionStart = 32000,
  BatchActionStop,
  BatchActionDelete,
  BatchActionProfileReportPDF,
  BatchActionProfileReportXML,
  BatchActionPreviewProfile,
  BatchActionOpenProfileReport,
  BatchActionOpenReprofileReport,
  BatchActionShowProfile,
  BatchActionRevealProfile,
  BatchActionReprofileReportPDF,
  BatchActionReprofileReportXML,
  BatchActionDeviceLink,
  // A menu entry that is no action.
  BatchMenuSeparator = 0,
};

struct VoBatchActionInfo {
  int code;
  int buttonId;       // 0: no button
  const char* key;    // the menu text's key, its own default
  int32_t message;    // 6104, 6103, 6105 or 6108
  int32_t request;    // the request mask 6108 carries in param
  int availableBit;   // the availability bit that enables the button; -1 none
};

// The thirteen actions in code order.
std::span<const VoBatchActionInfo> GetBatchActions();
// The action of the code; null for any other number.
const VoBatchActionInfo* FindBatchAction(int code);

// The context menu the library's action text and availability mask offer: action codes in
// order, BatchMenuSeparator for a separator.
std::vector<int> GetBatchMenuEntries(const VoString& actions, uint32_t availability);

// The translation of the key, the key being its own default.
VoString TranslateBatchKey(const VoString& key);
// The Name column from a job update (6102 value 0): the TAB-separated parts joined by " | ".
VoString GetBatchNameText(const VoString& text);
// The State column from the job details (6106).
VoString GetBatchStateText(int32_t value, const VoString& text);
// The width of the Name column: what the other columns and the list's border leave of the
// client width, at least 50.
int GetBatchNameColumnWidth(int clientWidth, int typeWidth, int spaceWidth, int stateWidth, int borderWidth);
