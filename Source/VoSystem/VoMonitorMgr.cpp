/*
 * Keeps a lazily built list of the desktop's monitors and pairs each real one with its EDID where
 * a match is found. Instance() is the entry point: it refreshes the simulation switch and rebuilds
 * the list when the shared enumerated flag is down, which the setters use to mark the list stale.
 * A rebuild takes monitors from the installed source and then matches them against the kernel's
 * connector folders, or reads a description file instead. Since any Instance() call may rebuild, a
 * reference from GetMonitor should not be kept across one.
 */
#include "VoMonitorMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VoDataBase.h"
#include "VoDebug.h"
#include "VoError.h"
#include "VoFileSpec.h"
#include "VoGlobals.h"
#include "VoStringTools.h"

namespace {

VoMonitorMgr* instance = nullptr;
bool enumerated = false;
VoMonitorSource monitorSource = nullptr;
std::string edidFolder = "/sys/class/drm";

constexpr int kSimulatedMax = 3;
constexpr int kEdidChannel = 14;
constexpr int kEdidDumpChannel = 15;

bool IsEdidHeader(const uint8_t* edid) {
  static const uint8_t header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  return memcmp(edid, header, sizeof(header)) == 0;
}

struct Connector {
  std::string name;   // "HDMI-A-1"
  std::string model;  // the display's own name from its EDID, may be empty
  std::vector<uint8_t> edid;
};

// The monitor name descriptor (tag 0xFC) of an EDID base block.
std::string EdidModelName(const std::vector<uint8_t>& edid) {
  // Four 18-byte descriptors start at 54, 72, 90 and 108; the last ends at 126, just before the
  // extension count and checksum. A descriptor starting with two zero bytes is no timing, as its
  // pixel clock would be zero.
  for (size_t at = 54; at + 18 <= 126 && at + 18 <= edid.size(); at += 18) {
    if (edid[at] == 0 && edid[at + 1] == 0 && edid[at + 2] == 0 && edid[at + 3] == 0xFC) {
      std::string name(edid.begin() + at + 5, edid.begin() + at + 18);
      // A name that fills all 13 bytes has no newline; find then gives npos and substr keeps the
      // whole text.
      name = name.substr(0, name.find('\n'));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      return name;
    }
  }
  return std::string();
}

// Connected connectors with a readable EDID, sorted by name.
std::vector<Connector> ReadConnectors() {
  std::vector<Connector> found;
  std::error_code error;
  // With the error code passed in, a missing folder yields an empty range instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(edidFolder, error)) {
    std::string dirName = entry.path().filename().string();
    // "card0-HDMI-A-1" splits at its first dash into "HDMI-A-1"; the plain "card0" has no dash and
    // is skipped.
    size_t dash = dirName.find('-');
    if (dirName.compare(0, 4, "card") != 0 || dash == std::string::npos) continue;
    std::ifstream in(entry.path() / "edid", std::ios::binary);
    if (!in) continue;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A connector with nothing attached has an empty edid file and drops out here, as does
    // anything shorter than one 128-byte block.
    if (bytes.size() < 128) continue;
    // Extension blocks beyond the first are not kept.
    if (bytes.size() > kEdidSize) bytes.resize(kEdidSize);
    found.push_back({dirName.substr(dash + 1), EdidModelName(bytes), bytes});
  }
  std::sort(found.begin(), found.end(), [](const Connector& a, const Connector& b) { return a.name < b.name; });
  return found;
}

// Display systems and the kernel spell some connectors differently ("HDMI-1", "HDMI-A-1").
std::string NormalisedConnector(std::string name) {
  size_t at = name.find("-A-");
  // Erasing two characters keeps the second dash: "HDMI-A-1" becomes "HDMI-1", then "hdmi-1".
  if (at != std::string::npos) name.erase(at, 2);
  std::transform(name.begin(), name.end(), name.begin(), VoAsciiLower);
  return name;
}

// Goes from the surest evidence to the weakest: connector name, exact model name, then the sole
// pairing possible. The result points into connectors and lives only as long as that vector is
// unchanged.
const Connector* FindConnector(const std::vector<Connector>& connectors, const VoMonitor& monitor, int monitorCount) {
  for (const VoString* text : {&monitor.deviceName, &monitor.name}) {
    if (text->IsEmpty()) continue;
    std::string wanted = NormalisedConnector(text->GetCString());
    for (const Connector& connector : connectors) {
      if (NormalisedConnector(connector.name) == wanted) return &connector;
    }
  }
  if (!monitor.name.IsEmpty()) {
    for (const Connector& connector : connectors) {
      if (!connector.model.empty() && connector.model == monitor.name.GetCString()) return &connector;
    }
  }
  if (monitorCount == 1 && connectors.size() == 1) return &connectors.front();
  return nullptr;
}

// The far edge of a described extent: summed in 64 bits and kept inside the rectangle's range,
// since the numbers come from a file.
int32_t EdgeOf(int start, int length) {
  // For example, 2147483000 + 1000 gives 2147483647 rather than overflowing.
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{start} + length, INT32_MIN, INT32_MAX));
}

}  // namespace

