/*
 * Keeps at most one splash dialog alive and lets callers show, find or close it. The static
 * pointer open is set by the constructor and cleared by the destructor. ShowSplashDialog and
 * CloseSplashDialog both go through GetOpen, which passes over a dialog that is already waiting
 * for destruction, so a new splash can be shown while the old one is still in memory.
 */
#include "VowxTavikSplashDlg.h"

#include "VowxApp.h"
#include "VoDataBase.h"
#include "VowxIconBitmaps.h"
#include "VowxSplashPane.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

VowxTavikSplashDlg* VowxTavikSplashDlg::open = nullptr;

VowxTavikSplashDlg::VowxTavikSplashDlg(wxWindow* parent, VoCommId commId, const wxPoint& position,
                                       const wxSize& size)
    : VowxDialog(commId, parent, wxID_ANY, wxEmptyString, position, size,
                 wxBORDER_NONE | wxSTAY_ON_TOP, "dialog") {
  open = this;
  auto* pane = new VowxSplashPane(this, kPaneId, commId, "Splash.png");
  pane->Refresh();
  TavikSplashDialogFunc(this, true, true);
  VowxApp* app = VowxApp::Instance();
  const bool oem = app && app->GetDataBase()->GetBool("RavensholtOEM", false);
  // A display without a compositor shows the splash opaque.
  if (!oem && CanSetTransparent()) SetTransparent(224);
}

VowxTavikSplashDlg::~VowxTavikSplashDlg() {
  // A newer splash may have taken over the pointer while this one waited for its deletion, so only
  // the dialog that open still names resets it.
  if (open == this) open = nullptr;
}

VowxTavikSplashDlg* VowxTavikSplashDlg::GetOpen() {
  // A closed splash lives on until the toolkit deletes it at the next idle time.
  if (!open || open->IsBeingDeleted()) return nullptr;
  if (wxTheApp && wxTheApp->IsScheduledForDestruction(open)) return nullptr;
  return open;
}

VowxTavikSplashDlg* ShowSplashDialog(VoCommId commId) {
  if (VowxTavikSplashDlg* splash = VowxTavikSplashDlg::GetOpen()) return splash;
  auto* splash = new VowxTavikSplashDlg(nullptr, commId);
  const wxIcon icon = IconResource("FrameIcon");
  if (icon.IsOk()) splash->SetIcon(icon);
  CentreOnMonitor(splash, 0);
  splash->Refresh(true);
  splash->Show();
  splash->Update();
  GuardedYield();
  return splash;
}

void CloseSplashDialog() {
  if (VowxTavikSplashDlg* splash = VowxTavikSplashDlg::GetOpen()) splash->Close();
}
