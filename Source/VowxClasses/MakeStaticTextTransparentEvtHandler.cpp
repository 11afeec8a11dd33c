#include "MakeStaticTextTransparentEvtHandler.h"

MakeStaticTextTransparentEvtHandler::MakeStaticTextTransparentEvtHandler(wxWindow* window)
    : window(window), previous(window ? window->GetEventHandler() : nullptr) {}

bool MakeStaticTextTransparentEvtHandler::ProcessEvent(wxEvent& event) {
  if (event.GetEventType() == wxEVT_PAINT && window) {
    wxPaintDC dc(window);
    dc.SetFont(window->GetFont());
    dc.DrawText(window->GetLabel(), 0, 0);
    return true;
  }
  return previous ? previous->ProcessEvent(event) : false;
}
