/*
 * Builds two pages of controls, one for saving and one for selecting, out of nested wxWidgets
 * sizers. Each builder creates its controls as children of the given parent with fixed numeric
 * ids, so other code can look them up by id. Sizers that other code may need are passed to
 * VoPublishSizer along with the parent while the page is being built. Each builder ends by handing
 * its outermost sizer to VoFinishLayout with the caller's fit and setSizer choices. The save page
 * takes its common rows from VoBuildSaveForm and adds only its own options.
 */
#include "VowxTavik_wdr.h"

#include <wx/wx.h>

#include <array>

#include "VowxCmpColorPatchesPane.h"
#include "VowxColorPane.h"
#include "VowxFilteredComboBox.h"

namespace {

// One column of the patch information: five texts with ids from firstId, the first two in a
// one-column grid and the last three in a box in its third, growing row.
wxSizer* InfoColumn(wxWindow* parent, int firstId, const std::array<const char*, 5>& texts,
                    const std::array<int, 5>& flags, int boxFlags) {
  auto* column = new wxFlexGridSizer(1, 0, 0);
  column->AddGrowableCol(0);
  // Row 2 can be named before it exists: the two texts added in the loop fill rows 0 and 1, and
  // the box added after the loop lands in row 2 and gets the spare height.
  column->AddGrowableRow(2);
  auto* box = new wxBoxSizer(wxVERTICAL);
  for (size_t i = 0; i < texts.size(); ++i) {
    wxSizer* holder = i < 2 ? static_cast<wxSizer*>(column) : box;
    // Ids run on from firstId in the order of the texts, so 10410 yields 10410 to 10414. Each call
    // therefore needs five free ids in a row.
    holder->Add(new wxStaticText(parent, firstId + static_cast<int>(i), texts[i]), 0, flags[i], 5);
  }
  column->Add(box, 1, boxFlags, 5);
  return column;
}

} // namespace

