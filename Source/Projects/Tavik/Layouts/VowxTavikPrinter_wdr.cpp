// Printer-profiling pages: measurement data, RGB settings, reprofiler, save, and the CMYK settings
// page with its "General" and "Black Generation" tabs and the black-generation preview panes.
#include "VowxTavik_wdr.h"

#include <wx/wx.h>
#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>

#include "Vowx3DColorPane.h"
#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorPane.h"
#include "VowxColorSelectControl.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxFilteredComboBox.h"
#include "VowxGraphPane.h"

#include <algorithm>

namespace {

const wxPoint kPos = wxDefaultPosition;
const wxSize kSize = wxDefaultSize;

// Creates a choice of the given starting width and appends the items in order, which also fixes
// their indices. Nothing is selected here, and an empty list leaves the choice to be filled later.
wxChoice* NewChoice(wxWindow* parent, int id, int width, std::initializer_list<const char*> items) {
  auto* choice = new wxChoice(parent, id, kPos, wxSize(width, -1));
  for (const char* item : items) {
    choice->Append(item);
  }
  return choice;
}

// Creates a horizontal slider of the given width, with the height left to the toolkit. The number
// beside it comes from NewNumber, and nothing here connects the two.
wxSlider* NewSlider(wxWindow* parent, int id, int width, int min, int max) {
  return new wxSlider(parent, id, 0, min, max, kPos, wxSize(width, -1), wxSL_HORIZONTAL);
}

// A 40-pixel text field for a number. The style matters for fields that react to Enter: they pass
// wxTE_PROCESS_ENTER, the others keep the default 0.
wxTextCtrl* NewNumber(wxWindow* parent, int id, const char* value, long style = 0) {
  return new wxTextCtrl(parent, id, value, kPos, wxSize(40, -1), style);
}

// The settings-set row of a settings page ("Mode:", its choice, "Rename...", "Delete" from
// firstId on) and the rule under it, drawn in the printer task's line colour. Both settings pages
// take that colour: a rule without a valid border colour cannot be drawn.
void AddSettingsSetRow(wxSizer* top, wxWindow* parent, int firstId) {
  auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
  // This spacer and its twin at the end have proportion 0 and stay 50 pixels wide, so the group
  // between them gets the rest of the row.
  modeRow->Add(50, 10, 0, wxALIGN_CENTER, 5);
  auto* mode = new wxBoxSizer(wxHORIZONTAL);
  // Four ids in a row are used: 10476 to 10479 on the RGB page and 10548 to 10551 on the CMYK
  // page. The next ids, 10480 and 10552, are already taken there, so a fifth control needs an id
  // from elsewhere.
  mode->Add(new wxStaticText(parent, firstId, "Mode:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  mode->Add(new wxChoice(parent, firstId + 1, kPos, wxSize(400, -1)), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  mode->Add(new wxButton(parent, firstId + 2, "Rename..."), 0, wxALIGN_CENTER | wxALL, 5);
  mode->Add(new wxButton(parent, firstId + 3, "Delete"), 0, wxALIGN_CENTER | wxALL, 5);
  modeRow->Add(mode, 1, wxALIGN_CENTER, 5);
  modeRow->Add(50, 10, 0, wxALIGN_CENTER, 5);
  top->Add(modeRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  // Both settings pages here and the linearization settings page use id 10346, so a search by id
  // has to start from the page itself to find the right rule.
  auto* rule = new VowxColorPane(parent, 10346, wxSize(100, 1), TaskLineColours[VoLinePrinter],
                                 wxColour(128, 128, 128), 1, 0);
  wxASSERT(rule);
  top->Add(rule, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

} // namespace

// Measurement data page: a command row and a file row, the patch information band and the patch
// grid, divided by horizontal rules. Only the grid has proportion 1 in the top sizer, so it takes
// the spare height.
wxSizer* TavikICCDataDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* head = new wxBoxSizer(wxVERTICAL);
  auto* actionRow = new wxBoxSizer(wxHORIZONTAL);
  // The ids go on at 10445 below, so 10444 must stay free for the helper, which receives just the
  // first id.
  actionRow->Add(VoBuildLoadMeasureButtons(parent, 10443), 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  actionRow->Add(new wxStaticLine(parent, 10202, kPos, wxSize(-1, 20), wxLI_VERTICAL), 0,
                 wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  // Shown for a new profile only; reprofiling hides it.
  auto* settings = new wxBoxSizer(wxHORIZONTAL);
  // The sizer goes to VoPublishSizer before it is filled; controls added afterwards still belong
  // to the same object.
  VoPublishSizer(gICCDataSettingsSizer, settings, parent);
  settings->Add(new wxStaticText(parent, 10445, "Settings:"), 0,
                wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  settings->Add(new wxChoice(parent, 10446, kPos, wxSize(300, -1)), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  settings->Add(new wxButton(parent, 10447, "Edit"), 0, wxALIGN_CENTER | wxALL, 5);
  actionRow->Add(settings, 1, wxALIGN_CENTER_HORIZONTAL, 5);
  head->Add(actionRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
  auto* clear = new VowxBitmapButton(parent, 10448, wxSize(12, 12), TavikBitmapsFunc(5), wxNullBitmap,
                                     wxNullBitmap, wxNullBitmap);
  wxASSERT(clear);
  fileRow->Add(clear, 0, wxALIGN_CENTER | wxTOP, 5);
  auto* fileName = new wxBoxSizer(wxHORIZONTAL);
  // Without wxST_NO_AUTORESIZE a new file name would resize the label to its text; with it the
  // width stays what the sizer gave.
  fileName->Add(new wxStaticText(parent, 10449, "-", kPos, kSize, wxST_NO_AUTORESIZE), 1,
                wxALIGN_CENTER_VERTICAL, 5);
  fileRow->Add(fileName, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  head->Add(fileRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(head, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  top->Add(new wxStaticLine(parent, 10202, kPos, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

  // The patch position and the information column share the width 1 to 3, and the check boxes keep
  // their own size: of 800 pixels left beside them, about 200 go to the position and 600 to the
  // information.
  auto* band = new wxBoxSizer(wxHORIZONTAL);
  auto* position = new wxBoxSizer(wxVERTICAL);
  position->Add(new wxStaticText(parent, 10450, "Patch", kPos, kSize, wxALIGN_RIGHT | wxST_NO_AUTORESIZE), 0,
                wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, 5);
  position->Add(new wxStaticText(parent, 10451, "0 / 0", kPos, wxSize(150, -1),
                                 wxALIGN_CENTRE | wxST_NO_AUTORESIZE),
                0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  band->Add(position, 1, wxALIGN_CENTER_HORIZONTAL, 5);
  auto* infoColumn = new wxBoxSizer(wxVERTICAL);
  auto* info = new wxFlexGridSizer(2, 0, 0);
  VoPublishSizer(gICCDataInfoGridSizer, info, parent);
  info->AddGrowableCol(1);
  // The two growable rows are the two captions added by the loop below. A third caption needs its
  // own AddGrowableRow call if it is to share the height.
  info->AddGrowableRow(0);
  info->AddGrowableRow(1);
  // Each caption id is followed by the id of its value: 10452 with 10453, 10454 with 10455. The
  // texts start empty.
  for (int caption : {10452, 10454}) {
    info->Add(new wxStaticText(parent, caption, ""), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    auto* value = new wxBoxSizer(wxVERTICAL);
    value->Add(new wxStaticText(parent, caption + 1, "", kPos, wxSize(200, -1)), 0,
               wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    info->Add(value, 0, wxGROW | wxALL, 5);
  }
  infoColumn->Add(info, 1, wxGROW, 5);
  band->Add(infoColumn, 3, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);
  auto* checks = new wxBoxSizer(wxHORIZONTAL);
  // Both boxes start checked. SetValue sends no event, so no handler runs on account of this
  // starting state.
  for (auto [id, label] : {std::pair{10456, "Fit to width"}, std::pair{10457, "Show reference"}}) {
    auto* check = new wxCheckBox(parent, id, label);
    check->SetValue(true);
    checks->Add(check, 0, wxALIGN_CENTER | wxALL, 5);
  }
  band->Add(checks, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM, 5);
  top->Add(band, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  top->Add(new wxStaticLine(parent, 10202, kPos, wxSize(20, -1), wxLI_HORIZONTAL), 0,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);

  auto* patches = new wxBoxSizer(wxVERTICAL);
  auto* grid = new VowxCmpColorPatchesPane(parent, 10458, wxSize(150, 150));
  wxASSERT(grid);
  patches->Add(grid, 1, wxGROW | wxALL, 5);
  top->Add(patches, 1, wxGROW | wxALL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// RGB settings page: the settings row on top, then the option groups at the left, which take the
// spare width, and a chart at the right that keeps its 500 x 300.
wxSizer* TavikICCRGBSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  AddSettingsSetRow(top, parent, 10476);

  auto* band = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* rendering = new wxBoxSizer(wxVERTICAL);
  // The box is created before the controls inside it. They are siblings under the same parent, and
  // wxWidgets expects the surrounding box first.
  auto* compressionBox = new wxStaticBox(parent, wxID_ANY, "Perceptual-Compression");
  auto* compression = new wxStaticBoxSizer(compressionBox, wxVERTICAL);
  VoPublishSizer(gICCRGBCompressionBoxSizer, compression, parent);
  compression->Add(NewChoice(parent, 10480, 300, {"Default", "Blackpoint Compensation", "Absolute Compression"}),
                   0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* amounts = new wxFlexGridSizer(3, 0, 0);
  // Rows have three cells: a selector or caption, a slider, a number field. The middle column
  // alone grows, so the sliders take the extra width.
  amounts->AddGrowableCol(1);
  amounts->Add(NewChoice(parent, 10481, 120, {"ChoiceItem"}), 0, wxALIGN_CENTER | wxALL, 5);
  // The range is symmetric and the slider starts at 0, its middle, matching the "0" in the field
  // beside it.
  amounts->Add(NewSlider(parent, 10482, 100, -20, 20), 1,
               wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  amounts->Add(NewNumber(parent, 10483, "0"), 0, wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, 5);
  amounts->Add(new wxStaticText(parent, 10484, "Gray Balance:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The gray balance runs from -20 to 20 here but from -10 to 10 on the CMYK page, so a value
  // cannot be carried from one slider to the other without regard to the range.
  amounts->Add(NewSlider(parent, 10485, 100, -20, 20), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  amounts->Add(NewNumber(parent, 10486, "0"), 0, wxALIGN_CENTER | wxALL, 5);
  compression->Add(amounts, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 0);
  rendering->Add(compression, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* purityBox = new wxStaticBox(parent, wxID_ANY, "");
  auto* purity = new wxStaticBoxSizer(purityBox, wxHORIZONTAL);
  purity->Add(new wxCheckBox(parent, 10487, "Pure Black"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  purity->Add(new wxCheckBox(parent, 10488, "Pure Gray"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  rendering->Add(purity, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
  column->Add(rendering, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);

  auto* measurementBox = new wxStaticBox(parent, wxID_ANY, "Measurement Processing");
  auto* measurement = new wxStaticBoxSizer(measurementBox, wxVERTICAL);
  VoPublishSizer(gICCRGBMeasurementBoxSizer, measurement, parent);
  measurement->Add(new wxCheckBox(parent, 10489, "Brightener Compensation"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxCheckBox(parent, 10490, "Measurement Correction"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxStaticLine(parent, 10271, kPos, wxSize(20, -1), wxLI_HORIZONTAL), 0,
                   wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxStaticText(parent, 10491, "Viewing Condition:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(NewChoice(parent, 10492, 100, {}), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // wxTE_PROCESS_ENTER makes the field send an event on Enter; without it the key goes to the
  // dialog's default handling.
  measurement->Add(new wxTextCtrl(parent, 10493, "", kPos, wxSize(80, -1), wxTE_PROCESS_ENTER), 0,
                   wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  column->Add(measurement, 0, wxGROW | wxALL, 5);
  band->Add(column, 1, wxALIGN_CENTER_VERTICAL, 5);

  auto* chart = new VowxGraphPane(parent, 10494, wxSize(500, 300), 0);
  wxASSERT(chart);
  band->Add(chart, 0, wxALIGN_CENTER | wxALL, 15);
  top->Add(band, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// Reprofiler page: a square chart and a form side by side, with fixed 20-pixel spacers before,
// between and after them. The chart gets one share of the remaining width and the form two.
wxSizer* TavikICCReprofilerDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* band = new wxBoxSizer(wxHORIZONTAL);

  band->Add(20, 20, 0, wxALIGN_CENTER, 5);
  auto* square = new wxBoxSizer(wxHORIZONTAL);
  auto* chart = new VowxGraphPane(parent, 10459, wxSize(256, 256), 0);
  wxASSERT(chart);
  square->Add(chart, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  // wxSHAPED keeps the proportions of the first size: 256 plus a border of 5 on each side gives
  // 266 x 266, so the chart stays square as the window grows.
  band->Add(square, 1, wxSHAPED | wxALIGN_CENTER, 5);
  band->Add(20, 20, 0, wxALIGN_CENTER, 5);

  // Cells are placed by order alone, three to a row, so the 10 x 10 spacers stand in for empty
  // cells. Leaving one out would move each later cell one place forward.
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  grid->AddGrowableCol(1);

  grid->Add(new wxStaticText(parent, 10460, "Reference Profile:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* referenceCell = new wxBoxSizer(wxHORIZONTAL);
  auto* reference = new VowxFilteredComboBox(parent, 10461, "", kPos, wxSize(100, -1), 0, nullptr, wxCB_DROPDOWN);
  wxASSERT(reference);
  referenceCell->Add(reference, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(referenceCell, 0, wxGROW, 5);
  auto* automaticCell = new wxBoxSizer(wxVERTICAL);
  automaticCell->Add(new wxButton(parent, 10462, "Automatic"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(automaticCell, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  grid->Add(new wxStaticText(parent, 10463, "Match:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* match = new wxBoxSizer(wxHORIZONTAL);
  match->Add(new wxStaticText(parent, 10464, "42%"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  match->Add(new wxStaticBitmap(parent, 10465, TavikBitmapsFunc(0)), 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(match, 0, 0, 5);
  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);

  grid->Add(new wxStaticText(parent, 10466, "Setting:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* settingCell = new wxBoxSizer(wxHORIZONTAL);
  settingCell->Add(new wxChoice(parent, 10467, kPos, wxSize(300, -1)), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(settingCell, 2, wxGROW, 0);
  auto* editCell = new wxBoxSizer(wxVERTICAL);
  editCell->Add(new wxButton(parent, 10468, "Edit"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(editCell, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);
  // Shown while the CMYK settings are in use; RGB profiles have no ink limits.
  auto* inkInfo = new wxBoxSizer(wxVERTICAL);
  // Both the whole block and its first row are published, so the row can be handled apart from the
  // text under it.
  VoPublishSizer(gICCReprofilerInkInfoSizer, inkInfo, parent);
  auto* inkRow = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gICCReprofilerInkRowSizer, inkRow, parent);
  // The borders leave no room between a caption, its value and the next caption: small spacers
  // keep "Max-Ink: 320   Max-Black-Ink: 300" from running together.
  for (auto [caption, label] : {std::pair{10469, "Max-Ink:"}, std::pair{10471, "Max-Black-Ink:"},
                                std::pair{10473, "Max-Black:"}}) {
    // The first caption, 10469, gets no gap before it, so the row starts flush with its cell.
    if (caption != 10469) {
      inkRow->AddSpacer(15);
    }
    inkRow->Add(new wxStaticText(parent, caption, label), 0,
                wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    inkRow->AddSpacer(5);
    // The values take the ids between the captions: 10470, 10472 and 10474. The text line below
    // already has 10475, so a fourth pair cannot simply continue the series.
    inkRow->Add(new wxStaticText(parent, caption + 1, "-"), 0, wxALIGN_CENTER_VERTICAL | wxBOTTOM, 5);
  }
  inkInfo->Add(inkRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  inkInfo->Add(new wxStaticText(parent, 10475, "-"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
  grid->Add(inkInfo, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);

  band->Add(grid, 2, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
  band->Add(20, 20, 0, wxALIGN_CENTER, 5);
  top->Add(band, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// Save page: the form sits between two stretching spacers. The proportions 1, 5 and 1 give it
// about five sevenths of the width, so roughly 500 of 700 pixels.
wxSizer* TavikICCSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gICCSaveTopSizer, top, parent);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);

  auto* form = new wxFlexGridSizer(2, 0, 0);
  form->AddGrowableCol(1);
  form->Add(new wxStaticText(parent, 10553, "Name:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  form->Add(new wxTextCtrl(parent, 10554, "", kPos, wxSize(300, -1)), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // Each choice shares its cell's spare width with a spacer, so it grows only half as fast.
  auto addChoice = [&](int captionId, const char* caption, int id, std::initializer_list<const char*> items) {
    form->Add(new wxStaticText(parent, captionId, caption), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* cell = new wxBoxSizer(wxHORIZONTAL);
    cell->Add(NewChoice(parent, id, 120, items), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    cell->Add(20, 20, 1, wxALIGN_CENTER, 5);
    form->Add(cell, 0, wxGROW, 5);
  };
  // The order of the entries fixes their indices, 0 for "ICC v2" and 1 for "ICC v4". The size list
  // below starts empty.
  addChoice(10555, "Format:", 10556, {"ICC v2", "ICC v4"});
  addChoice(10557, "Size:", 10558, {});

  // Fills the caption column, so the options row falls into the second column beneath the fields.
  form->Add(20, 20, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
  auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gICCSaveOptionsRowSizer, optionsRow, parent);
  auto* optionsBox = new wxStaticBox(parent, wxID_ANY, "Further processing");
  auto* options = new wxStaticBoxSizer(optionsBox, wxVERTICAL);
  VoPublishSizer(gICCSaveOptionsBoxSizer, options, parent);
  // The label order fixes the ids: "Create Profile Report" is 10559 and "Save Preview-Profile"
  // 10563. Moving a label gives its id another meaning.
  const char* labels[] = {"Create Profile Report", "Create Reprofiler Report", "Create Reprofiler DL",
                          "Calculate CMYK-Profile", "Save Preview-Profile"};
  // The bound 5 has to equal the number of labels. 10564 already belongs to the chart in
  // TavikICCBlackGeneration2DGraphPane, so a sixth box would share its id.
  for (int i = 0; i < 5; ++i) {
    options->Add(new wxCheckBox(parent, 10559 + i, labels[i]), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  }
  optionsRow->Add(options, 1, wxALL, 5);
  optionsRow->Add(20, 20, 1, wxALIGN_CENTER, 5);
  form->Add(optionsRow, 0, wxGROW, 5);
  top->Add(form, 5, wxALIGN_CENTER, 0);

  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// CMYK settings page: the settings row keeps its height at the top, while the notebook below has
// proportion 1 and takes the rest. Its two tabs are built by the functions that follow.
wxSizer* TavikICCSettingsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  AddSettingsSetRow(top, parent, 10548);

  // The width is left to the sizer and 160 is the starting height; the scrolled pages let the
  // notebook be lower than their content.
  auto* tabs = new wxNotebook(parent, 10552, kPos, wxSize(-1, 160), 0);
  // Inside a window manager's frame the window's default height leaves the tabs less than their
  // groups need with the GTK theme's control heights.
  VoAddScrolledLayoutPage(tabs, "General", TavikICCSettings2aDialogFunc);
  VoAddScrolledLayoutPage(tabs, "Black Generation", TavikICCSettings2bDialogFunc);
  top->Add(tabs, 1, wxGROW | wxALL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// The "General" tab: three option groups stacked in a column that takes the spare width, beside a
// chart of fixed size.
wxSizer* TavikICCSettings2aDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* compressionBox = new wxStaticBox(parent, wxID_ANY, "Perceptual-Compression");
  auto* compression = new wxStaticBoxSizer(compressionBox, wxVERTICAL);
  VoPublishSizer(gICCCMYKCompressionBoxSizer, compression, parent);
  // The same three entries in the same order as choice 10480 on the RGB page, so an index means
  // the same on both.
  compression->Add(NewChoice(parent, 10495, 300, {"Default", "Blackpoint Compensation", "Absolute Compression"}),
                   0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* heading = new wxBoxSizer(wxVERTICAL);
  heading->Add(new wxStaticText(parent, 10496, "Advanced Perceptual Rendering Options"), 0,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
  compression->Add(heading, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP, 5);
  auto* amounts = new wxFlexGridSizer(3, 0, 0);
  amounts->AddGrowableCol(1);
  amounts->Add(NewChoice(parent, 10497, 120, {}), 0, wxALIGN_CENTER | wxALL, 5);
  amounts->Add(NewSlider(parent, 10498, 200, -20, 20), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  amounts->Add(NewNumber(parent, 10499, "0"), 0, wxALIGN_CENTER, 0);
  // The ids of this row run 10500, 10501, 10504, with the two end captions between slider and
  // field, so AddSliderRows, which counts caption, slider, field without a gap, would not fit.
  amounts->Add(new wxStaticText(parent, 10500, "Gray Balance:"), 0, wxALIGN_RIGHT | wxALL, 5);
  auto* balance = new wxBoxSizer(wxVERTICAL);
  balance->Add(NewSlider(parent, 10501, 200, -10, 10), 1,
               wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
  // Two equal columns put "cooler" under the left, negative end of the slider and "warmer" under
  // the right, positive end.
  auto* ends = new wxGridSizer(2, 0, 0);
  ends->Add(new wxStaticText(parent, 10502, "cooler"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  ends->Add(new wxStaticText(parent, 10503, "warmer"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  balance->Add(ends, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  amounts->Add(balance, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  amounts->Add(NewNumber(parent, 10504, "0"), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  compression->Add(amounts, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  column->Add(compression, 0, wxGROW | wxALL, 5);

  auto* measurementBox = new wxStaticBox(parent, wxID_ANY, "Measurement Processing");
  auto* measurement = new wxStaticBoxSizer(measurementBox, wxVERTICAL);
  VoPublishSizer(gICCCMYKMeasurementBoxSizer, measurement, parent);
  measurement->Add(new wxCheckBox(parent, 10505, "Brightener Compensation"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxCheckBox(parent, 10506, "Measurement Correction"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxStaticLine(parent, 10271, kPos, wxSize(20, -1), wxLI_HORIZONTAL), 0,
                   wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxStaticText(parent, 10507, "Viewing Condition:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(NewChoice(parent, 10508, 100, {}), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  measurement->Add(new wxTextCtrl(parent, 10509, "", kPos, wxSize(80, -1), wxTE_PROCESS_ENTER), 0,
                   wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  column->Add(measurement, 0, wxGROW | wxALL, 5);

  auto* highlightsBox = new wxStaticBox(parent, wxID_ANY, "Highlights");
  auto* highlights = new wxStaticBoxSizer(highlightsBox, wxVERTICAL);
  VoPublishSizer(gICCCMYKHighlightsBoxSizer, highlights, parent);
  auto* tone = new wxBoxSizer(wxHORIZONTAL);
  tone->Add(NewChoice(parent, 10510, 100, {"Default"}), 1, wxALIGN_CENTER | wxALL, 5);
  // No arrow-key style: the arrows move the focus, the spin buttons still step the value.
  // 100 pixels wide, unless the toolkit needs more for the field and its buttons side by side.
  auto* amount = new wxSpinCtrl(parent, 10511, "1", kPos, kSize, 0, 1, 20, 1);
  // A best width of 80 gives a minimum of 100, one of 130 gives 130; the height stays with the
  // toolkit.
  amount->SetMinSize(wxSize(std::max(100, amount->GetBestSize().x), -1));
  tone->Add(amount, 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 5);
  highlights->Add(tone, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  highlights->Add(new wxStaticText(parent, 10512, ""), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
  column->Add(highlights, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(column, 1, wxALIGN_CENTER_VERTICAL, 5);

  auto* chart = new VowxGraphPane(parent, 10513, wxSize(500, 300), 0);
  wxASSERT(chart);
  top->Add(chart, 0, wxALIGN_CENTER_VERTICAL | wxALL, 15);

  return VoFinishLayout(parent, top, fit, setSizer);
}

namespace {

// Rows of a two-column grid: a caption, then a slider with its number field in a box of their own;
// the ids run caption, slider, field. The look is shared by the rows of one group.
struct SliderRow {
  // The slider gets captionId + 1 and the field captionId + 2, so the ids of neighbouring rows
  // must lie at least three apart.
  int captionId;
  const char* caption;
  int min;
  int max;
};
struct SliderRowLook {
  int captionFlags;
  int sliderFlags; // the field takes the same sides, centred
  int rowFlags;
  int rowBorder;
  // Starting text of the number field, which may be empty; it is not passed to the slider.
  const char* value;
  long numberStyle;
};

// Adds two cells for each row, a caption and a box, so the grid must have two columns and be at
// the start of a row when this is called.
void AddSliderRows(wxFlexGridSizer* grid, wxWindow* parent, const SliderRowLook& look,
                   std::initializer_list<SliderRow> rows) {
  for (const SliderRow& r : rows) {
    grid->Add(new wxStaticText(parent, r.captionId, r.caption), 0, look.captionFlags, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(NewSlider(parent, r.captionId + 1, 100, r.min, r.max), 1, look.sliderFlags, 5);
    // Masking with wxALL keeps just the side bits. For wxGROW | wxLEFT | wxRIGHT | wxTOP the field
    // gets wxLEFT | wxRIGHT | wxTOP, without the stretching.
    row->Add(NewNumber(parent, r.captionId + 2, look.value, look.numberStyle), 0,
             wxALIGN_CENTER | (look.sliderFlags & wxALL), 5);
    grid->Add(row, 0, look.rowFlags, look.rowBorder);
  }
}

} // namespace

// The "Black Generation" tab: the generation and black-point groups at the left, and at the right
// a book with the curve and gamut previews. The left column takes the spare width, the preview
// keeps its own.
wxSizer* TavikICCSettings2bDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* generationBox = new wxStaticBox(parent, wxID_ANY, "Black-Generation");
  auto* generation = new wxStaticBoxSizer(generationBox, wxVERTICAL);
  VoPublishSizer(gICCCMYKBlackGenerationBoxSizer, generation, parent);
  auto* curve = new wxFlexGridSizer(2, 0, 0);
  curve->AddGrowableCol(1);
  curve->Add(new wxStaticText(parent, 10514, "MultiColor Mode:"), 0,
             wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  curve->Add(NewChoice(parent, 10515, 200, {"Strong", "Smooth", "Sparse Inks"}), 0,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  curve->Add(new wxStaticText(parent, 10516, "Mode:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  curve->Add(NewChoice(parent, 10517, 100, {"Auto", "UCR", "GCR", "MinK", "MaxK"}), 0,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  const int captionFlags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP;
  // These rows use the ids 10518 to 10526, three each, and the switches that follow continue at
  // 10527. The row flags name all sides but the border is 0, so the boxes add no space of their
  // own.
  AddSliderRows(curve, parent,
                {captionFlags, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP,
                 wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 0, "0", 0},
                {{10518, "GCR-Amount:", 0, 100}, {10521, "Black-Start:", 0, 100}, {10524, "Black-Width:", 0, 100}});
  // The spacer fills the caption column, so the switches line up with the fields above; the
  // channels take a row of their own, whose caption would be cut beside the switches in other
  // languages.
  curve->Add(20, 20, 0, wxALIGN_CENTER | wxALL, 5);
  auto* purity = new wxBoxSizer(wxHORIZONTAL);
  purity->Add(new wxCheckBox(parent, 10527, "Pure Black"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  purity->Add(new wxCheckBox(parent, 10528, "Pure Gray"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  curve->Add(purity, 0, wxALIGN_CENTER_VERTICAL, 5);
  curve->Add(new wxStaticText(parent, 10529, "Used Channels:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The id, 10530, is the third argument here, as in VowxCustomBlackPointControl below; the
  // wxWidgets controls take it second.
  auto* channelSelection = new VowxColorSelectControl(parent, 8, 10530, kPos, kSize, 0);
  wxASSERT(channelSelection);
  curve->Add(channelSelection, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  generation->Add(curve, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 0);
  column->Add(generation, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* pointBox = new wxStaticBox(parent, wxID_ANY, "Black-Point");
  auto* point = new wxStaticBoxSizer(pointBox, wxVERTICAL);
  VoPublishSizer(gICCCMYKBlackPointBoxSizer, point, parent);
  auto* limits = new wxFlexGridSizer(2, 0, 0);
  limits->AddGrowableCol(1);
  limits->Add(new wxStaticText(parent, 10531, "Black-Point:"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  limits->Add(NewChoice(parent, 10532, 200, {"Auto", "Balance-CMY", "Custom"}), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The ink-limit fields stay empty until the library sends the limits; Enter commits a typed one.
  const int limitRow = wxGROW | wxALIGN_CENTER_VERTICAL;
  // limitRow names no sides, so the row border of 5 passed with it adds no space; the space comes
  // from the borders of the slider and the field.
  AddSliderRows(limits, parent,
                {captionFlags, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, limitRow, 5, "", wxTE_PROCESS_ENTER},
                {{10533, "Max-Ink:", 100, 400}, {10536, "Max-Black-Ink:", 100, 400}});
  // A separate call, since the look differs: this last row also gets a border below. Its ids,
  // 10539 to 10541, follow those of the two rows above.
  AddSliderRows(limits, parent,
                {wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, wxALIGN_CENTER | wxALL, limitRow, 5, "",
                 wxTE_PROCESS_ENTER},
                {{10539, "Max-Black:", 0, 100}});
  limits->Add(new wxStaticText(parent, 10542, "Custom:"), 0, wxALIGN_RIGHT | wxALL, 5);
  auto* custom = new wxBoxSizer(wxVERTICAL);
  auto* customControl = new wxBoxSizer(wxVERTICAL);
  auto* blackPoint = new VowxCustomBlackPointControl(parent, 4, 10543, kPos, wxSize(-1, -1), wxTAB_TRAVERSAL);
  wxASSERT(blackPoint);
  customControl->Add(blackPoint, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  custom->Add(customControl, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  custom->Add(new wxStaticText(parent, 10544, "-"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
  limits->Add(custom, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  point->Add(limits, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  column->Add(point, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(column, 1, wxALIGN_CENTER, 5);

  auto* preview = new wxBoxSizer(wxVERTICAL);
  // This spacer and the one after the views share the spare height equally, which keeps the
  // preview in the vertical middle.
  preview->Add(10, 10, 1, wxALIGN_CENTER, 5);
  auto* views = new wxBoxSizer(wxVERTICAL);
  auto* switcher = new wxGridSizer(2, 0, 0);
  // The first button opens the group with wxRB_GROUP and the second joins it by being created next
  // without the flag. Setting the first makes "Curves" the starting choice.
  auto* curves = new wxRadioButton(parent, 10545, "Curves", kPos, kSize, wxRB_GROUP);
  curves->SetValue(true);
  switcher->Add(curves, 0, wxALIGN_CENTER | wxALL, 5);
  switcher->Add(new wxRadioButton(parent, 10546, "Gamut"), 0, wxALIGN_CENTER | wxALL, 5);
  views->Add(switcher, 0, wxALIGN_CENTER, 5);
  auto* book = new VowxBook(parent, 10547, kPos, wxSize(450, 450), 0, "");
  // The pages are added in the same order as the radio buttons, which matters wherever one index
  // serves for both.
  VoAddLayoutPage(book, "2D", TavikICCBlackGeneration2DGraphPane);
  VoAddLayoutPage(book, "3D", TavikICCBlackGeneration3DGraphPane);
  views->Add(book, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  preview->Add(views, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  preview->Add(10, 10, 1, wxALIGN_CENTER, 5);
  top->Add(preview, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

namespace {

// The status line under a preview chart: an icon and a text in a row that stays centred.
wxSizer* AddStatusLine(wxSizer* top, wxWindow* parent, int bitmapId, const wxSize& textSize, long textStyle,
                       int textProportion, int textFlags) {
  // The outer sizer stretches across the page while the row inside is centred in it. The outer one
  // is returned, so a caller that publishes it covers icon and text together.
  auto* status = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The icon takes bitmapId and the text the next id: 10565 and 10566 in the 2D pane, 10568 and
  // 10569 in the 3D pane. The id just before each pair is the chart or view above it.
  row->Add(new wxStaticBitmap(parent, bitmapId, TavikBitmapsFunc(0), kPos, wxSize(16, -1), 0), 0,
           wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  row->Add(new wxStaticText(parent, bitmapId + 1, "", kPos, textSize, textStyle), textProportion, textFlags, 5);
  status->Add(row, 0, wxALIGN_CENTER | wxALL, 5);
  top->Add(status, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  // The sizer already belongs to top; the caller may publish it but must not add it to a sizer
  // again.
  return status;
}

} // namespace

wxSizer* TavikICCBlackGeneration2DGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* chart = new VowxGraphPane(parent, 10564, wxSize(386, 386), 0);
  wxASSERT(chart);
  // The pane starts at 386 x 386, so wxSHAPED keeps it square and centred in the space left above
  // the status line.
  top->Add(chart, 1, wxSHAPED | wxALIGN_CENTER, 5);
  // A fixed height of three lines, so a wrapped status does not move the chart.
  wxSizer* status = AddStatusLine(top, parent, 10565, wxSize(-1, 44), 0, 0, wxALIGN_CENTER_HORIZONTAL | wxALL);
  VoPublishSizer(gICCBlackGeneration2DStatusSizer, status, parent);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The same structure as the 2D pane, with a 3D view in place of the chart. Its status text has no
// fixed height, so a taller text here takes space from the view.
wxSizer* TavikICCBlackGeneration3DGraphPane(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* view = new Vowx3DColorPane(parent, 10567, wxSize(386, 386), 0);
  wxASSERT(view);
  // Replaces the whole style set by the constructor, not just the border bits.
  view->SetWindowStyleFlag(wxBORDER_NONE);
  top->Add(view, 1, wxSHAPED | wxALIGN_CENTER, 5);
  wxSizer* status = AddStatusLine(top, parent, 10568, kSize, wxALIGN_CENTER, 1, wxALIGN_CENTER | wxALL);
  VoPublishSizer(gICCBlackGeneration3DStatusSizer, status, parent);
  return VoFinishLayout(parent, top, fit, setSizer);
}
