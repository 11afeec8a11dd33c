// VoStreamImplemented: stream defaults for streams that only write.
#pragma once

#include "VoStream.h"

class VoStreamImplemented : public VoStream {
public:
  // No class declaration of its own: it answers to "VoStream", as the plain stream it stands for.
  VoString GetName() const override { return VoString("VoStream"); }
  // Not supported: ErrGeneral.
  void Read(void* buffer, uint64_t count, uint64_t* countRead = nullptr) override;
  void Seek(int64_t offset, int32_t origin) override;
  uint64_t Tell() override;
  // True when Seek (0, current) works.
  bool CanSeek() override;
};
