// VowxSearchProgressDialog: the borderless, always-on-top window with a throbber that the update
// check shows around its download.
#pragma once

#include <wx/animate.h>
#include <wx/wx.h>

#include "VoString.h"

class VowxSearchProgressDialog : public wxDialog {
public:
  enum { IdAnimation = 19000, IdText = 19001 };

  // Plays "throbber.gif" from the working directory when that file exists.
  explicit VowxSearchProgressDialog(const VoString& text);

private:
  wxAnimationCtrl* animation = nullptr;
  wxColour panelColour{0, 43, 71};
  wxColour textColour{*wxWHITE};
};
