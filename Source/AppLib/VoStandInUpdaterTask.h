// The device-link updater's naming rule: no run writes one link over another.
#pragma once

#include <vector>

#include "VoString.h"

// A link as the updater would name it: its file name now and after the update, and whether it
// is checked for the run.
struct VoStandInUpdaterName {
  VoString current;
  VoString updated;
  bool checked = false;
};

// For each link, the index of another link whose file its update would be written over (that
// link's file now, or a checked link's updated file), or -1. A link updated under its own name
// takes no other's; unchecked links are not written.
std::vector<int> FindUpdaterNameClashes(const std::vector<VoStandInUpdaterName>& links);
