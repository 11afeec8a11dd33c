// VoFileLink: a file that a ".link" file beside it may replace by another.
#pragma once

#include "VoFileSpec.h"

class VoFileLink : public VoFileSpec {
public:
  VoFileLink() = default;
  explicit VoFileLink(const VoFileSpec& spec) : VoFileSpec(spec) {}
  VoFileLink(const VoString& name, int32_t folderKind = 0) : VoFileSpec(name, folderKind) {}
  VoFileLink(const char* name, int32_t folderKind = 0) : VoFileSpec(name, folderKind) {}
  ~VoFileLink() override = default;

  // The file to use in place of this one: the first line of "<path>.link" (or of the path
  // itself when it is a ".link" file) when that file exists, else this spec.
  VoFileSpec GetTarget();

  const VoString& GetTargetText() const { return target; }

private:
  VoString target;
};
