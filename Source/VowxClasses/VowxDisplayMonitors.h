// The monitors of the desktop as the toolkit's displays report them, installed as the monitor
// manager's source (the core library cannot ask the display itself).
#pragma once

#include "VoArray.h"
#include "VoMonitorMgr.h"

// Appends one record per display, in the toolkit's order.
void AppendDisplayMonitors(VoArray<VoMonitorInfo>& monitors);
// Makes AppendDisplayMonitors the monitor manager's source.
void InstallDisplayMonitorSource();
