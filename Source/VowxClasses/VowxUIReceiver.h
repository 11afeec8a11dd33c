// UIReceiver: the function the library calls to reach the UI (installed with SetUIReceiver). It
// turns the five arguments into one message and broadcasts it to every registered message object.
#pragma once

#include <cstdint>

#include "VoCommObject.h"

// Returns 0 always; whatever a handler throws ends that message's delivery and nothing more.
extern "C" int32_t UIReceiver(int32_t id, int64_t value, const char* text, int64_t param,
                              VoCommId target);
