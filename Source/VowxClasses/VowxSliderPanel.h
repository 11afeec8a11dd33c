// Panel that slides out of its parent's left edge, growing in width and fading in, and slides
// back in on request or, with auto-close, after a few seconds without mouse activity.
#pragma once

#include <wx/hyperlink.h>

#include "VowxSliderPanelBase.h"

class VowxSliderPanel : public VowxSliderPanelBase {
public:
  VowxSliderPanel(wxWindow* parent, wxWindowID id, int stepInterval, int duration);

  bool Init() override;
  bool Show(bool show = true) override;

  virtual wxSizer* CreateContent(wxWindow* panel);
  virtual void AfterCreateContent() {}
  virtual void Slide(bool open);
  virtual void SetAnimationEnabled(bool enabled) { animationEnabled = enabled; }
  // While moving or asked to be shown (not the toolkit's focus activation).
  bool IsActive() override;
  virtual void OnParentMove(wxMoveEvent& event);
  virtual void OnParentSize(wxSizeEvent& event);
  virtual wxPoint ComputePosition();
  virtual void RequestParentFocus() { focusParentPending = true; }
  // Asks the panel to take the keyboard, on its first control, once it is open while the program
  // has the keyboard (at once when it is open). From then on the keyboard belongs in the panel:
  // TakePendingKeyboard brings it back (where it was in the panel) when the window the panel
  // slides out of comes to the front, until the panel closes or ReleaseKeyboard.
  void RequestKeyboard();
  void KeepKeyboard() { keepsKeyboard = true; }
  void ReleaseKeyboard() { keyboardPending = keepsKeyboard = false; }
  bool KeepsKeyboard() const { return keepsKeyboard; }
  // Brings the keyboard to the panel when it is open and it belongs there: true when it did.
  bool TakePendingKeyboard();
  // Moves the panel beside its parent when the place changed since this panel last moved.
  virtual void FollowParent(wxEvent& event);
  virtual void OnCommand(wxCommandEvent& event);
  virtual void OnHyperlink(wxHyperlinkEvent& event);
  virtual void OnTimer(wxTimerEvent& event);
  virtual void OnMouse(wxMouseEvent& event);
  void OnActivate(wxActivateEvent& event);

  int GetWidthStep() const { return widthStep; }
  int GetAlpha() const { return alpha; }
  bool IsTimerRunning() const { return timer.IsRunning(); }
  wxSizer* GetContent() const { return content; }

protected:
  // Whether the window the panel slides out of, or the panel, has the keyboard.
  bool IsProgramActive();

  wxSizer* content = nullptr;
  int maxAlpha = 240;
  int duration;
  int stepInterval;
  int widthStep = 1;
  bool animationEnabled = true;
  bool requestedShown = false;
  bool focusParentPending = false;
  bool keyboardPending = false;  // the keyboard goes to the first control once the panel is open
  bool keepsKeyboard = false;    // the keyboard belongs in the panel
  int alpha = 0;  // transparency of the last step (the display may not show it)
  wxPoint lastFollowPosition{wxDefaultCoord, wxDefaultCoord};

  wxDECLARE_EVENT_TABLE();
};
