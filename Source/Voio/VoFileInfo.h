// VoFileInfo: a file spec with the facts a directory walk reports.
#pragma once

#include <cstdint>

#include "VoDate.h"
#include "VoFileSpec.h"

class VoFileInfo : public VoFileSpec {
public:
  VoFileInfo() = default;
  ~VoFileInfo() override = default;

  // Back to the state after construction, for the next entry of a walk.
  void Reset();

  VoDate created;   // local time, all zero when unknown
  VoDate modified;  // local time, all zero when unknown
  int32_t isFile = 1;
  int64_t size = 0;
};
