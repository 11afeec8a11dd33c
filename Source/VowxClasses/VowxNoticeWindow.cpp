/*
 * Shows a message with an OK button. The button and the timer only hide the window, so it can be
 * shown again, while closing it destroys it.
 */
#include "VowxNoticeWindow.h"

wxBEGIN_EVENT_TABLE(VowxNoticeWindow, wxTopLevelWindow)
  EVT_BUTTON(VowxNoticeWindow::HideButtonId, VowxNoticeWindow::OnButton)
  EVT_CLOSE(VowxNoticeWindow::OnClose)
  EVT_TIMER(wxID_ANY, VowxNoticeWindow::OnTimer)
wxEND_EVENT_TABLE()

VowxNoticeWindow::VowxNoticeWindow(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxString& message, int hideAfterMs, const wxPoint& position,
                                   const wxSize& size)
    : wxTopLevelWindow(parent, id, title, position, size, wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT) {
  auto* panel = new wxPanel(this);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(panel, wxID_ANY, message), 1, wxEXPAND | wxALL, 10);
  sizer->Add(new wxButton(panel, HideButtonId, "OK"), 0, wxALIGN_RIGHT | wxALL, 10);
  panel->SetSizer(sizer);
  // Measured only now, since the minimum size depends on the text and button already being in the
  // sizer; a size given by the caller is kept.
  if (size == wxDefaultSize) SetClientSize(sizer->GetMinSize());
  hideTimer.SetOwner(this);
  if (hideAfterMs > 0) hideTimer.Start(hideAfterMs, wxTIMER_CONTINUOUS);
}

void VowxNoticeWindow::OnButton(wxCommandEvent&) {
  hideTimer.Stop();
  Hide();
}

void VowxNoticeWindow::OnClose(wxCloseEvent&) {
  // Destroy may delete the window later, so the timer is stopped first and sends no tick
  // meanwhile.
  hideTimer.Stop();
  Destroy();
}

void VowxNoticeWindow::OnTimer(wxTimerEvent&) { Hide(); }
