/*
 * Keeps the first request's time; exactly kLimit later, waiting is over.
 */
#include "VoQuitWait.h"

void VoQuitWait::Ask(Clock::time_point now) {
  if (!askedAt) askedAt = now;
}

bool VoQuitWait::Waits(bool somethingWaits, Clock::time_point now) const {
  return somethingWaits && askedAt && now - *askedAt < kLimit;
}
