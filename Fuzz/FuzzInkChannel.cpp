// Ink channel texts and black-point value texts come from the application library: untrusted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "VoBlackPointBalance.h"
#include "VoInkChannel.h"
#include "VoString.h"
#include "VoFuzzNoCaches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const VoString text(reinterpret_cast<const char*>(data), static_cast<int>(size));
  const VoInkChannel channel(text);
  if (channel.name.GetLength() > text.GetLength()) abort();

  // One mode and limit per input, chosen by its length so that the corpus covers them all; the
  // result always ends in the mode's name.
  const int modes[] = {VoBlackPointBalance::ModeAuto, VoBlackPointBalance::ModeLock,
                       VoBlackPointBalance::ModeBalanceCMY, VoBlackPointBalance::ModeProfile};
  const int limits[] = {0, 300, -2147483647 - 1, 2147483647, 90};
  const VoString balanced =
      VoBlackPointBalance::GetBalancedValue(text, modes[size % 4], limits[size % 5], 0xFFFu);
  if (balanced.IsEmpty()) abort();
  return 0;
}
