// Small top-level notice that hides itself when its timer fires or its button is pressed.
#pragma once

#include <wx/toplevel.h>
#include <wx/wx.h>

class VowxNoticeWindow : public wxTopLevelWindow {
public:
  enum { HideButtonId = 10001 };

  // hideAfterMs 0 keeps the notice until its button is pressed.
  VowxNoticeWindow(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& message,
                   int hideAfterMs = 0, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

  wxTimer& GetHideTimer() { return hideTimer; }

  void OnButton(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnTimer(wxTimerEvent& event);

private:
  wxTimer hideTimer;

  wxDECLARE_EVENT_TABLE();
};
