/*
 * Translates between what the device-link controls show and the numbers the library works with:
 * exception switches and a bit mask, list entries and codes, ink limits and tolerances and their
 * texts. Most pairings sit in the constant tables at the top, which the functions below search in
 * one direction or the other. No control is touched here: callers pass ids, indexes, texts or
 * callbacks and get back values, or lists of id and state to apply themselves. Nothing is kept
 * between calls, and a code or index without a match gives -1 or a null pointer.
 */
#include "VoDeviceLinkRules.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr uint32_t Bit(int n) { return uint32_t{1} << n; }

constexpr int kAutomatic = 10269, kCustom = 10270;
constexpr uint32_t kPrimaries = Bit(20) | Bit(21) | Bit(22);
constexpr uint32_t kSecondaries = Bit(23) | Bit(24) | Bit(25);
// Each of these bits stands for a whole group of three, in place of the three single bits above.
constexpr uint32_t kAllPrimaries = Bit(5), kAllSecondaries = Bit(12);
constexpr uint32_t kAutomaticBits = Bit(28) | Bit(29);
constexpr uint32_t kCustomised = Bit(19);

// An exception switch: the bits of a library mask that check it, the bits it adds to the mask the
// page sends, and the bits of an enabling mask that enable it (0: not enabled by one).
struct ExceptionSwitch {
  int id;
  uint32_t checkedBy, sends, enabledBy;
};
constexpr ExceptionSwitch Single(int id, int bit) { return {id, Bit(bit), Bit(bit), Bit(bit)}; }
// The rows of 10280 and 10285 send nothing: they are group boxes, checked when at least one member
// or the group's bit is set.
constexpr ExceptionSwitch kSwitches[] = {
    Single(10275, 0),  Single(10289, 1),  Single(10274, 2),  Single(10276, 4),  Single(10277, 6),
    Single(10290, 7),  Single(10273, 8),  Single(10272, 9),  Single(10291, 10), Single(10317, 14),
    Single(10292, 16), Single(10293, 18), Single(10278, 26), Single(10279, 27), Single(10284, 30),
    {10281, Bit(20) | kAllPrimaries, Bit(20), Bit(20)},
    {10282, Bit(21) | kAllPrimaries, Bit(21), Bit(21)},
    {10283, Bit(22) | kAllPrimaries, Bit(22), Bit(22)},
    {10280, kPrimaries | kAllPrimaries, 0, kPrimaries | kAllPrimaries},
    {10286, Bit(23) | kAllSecondaries, Bit(23), Bit(23)},
    {10287, Bit(24) | kAllSecondaries, Bit(24), Bit(24)},
    {10288, Bit(25) | kAllSecondaries, Bit(25), Bit(25)},
    {10285, kSecondaries | kAllSecondaries, 0, kSecondaries | kAllSecondaries},
    {kAutomatic, kAutomaticBits, kAutomaticBits, 0},
};

// Indexed by strategy entry. A null key marks an entry without a text, which the text search has
// to skip. UCR and GCR share the code 6 and differ in their generation.
const VoBlackStrategy kStrategies[kStrategyCount] = {
    {"Destination Profile", 0, 100, VoBlackStrategy::NoGeneration},
    {nullptr, -1, -1, VoBlackStrategy::NoGeneration},
    {"UCR", 6, 100, VoBlackStrategy::UCRGeneration},
    {"GCR", 6, 100, VoBlackStrategy::GCRGeneration},
    {"MinK", 3, 100, VoBlackStrategy::NoGeneration},
    {"MaxK", 2, 100, VoBlackStrategy::NoGeneration},
    {nullptr, -1, -1, VoBlackStrategy::NoGeneration},
    {"Preserve Separation", 1, 80, VoBlackStrategy::NoGeneration},
    {"Preserve Black", 10, 80, VoBlackStrategy::NoGeneration},
    {nullptr, -1, -1, VoBlackStrategy::NoGeneration},
    {"Save Ink", 13, 80, VoBlackStrategy::GCRGeneration},
    {"Normalize Separation", 14, 80, VoBlackStrategy::GCRGeneration},
};

// The position is the list index. The -1 at index 4 is an entry without a code.
constexpr int kRenderingModeCodes[] = {0, 1, 2, 3, -1, 14, 10, 13, 16, 28, 27, 30};
constexpr int kCompressionCodes[] = {14, 10, 13, 16, 28, 27, 30};

template <size_t N>
int CodeAt(const int (&codes)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? codes[index] : -1;
}

template <size_t N>
int IndexOf(const int (&codes)[N], int code) {
  // Without this test, -1 would be found at index 4 of the rendering modes.
  if (code < 0) return -1;
  const auto* found = std::find(std::begin(codes), std::end(codes), code);
  return found == std::end(codes) ? -1 : static_cast<int>(found - std::begin(codes));
}

// A library's number in range; not-a-number reads as the lower end.
double Clamped(double value, double low, double high) { return value >= low ? std::min(value, high) : low; }

} // namespace

// Custom is the complement of Automatic, so exactly one of the two is checked; a zero mask checks
// Custom.
VoSwitchStates GetExceptionChecks(uint32_t mask) {
  VoSwitchStates states;
  for (const ExceptionSwitch& s : kSwitches) states.emplace_back(s.id, (mask & s.checkedBy) != 0);
  states.emplace_back(kCustom, (mask & kAutomaticBits) == 0);
  return states;
}

