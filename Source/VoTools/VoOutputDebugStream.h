// The default sink of the debug channels: collects bytes and hands every completed line to the
// debug output (stderr, or the file named by the environment variable VO_DEBUG_LOG).
#pragma once

#include <cstdio>
#include <mutex>

#include "VoBuffer.h"
#include "VoStreamImplemented.h"

class VoOutputDebugStream : public VoStreamImplemented {
public:
  VO_DECLARE_CLASS(VoOutputDebugStream, VoStreamImplemented)

  VoOutputDebugStream();
  // Bytes without a final line feed wait for the rest of their line.
  void Write(const void* bytes, uint64_t count, uint64_t* countWritten = nullptr) override;

private:
  std::mutex mutex;
  VoBuffer pending;
  FILE* out;
};
