// The window's minimum size for the monitor it is on, and the update check at start-up.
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
  SetMinSize(size);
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