VoMonitorMgr* VoMonitorMgr::Instance() {
  if (instance == nullptr) instance = new VoMonitorMgr();
  instance->SetSimulation(GetGlobalBool("MonitorSimulation", false, true));
  // Must follow SetSimulation, which lowers the flag when the switch has changed.
  if (!enumerated) instance->Enumerate();
  return instance;
}

void VoMonitorMgr::SetMonitorSource(VoMonitorSource source) {
  monitorSource = source;
  enumerated = false;
}

void VoMonitorMgr::SetEdidFolder(const VoString& folder) {
  edidFolder = folder.GetCString();
  enumerated = false;
}

void VoMonitorMgr::SetSimulation(bool on) {
  // Instance() comes through here on every call; without this return each call would rebuild the
  // list and lose blocks stored by SetEDID.
  if (on == simulation) return;
  simulation = on;
  enumerated = false;
}

const VoMonitor& VoMonitorMgr::GetMonitor(int index) const {
  if (index < 0 || index >= monitors.GetCount()) VO_THROW(ErrIndex);
  return monitors.GetAt(index);
}

VoRect VoMonitorMgr::GetMonitorRect(int index) const { return GetMonitor(index).rect; }

void VoMonitorMgr::SetEDID(int index, const uint8_t* edid) {
  if (index < 0 || index >= monitors.GetCount()) VO_THROW(ErrIndex);
  // Only the eight header bytes are checked, not the checksum. A refused block leaves an earlier
  // one in place.
  if (edid == nullptr || !IsEdidHeader(edid)) {
    DebugPrint(kEdidChannel, "MonitorMgr::SetEDID for monitor index '%d' failed due to invalid EDID", index);
    if (edid != nullptr) DebugPrint(kEdidDumpChannel, "-> %s", HexDump(edid, kEdidSize).GetCString());
    return;
  }
  VoMonitor& monitor = monitors[index];
  // Copies 256 bytes whatever the EDID's own length, so the caller must supply a buffer of that
  // size.
  memcpy(monitor.edid, edid, kEdidSize);
  monitor.hasEdid = 1;
}

void VoMonitorMgr::Enumerate() {
  monitors.RemoveAll();
  if (simulation)
    EnumerateSimulated();
  else
    EnumerateReal();
  // Raised last, so an exception during enumeration leaves the list stale and the next Instance()
  // tries again.
  enumerated = true;
}

void VoMonitorMgr::Append(const VoRect& rect, const VoString& name, bool primary, const VoString& deviceName) {
  VoMonitor monitor;
  monitor.index = monitors.GetCount();
  monitor.rect = rect;
  monitor.name = name;
  monitor.primary = primary;
  monitor.deviceName = deviceName;
  monitors.InsertAt(monitors.GetCount(), monitor);
}

void VoMonitorMgr::EnumerateReal() {
  VoArray<VoMonitorInfo> found;
  if (monitorSource != nullptr) monitorSource(found);
  if (found.GetCount() == 0) {
    // Without a display the simulation file stands in for the desktop.
    EnumerateSimulated();
    return;
  }
  for (int i = 0; i < found.GetCount(); ++i) {
    const VoMonitorInfo& info = found.GetAt(i);
    Append(info.rect, info.name, info.primary, info.deviceName);
  }
  // Runs after the last Append because FindConnector's final fallback depends on the complete
  // monitor count.
  ReadEdids();
}

void VoMonitorMgr::ReadEdids() {
  std::vector<Connector> connectors = ReadConnectors();
  for (int i = 0; i < monitors.GetCount(); ++i) {
    const Connector* connector = FindConnector(connectors, monitors.GetAt(i), monitors.GetCount());
    if (connector == nullptr) continue;
    // Zero-filled so that a 128-byte EDID is padded to the size SetEDID copies; ReadConnectors has
    // already cut longer ones to fit.
    uint8_t block[kEdidSize] = {};
    memcpy(block, connector->edid.data(), connector->edid.size());
    SetEDID(i, block);
  }
}

void VoMonitorMgr::EnumerateSimulated() {
  VoDataBase description;
  try {
    VoFileSpec spec("MonitorSimulation.txt", 17);
    if (FileExists(spec)) description.ReadFile(spec);
  } catch (const VoError&) {
    // An unreadable file describes no monitors.
    return;
  }

  for (int i = 0; i < kSimulatedMax; ++i) {
    VoString display = description.GetString(VoString().Format("Display%d", i), "");
    // The first gap ends the list: without a valid Display1, Display2 is not looked at.
    if (!description.Exists(display)) break;

    // For i = 1 this is "1280 0 960 1024", which becomes the rectangle 1280, 0, 2240, 1024.
    VoString defaultRect = VoString().Format("%d 0 960 1024", i * 1280);
    VoString rectPath = description.GetString(VoString().Format("Rect%d", i), "");
    VoString rectText = description.GetString(rectPath, defaultRect);
    int x, y, width, height;
    // A partly readable text may already have set some values; scanning the default overwrites all
    // four.
    if (sscanf(rectText.GetCString(), "%d %d %d %d", &x, &y, &width, &height) != 4)
      sscanf(defaultRect.GetCString(), "%d %d %d %d", &x, &y, &width, &height);
    Append(VoRect(x, y, EdgeOf(x, width), EdgeOf(y, height)), VoString().Format("Simulated Monitor %d", i), i == 0,
           VoString());
  }
}
