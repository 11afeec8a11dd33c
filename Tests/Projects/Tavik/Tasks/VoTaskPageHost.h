// A frame standing in for the main window around one task page: it holds the page panel and hands
// the page's command events to the task object, as the main window's generic handler does.
#pragma once

#include <functional>

#include "VoGuiTest.h"
#include "VowxPopupMenu.h"
#include "VowxUIHelpers.h"

struct VoTaskPageHost {
  wxFrame* frame;
  wxPanel* panel;

  explicit VoTaskPageHost(const wxSize& size)
      : frame(new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, size)), panel(new wxPanel(frame)) {}
  ~VoTaskPageHost() {
    SetPopupMenuChooser({});
    SetFileDialogRunner({});
    frame->Destroy();
    VoPumpEvents();
  }
  VoTaskPageHost(const VoTaskPageHost&) = delete;
  VoTaskPageHost& operator=(const VoTaskPageHost&) = delete;

  void ForwardCommands(std::function<void(wxCommandEvent&)> handler) {
    for (const auto& type : {wxEVT_BUTTON, wxEVT_RADIOBUTTON, wxEVT_CHECKBOX, wxEVT_TEXT, wxEVT_CHOICE,
                             wxEVT_COMBOBOX, wxEVT_MENU})
      frame->Bind(type, handler);
  }
  // Shows the frame with the page filling it.
  void Show() {
    frame->Show();
    panel->SetSize(frame->GetClientSize());
    panel->Layout();
  }
  // A command event of the control as the toolkit sends it: from the control up to the frame.
  void Fire(int id, wxEventType type) const {
    wxWindow* control = panel->FindWindow(id);
    wxCommandEvent event(type, id);
    event.SetEventObject(control);
    (control ? control : frame)->HandleWindowEvent(event);
  }
};
