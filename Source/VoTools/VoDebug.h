// Debug channels: numbered output channels with an on/off switch each.
// This is the small sink the errors need; the full channel table replaces it without
// changing these calls.
#pragma once

#include <cstdint>

bool IsChannelEnabled(int channel);
void SetChannelEnabled(int channel, bool enabled);
void DebugPrint(int channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
void DebugOutput(int channel, const char* text);
