// VoInkChannel: one ink of the current printer as the library describes it, "R G B<TAB>name":
// red, green and blue as decimal integers separated by blanks, a TAB and the channel name.
#pragma once

#include <cstdint>

#include "VoString.h"

class VoInkChannel {
public:
  // Black when the text does not start with three numbers; numbers outside 0..255 are clamped.
  // The name is the second TAB-separated field (empty without one). Never throws.
  explicit VoInkChannel(const VoString& text);

  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  VoString name;
};
