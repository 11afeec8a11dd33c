// VowxTavikSplashDlg: the splash screen of the maker's edition, a borderless dialog that stays on
// top and shows its picture pane (VowxSplashPane). It is a message object whose comm id is the
// library's handle from the answer to message 1011: a click on the picture asks the library to
// close it (1101), and the library's answer closes it through the window base's close protocol.
// At most one exists at a time.
#pragma once

#include "VowxDialog.h"

class VowxTavikSplashDlg : public VowxDialog {
public:
  static constexpr int kPaneId = 10657;

  VowxTavikSplashDlg(wxWindow* parent, VoCommId commId, const wxPoint& position = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize);
  ~VowxTavikSplashDlg() override;

  // The splash dialog that is open, or null (also while one is being destroyed).
  static VowxTavikSplashDlg* GetOpen();

private:
  static VowxTavikSplashDlg* open;
};

// Returns the open splash dialog; without one, opens a new one for the comm id (no parent,
// centred on the first monitor) and lets it paint before returning it.
VowxTavikSplashDlg* ShowSplashDialog(VoCommId commId);
// Closes the open splash dialog at once, without asking the library: the start-up update check
// ends the splash screen this way. Nothing when none is open.
void CloseSplashDialog();
