/*
 * Writes debug lines to numbered channels and sums up times in numbered slots. DebugPrint formats
 * the text; DebugOutput puts the optional prefixes before it and writes the line to the channel's
 * stream, or to the default one. A single table serves the whole process: its spin lock guards
 * streams, line counters and output options, while the enabled flags are atomic, so a disabled
 * channel is turned away without locking. Timing is separate from this, with start times kept per
 * thread and totals in shared atomics.
 */
#include "VoDebug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "VoOutputDebugStream.h"
#include "VoStream.h"
#include "VoString.h"
#include "VoSystem.h"
#include "VoThreads.h"

namespace {

struct Channel {
  const char* name;
  std::atomic<bool> enabled;
  std::atomic<bool> flush{true};
  // Under the debug lock.
  int32_t lineCounter = -1;
  // Null sends the channel to the default stream; otherwise the channel holds a reference, taken
  // and released by ReplaceStream.
  VoStream* stream = nullptr;
};

struct Channels {
  // The position of an entry is its channel number, so inserting or removing one renumbers all
  // that follow.
  Channel table[kDebugChannelCount] = {
      {"General", true},      {"Always on", true},
      {"Always off", false},  {"Error", true},
      {"CallApp", false},     {"CallUI", false},
      {"DataBase", false},    {"PDF internal", false},
      {"PixMap", false},      {"Veltrix", false},
      {"Veltrix details", false}, {"ColorCharts", false},
      {"Sockets", false},     {"Preset", false},
      {"Monitor", false},     {"MonitorVerbose", false},
      {"MonitorVCP", false},  {"MeasDevice", false},
      {"", false},            {"Test tool", false},
      {"Stack trace", false}, {"Test 1", false},
      {"Test 2", false},      {"Cache", false},
      {"Thread", false},      {"Events", false},
      {"pdfEngine", false},   {"Timing", false},
      {"Verbose0", false},    {"Verbose1", false},
      {"DebugSpotColorsIteration", false}, {"KBX", false},
      {"", false},
  };
  std::atomic<int32_t> lock{0};
  // Output options, under the lock.
  std::string prefix;
  bool showChannel = false;
  bool showThread = false;
  bool showDate = false;
  VoStream* defaultStream = nullptr;  // holds a reference
};

Channels& TheChannels() {
  // Never deleted, so code that prints during static destruction still finds it.
  static Channels* channels = new Channels;  // lives for the whole process
  return *channels;
}

bool IsValid(int channel) { return channel >= 0 && channel < kDebugChannelCount; }

// Set while this thread writes a line: errors raised by the write, and writes that print
// again, are dropped instead of recursing. Other threads keep printing.
thread_local bool tWriting = false;

void AppendFormat(std::string& line, const char* format, ...) __attribute__((format(printf, 2, 3)));
void AppendFormat(std::string& line, const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  int n = vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  // vsnprintf returns the length of the uncut text: for 200 characters only the 127 in the buffer
  // are appended. An error or an empty result adds nothing.
  if (n > 0) line.append(buffer, static_cast<size_t>(n) < sizeof buffer ? n : sizeof buffer - 1);
}

// Under the debug lock.
VoStream* DefaultStream(Channels& c) {
  if (!c.defaultStream) c.defaultStream = new VoOutputDebugStream;  // lives for the process
  return c.defaultStream;
}

// Swaps a held stream under the lock; the old one is released outside it, since its
// destruction may print.
void ReplaceStream(VoStream** slot, VoStream* stream) {
  // The new reference is taken before the old one is released, so setting the stream that is
  // already there cannot destroy it.
  if (stream) stream->AddRef();
  VoStream* old;
  {
    SpinLock lock(&TheChannels().lock);
    old = *slot;
    *slot = stream;
  }
  if (old) old->Release();
}

}  // namespace

bool IsChannelEnabled(int channel) {
  // Channels 1 and 2 have fixed answers, whatever SetChannelEnabled stored for them.
  if (channel == 1) return true;
  if (channel == 2 || !IsValid(channel)) return false;
  return TheChannels().table[channel].enabled.load(std::memory_order_relaxed);
}

void SetChannelEnabled(int channel, bool enabled) {
  Channels& c = TheChannels();
  // The number -1 addresses the whole table.
  if (channel == -1) {
    for (auto& ch : c.table) ch.enabled = enabled;
  } else if (IsValid(channel)) {
    c.table[channel].enabled = enabled;
  }
}

const char* GetChannelName(int channel) { return IsValid(channel) ? TheChannels().table[channel].name : ""; }

void SetChannelStream(int channel, VoStream* stream) {
  if (IsValid(channel)) ReplaceStream(&TheChannels().table[channel].stream, stream);
}

VoStream* GetChannelStream(int channel) {
  if (!IsValid(channel)) return nullptr;
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  // Null means the channel writes to the default stream. No reference is added for the caller, so
  // the pointer is good only while something else holds the stream.
  return c.table[channel].stream;
}

VoStream* GetDefaultDebugStream() {
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  return DefaultStream(c);
}

