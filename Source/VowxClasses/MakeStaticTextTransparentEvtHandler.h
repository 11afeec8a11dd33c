// MakeStaticTextTransparentEvtHandler: the event handler that draws a static text's label
// without painting a background, so the parent's picture shows through.
#pragma once

#include <wx/wx.h>

class MakeStaticTextTransparentEvtHandler : public wxEvtHandler {
public:
  explicit MakeStaticTextTransparentEvtHandler(wxWindow* window);

  bool ProcessEvent(wxEvent& event) override;

protected:
  wxWindow* window = nullptr;
  wxEvtHandler* previous = nullptr;
};
