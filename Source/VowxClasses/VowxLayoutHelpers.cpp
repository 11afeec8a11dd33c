/*
 * Builds two groups of controls as sizer trees. The controls become children of the parent at
 * once, but the returned sizer is not attached to it: the caller has to place it. Ids count
 * upwards from the one passed in, so the whole range must be free in the parent.
 */
#include "VowxLayoutHelpers.h"

#include <wx/wx.h>

wxSizer* VoBuildLoadMeasureButtons(wxWindow* parent, int loadId) {
  auto* buttons = new wxGridSizer(2, 0, 0);
  int id = loadId;
  for (const char* label : {"Load...", "Measure..."}) {
    buttons->Add(new wxButton(parent, id++, label, wxDefaultPosition, wxSize(150, -1)), 1,
                 wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  }
  return buttons;
}

wxSizer* VoBuildPatchInfoBand(wxWindow* parent, int firstId, wxSizer*& infoGrid) {
  auto* band = new wxBoxSizer(wxHORIZONTAL);
  auto* position = new wxBoxSizer(wxVERTICAL);
  position->Add(new wxStaticText(parent, firstId, "Patch", wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_RIGHT | wxST_NO_AUTORESIZE),
                0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 5);
  position->Add(new wxStaticText(parent, firstId + 1, "0 / 0", wxDefaultPosition, wxSize(150, -1),
                                 wxALIGN_CENTRE | wxST_NO_AUTORESIZE),
                0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  band->Add(position, 1, wxALIGN_CENTER_HORIZONTAL, 5);
  auto* infoColumn = new wxBoxSizer(wxVERTICAL);
  auto* info = new wxFlexGridSizer(2, 0, 0);
  // The destroy handler bound here keeps a reference to infoGrid, so the caller's variable must
  // outlive the parent window.
  VoPublishSizer(infoGrid, info, parent);
  info->AddGrowableCol(1);
  info->AddGrowableRow(0);
  info->AddGrowableRow(1);
  // Each pass uses the caption's id and the next one for its value: with firstId 100 the rows get
  // 102 and 103, then 104 and 105, which leaves 106 and 107 to the check boxes.
  for (int caption : {firstId + 2, firstId + 4}) {
    info->Add(new wxStaticText(parent, caption, wxEmptyString), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    info->Add(new wxStaticText(parent, caption + 1, wxEmptyString, wxDefaultPosition, wxSize(200, -1)), 0,
              wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  }
  infoColumn->Add(info, 1, wxGROW, 5);
  band->Add(infoColumn, 3, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);
  auto* view = new wxBoxSizer(wxHORIZONTAL);
  int id = firstId + 6;
  for (const char* label : {"Fit to width", "Show reference"}) {
    auto* check = new wxCheckBox(parent, id++, label);
    check->SetValue(true);
    view->Add(check, 0, wxALIGN_CENTER | wxALL, 5);
  }
  band->Add(view, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM, 5);
  return band;
}
