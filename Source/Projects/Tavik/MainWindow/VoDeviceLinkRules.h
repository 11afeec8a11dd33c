// VoDeviceLinkRules: the device-link and ink-saving pages' rules that need no toolkit: the
// exception switches and their bit mask, the black strategies of the "Mode:" list, the codes of
// the rendering lists, and the ink-saving texts of the ink limit and the tolerance.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "VoPrinterRules.h"
#include "VoString.h"

// ---- Exceptions (the exceptions tab's check boxes and the mask sent with 4243) ----

// Check box ids and whether each is on.
using VoSwitchStates = std::vector<std::pair<int, bool>>;

// The boxes a mask from the library checks, with the Automatic and Custom radio buttons.
VoSwitchStates GetExceptionChecks(uint32_t mask);
// The mask of the checked boxes, as sent: whole ink groups folded into their own bit, and bit 19
// added to a mask that is not empty.
uint32_t GetExceptionsMask(const std::function<bool(int id)>& checked);
// The boxes an enabling mask from the library enables or disables.
VoSwitchStates GetExceptionEnables(uint32_t mask);
// The boxes a group box or radio button sets with itself when the user changes it to `on`.
VoSwitchStates GetLinkedExceptionBoxes(int id, bool on);
// Whether the id is one of the exception switches the user changes.
bool IsExceptionSwitch(int id);

// ---- Black strategy (list 10304) ----

// One entry of the full list. Its position there is its entry number; the list a user sees may
// hold the entries in another order or only some of them.
struct VoBlackStrategy {
  enum Generation { NoGeneration, UCRGeneration, GCRGeneration };
  const char* key;  // language key and English text; null for a separator line
  int code;         // code sent with 4236; -1: the stored code stays
  int preset;       // black-control preset; -1 for none
  Generation generation;  // what 4125 sends first
};
enum : int {
  kStrategyDestination = 0,
  kStrategyUCR = 2,
  kStrategyGCR = 3,
  kStrategyMinK = 4,
  kStrategyMaxK = 5,
  kStrategyPreserveSeparation = 7,
  kStrategyPreserveBlack = 8,
  kStrategySaveInk = 10,
  kStrategyNormalizeSeparation = 11,
  kStrategyCount = 12,
};
// The entry, or null outside the list.
const VoBlackStrategy* GetBlackStrategy(int entry);
// The entry a code from the library selects; -1 when it selects none.
int GetBlackStrategyEntryOfCode(int code);
// The entry whose English text or translation the item shows; -1 for a separator or an unknown
// text.
int FindBlackStrategyEntry(const VoString& itemText, const std::function<VoString(const char* key)>& translate);
// The GCR amount controls are enabled for these entries only.
bool UsesGCRAmount(int entry);

// ---- Rendering lists ----

// List 10252: the mode code of an index, -1 for none (the separator); the index of a code, -1
// when none shows it.
int GetRenderingModeCode(int index);
int GetRenderingModeIndex(int code);
// List 10253, the gamut compression.
int GetCompressionCode(int index);
int GetCompressionIndex(int code);

// ---- Ink saving ----

// The total ink limit as 4250 carries it: a number, then an optional mode word.
struct VoInkSavingLimit {
  int mode = 0;   // "Black-Point:" entry: 0 Auto, 1 Custom (BalanceCMY), 2 Profile
  int limit = 0;  // 0..400
};
VoInkSavingLimit ReadInkSavingLimit(const VoString& text);
// The text the page sends for a limit and a "Black-Point:" entry.
VoString GetInkSavingLimitText(int limit, int mode);
// Tolerance: the slider position of a text (two steps per unit) and the text of a position.
int GetToleranceSlider(const VoString& text);
VoString GetToleranceText(double tolerance);

