/*
 * Shows a popup with a search field above a result list, but does no searching itself: each edit
 * goes to the application as a message, and the rows come back through HandleMessage. Show reports
 * opening and closing to the application and starts a timer. The popup also closes itself:
 * OnMouseLeave arms it, OnActivate then tracks whether it is active, and the timer closes it once
 * it is armed and inactive.
 */
#include "VowxSearchProfileDialog.h"

#include <wx/display.h>
#include <wx/srchctrl.h>

#include <algorithm>

#include "VoLanguage.h"
#include "VowxControlAccess.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxSearchProfileDialog, VowxDialog)
  EVT_BUTTON(wxID_ANY, VowxSearchProfileDialog::OnCommand)
  EVT_CHOICE(wxID_ANY, VowxSearchProfileDialog::OnCommand)
  EVT_TEXT(wxID_ANY, VowxSearchProfileDialog::OnCommand)
  EVT_LISTBOX_DCLICK(wxID_ANY, VowxSearchProfileDialog::OnListDClick)
wxEND_EVENT_TABLE()

wxSizer* ProfileSearchDialogFunc(wxWindow* parent, bool callFit, bool setSizer) {
  wxBoxSizer* outer = new wxBoxSizer(wxHORIZONTAL);
  wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
  outer->Add(column, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  wxSearchCtrl* search = new wxSearchCtrl(parent, VowxSearchProfileDialog::IdSearch, wxString(),
                                          wxDefaultPosition, wxSize(80, -1), 0, wxDefaultValidator,
                                          "searchCtrl");
  column->Add(search, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  wxString items[] = {"ListItem"};
  wxListBox* list = new wxListBox(parent, VowxSearchProfileDialog::IdList, wxDefaultPosition,
                                  wxSize(250, 200), 1, items, wxLB_SINGLE, wxDefaultValidator, "listBox");
  // The list alone has a stretch factor, so it takes the extra height when the dialog is enlarged.
  column->Add(list, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, outer, callFit, setSizer);
}

VowxSearchProfileDialog::VowxSearchProfileDialog(wxWindow* parent, VoCommId commId, const wxPoint& position)
    : VowxDialog(commId, parent, wxID_ANY,
                 ToWxString(VoLanguage::Instance()->GetString("Profile Search", "Profile Search", true)),
                 position, wxDefaultSize,
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, "dialog") {
  // The dialog base adds minimise and maximise boxes to resizable dialogs; this one is a popup.
  SetWindowStyleFlag(GetWindowStyleFlag() & ~(wxMINIMIZE_BOX | wxMAXIMIZE_BOX));
  // The id is read as a signed 32-bit number, so one with the top bit set, such as 0xFFFFFFFF, is
  // treated like 0 or a negative one.
  if (static_cast<int32_t>(commId) <= 0) AssignCommId(this, "Profile Search");
  ProfileSearchDialogFunc(this, true, true);
  timer.SetOwner(this);  // gives the timer its id
  Bind(wxEVT_ACTIVATE, &VowxSearchProfileDialog::OnActivate, this);
  Bind(wxEVT_LEAVE_WINDOW, &VowxSearchProfileDialog::OnMouseLeave, this);
  // Bound to the timer's id, so SetOwner has to run first.
  Bind(wxEVT_TIMER, &VowxSearchProfileDialog::OnTimer, this, timer.GetId());
  MakeUniqueName("Profile Search");
  RestoreGeometry(VoString());
}

// The timer sends its events to this dialog, so it stops before the window is torn down.
VowxSearchProfileDialog::~VowxSearchProfileDialog() { timer.Stop(); }

void VowxSearchProfileDialog::Send(int id, int64_t param, const VoString& text) {
  SendToApp(VoCommMessage(id, GetCommId(), param, text, 0));
}

bool VowxSearchProfileDialog::Show(bool show) {
  const bool result = VowxDialog::Show(show);
  if (show) {
    Send(MsgElementState, MsgSearchText, "StopBGSearch");
    // An empty text with -1 marks the opening; edits in OnCommand send 0 with the typed text.
    Send(MsgSearchText, -1, VoString());
    VowxControlAccess(this, IdSearch).SetFocus();
    // Showing a dialog that is already shown leaves the running timer alone.
    if (!timer.IsRunning()) timer.Start(250, wxTIMER_CONTINUOUS);
  } else {
    Send(MsgElementState, MsgSearchText, "StartBGSearch");
  }
  return result;
}

void VowxSearchProfileDialog::HandleMessage(const VoCommMessage& message) {
  switch (message.GetId()) {
    case MsgSearchText: {
      // Select the whole search text, so that typing replaces it.
      if (wxSearchCtrl* search = wxDynamicCast(FindWindow(IdSearch), wxSearchCtrl))
        search->SelectAll();
      break;
    }
    // This id works both ways: incoming it brings a row's number and text, outgoing, from
    // OnListDClick, the number of the row that was double-clicked.
    case MsgSearchResult:
      VowxControlAccess(this, IdList).SetItemString(message.GetParam(), message.GetText(), VoString());
      break;
    default:
      VowxDialog::HandleMessage(message);
      break;
  }
}

void VowxSearchProfileDialog::OnCommand(wxCommandEvent& event) {
  // The event table sends the button, choice and text events of all controls here, so other ids
  // are dropped by this test.
  if (event.GetId() != IdSearch) return;
  Send(MsgSearchText, 0, VowxControlAccess(this, IdSearch).GetString());
}

void VowxSearchProfileDialog::OnListDClick(wxCommandEvent& event) {
  if (event.GetId() != IdList) return;
  Send(MsgSearchResult, event.GetInt(), VoString());
}

void VowxSearchProfileDialog::OnActivate(wxActivateEvent& event) {
  // Activation changes before arming are dropped, not remembered, so they cannot close a popup
  // that is still opening.
  if (armed) active = event.GetActive();
}

void VowxSearchProfileDialog::OnMouseLeave(wxMouseEvent& event) {
  const wxSize size = GetSize();
  const wxPoint p = event.GetPosition();
  // A leave event with a position still inside the dialog means the pointer moved onto a child
  // control, so the user has reached the popup. In a 260 x 240 dialog, leaving at (100, 50) arms
  // it and at (-3, 50) does not.
  if (p.x >= 0 && p.x < size.GetWidth() && p.y >= 0 && p.y < size.GetHeight()) armed = true;
}

void VowxSearchProfileDialog::OnTimer(wxTimerEvent&) {
  // Tested every 250 ms, so a popup that is active again before the next tick stays open.
  if (!armed || active) return;
  // Stopped first, so that no later tick asks to close again.
  timer.Stop();
  wxWindow::Close(false);
}

void VowxSearchProfileDialog::PlaceBeside(wxWindow* anchor) {
  if (!anchor) return;
  const wxPoint a = anchor->GetScreenPosition();
  const wxSize as = anchor->GetSize();
  // One pixel less than the anchor's width lets the borders overlap: an anchor at x 100, 50 wide,
  // puts the dialog at 149.
  Move(a.x + as.GetWidth() - 1, a.y);
  const wxSize size = GetSize();
  const wxPoint p = GetPosition();
  int index = wxDisplay::GetFromWindow(anchor);
  // An anchor on no display is measured against the first one.
  if (index == wxNOT_FOUND) index = 0;
  const wxRect r = wxDisplay(static_cast<unsigned>(index)).GetClientArea();
  // The room left up to the right edge. On a work area from 0 to 1919, a dialog 270 wide at 1700
  // gets 219 unless its minimum is larger. At 1950 the limit is -31, so it becomes 1920 - 270 =
  // 1650 and the width stays 270.
  int widthLimit = r.x + r.width - 1 - p.x;
  if (widthLimit < 0) widthLimit = r.width - size.GetWidth();
  const int heightLimit = r.y + r.height - 1 - p.y;
  // A dialog pushed past the work area keeps its minimum size rather than a negative one.
  const wxSize minimum = GetMinSize();
  // The minimum wins over the limit, and 1 is the floor because an unset minimum size reads as -1.
  const int width = std::max(std::min(size.GetWidth(), widthLimit), std::max(minimum.GetWidth(), 1));
  const int height = std::max(std::min(size.GetHeight(), heightLimit), std::max(minimum.GetHeight(), 1));
  SetSize(width, height);
}
