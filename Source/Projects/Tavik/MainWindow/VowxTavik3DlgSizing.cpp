// The window's minimum size for the monitor it is on, and the update check at start-up.
#include <wx/display.h>

#include <algorithm>

#include "VoLanguage.h"
#include "VoMonitorMgr.h"
#include "VowxTavik3Dlg.h"
#include "VowxTavik3SlidePanel.h"
#include "VowxTavikSplashDlg.h"
#include "VowxUpdateCheckDialog.h"

namespace {

constexpr int kMakerMinWidth = 1190;
constexpr int kOEMMinWidth = 1390;
constexpr int kMinHeight = 850;

int64_t Overlap(const VoRect& a, const wxRect& b) {
  const int64_t width = std::min<int64_t>(a.right, b.GetRight() + 1) - std::max<int64_t>(a.left, b.GetLeft());
  const int64_t height = std::min<int64_t>(a.bottom, b.GetBottom() + 1) - std::max<int64_t>(a.top, b.GetTop());
  return width > 0 && height > 0 ? width * height : 0;
}

// The monitor (of the monitor manager, so that simulated monitors count) that holds the window's
// centre, else the one it overlaps most; -1 when it lies on none.
int FindMonitor(const wxRect& window) {
  VoMonitorMgr* monitors = VoMonitorMgr::Instance();
  const wxPoint centre(window.x + window.width / 2, window.y + window.height / 2);
  int best = -1;
  int64_t bestOverlap = 0;
  for (int i = 0; i < monitors->GetMonitorCount(); ++i) {
    const VoRect rect = monitors->GetMonitorRect(i);
    if (centre.x >= rect.left && centre.x < rect.right && centre.y >= rect.top && centre.y < rect.bottom) return i;
    if (const int64_t overlap = Overlap(rect, window); overlap > bestOverlap) {
      best = i;
      bestOverlap = overlap;
    }
  }
  return best;
}

// The part of the monitor that windows may take: the desktop's panels and docks left out where the
// display tells them.
wxRect WorkArea(int monitor) {
  const VoRect rect = VoMonitorMgr::Instance()->GetMonitorRect(monitor);
  const wxRect whole(rect.left, rect.top, rect.GetWidth(), rect.GetHeight());
  const int display = wxDisplay::GetFromPoint(wxPoint(whole.x + whole.width / 2, whole.y + whole.height / 2));
  if (display == wxNOT_FOUND) return whole;
  const wxRect free = wxDisplay(static_cast<unsigned>(display)).GetClientArea().Intersect(whole);
  return free.IsEmpty() ? whole : free;
}

VowxTavik3Dlg::UpdateCheckRunner& TheUpdateCheckRunner() {
  static VowxTavik3Dlg::UpdateCheckRunner runner;
  return runner;
}

} // namespace

void VowxTavik3Dlg::FitToScreen(bool force) {
  const int monitor = FindMonitor(GetScreenRect());
  // On no monitor at all the window keeps the size it has.
  if (monitor < 0 || (!force && monitor == lastMonitor)) return;
  lastMonitor = monitor;

  wxSize size(IsOEM() ? kOEMMinWidth : kMakerMinWidth, kMinHeight);
  const bool lowScreen = VoMonitorMgr::Instance()->GetMonitorRect(monitor).GetHeight() < kMinHeight;
  for (int id : {10200, 10234}) {
    wxWindow* banner = FindControl(id);
    if (!banner) continue;
    if (lowScreen) size.y -= banner->GetSize().y;
    banner->Show(!lowScreen);
  }
  // A monitor narrower or lower than that: the window takes the monitor's free area and its pages
  // scroll where they must, so that no control lies beyond the screen's edge.
  const wxRect area = WorkArea(monitor);
  size.x = std::min(size.x, area.width);
  size.y = std::min(size.y, area.height);
  SetMinSize(size);
  if (GetSize().x > area.width || GetSize().y > area.height)
    SetSize(std::min(GetSize().x, area.width), std::min(GetSize().y, area.height));
  Layout();
  Refresh(true);
}

void VowxTavik3Dlg::SetUpdateCheckRunner(UpdateCheckRunner runner) { TheUpdateCheckRunner() = std::move(runner); }

void VowxTavik3Dlg::StartupUpdateCheck(bool manual) {
  if (edition != kEditionMaker) return;
  CloseSplashDialog();
  if (slidePanel) {
    slidePanel->SetAnimationEnabled(false);
    slidePanel->Hide();
  }
  ShowSlidePanelAgain showAgain(slidePanel);
  VoLanguage* language = VoLanguage::Instance();
  const VoString name = language->GetString("AppNameInternal", "Tavik", false);
  const VoString version = language->GetString("AppVersion", "0.0.0", false);
  if (TheUpdateCheckRunner())
    TheUpdateCheckRunner()(name, version, "32004", manual, this);
  else
    CheckForUpdates(name, version, "32004", manual, this);
}
