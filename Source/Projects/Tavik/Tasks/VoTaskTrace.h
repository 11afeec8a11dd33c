// The task objects note each library message they take on the "CallUI" debug channel (off by
// default), so that a run can show which object handled what, and how often.
#pragma once

#include "VoCommObject.h"
#include "VoDebug.h"

constexpr int kCallUIDebugChannel = 5;

inline void TraceTaskMessage(const VoCommObject& object, const VoCommMessage& message) {
  DebugPrint(kCallUIDebugChannel, "%s handles %d", object.ClassName(), message.GetId());
}