wxSizer* TavikELSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  // The shared form uses six ids from 10433 on: name caption and field, format caption and choice,
  // size caption and choice. The last is 10438, which is why the options below start at 10439.
  const VoSaveForm form = VoBuildSaveForm(parent, 10433,
                                          {.choiceRow = wxGROW | wxALIGN_CENTER_VERTICAL,
                                           .emptyCell = wxALIGN_CENTER | wxALL,
                                           .groupSpacer = wxALIGN_CENTER | wxALL});
  VoPublishSizer(gELSaveTopSizer, form.top, parent);
  VoPublishSizer(gELSaveOptionsRowSizer, form.optionsRow, parent);
  VoPublishSizer(gELSaveOptionsBoxSizer, form.options, parent);
  // The options box comes back from VoBuildSaveForm empty; the check boxes are stacked in it in
  // the order of these calls.
  form.options->Add(new wxCheckBox(parent, 10439, "Create Profile Report"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  form.options->Add(new wxCheckBox(parent, 10440, "Create Reprofiler Report"), 0,
                    wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  form.options->Add(new wxCheckBox(parent, 10441, "Save Preview-Profile"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  form.options->Add(new wxCheckBox(parent, 10442, "Embed profiles"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, form.top, fit, setSizer);
}

wxSizer* TavikELSelectDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  // Top band: the chart controls (two parts of the width) beside the profile lists (three).
  auto* band = new wxBoxSizer(wxHORIZONTAL);
  auto* chart = new wxBoxSizer(wxVERTICAL);
  auto* chartRow = new wxBoxSizer(wxHORIZONTAL);
  chartRow->Add(new wxButton(parent, 10399, "Load edited chart..."), 0,
                wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  // This stretching spacer is what pushes the check box to the right end. A horizontal box sizer
  // shares out width by proportion, so the right-align flag on the check box would not move it.
  chartRow->Add(10, 10, 1, wxALIGN_CENTER, 5);
  auto* fitWidth = new wxCheckBox(parent, 10400, "Fit to width");
  fitWidth->SetValue(true);
  chartRow->Add(fitWidth, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  chart->Add(chartRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  // wxST_NO_AUTORESIZE keeps the control at its laid-out size when the "-" is replaced by a longer
  // label.
  nameRow->Add(new wxStaticText(parent, 10401, "-", wxDefaultPosition, wxSize(300, -1), wxST_NO_AUTORESIZE), 1,
               wxALIGN_BOTTOM | wxTOP | wxBOTTOM, 5);
  chart->Add(nameRow, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  band->Add(chart, 2, wxGROW, 5);
  // The separators of this page share the id 10202, so a lookup by that id cannot tell them apart.
  band->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
            wxGROW | wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  auto* profiles = new wxFlexGridSizer(2, 0, 0);
  profiles->AddGrowableCol(1);
  const struct {
    int captionId;
    const char* caption;
    int listId;
  } kProfiles[] = {{10402, "Source Profile:", 10403}, {10404, "Target Profile:", 10405}};
  // Each pass adds exactly two cells, a caption and its list, and so fills one row of the
  // two-column grid. A further cell here would shift the rows after it.
  for (const auto& profile : kProfiles) {
    profiles->Add(new wxStaticText(parent, profile.captionId, profile.caption), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    listRow->Add(new VowxFilteredComboBox(parent, profile.listId, wxEmptyString, wxDefaultPosition, wxSize(100, -1),
                                          0, nullptr, wxCB_DROPDOWN),
                 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    profiles->Add(listRow, 0, wxGROW, 5);
  }
  // If 500 pixels are left beside the separator, the chart part gets 200 and the lists 300, unless
  // the minimum size of one of them needs more.
  band->Add(profiles, 3, wxGROW, 5);
  top->Add(band, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  top->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
  auto* patches = new wxBoxSizer(wxVERTICAL);
  patches->Add(new VowxCmpColorPatchesPane(parent, 10406, wxDefaultSize), 1,
               wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The patches are the only part of the page with a proportion above 0, so they take all spare
  // height while both bands keep their own.
  top->Add(patches, 1, wxGROW, 5);
  top->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);

  // Bottom band: the current patch, its information texts with the status line, and the
  // purity options.
  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gELSelectBottomSizer, bottom, parent);
  auto* patch = new wxBoxSizer(wxVERTICAL);
  auto* position = new wxBoxSizer(wxHORIZONTAL);
  position->Add(new wxStaticText(parent, 10407, "Patch:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  position->Add(new wxStaticText(parent, 10408, "0 / 0", wxDefaultPosition, wxDefaultSize, wxALIGN_RIGHT), 1,
                wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  patch->Add(position, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  const wxColour grey(128, 128, 128);
  patch->Add(new VowxColorPane(parent, 10409, wxSize(112, 88), grey, grey, 1, 0), 1, wxALIGN_CENTER | wxALL, 5);
  bottom->Add(patch, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);

  auto* info = new wxBoxSizer(wxVERTICAL);
  auto* texts = new wxBoxSizer(wxHORIZONTAL);
  texts->Add(InfoColumn(parent, 10410, {"Source:", "Target:", "White:", "Black:", "Warnings:"},
                       {wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM,
                        wxALIGN_RIGHT | wxALIGN_BOTTOM | wxLEFT | wxBOTTOM,
                        wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxBOTTOM, wxALIGN_RIGHT | wxLEFT | wxBOTTOM},
                       wxALIGN_RIGHT | wxLEFT),
             0, wxTOP, 5);
  // These values take ids 10415 to 10419, each five above its caption: "Warnings:" is 10414 and
  // its value 10419. Both columns list their texts in the same order, which keeps the rows
  // matched.
  auto* values = InfoColumn(parent, 10415, {"-", "-", "-", "-", "-"},
                            {wxGROW | wxLEFT | wxTOP | wxBOTTOM, wxGROW | wxLEFT | wxTOP | wxBOTTOM,
                             wxALIGN_BOTTOM | wxLEFT | wxTOP, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, wxLEFT | wxTOP},
                            wxLEFT);
  // Proportion 1 gives the spare width to the values; the captions keep the width of their longest
  // text.
  texts->Add(values, 1, 0, 5);
  info->Add(texts, 0, wxGROW, 5);
  auto* status = new wxBoxSizer(wxHORIZONTAL);
  status->Add(new wxStaticBitmap(parent, 10420, TavikBitmapsFunc(0)), 0,
              wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM | wxTOP | wxBOTTOM, 5);
  status->Add(new wxStaticText(parent, 10421, wxEmptyString), 1, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM, 5);
  // The status row takes the height left under the texts, and the bottom alignment of its picture
  // and text keeps them at the lower edge.
  info->Add(status, 1, wxGROW | wxALL, 5);
  bottom->Add(info, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);

  // The static box is a sibling of the controls it frames, so it has to be created before them to
  // lie behind them.
  auto* box = new wxStaticBox(parent, wxID_ANY, "Purify Colors");
  auto* purify = new wxStaticBoxSizer(box, wxVERTICAL);
  VoPublishSizer(gELSelectPurifyBoxSizer, purify, parent);
  auto* checks = new wxFlexGridSizer(4, 0, 0);
  const char* const kPurity[] = {"100% Black", "Gray", "Duplex", "Triplex",
                                 "100% C,M,Y", "100% R,G,B", "Pure Primaries", "Pure Secondaries"};
  // The eight labels use ids 10422 to 10429, and 10430 is the range caption. A ninth label would
  // collide with it unless the later ids move.
  int id = 10422;
  for (const char* label : kPurity) {
    checks->Add(new wxCheckBox(parent, id++, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  }
  purify->Add(checks, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
  purify->Add(new wxStaticLine(parent, 10271, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
              wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* range = new wxBoxSizer(wxHORIZONTAL);
  range->Add(new wxStaticText(parent, 10430, "Range:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // Slider and number field both start at 0. Nothing here links them, so code that changes one has
  // to update the other.
  range->Add(new wxSlider(parent, 10431, 0, 0, 100, wxDefaultPosition, wxSize(100, -1), wxSL_HORIZONTAL), 1,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  range->Add(new wxTextCtrl(parent, 10432, "0", wxDefaultPosition, wxSize(40, -1), 0), 0, wxALIGN_CENTER | wxALL, 5);
  purify->Add(range, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 0);
  bottom->Add(purify, 0, wxRIGHT | wxTOP | wxBOTTOM, 5);
  top->Add(bottom, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}
