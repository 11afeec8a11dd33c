// Owner-drawn button whose click toggles its value (or only switches it on).
#pragma once

#include "VowxCustomButton.h"

class VowxCustomToggleButton : public VowxCustomButton {
public:
  VowxCustomToggleButton(wxWindow* parent, wxWindowID id, const wxSize& size, const wxString& label,
                         int style = 0);

  void OnLeftUp(wxMouseEvent& event);

protected:
  void Press() override;

private:
  wxDECLARE_EVENT_TABLE();
};
