/*
 * Builds the three pages of the linearization task (choosing data, settings, saving) and the two
 * chart panes of the settings page. Each page function creates its controls as children of parent,
 * nests them in sizers and ends in VoFinishLayout, which gets fit and setSizer unchanged and
 * supplies the return value. The settings page does not create its charts itself but hands the two
 * pane functions to VoAddLayoutPage as page builders. Nothing here binds events or fills the
 * choices, so the numeric ids, and the sizers handed to VoPublishSizer, are what later code has to
 * work with.
 */
#include "VowxTavik_wdr.h"

#include <wx/statline.h>
#include <wx/wx.h>

#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorPane.h"
#include "VowxGraphPane.h"

// Stacks three bands with a rule between neighbours: the command and file rows, the patch
// information, and the patch grid. Only the grid has proportion 1, so it takes the spare height
// while the bands above keep theirs.
wxSizer* TavikLINSelectDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* head = new wxBoxSizer(wxVERTICAL);
  auto* commands = new wxBoxSizer(wxHORIZONTAL);
  // The helper gets just a first id, and the next one used here is 10363; leave 10362 free for the
  // helper's own controls.
  commands->Add(VoBuildLoadMeasureButtons(parent, 10361), 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  commands->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
                wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  auto* settings = new wxBoxSizer(wxHORIZONTAL);
  settings->Add(new wxStaticText(parent, 10363, "Settings:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  settings->Add(new wxChoice(parent, 10364, wxDefaultPosition, wxSize(300, -1), wxArrayString(), 0), 1,
                wxALIGN_CENTER_VERTICAL | wxALL, 5);
  settings->Add(new wxButton(parent, 10365, "Edit"), 0, wxALIGN_CENTER | wxALL, 5);
  commands->Add(settings, 1, wxALIGN_CENTER_HORIZONTAL, 5);
  head->Add(commands, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  auto* file = new wxBoxSizer(wxHORIZONTAL);
  file->Add(new VowxBitmapButton(parent, 10366, wxSize(12, 12), TavikBitmapsFunc(5), wxNullBitmap, wxNullBitmap,
                                 wxNullBitmap),
            0, wxALIGN_CENTER | wxLEFT, 5);
  auto* name = new wxBoxSizer(wxHORIZONTAL);
  // wxST_NO_AUTORESIZE keeps the label's size when a longer text replaces the dash, so the sizer
  // alone decides its width.
  name->Add(new wxStaticText(parent, 10367, "-", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 1,
            wxALIGN_CENTER_VERTICAL, 5);
  file->Add(name, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  head->Add(file, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(head, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);

  // Middle band: the patch position, the information grid (three parts of the width to its one)
  // and the view check boxes at the bottom.
  top->Add(VoBuildPatchInfoBand(parent, 10368, gLINSelectInfoGridSizer), 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);

  auto* patches = new wxBoxSizer(wxVERTICAL);
  patches->Add(new VowxCmpColorPatchesPane(parent, 10376, wxSize(150, 150)), 1, wxGROW | wxALL, 5);
  top->Add(patches, 1, wxGROW | wxALL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

namespace {

// Each chart pane holds one chart that fills it; 336 x 336 is its minimum.
wxSizer* ChartPane(wxWindow* parent, int chartId, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new VowxGraphPane(parent, chartId, wxSize(336, 336), 0), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

} // namespace

// Has the three-argument form of a page builder, which is why the chart id is fixed here and not a
// parameter.
wxSizer* TavikLINSettingsCalcGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  return ChartPane(parent, 10390, fit, setSizer);
}

wxSizer* TavikLINSettingsDataGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  return ChartPane(parent, 10391, fit, setSizer);
}

// From top to bottom: the mode row, a coloured rule, and a band with the options at the left and
// the preview at the right. The options column has proportion 1 and the preview 0, so extra width
// goes to the options.
wxSizer* TavikLINSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
  modeRow->Add(50, 10, 0, wxALIGN_CENTER, 5);
  auto* mode = new wxBoxSizer(wxHORIZONTAL);
  mode->Add(new wxStaticText(parent, 10377, "Mode:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  mode->Add(new wxChoice(parent, 10378, wxDefaultPosition, wxSize(400, -1), wxArrayString(), 0), 1,
            wxALIGN_CENTER_VERTICAL | wxALL, 5);
  mode->Add(new wxButton(parent, 10379, "Rename..."), 0, wxALIGN_CENTER | wxALL, 5);
  mode->Add(new wxButton(parent, 10380, "Delete"), 0, wxALIGN_CENTER | wxALL, 5);
  modeRow->Add(mode, 1, wxALIGN_CENTER, 5);
  modeRow->Add(50, 10, 0, wxALIGN_CENTER, 5);
  top->Add(modeRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(new VowxColorPane(parent, 10346, wxSize(100, 1), TaskLineColours[VoLineLinearisation], wxColour(128, 128, 128), 1, 0), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* band = new wxBoxSizer(wxHORIZONTAL);
  auto* optionsColumn = new wxBoxSizer(wxVERTICAL);
  // The box is created before the controls placed in it, the order wxWidgets expects when both are
  // children of the same parent.
  auto* options =
      new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Linearization Options"), wxVERTICAL);
  VoPublishSizer(gLINOptionsBoxSizer, options, parent);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  // Column 1 takes the spare width; without this the wxGROW controls would fill just the column's
  // natural width.
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(parent, 10381, "Calculation Mode:"), 0,
            wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxChoice(parent, 10382, wxDefaultPosition, wxDefaultSize, wxArrayString(), 0), 0,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxStaticText(parent, 10383, "Protect lights (%):"), 0,
            wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* lights = new wxBoxSizer(wxHORIZONTAL);
  // The slider runs from 0 to 20 and starts at 0, matching the "0" of the field; nothing here
  // keeps the two in step afterwards.
  lights->Add(new wxSlider(parent, 10384, 0, 0, 20, wxDefaultPosition, wxSize(100, -1), wxSL_HORIZONTAL), 1,
              wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  lights->Add(new wxTextCtrl(parent, 10385, "0", wxDefaultPosition, wxSize(40, -1), 0), 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(lights, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  options->Add(grid, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  optionsColumn->Add(options, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  band->Add(optionsColumn, 1, wxALIGN_CENTER, 5);

  // The preview column keeps the book centred between two stretching spacers.
  auto* previewColumn = new wxBoxSizer(wxVERTICAL);
  previewColumn->Add(10, 10, 1, wxALIGN_CENTER, 5);
  auto* preview = new wxBoxSizer(wxVERTICAL);
  auto* switches = new wxGridSizer(2, 0, 0);
  // wxRB_GROUP starts a new group, and the next radio button joins it because it lacks the flag.
  // The two must stay neighbours in the order of creation.
  auto* calculated = new wxRadioButton(parent, 10386, "Calculated Curves", wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP);
  calculated->SetValue(true);
  switches->Add(calculated, 0, wxALIGN_CENTER | wxALL, 5);
  switches->Add(new wxRadioButton(parent, 10387, "Curves from Data"), 0, wxALIGN_CENTER | wxALL, 5);
  preview->Add(switches, 0, wxALIGN_CENTER, 5);
  auto* book = new VowxBook(parent, 10388, wxDefaultPosition, wxSize(450, 450), 0, wxEmptyString);
  // The pages are added in the order of the radio buttons, calculated curves first and data curves
  // second. Change both orders together.
  VoAddLayoutPage(book, "CalculatedCurves", TavikLINSettingsCalcGraphPane);
  VoAddLayoutPage(book, "DataCurves", TavikLINSettingsDataGraphPane);
  preview->Add(book, 1, wxALIGN_CENTER, 5);
  auto* status = new wxBoxSizer(wxHORIZONTAL);
  status->Add(new wxStaticText(parent, 10389, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE), 1,
              wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  preview->Add(status, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  previewColumn->Add(preview, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  previewColumn->Add(10, 10, 1, wxALIGN_CENTER, 5);
  band->Add(previewColumn, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);
  top->Add(band, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// The common form comes from VoBuildSaveForm, which returns a top sizer and an options sizer; this
// page adds its own check box to the options and then finishes the layout with the top sizer.
wxSizer* TavikLINSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  const VoSaveForm form = VoBuildSaveForm(
      parent, 10392,
      {.choiceRow = wxGROW, .emptyCell = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, .groupSpacer = wxALIGN_CENTER});
  VoPublishSizer(gLINSaveOptionsBoxSizer, form.options, parent);
  form.options->Add(new wxCheckBox(parent, 10398, "Create Linearization Report"), 0,
                    wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, form.top, fit, setSizer);
}
