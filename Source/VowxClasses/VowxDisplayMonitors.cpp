#include "VowxDisplayMonitors.h"

#include <wx/display.h>

#include "VowxUIHelpers.h"

void AppendDisplayMonitors(VoArray<VoMonitorInfo>& monitors) {
  // Without a display connection (before the toolkit is up) there is nothing to report.
  if (!wxTheApp || !wxTheApp->IsGUI()) return;
  const unsigned count = wxDisplay::GetCount();
  for (unsigned i = 0; i < count; ++i) {
    const wxDisplay display(i);
    const wxRect rect = display.GetGeometry();
    VoMonitorInfo info;
    info.rect = VoRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    info.name = FromWxString(display.GetName());
    info.primary = display.IsPrimary();
    monitors.Add(info);
  }
}

void InstallDisplayMonitorSource() { VoMonitorMgr::SetMonitorSource(&AppendDisplayMonitors); }
