#include "VoOutputDebugStream.h"

#include <cstdlib>

namespace {

// Opened once for the process: every sink writes to the same place.
FILE* DebugOutputFile() {
  static FILE* out = [] {
    if (const char* path = getenv("VO_DEBUG_LOG"); path && *path)
      if (FILE* f = fopen(path, "a")) return f;
    return stderr;
  }();
  return out;
}

}  // namespace

VoOutputDebugStream::VoOutputDebugStream() : out(DebugOutputFile()) { pending.Reserve(4096); }

void VoOutputDebugStream::Write(const void* bytes, uint64_t count, uint64_t* countWritten) {
  std::lock_guard<std::mutex> lock(mutex);
  pending.Write(bytes, count);
  if (countWritten) *countWritten = count;
  uint64_t size = 0;
  const char* data = pending.GetData(&size);
  if (size == 0 || !data || data[size - 1] != '\n') return;
  // One write per line, so lines of other processes sharing the file do not cut into it.
  fwrite(data, 1, size, out);
  fflush(out);
  pending.SetSize(0);
}
