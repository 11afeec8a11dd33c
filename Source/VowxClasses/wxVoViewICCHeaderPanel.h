// wxVoViewICCHeaderPanel: the viewer panel of the profile header, as text (5004 both ways).
#pragma once

#include "wxVoViewICCTextPanel.h"

class wxVoViewICCHeaderPanel : public wxVoViewICCTextPanel {
public:
  VO_DECLARE_CLASS(wxVoViewICCHeaderPanel, wxVoViewICCTextPanel)

  static constexpr int kMsgText = 5004;

  wxVoViewICCHeaderPanel(wxWindow* book, VoCommId handle);

  // Button clicks inside the panel go no further.
  void OnButton(wxCommandEvent& event);

private:
  wxDECLARE_CLASS(wxVoViewICCHeaderPanel);
  wxDECLARE_EVENT_TABLE();
};
