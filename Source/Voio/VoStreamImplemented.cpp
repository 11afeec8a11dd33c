/*
 * Refuses Read, Seek and Tell by throwing; CanSeek probes Seek.
 */
#include "VoStreamImplemented.h"

#include "VoError.h"

void VoStreamImplemented::Read(void*, uint64_t, uint64_t*) { VO_THROW(ErrGeneral); }

void VoStreamImplemented::Seek(int64_t, int32_t) { VO_THROW(ErrGeneral); }

uint64_t VoStreamImplemented::Tell() { VO_THROW(ErrGeneral); }

bool VoStreamImplemented::CanSeek() {
  try {
    // Virtual, so a subclass's working Seek makes this true.
    Seek(0, VoSeekCurrent);
  } catch (const VoError&) {
    return false;
  }
  return true;
}
