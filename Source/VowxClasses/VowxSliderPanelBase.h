// Borderless floating frame that slides out of its parent's edge: shape, timer and pictures
// shared by the animated slide-out panel and the info panel beside it.
#pragma once

#include <wx/wx.h>

// Ends one level of the toolkit's busy cursor when one is active.
void EndBusyCursorIfBusy();

class VowxSliderPanelBase : public wxFrame {
public:
  static constexpr long kStyle = wxBORDER_NONE | wxFRAME_SHAPED | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;

  VowxSliderPanelBase(wxWindow* parent, wxWindowID id, const wxString& title,
                      const wxPoint& position, const wxSize& size, long style,
                      const wxString& name);
  ~VowxSliderPanelBase() override;

  virtual bool Init();
  // Remembers what was asked last (see OnShown).
  bool Show(bool show = true) override;
  virtual void SetOwner(wxWindow* window);
  virtual void SetBackgroundBitmap(const wxBitmap& bitmap);
  virtual void SetCloseOnCommand(bool close) { closeOnCommand = close; }
  virtual bool GetCloseOnCommand() const { return closeOnCommand; }

  // Only remembers the full size; Init turns it into the size hints.
  void SetMaxSize(const wxSize& size) override;
  // The panel is never minimised.
  void Iconize(bool iconize = true) override;

  wxSize GetFullSize() const { return fullSize; }
  // Shape with rounded right-hand corners; false when the frame is not shaped.
  bool SetRoundedShape(const wxSize& size, int radius);
  // The shape as drawn for it: the panel's pixels on the key colour, which lies outside.
  static wxImage DrawRoundedShape(const wxSize& size, int radius);
  static wxColour GetShapeKey();
  // Puts the panel above the other top-level windows without activating it. The toolkit's
  // Raise activates a top-level window, and where no window manager keeps a floating panel
  // above its parent (Xvfb) the parent, once given the focus back, would cover the panel.
  void RaiseWithoutActivating();
  // Neither raise brings the panel above another window of the program: while one is shown (a
  // dialog, a viewer) the panel stays where the window manager keeps it, above the window it
  // floats over.
  void Raise() override;

  int GetState() const { return state; }
  wxSize GetCurrentSize() const { return currentSize; }
  const wxBitmap& GetBackgroundBitmap() const { return backgroundBitmap; }
  wxWindow* GetOwner() const { return owner; }
  void SetAutoClose(bool on, int delaySeconds = 3) {
    autoClose = on;
    autoCloseDelay = delaySeconds;
  }
  void SetCollapsedSize(const wxSize& size) { collapsedSize = size; }

  enum { Closed = 0, Closing = 1, Open = 2, Opening = 3 };

protected:
  // Whether another window of the program, one with a title bar, is shown: not one the panel
  // floats over, nor one of the panel's own pop-ups (its information panel); any modal window.
  bool IsOtherWindow(const wxWindow* window) const;
  bool IsOtherWindowShown() const;
  // A window manager puts a newly shown panel over every window its parent floats on: the other
  // windows of the program go back over it, without taking the keyboard.
  void RaiseOtherWindows();

  // The toolkit marks a frame shown when the server's answer to a showing arrives, also when the
  // frame was hidden again before it came: a panel asked to stay hidden hides again.
  void OnShown(wxShowEvent& event);
  void OnFloatsOverShown(wxShowEvent& event);
  void OnFloatsOverActivated(wxActivateEvent& event);
  // Minimised, the window floated over takes the panel off the screen with it; restored or shown
  // again, it brings it back.
  void OnFloatsOverIconized(wxIconizeEvent& event);
  // Goes or comes back as the window manager holds the window floated over minimised, or not.
  void FollowFloatsOver();
  void GoWithFloatsOver();
  void ComeBackWithFloatsOver();
  void RenewFloatUnlessABoxIsOpen();
  // Seconds of local time; tests replace the clock.
  virtual long Now() const { return wxGetLocalTime(); }
  // Applies a size to the frame (the toolkit refuses empty frames; state carries the real size).
  void ApplySize(const wxSize& size);

  wxWindow* owner = nullptr;
  // The top-level window the panel floats over.
  wxWindow* floatsOver = nullptr;
  bool floatRenewalPending = false;
  bool hiddenWithFloatsOver = false;
  unsigned long floatsOverWatch = 0;
  // The panel asked the window manager to activate it, and has not been activated since.
  bool activationAsked = false;
  bool shownAsked = false;
  bool autoClose = false;
  int autoCloseDelay = 3;
  bool closeOnCommand = true;
  wxTimer timer;
  long lastActivity = 0;
  int state = Closed;
  wxBitmap backgroundBitmap;
  wxSize collapsedSize{0, 0};
  wxSize fullSize{-1, -1};
  wxSize currentSize{0, 0};
  wxRect ownerRect;
};