uint32_t GetExceptionsMask(const std::function<bool(int id)>& checked) {
  uint32_t mask = 0;
  for (const ExceptionSwitch& s : kSwitches)
    if (s.sends && checked(s.id)) mask |= s.sends;
  // Three checked members collapse into the group bit: bits 20, 21 and 22 (0x700000) become bit 5
  // (0x20), and with bit 19 the result is 0x80020. GetExceptionChecks turns that back into the
  // same three boxes plus 10280.
  if ((mask & kPrimaries) == kPrimaries) mask |= kAllPrimaries;
  if (mask & kAllPrimaries) mask &= ~kPrimaries;
  if ((mask & kSecondaries) == kSecondaries) mask |= kAllSecondaries;
  if (mask & kAllSecondaries) mask &= ~kSecondaries;
  // Comes last so that it marks any selection, while a mask with nothing checked stays 0.
  if (mask) mask |= kCustomised;
  return mask;
}

// Automatic and Custom are left out of the list. A group bit alone enables only the group box; a
// member needs its own bit.
VoSwitchStates GetExceptionEnables(uint32_t mask) {
  VoSwitchStates states;
  for (const ExceptionSwitch& s : kSwitches)
    if (s.enabledBy) states.emplace_back(s.id, (mask & s.enabledBy) != 0);
  return states;
}

// Automatic and Custom act like a radio pair and ignore the new state, so one of them stays
// checked. The other lists are not followed further, which is why 10273 and 10272 name the group
// boxes and their members.
VoSwitchStates GetLinkedExceptionBoxes(int id, bool on) {
  auto all = [on](std::initializer_list<int> ids) {
    VoSwitchStates states;
    for (int i : ids) states.emplace_back(i, on);
    return states;
  };
  switch (id) {
  case kAutomatic: return {{kAutomatic, true}, {kCustom, false}};
  case kCustom: return {{kCustom, true}, {kAutomatic, false}};
  case 10280: return all({10281, 10282, 10283});
  case 10285: return all({10286, 10287, 10288});
  case 10273: return all({10280, 10281, 10282, 10283});
  case 10272: return all({10280, 10281, 10282, 10283, 10285, 10286, 10287, 10288});
  default: return {};
  }
}

bool IsExceptionSwitch(int id) { return (id >= kAutomatic && id <= 10293 && id != 10271) || id == 10317; }

const VoBlackStrategy* GetBlackStrategy(int entry) {
  return entry >= 0 && entry < kStrategyCount ? &kStrategies[entry] : nullptr;
}

// A separate mapping from kStrategies, so a new code has to be entered in both. Code 6 gives -1
// because it cannot tell UCR from GCR, while 7, 8, 9 and 13 all lead to Save Ink.
int GetBlackStrategyEntryOfCode(int code) {
  switch (code) {
  case 0: return kStrategyDestination;
  case 1: return kStrategyPreserveSeparation;
  case 2: return kStrategyMaxK;
  case 3: return kStrategyMinK;
  case 7:
  case 8:
  case 9:
  case 13: return kStrategySaveInk;
  case 10: return kStrategyPreserveBlack;
  case 14: return kStrategyNormalizeSeparation;
  default: return -1;
  }
}

int FindBlackStrategyEntry(const VoString& itemText, const std::function<VoString(const char* key)>& translate) {
  // An empty text must not match a key whose translation comes back empty.
  if (itemText.IsEmpty()) return -1;
  // The English texts first: a language that lacks a key may have taken another item's text for it.
  for (int entry = 0; entry < kStrategyCount; ++entry)
    if (kStrategies[entry].key && itemText == kStrategies[entry].key) return entry;
  for (int entry = 0; entry < kStrategyCount; ++entry)
    if (kStrategies[entry].key && itemText == translate(kStrategies[entry].key)) return entry;
  return -1;
}

// Narrower than a test for GCRGeneration, which Normalize Separation carries as well.
bool UsesGCRAmount(int entry) { return entry == kStrategyGCR || entry == kStrategySaveInk; }

int GetRenderingModeCode(int index) { return CodeAt(kRenderingModeCodes, index); }
int GetRenderingModeIndex(int code) { return IndexOf(kRenderingModeCodes, code); }
int GetCompressionCode(int index) { return CodeAt(kCompressionCodes, index); }
int GetCompressionIndex(int code) { return IndexOf(kCompressionCodes, code); }

// The first word found sets the mode and the text before it holds the number: "450 Profile" gives
// mode 2 and a limit held to 400. Without a word the whole text is read as the number and the mode
// keeps its default.
VoInkSavingLimit ReadInkSavingLimit(const VoString& text) {
  static const char* const kWords[] = {"Auto", "BalanceCMY", "Profile"};
  VoInkSavingLimit result;
  VoString number = text;
  for (int mode = 0; mode < static_cast<int>(std::size(kWords)); ++mode) {
    const int at = text.Find(kWords[mode]);
    if (at < 0) continue;
    result.mode = mode;
    if (at > 0) number = text.Left(at);
    break;
  }
  result.limit = static_cast<int>(Clamped(number.ToDouble(), 0, 400));
  return result;
}

// Any mode other than 0 or 1 is written as Profile.
VoString GetInkSavingLimitText(int limit, int mode) {
  const char* word = mode == 0 ? " Auto" : mode == 1 ? " BalanceCMY" : " Profile";
  return VoString().SetNumber(limit) + word;
}

// The slider moves in half steps: 2.5 gives 5, and 1.3 gives 2 because the cast drops the
// fraction. Clamping first keeps the value within the range of int, outside which the cast is
// undefined.
int GetToleranceSlider(const VoString& text) { return static_cast<int>(Clamped(text.ToDouble() * 2, -1e6, 1e6)); }

// Takes the tolerance itself, not the slider position; one decimal is enough to show half steps
// exactly.
VoString GetToleranceText(double tolerance) { return VoString().Format("%.1f", tolerance); }

