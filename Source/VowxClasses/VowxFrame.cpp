#include "VowxFrame.h"

#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxFrame, wxFrame)
  EVT_CLOSE(VowxFrame::OnClose)
  EVT_MENU(wxID_ANY, VowxFrame::OnMenu)
  EVT_MOVE(VowxFrame::OnMove)
  EVT_SIZE(VowxFrame::OnSize)
wxEND_EVENT_TABLE()

long VowxFrame::AdjustStyle(long style) {
  return style & wxRESIZE_BORDER ? style | wxMINIMIZE_BOX | wxMAXIMIZE_BOX : style;
}

VowxFrame::VowxFrame(VoCommId commId, wxWindow* parent, wxWindowID id, const wxString& title,
                     const wxPoint& position, const wxSize& size, long style,
                     const wxString& name)
    : wxFrame(parent, id, title, position, size, AdjustStyle(style), name), VowxWinBase(commId) {
  SetHelpAccelerator(this);
}

VowxFrame::~VowxFrame() { Unregister(this); }

wxWindow* VowxFrame::FindControl(int id) {
  if (auto known = controlsById.find(id); known != controlsById.end()) {
    wxWindow* window = known->second.get();
    wxWindow* inside = window && window->GetId() == id ? window->GetParent() : nullptr;
    while (inside && inside != this) inside = inside->GetParent();
    if (inside) return window;
    controlsById.erase(known);
  }
  wxWindow* window = FindWindow(id);
  if (window) controlsById[id] = window;
  return window;
}

void VowxFrame::Close() {
  if (rememberGeometry) SaveGeometry();
  Destroy();
  // The toolkit deletes the window at its next idle time, which a yield inside a later message's
  // handler can reach: a closed window takes no more messages.
  Unregister(this);
}

void VowxFrame::HandleMessage(const VoCommMessage& message) {
  if (message.GetId() == MsgTextCommand) {
    const VoString command = message.GetText();
    // Through these messages the freeze count never goes above 1.
    if (command == "Freeze" && !IsFrozen())
      Freeze();
    else if (command == "Thaw" && IsFrozen())
      Thaw();
    return;
  }
  HandleWindowMessage(message, true);
}

void VowxFrame::OnClose(wxCloseEvent& event) { RequestClose(event); }

void VowxFrame::OnMenu(wxCommandEvent& event) {
  if (event.GetId() == wxID_HELP)
    SendHelpRequest(FromWxString(GetTitle()));
  else
    OnCloseCommand(event);
}

void VowxFrame::OnMove(wxMoveEvent& event) { VowxWinBase::OnMove(event); }
void VowxFrame::OnSize(wxSizeEvent& event) { VowxWinBase::OnSize(event); }

wxVisualAttributes VowxFrame::GetDefaultAttributes() const { return RememberedDefaultAttributes<wxFrame>(this); }
