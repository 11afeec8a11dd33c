#include "VoEditLinkRules.h"

namespace {

// The bits are those of the device-link exceptions mask.
constexpr VoExceptionBit kExceptionBits[] = {
    {10422, 0},  // 100% Black
    {10423, 2},  // Gray
    {10424, 8},  // Duplex
    {10425, 9},  // Triplex
    {10426, 4},  // 100% C,M,Y
    {10427, 6},  // 100% R,G,B
    {10428, 5},  // Pure Primaries
    {10429, 12}, // Pure Secondaries
};

// "Save Preview-Profile" counts whenever it is shown; the report boxes only when also enabled.
constexpr VoSaveFlag kSaveFlags[] = {{10441, 1, 4, false}, {10439, 2, 8, true}, {10440, 16, 32, true}};

} // namespace

std::span<const VoExceptionBit> GetEditLinkExceptionBits() { return kExceptionBits; }

int GetEditLinkExceptionMask(const std::function<bool(int id)>& checked) {
  int mask = 0;
  for (const VoExceptionBit& box : kExceptionBits)
    if (checked(box.id)) mask |= 1 << box.bit;
  return mask;
}

bool IsEditLinkExceptionBox(int id) {
  for (const VoExceptionBit& box : kExceptionBits)
    if (box.id == id) return true;
  return false;
}

bool IsEditLinkExceptionSet(int mask, int id) {
  for (const VoExceptionBit& box : kExceptionBits)
    if (box.id == id) return (mask & (1 << box.bit)) != 0;
  return false;
}

std::span<const VoSaveFlag> GetEditLinkSaveFlags() { return kSaveFlags; }
