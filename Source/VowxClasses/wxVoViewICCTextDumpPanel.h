// wxVoViewICCTextDumpPanel: the viewer panel showing a tag as text (4991 both ways).
#pragma once

#include "wxVoViewICCTextPanel.h"

class wxVoViewICCTextDumpPanel : public wxVoViewICCTextPanel {
public:
  VO_DECLARE_CLASS(wxVoViewICCTextDumpPanel, wxVoViewICCTextPanel)

  static constexpr int kMsgText = 4991;

  wxVoViewICCTextDumpPanel(wxWindow* book, VoCommId handle);

private:
  wxDECLARE_CLASS(wxVoViewICCTextDumpPanel);
};
