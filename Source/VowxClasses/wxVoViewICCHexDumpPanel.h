// wxVoViewICCHexDumpPanel: the viewer panel showing a tag as hex dump (4989 both ways).
#pragma once

#include "wxVoViewICCTextPanel.h"

class wxVoViewICCHexDumpPanel : public wxVoViewICCTextPanel {
public:
  VO_DECLARE_CLASS(wxVoViewICCHexDumpPanel, wxVoViewICCTextPanel)

  static constexpr int kMsgText = 4989;

  wxVoViewICCHexDumpPanel(wxWindow* book, VoCommId handle);

private:
  wxDECLARE_CLASS(wxVoViewICCHexDumpPanel);
};
