#include "VoDebug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "VoThreads.h"

namespace {

constexpr int kChannelCount = 33;

struct Channels {
  std::atomic<bool> enabled[kChannelCount];
  std::atomic<int32_t> lock{0};
  FILE* out = stderr;
  Channels() {
    for (auto& e : enabled) e = false;
    enabled[0] = enabled[1] = enabled[3] = true;
    // A file named by the environment takes the lines instead of stderr.
    if (const char* path = getenv("VO_DEBUG_LOG"); path && *path)
      if (FILE* f = fopen(path, "a")) out = f;
  }
};

Channels& TheChannels() {
  static Channels* channels = new Channels;  // lives for the whole process
  return *channels;
}

}  // namespace

bool IsChannelEnabled(int channel) {
  if (channel == 1) return true;
  if (channel == 2 || channel < 0 || channel >= kChannelCount) return false;
  return TheChannels().enabled[channel];
}

void SetChannelEnabled(int channel, bool enabled) {
  Channels& c = TheChannels();
  if (channel == -1) {
    for (auto& e : c.enabled) e = enabled;
  } else if (channel >= 0 && channel < kChannelCount) {
    c.enabled[channel] = enabled;
  }
}

void DebugOutput(int channel, const char* text) {
  if (!IsChannelEnabled(channel) || !text) return;
  Channels& c = TheChannels();
  SpinLock lock(&c.lock);
  size_t n = strlen(text);
  fwrite(text, 1, n, c.out);
  if (n == 0 || text[n - 1] != '\n') fputc('\n', c.out);
  fflush(c.out);
}

void DebugPrint(int channel, const char* format, ...) {
  if (!IsChannelEnabled(channel) || !format) return;
  char line[4096];
  va_list args;
  va_start(args, format);
  vsnprintf(line, sizeof line - 2, format, args);
  va_end(args);
  DebugOutput(channel, line);
}
