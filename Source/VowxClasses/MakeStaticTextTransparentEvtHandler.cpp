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
  if (event.GetEventType() == wxEVT_DESTROY && window && event.GetEventObject() == window) {
    // The window must hold no pushed handler when it goes, and nothing else deletes this one.
    window->RemoveEventHandler(this);
    const bool handled = previous ? previous->ProcessEvent(event) : false;
    delete this;
    return handled;
  }
  return previous ? previous->ProcessEvent(event) : false;
}
