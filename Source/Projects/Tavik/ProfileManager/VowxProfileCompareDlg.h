// VowxProfileCompareDlg: the modal "Gamut Comparison" dialog. The profile manager shows it with
// the library's results of a comparison: the two profiles, the rendering intent, the four volumes
// in Lab units and in percent of the sample's and of the reference's volume, and the verdict.
#pragma once

#include <wx/dialog.h>

#include "VoString.h"

class VowxProfileCompareDlg : public wxDialog {
public:
  explicit VowxProfileCompareDlg(wxWindow* parent);

  // Fills the dialog from the results text (VoGamutComparison) and fits it to its contents.
  void SetResults(const VoString& text);
};