// With null, the next use of the default stream creates a new VoOutputDebugStream.
void SetDefaultDebugStream(VoStream* stream) { ReplaceStream(&TheChannels().defaultStream, stream); }

void SetChannelFlush(int channel, bool flush) {
  if (IsValid(channel)) TheChannels().table[channel].flush = flush;
}

void SetChannelLineCounter(int channel, int32_t counter) {
  if (!IsValid(channel)) return;
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  // Any negative counter turns numbering off; 0 makes the next line start with 000000.
  c.table[channel].lineCounter = counter < 0 ? -1 : counter;
}

void SetDebugPrefix(const char* prefix) {
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  c.prefix = prefix ? prefix : "";
}

void SetDebugShowChannel(bool show) {
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  c.showChannel = show;
}

void SetDebugShowThread(bool show) {
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  c.showThread = show;
}

void SetDebugShowDate(bool show) {
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  c.showDate = show;
}

void DebugOutput(int channel, const char* text) {
  // The text is dropped, not queued, when this thread is already writing a line.
  if (!IsChannelEnabled(channel) || !text || tWriting) return;
  Channels& c = TheChannels();
  // Must be set before locking. The spin lock is not re-entrant and has no time-out here, so a
  // nested print on this thread would wait for itself for ever.
  tWriting = true;
  {
    SpinLock lock(&c.lock);
    try {
      // The parts come in a fixed order: prefix, channel, thread, date, line number, text. With
      // prefix "app ", channels shown and a counter of 7, "hello" on channel 3 becomes "app
      // [#003]000007: hello".
      std::string line = c.prefix;
      if (c.showChannel) AppendFormat(line, "[#%03d]", channel);
      if (c.showThread) AppendFormat(line, "[T%lld]", static_cast<long long>(GetCurrentThreadId()));
      if (c.showDate) AppendFormat(line, "[%s] ", GetCurrentDateTime().Format().GetCString());
      Channel& ch = c.table[channel];
      // Raised under the lock, so the numbers follow the order in which the lines are written.
      if (ch.lineCounter >= 0) AppendFormat(line, "%06d: ", ch.lineCounter++);
      line += text;
      // Adds a line end only when the text brings none.
      if (line.empty() || line.back() != '\n') line += '\n';
      VoStream* stream = ch.stream ? ch.stream : DefaultStream(c);
      // Writing under the lock keeps lines of different threads apart and keeps ReplaceStream from
      // releasing the stream during the write.
      stream->Write(line.data(), line.size());
      // The streams here write through at once; a buffering file stream would be flushed
      // after each line while the channel's flush flag is set.
    } catch (...) {
      // Debug output never fails its caller.
    }
  }
  tWriting = false;
}

void DebugPrint(int channel, const char* format, ...) {
  // Tested here as well as in DebugOutput to spare a disabled channel the formatting.
  if (!IsChannelEnabled(channel) || !format) return;
  char text[4096];
  va_list args;
  va_start(args, format);
  // Text past 4093 characters is cut.
  vsnprintf(text, sizeof text - 2, format, args);
  va_end(args);
  DebugOutput(channel, text);
}

void DebugPrintString(int channel, const VoString& text) { DebugOutput(channel, text.GetCString()); }

// Timing slots. Each thread keeps its own start times, so waits measured on several threads at
// once do not overwrite each other; the totals are shared.
namespace {

struct TimingSlot {
  std::atomic<int64_t> count{0};
  std::atomic<int64_t> total{0};
};

TimingSlot gTiming[kDebugTimingSlotCount];
thread_local int64_t tTimingStart[kDebugTimingSlotCount];
thread_local bool tTimingRunning[kDebugTimingSlotCount];

bool IsTimingSlot(int slot) { return slot >= 0 && slot < kDebugTimingSlotCount; }

}  // namespace

void StartTiming(int slot) {
  if (!IsTimingSlot(slot)) return;
  // Starting a slot again on the same thread discards its earlier start time, so nested
  // measurements need different slots.
  tTimingStart[slot] = GetMilliseconds();
  tTimingRunning[slot] = true;
}

void StopTiming(int slot) {
  // Does nothing without a StartTiming on this same thread, and a second stop adds nothing.
  if (!IsTimingSlot(slot) || !tTimingRunning[slot]) return;
  gTiming[slot].total += GetElapsedMilliseconds(tTimingStart[slot]);
  gTiming[slot].count++;
  tTimingRunning[slot] = false;
}

void GetTiming(int slot, int64_t* count, int64_t* totalMilliseconds) {
  bool valid = IsTimingSlot(slot);
  // The two values are loaded one after the other, so while other threads are measuring, the count
  // and the total may differ by a measurement.
  if (count) *count = valid ? gTiming[slot].count.load() : 0;
  if (totalMilliseconds) *totalMilliseconds = valid ? gTiming[slot].total.load() : 0;
}

void ResetTiming(int slot) {
  if (!IsTimingSlot(slot)) return;
  // A measurement under way is not stopped; its StopTiming adds its full time to the new total.
  gTiming[slot].count = 0;
  gTiming[slot].total = 0;
}
