// Debug channels: 33 numbered output channels with an on/off switch each, plus timing slots.
// A line goes to the channel's stream when one is set, else to the default sink (by default
// stderr, or the file named by the environment variable VO_DEBUG_LOG). No debug call ever fails
// its caller; a bad channel number does nothing.
#pragma once

#include <cstdint>

class VoStream;
class VoString;

constexpr int kDebugChannelCount = 33;
constexpr int kDebugTimingSlotCount = 47;

bool IsChannelEnabled(int channel);
// Channel -1 sets every channel.
void SetChannelEnabled(int channel, bool enabled);
// The channel's display name; "" for numbers outside the table.
const char* GetChannelName(int channel);

void DebugPrint(int channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
void DebugPrintString(int channel, const VoString& text);
// Writes one line: a line feed is added when the text does not end with one.
void DebugOutput(int channel, const char* text);

// Where a channel's lines go; null returns it to the default sink. The channel holds a
// reference on the stream.
void SetChannelStream(int channel, VoStream* stream);
VoStream* GetChannelStream(int channel);
// Flush the channel's stream after each line (on by default).
void SetChannelFlush(int channel, bool flush);
// When 0 or more, each line is numbered from this value on; -1 (the default) numbers nothing.
void SetChannelLineCounter(int channel, int32_t counter);

// Output options, put before every line in this order: the prefix text, "[#nnn]" with the
// channel, "[T<id>]" with the thread, "[<date> <time>] ".
void SetDebugPrefix(const char* prefix);
void SetDebugShowChannel(bool show);
void SetDebugShowThread(bool show);
void SetDebugShowDate(bool show);

// The process-wide default sink: the VoOutputDebugStream, created on first use, unless another
// stream was set. Setting one takes a reference on it; null returns to the built-in sink.
VoStream* GetDefaultDebugStream();
void SetDefaultDebugStream(VoStream* stream);

// Timing slots 0-46: StartTiming and StopTiming bracket a measured span on the calling thread;
// each stop adds the elapsed milliseconds to the slot's total and counts one. Other slot
// numbers are ignored.
void StartTiming(int slot);
void StopTiming(int slot);
void GetTiming(int slot, int64_t* count, int64_t* totalMilliseconds);
void ResetTiming(int slot);
