// The folder walk of the plug-in loader: every library file goes to the module manager, and a
// "Plugins" text file is read as a list of libraries.
#pragma once

#include "VoIterateDir.h"

class VoModuleMgr;

class VoLoadLibraries : public VoIterateDir {
public:
  explicit VoLoadLibraries(VoModuleMgr* manager) : manager(manager) {}
  // The error of a single entry is swallowed, so the walk goes on.
  void OnFile(const VoFileInfo& info) override;

private:
  VoModuleMgr* manager;
};
