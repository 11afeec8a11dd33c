// VoMonitorMgr: the monitors of the desktop, their rectangles and identification (EDID).
// The core library cannot ask the display itself: the UI framework installs a monitor source.
// Without one, or when it reports no monitor, and whenever the global parameter
// "MonitorSimulation" is on, the monitors come from "MonitorSimulation.txt" in the maker's
// application-data folder.
#pragma once

#include <cstdint>

#include "VoArray.h"
#include "VoRect.h"
#include "VoString.h"

constexpr int kEdidSize = 256;

// What the display system reports of one monitor.
struct VoMonitorInfo {
  VoRect rect;
  VoString name;
  bool primary = false;
  // The connector the monitor hangs on ("HDMI-A-1"), empty when unknown.
  VoString deviceName;
};

// Appends the monitors of the desktop, in the display system's order.
using VoMonitorSource = void (*)(VoArray<VoMonitorInfo>& monitors);

struct VoMonitor {
  int32_t index = 0;
  VoRect rect;  // right and bottom exclusive
  VoString name;
  bool primary = false;
  uint8_t edid[kEdidSize] = {};
  int32_t hasEdid = 0;
  VoString deviceName;
};

class VoMonitorMgr {
public:
  // The process-wide manager; takes the simulation switch from the global parameters on every
  // call and enumerates when the list is not current.
  static VoMonitorMgr* Instance();

  int GetMonitorCount() const { return monitors.GetCount(); }
  VoRect GetMonitorRect(int index) const;
  const VoMonitor& GetMonitor(int index) const;
  // Stores a block that starts with the EDID header; anything else is refused and logged.
  void SetEDID(int index, const uint8_t* edid);
  void SetSimulation(bool on);
  bool IsSimulation() const { return simulation; }

  // Installed by the UI framework; null means no display.
  static void SetMonitorSource(VoMonitorSource source);
  // Folder of the kernel's display connectors (each with its "edid" file).
  static void SetEdidFolder(const VoString& folder);

private:
  VoMonitorMgr() = default;
  void Enumerate();
  void EnumerateReal();
  void EnumerateSimulated();
  void ReadEdids();
  void Append(const VoRect& rect, const VoString& name, bool primary, const VoString& deviceName);

  VoArray<VoMonitor> monitors;
  bool simulation = false;
};
