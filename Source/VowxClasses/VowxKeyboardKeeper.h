// VowxKeyboardKeeper: where the keyboard goes when the control holding it is disabled or hidden,
// whatever does it (the control's own click, the library's answer, a page's rules). GTK leaves the
// keyboard on nothing then, and the next Tab starts over at the window's first control. The
// control's page keeps it instead: at the control the page names as its keyboard's home (the list
// whose rows its buttons act on), else at the page's first Tab stop. A loss while the window is
// not the active one (a question asked over it) is made good once the window is active again.
// The program installs one keeper as a filter of all its events.
#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <vector>

class VowxKeyboardKeeper : public wxEventFilter {
public:
  VowxKeyboardKeeper();
  ~VowxKeyboardKeeper() override;
  VowxKeyboardKeeper(const VowxKeyboardKeeper&) = delete;
  VowxKeyboardKeeper& operator=(const VowxKeyboardKeeper&) = delete;

  int FilterEvent(wxEvent& event) override;

  // The control that takes the keyboard when a control inside the page loses it so; null forgets
  // the page's home.
  static void SetHome(wxWindow* page, wxWindow* home);
  // Gives the keyboard that `lost` held to the control its page keeps it at; false when no shown
  // control of its page takes it (the page itself went, say).
  static bool HandOn(wxWindow* lost);

private:
  // Once the toolkit has moved the keyboard: handed on where the window is the active one, the
  // keyboard is on nothing there, and the control that held it last lost it by being disabled or
  // hidden (lostToDisabling), or is disabled or hidden now.
  void CheckLater(wxWindow* top, bool lostToDisabling);
  void Check(wxWindow* top, bool lostToDisabling);
  void Remember(wxWindow* control);
  wxWindow* LastHolder(wxWindow* top);

  struct Holder {
    wxWeakRef<wxWindow> top, control;
  };
  std::vector<Holder> holders;
};
