// VoIterateDir: walks a folder tree to a depth and hands every file and folder to a hook.
#pragma once

#include <cstdint>

#include "VoFileInfo.h"

class VoIterateDir {
public:
  virtual ~VoIterateDir() = default;

  // Walks `folder` (the current directory when empty) to `depth` levels. A system error of the
  // top folder raises ErrNotFound with the throw flag; errors below are only kept.
  virtual void Iterate(const VoFileSpec& folder, int32_t depth, bool throwOnError = false);
  // Ends the walk before the next entry; may be called from the hook.
  virtual void Stop() { stopRequested = true; }
  virtual bool IsStopped() const { return stopRequested; }
  // The last system error (errno) of the walk, 0 when it ended normally.
  virtual int32_t GetError() const { return error; }
  // Called for every entry; passes it on to OnFile.
  virtual void OnEntry(const VoFileInfo& info) { OnFile(info); }
  // Files and folders alike, told apart by isFile. The same object is reused for every entry.
  virtual void OnFile(const VoFileInfo& info) = 0;

protected:
  void Walk(const VoFileSpec& folder, int32_t depth, bool throwOnError);

  bool stopRequested = false;
  int32_t error = 0;
};
