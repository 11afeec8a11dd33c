/*
 * Fills the frame with one panel that a sizer stretches with it, and answers casts by class name.
 */
#include "VowxTavik3Dlg.h"

#include <cstring>

VowxTavik3Dlg::VowxTavik3Dlg(wxWindow* parent, VoCommId commId, const wxString& title, bool build)
    : VowxFrame(commId, parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
                wxDEFAULT_FRAME_STYLE, "frame") {
  // Without build the frame stays empty until CreateContents is called.
  if (build) CreateContents();
}

void VowxTavik3Dlg::CreateContents() {
  pageArea = new wxPanel(this, wxID_ANY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(pageArea, 1, wxEXPAND);
  SetSizer(sizer);
  SetClientSize(FromDIP(wxSize(1190, 760)));
}

VoCastBase* VowxTavik3Dlg::Cast(const char* className) {
  // strcmp must not get null, so a null name goes to the base class.
  if (className && strcmp(className, "VowxTavik3Dlg") == 0) return this;
  return VowxFrame::Cast(className);
}
