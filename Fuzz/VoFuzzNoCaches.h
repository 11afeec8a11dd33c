// Included by each fuzz target once. The strings' block caches keep heap blocks from one run to
// the next, which libFuzzer's leak check takes for a leak and answers with a scan of the whole
// heap after most runs: switched off, the leak check stays on at full speed.
#pragma once

#include "VoMemoryCache.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  VoCharCache().SetSlotCount(0);
  VoCounterCache().SetSlotCount(0);
  return 0;
}
