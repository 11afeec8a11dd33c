// VoBlackPointBalance: the balancing rule of the custom black point. For a total ink limit the
// first two chromatic inks share what the limit leaves after black and the other inks taking
// part, and the third chromatic ink takes the remainder. Plain code, tested without a display.
#pragma once

#include <cstdint>

#include "VoString.h"

class VoBlackPointBalance {
public:
  // The modes the black-point control keeps (names from GetBlackPointModeName).
  enum Mode : int { ModeAuto = 0, ModeLock = 1, ModeBalanceCMY = 2, ModeProfile = 5 };

  // values: blank-separated percentages, cyan, magenta, yellow and black first, then the other
  // inks; enabledInputs: bit i set when ink i is editable (read for the other inks in
  // BalanceCMY, which keeps them and subtracts them from the limit; other modes zero them).
  // A limit of 0 or less stands for the sum of the values. Lock and Profile keep the values.
  // Returns the values and the mode name, blank-separated. Values are not raised to 0: a limit
  // below black and the other inks gives negative chromatic values, and the library gets them.
  static VoString GetBalancedValue(const VoString& values, int mode, int limit,
                                   uint32_t enabledInputs);
};
