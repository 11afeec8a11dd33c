// VoStream: the byte-stream interface of the core library.
#pragma once

#include <cstdint>

#include "VoObject.h"
#include "VoString.h"

// Seek origins.
enum VoSeekOrigin : int32_t {
  VoSeekStart = 0,
  VoSeekFromEnd = 1,  // the position becomes size minus offset
  VoSeekCurrent = 2,
};

class VoStream : public VoObject {
public:
  VO_DECLARE_CLASS(VoStream, VoObject)

  // A descriptive name for diagnostics.
  VoString GetName() const override = 0;
  virtual void Read(void* buffer, uint64_t count, uint64_t* countRead = nullptr) = 0;
  virtual void Write(const void* bytes, uint64_t count, uint64_t* countWritten = nullptr) = 0;
  virtual void Seek(int64_t offset, int32_t origin) = 0;
  virtual uint64_t Tell() = 0;
  virtual bool CanSeek() = 0;
};

VoStream& operator<<(VoStream& stream, const VoString& text);
VoStream& operator<<(VoStream& stream, const char* text);
VoStream& operator<<(VoStream& stream, int32_t value);
