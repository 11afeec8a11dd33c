// The device-link pages: profiles, mode and save, and the three tabs of the mode page's notebook
// (rendering, exceptions, black generation).
#include "VowxTavik_wdr.h"

#include "VowxColorPane.h"
#include "VowxColorPatchesExPane.h"
#include "VowxColorSelectControl.h"
#include "VowxCustomBlackPointControl.h"
#include "VowxFilteredComboBox.h"
#include "VowxGraphPane.h"
#include "VowxUIHelpers.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// A caption in front of its field, right-aligned against it.
void AddFieldLabel(wxSizer* sizer, wxWindow* parent, int id, const wxString& text) {
  // The sizer only places the text; the window belongs to parent, which destroys it with its other
  // children. The callers add to flex grids that fill cell by cell, so the label has to be added
  // right before its field to stand in the same row.
  sizer->Add(new wxStaticText(parent, id, text), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// The start value is fixed at 0, which agrees with the "0" NewNumberField shows by default: the
// middle of a range such as -20 to 20, the left end of 0 to 100. The width of 100 is a minimum
// that the callers let grow, and -1 leaves the height to the platform.
wxSlider* NewSlider(wxWindow* parent, int id, int min, int max, long style = wxSL_HORIZONTAL) {
  return new wxSlider(parent, id, 0, min, max, wxDefaultPosition, wxSize(100, -1), style);
}

// The number field beside a slider.
wxTextCtrl* NewNumberField(wxWindow* parent, int id, const wxString& value = "0", long style = 0) {
  // The value is text, so an empty string can show that no number is known yet, as the ink limits
  // do. Nothing here ties the field to its slider: they are separate controls with separate ids,
  // and changing one does not move the other by itself.
  return new wxTextCtrl(parent, id, value, wxDefaultPosition, wxSize(40, -1), style);
}

// A slider taking the row's width, its number field beside it, both bordered on the sides given. The
// caller creates both beforehand, the slider first: as arguments of one call their order of creation,
// and so the tab order, would be the compiler's choice.
wxBoxSizer* NewSliderRow(wxSlider* slider, int sliderAlign, wxTextCtrl* field, int sides) {
  // The field has proportion 0 and keeps its 40 pixels, the slider gets the rest. In a row of 300
  // with borders left and right, the field's item takes 40 + 10 = 50 and the slider's 250, of
  // which 240 are the slider itself.
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(slider, 1, sliderAlign | sides, 5);
  row->Add(field, 0, wxALIGN_CENTER | sides, 5);
  return row;
}

// Call this before creating the controls that go inside. They are children of parent like the box
// itself, and wxWidgets wants the box created ahead of such siblings so that it does not cover
// them. The sizer owns the box and destroys it along with itself.
wxStaticBoxSizer* NewGroup(wxWindow* parent, const wxString& caption, int orientation) {
  return new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, caption), orientation);
}

// The border width is fixed at 5 but applies only to the sides named in flags, so alignment flags
// alone give no border.
void AddCheck(wxSizer* sizer, wxWindow* parent, int id, const wxString& label, int flags) {
  sizer->Add(new wxCheckBox(parent, id, label), 0, flags, 5);
}

// A profile list of the profiles page between its caption and the information on its profile.
void AddProfileRow(wxWindow* parent, wxFlexGridSizer* grid, int labelId, const wxString& label,
                   int listId, int infoId, int infoFlags) {
  // The three cells have to come in this order, caption, list, information, because the grid of
  // the profiles page fills its three columns from left to right. One cell more or less here would
  // shift everything added after it.
  AddFieldLabel(grid, parent, labelId, label);
  auto* listBox = new wxBoxSizer(wxHORIZONTAL);
  auto* list = new VowxFilteredComboBox(parent, listId, wxString(), wxDefaultPosition, wxSize(100, -1), 0,
                                        nullptr, wxCB_DROPDOWN);
  listBox->Add(list, 1, wxALIGN_CENTER | wxALL, 5);
  // A flex grid takes no notice of the proportion 2: the list widens because the caller made
  // column 1 growable and the cell has wxGROW. The 5 does nothing either, as no side flag goes
  // with it; the visible border is the one set inside listBox.
  grid->Add(listBox, 2, wxGROW, 5);
  auto* infoBox = new wxBoxSizer(wxHORIZONTAL);
  infoBox->Add(new wxStaticText(parent, infoId, wxString(), wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE), 1,
               wxALIGN_CENTER | wxALL, 5);
  grid->Add(infoBox, 0, infoFlags, 5);
}

// A choice of the save page sharing its cell with a spacer of the same proportion.
void AddSaveChoiceRow(wxWindow* parent, wxFlexGridSizer* grid, int labelId, const wxString& label, int choiceId,
                      int count = 0, const wxString items[] = nullptr) {
  AddFieldLabel(grid, parent, labelId, label);
  // Choice and spacer both have proportion 1, so in a cell 400 wide the choice's item gets 200,
  // its border included. With count and items left at their defaults the choice starts empty, as
  // in the size row, and needs entries before anything can be selected.
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxChoice(parent, choiceId, wxDefaultPosition, wxSize(120, -1), count, items), 1,
           wxALIGN_CENTER_VERTICAL | wxALL, 5);
  row->Add(20, 20, 1, wxALIGN_CENTER, 5);
  grid->Add(row, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
}

} // namespace

// The signature has to stay that of the other layout functions, since TavikDLCustomModeDialogFunc
// passes this one to VoAddScrolledLayoutPage. The settings column has proportion 1 and the chart
// 0, so a wider page widens lists and sliders while the chart keeps its 500 x 300. No pointer to a
// control is kept here; the ids are what remains to find them by, so they must not be renumbered
// lightly.
wxSizer* TavikDLCustomMode2aDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* rendering = NewGroup(parent, "Rendering method", wxVERTICAL);
  VoPublishSizer(gDLRenderingMethodBoxSizer, rendering, parent);
  // One above the other: side by side beside the chart they leave their longer entries too
  // little width.
  auto* methods = new wxBoxSizer(wxVERTICAL);
  // The "-" stands where the list's separator goes.
  const wxString modes[] = {"Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric", "-",
                            "Default Compression", "Blackpoint Compensation", "Dynamic Compression",
                            "Absolute Compression"};
  // A selection is an index, and the "-" counts as an entry: the rendering intents are 0 to 3, in
  // the order ICC numbers them, the separator is 4 and the compressions are 5 to 8. An entry
  // inserted in front moves the indices of those behind it.
  methods->Add(new wxChoice(parent, 10252, wxDefaultPosition, wxSize(200, -1), WXSIZEOF(modes), modes), 0,
               wxGROW | wxALL, 5);
  const wxString compressions[] = {"Default Compression", "Blackpoint Compensation", "Dynamic Compression",
                                   "Absolute Compression"};
  // The same four compressions in the same order as at the end of the list above, without the five
  // entries before them. "Dynamic Compression" is therefore index 7 there and 2 here; the offset
  // of 5 holds only as long as both lists are changed together.
  methods->Add(new wxChoice(parent, 10253, wxDefaultPosition, wxDefaultSize, WXSIZEOF(compressions), compressions),
               0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  rendering->Add(methods, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  // Label, slider and field make one row of three cells. Only column 1 grows, so extra width goes
  // to the slider while the label and the field keep theirs.
  auto* merge = new wxFlexGridSizer(3, 0, 0);
  merge->AddGrowableCol(1);
  AddFieldLabel(merge, parent, 10254, "Merge:");
  merge->Add(NewSlider(parent, 10255, 0, 100), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  merge->Add(NewNumberField(parent, 10256), 0, wxALIGN_CENTER | wxALL, 5);
  rendering->Add(merge, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  auto* heading = new wxBoxSizer(wxVERTICAL);
  heading->Add(new wxStaticText(parent, 10257, "Advanced Rendering Options"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  rendering->Add(heading, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP, 5);

  auto* advanced = new wxFlexGridSizer(3, 0, 0);
  advanced->AddGrowableCol(1);
  // A choice takes the place of the label in this row, and it is created without entries. Its
  // slider runs from -20 to 20, so the start value 0 means no shift to either side.
  advanced->Add(new wxChoice(parent, 10258, wxDefaultPosition, wxSize(120, -1)), 0, wxALIGN_CENTER | wxALL, 5);
  advanced->Add(NewSlider(parent, 10259, -20, 20), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  advanced->Add(NewNumberField(parent, 10260), 0, wxALIGN_CENTER | wxALL, 5);
  // Not centred vertically, and neither is the number field of this row: the middle cell is taller
  // by the line of captions under its slider, and centring would push both below the slider's
  // level.
  advanced->Add(new wxStaticText(parent, 10261, "Gray Balance:"), 0, wxALIGN_RIGHT | wxALL, 5);
  auto* balance = new wxBoxSizer(wxVERTICAL);
  balance->Add(NewSlider(parent, 10262, -10, 10), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // Two equally wide columns with the texts aligned outward put "cooler" under the -10 end of the
  // slider and "warmer" under the 10 end, whatever the width.
  auto* ends = new wxGridSizer(2, 0, 0);
  ends->Add(new wxStaticText(parent, 10263, "cooler"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  ends->Add(new wxStaticText(parent, 10264, "warmer"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  balance->Add(ends, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  advanced->Add(balance, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  advanced->Add(NewNumberField(parent, 10265), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  rendering->Add(advanced, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  column->Add(rendering, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);

  auto* correction = NewGroup(parent, "Correction-Profile:", wxVERTICAL);
  VoPublishSizer(gDLCorrectionProfileBoxSizer, correction, parent);
  correction->Add(new VowxFilteredComboBox(parent, 10266, wxString(), wxDefaultPosition, wxSize(100, -1), 0,
                                           nullptr, wxCB_DROPDOWN),
                  1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  column->Add(correction, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(column, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* chart = new VowxGraphPane(parent, 10267, wxSize(500, 300), 0);
  wxASSERT(chart);
  top->Add(chart, 0, wxALIGN_CENTER | wxALL, 10);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The exceptions and the highlights stand in a column on the left that takes the extra width; the
// patch grid on the right has proportion 0 and keeps its 360 x 360. The check boxes start
// unchecked and are not connected with each other here: selecting "Automatic" or clearing "Pure
// Primaries" has no effect on the others by itself.
wxSizer* TavikDLCustomMode2bDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  const int kCell = wxALIGN_CENTER_VERTICAL | wxALL;
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* settings = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* exceptions = NewGroup(parent, wxString(), wxVERTICAL);
  auto* mode = new wxBoxSizer(wxHORIZONTAL);
  mode->Add(new wxStaticText(parent, 10268, "Mode:"), 0, wxALIGN_CENTER | wxALL, 5);
  // wxRB_GROUP opens a new group, and "Custom", created next without the flag, joins it, so that
  // the two exclude each other. A further radio button created after them without the flag would
  // join as well.
  mode->Add(new wxRadioButton(parent, 10269, "Automatic", wxDefaultPosition, wxDefaultSize, wxRB_GROUP), 0,
            wxALIGN_CENTER | wxALL, 5);
  mode->Add(new wxRadioButton(parent, 10270, "Custom"), 0, wxALIGN_CENTER | wxALL, 5);
  exceptions->Add(mode, 0, wxALIGN_CENTER_VERTICAL, 5);
  exceptions->Add(new wxStaticLine(parent, 10271, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
                  wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // The cells fill row by row, so neighbours in the code are neighbours on the page: Triplex
  // beside Duplex, Gray beside 100% Black. There are 15 cells for two columns, which leaves "400%
  // Black to Black" alone in the eighth row. Inserting one box swaps the columns of those behind
  // it. Extra width is split evenly between the columns.
  auto* boxes = new wxFlexGridSizer(2, 0, 0);
  boxes->AddGrowableCol(0);
  boxes->AddGrowableCol(1);
  AddCheck(boxes, parent, 10272, "Triplex", kCell);
  AddCheck(boxes, parent, 10273, "Duplex", kCell);
  AddCheck(boxes, parent, 10274, "Gray", kCell);
  AddCheck(boxes, parent, 10275, "100% Black", kCell);
  AddCheck(boxes, parent, 10276, "100% C,M,Y", kCell);
  AddCheck(boxes, parent, 10277, "100% R,G,B", kCell);
  AddCheck(boxes, parent, 10278, "Max. C,M,Y", kCell);
  AddCheck(boxes, parent, 10279, "Max. R,G,B", kCell);

  // The whole block is a single cell of the grid, or its boxes would spread over both columns. The
  // left border of 20 sets the inks and "Preserve TVI" in from the heading box they belong to.
  auto* primaries = new wxBoxSizer(wxVERTICAL);
  AddCheck(primaries, parent, 10280, "Pure Primaries", wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP);
  auto* primaryInks = new wxBoxSizer(wxVERTICAL);
  auto* cmy = new wxBoxSizer(wxHORIZONTAL);
  AddCheck(cmy, parent, 10281, "C", wxALIGN_CENTER | wxALL);
  AddCheck(cmy, parent, 10282, "M", wxALIGN_CENTER | wxALL);
  AddCheck(cmy, parent, 10283, "Y", wxALIGN_CENTER | wxALL);
  primaryInks->Add(cmy, 0, wxALIGN_CENTER_VERTICAL, 5);
  AddCheck(primaryInks, parent, 10284, "Preserve TVI", wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM);
  primaries->Add(primaryInks, 0, wxALIGN_CENTER | wxLEFT, 20);
  boxes->Add(primaries, 0, wxALIGN_CENTER_VERTICAL, 5);

  auto* secondaries = new wxBoxSizer(wxVERTICAL);
  AddCheck(secondaries, parent, 10285, "Pure Secondaries", wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP);
  // The pairs follow the order C, M, Y of the cell beside them by the ink each leaves out: MY has
  // no C, CY no M, CM no Y.
  auto* secondaryInks = new wxBoxSizer(wxHORIZONTAL);
  AddCheck(secondaryInks, parent, 10286, "MY", wxALIGN_CENTER | wxALL);
  AddCheck(secondaryInks, parent, 10287, "CY", wxALIGN_CENTER | wxALL);
  AddCheck(secondaryInks, parent, 10288, "CM", wxALIGN_CENTER | wxALL);
  secondaries->Add(secondaryInks, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 20);
  // Without an alignment flag the block stays at the top of its cell. That keeps its heading level
  // with the top of the primaries block, which is taller by the "Preserve TVI" line.
  boxes->Add(secondaries, 0, 0, 5);

  AddCheck(boxes, parent, 10289, "Black Overprint", kCell);
  AddCheck(boxes, parent, 10290, "White", kCell);
  AddCheck(boxes, parent, 10291, "400% Black", kCell);
  AddCheck(boxes, parent, 10292, "1% Border Clipping", kCell);
  AddCheck(boxes, parent, 10293, "400% Black to Black", kCell);
  exceptions->Add(boxes, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 0);
  exceptions->Add(new wxStaticLine(parent, 10271, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
                  wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* range = new wxBoxSizer(wxHORIZONTAL);
  range->Add(new wxStaticText(parent, 10294, "Range:"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
  range->Add(NewSlider(parent, 10295, 0, 100), 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxTOP, 5);
  range->Add(NewNumberField(parent, 10296), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 5);
  exceptions->Add(range, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 0);
  column->Add(exceptions, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* highlights = NewGroup(parent, "Highlights", wxHORIZONTAL);
  VoPublishSizer(gDLHighlightsBoxSizer, highlights, parent);
  auto* highlightRow = new wxBoxSizer(wxHORIZONTAL);
  const wxString handling[] = {"Default"};
  highlightRow->Add(new wxChoice(parent, 10297, wxDefaultPosition, wxDefaultSize, WXSIZEOF(handling), handling), 1,
                    wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The start value is given twice, as the text "1" and as the last number before the name. Both
  // have to lie within the range of 1 to 20 and be changed together.
  auto* amount = new wxSpinCtrl(parent, 10298, "1", wxDefaultPosition, wxDefaultSize, 0, 1, 20, 1, "wxSpinCtrl");
  // 100 pixels wide, unless the arrows sit beside the text (GTK) and need more: any narrower
  // and the second arrow would be cut off.
  amount->SetInitialSize(wxSize(std::max(100, amount->GetBestSize().x), -1));
  highlightRow->Add(amount, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  highlights->Add(highlightRow, 1, wxALIGN_CENTER, 5);
  column->Add(highlights, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  settings->Add(column, 1, wxALIGN_CENTER, 5);
  top->Add(settings, 1, wxALIGN_CENTER_VERTICAL, 5);

  auto* patches = new wxBoxSizer(wxVERTICAL);
  patches->Add(new wxStaticText(parent, 10299, wxString()), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* grid = new VowxColorPatchesExPane(parent, 10300, wxSize(360, 360), -1, 0);
  wxASSERT(grid);
  patches->Add(grid, 0, wxALIGN_CENTER_VERTICAL, 0);
  top->Add(patches, 0, wxALIGN_CENTER | wxALL, 15);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The three groups share a column on the left that takes the extra width; the chart column on the
// right has proportion 0. The controls are created whatever the choices say, and no choice enables
// or hides another control here: the custom black point inputs, for instance, exist even while
// "Auto" is selected.
wxSizer* TavikDLCustomMode2cDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  const int kField = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
  // For rows stacked closely: with no border below the upper row, the gap to the next is that
  // row's top border of 5 and not 5 + 5 = 10. The last slider row of a stack takes wxALL instead
  // and closes it.
  const int kOpenBelow = wxLEFT | wxRIGHT | wxTOP;
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);

  auto* generation = NewGroup(parent, "Black-Generation", wxVERTICAL);
  VoPublishSizer(gDLBlackGenerationBoxSizer, generation, parent);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  AddFieldLabel(grid, parent, 10301, "MultiColor Mode:");
  const wxString multiColor[] = {"Strong", "Smooth", "Sparse Inks"};
  grid->Add(new wxChoice(parent, 10302, wxDefaultPosition, wxSize(200, -1), WXSIZEOF(multiColor), multiColor), 0,
            kField, 5);
  AddFieldLabel(grid, parent, 10303, "Mode:");
  // The selection is an index here too, from 0 for "Destination Profile" to 7 for "Save Ink". Code
  // that works with the index depends on this order.
  const wxString strategies[] = {"Destination Profile", "UCR", "GCR", "MinK", "MaxK", "Preserve Separation",
                                 "Preserve Black", "Save Ink"};
  grid->Add(new wxChoice(parent, 10304, wxDefaultPosition, wxSize(200, -1), WXSIZEOF(strategies), strategies), 0,
            kField, 5);
  // One entry for each slider row: the ids of label, slider and field, the caption, and the border
  // sides. The order of the entries is the order on the page and the tab order. A new last row
  // needs wxALL, and "Ink-Saving:" would then change to kOpenBelow.
  const struct {
    int label, slider, field;
    const char* text;
    int sides;
  } amounts[] = {{10305, 10306, 10307, "GCR-Amount:", kOpenBelow},
                 {10308, 10309, 10310, "Black-Start:", kOpenBelow},
                 {10311, 10312, 10313, "Black-Width:", kOpenBelow},
                 {10314, 10315, 10316, "Ink-Saving:", wxALL}};
  for (const auto& amount : amounts) {
    AddFieldLabel(grid, parent, amount.label, amount.text);
    auto* slider = NewSlider(parent, amount.slider, 0, 100);
    auto* field = NewNumberField(parent, amount.field);
    // The outer border is 0 because NewSliderRow has already put one around the slider and the
    // field; a second would add to it and set the row in from the choices above.
    grid->Add(NewSliderRow(slider, wxGROW | wxALIGN_CENTER_VERTICAL, field, amount.sides), 0, kField, 0);
  }

  // Fills the label cell, so that the options land in the growable second column under the
  // sliders. Without it they would go into the label column and widen it for the rows above.
  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);
  // The channels go below the switches where the column is too narrow for both.
  auto* options = new wxWrapSizer(wxHORIZONTAL, wxREMOVE_LEADING_SPACES);
  // One above the other: side by side the longer captions of other languages are cut.
  auto* switches = new wxBoxSizer(wxVERTICAL);
  AddCheck(switches, parent, 10317, "Preserve 0% Black", wxALIGN_CENTER_VERTICAL | wxALL);
  switches->Add(new wxCheckBox(parent, 10318, "Compensate TAC"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  options->Add(switches, 0, wxALIGN_CENTER_VERTICAL, 5);
  options->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
               wxALIGN_CENTER | wxTOP | wxBOTTOM, 5);
  auto* channels = new wxBoxSizer(wxHORIZONTAL);
  channels->Add(new wxStaticText(parent, 10319, "Used Channels:"), 0, wxALIGN_CENTER | wxALL, 5);
  auto* channelSelect = new VowxColorSelectControl(parent, 8, 10320, wxDefaultPosition, wxDefaultSize, 0);
  wxASSERT(channelSelect);
  channels->Add(channelSelect, 1, wxALIGN_CENTER | wxALL, 5);
  options->Add(channels, 1, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
  grid->Add(options, 0, wxGROW, 5);
  generation->Add(grid, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 0);
  column->Add(generation, 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);

  auto* control = NewGroup(parent, "Black-Control-Range", wxVERTICAL);
  VoPublishSizer(gDLBlackControlRangeBoxSizer, control, parent);
  auto* controlRow = new wxBoxSizer(wxHORIZONTAL);
  AddCheck(controlRow, parent, 10321, "Auto", wxALIGN_CENTER | wxALL);
  controlRow->Add(NewSlider(parent, 10322, 0, 100), 1, wxGROW | wxALIGN_CENTER_VERTICAL | kOpenBelow, 5);
  controlRow->Add(NewNumberField(parent, 10323), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 5);
  control->Add(controlRow, 0, kField, 0);
  column->Add(control, 0, wxGROW | wxALIGN_CENTER_VERTICAL | kOpenBelow, 5);

  auto* point = NewGroup(parent, "Black-Point", wxVERTICAL);
  VoPublishSizer(gDLBlackPointBoxSizer, point, parent);
  auto* limits = new wxFlexGridSizer(2, 0, 0);
  limits->AddGrowableCol(1);
  limits->Add(new wxStaticText(parent, 10324, "Black-Point:"), 0,
              wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  const wxString pointModes[] = {"Auto", "Balance-CMY", "Custom", "Profile"};
  limits->Add(new wxChoice(parent, 10325, wxDefaultPosition, wxSize(200, -1), WXSIZEOF(pointModes), pointModes), 0,
              wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // The ink limits start empty: their values only mean something once the library has sent them.
  const struct {
    int label, slider, field;
    const char* text;
    int min, max, sides;
  } inks[] = {{10326, 10327, 10328, "Max-Ink:", 100, 400, kOpenBelow},
              {10329, 10330, 10331, "Max-Black-Ink:", 100, 400, kOpenBelow},
              {10332, 10333, 10334, "Max-Black:", 0, 100, wxALL}};
  for (const auto& ink : inks) {
    AddFieldLabel(limits, parent, ink.label, ink.text);
    auto* slider = NewSlider(parent, ink.slider, ink.min, ink.max, 0);
    // With wxTE_PROCESS_ENTER the Enter key sends a text-enter event from this field instead of
    // pressing the default button of the window, so a typed limit can be taken over at that
    // moment.
    auto* field = NewNumberField(parent, ink.field, wxString(), wxTE_PROCESS_ENTER);
    limits->Add(NewSliderRow(slider, wxALIGN_CENTER, field, ink.sides), 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  }
  // Right-aligned but not centred vertically: the cell beside it holds the inputs and a line of
  // text, and the label belongs at the top of them.
  limits->Add(new wxStaticText(parent, 10335, "Custom:"), 0, wxALIGN_RIGHT | wxALL, 5);
  auto* custom = new wxBoxSizer(wxVERTICAL);
  auto* customInputs = new wxBoxSizer(wxVERTICAL);
  auto* blackPoint =
      new VowxCustomBlackPointControl(parent, 4, 10336, wxDefaultPosition, wxSize(-1, -1), wxTAB_TRAVERSAL);
  wxASSERT(blackPoint);
  customInputs->Add(blackPoint, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  custom->Add(customInputs, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  custom->Add(new wxStaticText(parent, 10337, "-"), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT, 10);
  limits->Add(custom, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  point->Add(limits, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  column->Add(point, 0, wxGROW | wxALIGN_CENTER_VERTICAL | kOpenBelow, 5);
  top->Add(column, 1, wxALIGN_CENTER, 5);

  auto* chartColumn = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(gDLBlackGenerationChartSizer, chartColumn, parent);
  // This spacer and the message below the chart both have proportion 1 and share the spare height,
  // which keeps the chart in the middle. With a height of 600 the chart takes 400 + 30, and 170
  // remain, 85 above and 85 below. A message that needs more than its half pushes the chart up.
  chartColumn->Add(10, 10, 1, wxALIGN_CENTER, 5);
  auto* chart = new VowxGraphPane(parent, 10338, wxSize(400, 400), 0);
  wxASSERT(chart);
  chartColumn->Add(chart, 0, wxALIGN_CENTER | wxALL, 15);
  auto* message = new wxBoxSizer(wxHORIZONTAL);
  message->Add(new wxStaticBitmap(parent, 10339, TavikBitmapsFunc(0)), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  message->Add(new wxStaticText(parent, 10340, wxString()), 0, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  chartColumn->Add(message, 1, wxALIGN_CENTER, 5);
  top->Add(chartColumn, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The column stands between two spacers in the ratio 1 : 5 : 1, so of a width of 1400 it gets 1000
// and each margin 200. The grid has three columns, and a row without content for one of them needs
// a spacer there. Both profile lists and the mode choice are created without entries.
wxSizer* TavikDLProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(20, 20, 0, wxALIGN_CENTER, 5);

  auto* grid = new wxFlexGridSizer(3, 0, 0);
  grid->AddGrowableCol(1);
  AddProfileRow(parent, grid, 10237, "Source-Profile:", 10238, 10239, wxGROW | wxALIGN_CENTER_VERTICAL);
  AddProfileRow(parent, grid, 10240, "Destination-Profile:", 10241, 10242, wxGROW);

  AddFieldLabel(grid, parent, 10243, "Mode:");
  auto* presetBox = new wxBoxSizer(wxHORIZONTAL);
  presetBox->Add(new wxChoice(parent, 10244, wxDefaultPosition, wxSize(100, -1)), 1,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(presetBox, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  grid->Add(new wxButton(parent, 10245, "Edit"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // The status line belongs in the middle column, under the lists. This spacer fills the cell to
  // its left and the one added after it the cell to its right, which completes the row of three.
  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);
  auto* status = new wxBoxSizer(wxHORIZONTAL);
  status->Add(new wxStaticBitmap(parent, 10246, TavikBitmapsFunc(0)), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 5);
  status->Add(new wxStaticText(parent, 10247, wxString()), 1, wxALIGN_CENTER, 5);
  grid->Add(status, 0, wxGROW | wxALL, 5);
  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);

  column->Add(grid, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(column, 5, wxALIGN_CENTER, 5);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The preset row and the rule keep their heights; the notebook has proportion 1 and takes what is
// left. Its pages come from the three tab functions of this document-wide layout set, which run
// during this call, so their controls exist before it returns.
wxSizer* TavikDLCustomModeDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* head = new wxBoxSizer(wxHORIZONTAL);
  // With the spacer of the same size behind the grid this insets the preset row by 50 pixels on
  // both sides. Their proportion is 0, so the inset stays the same when the window gets wider.
  head->Add(50, 10, 0, wxALIGN_CENTER, 5);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  AddFieldLabel(grid, parent, 10341, "Mode:");
  auto* presetRow = new wxBoxSizer(wxHORIZONTAL);
  // The choice asks for at least 400 pixels and alone has a proportion, so it takes the extra
  // width and the buttons and the check box stay at their natural size to its right.
  presetRow->Add(new wxChoice(parent, 10342, wxDefaultPosition, wxSize(400, -1)), 1,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
  presetRow->Add(new wxButton(parent, 10343, "Rename..."), 0, wxALIGN_CENTER | wxALL, 5);
  presetRow->Add(new wxButton(parent, 10344, "Delete"), 0, wxALIGN_CENTER | wxALL, 5);
  presetRow->Add(new wxCheckBox(parent, 10345, "Corvanta"), 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(presetRow, 0, wxGROW, 5);
  head->Add(grid, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  head->Add(50, 10, 0, wxALIGN_CENTER, 5);
  top->Add(head, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  auto* rule = new VowxColorPane(parent, 10346, wxSize(100, 1), TaskLineColours[VoLineDeviceLink],
                                 wxColour(128, 128, 128), 1, 0);
  wxASSERT(rule);
  top->Add(rule, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* tabs = new wxNotebook(parent, 10347, wxDefaultPosition, wxSize(-1, 160), 0);
  // The tabs hold more than the window's default height leaves them inside a window manager's
  // frame with the GTK theme's control heights (the black-generation tab even without one).
  VoAddScrolledLayoutPage(tabs, "Rendering", TavikDLCustomMode2aDialogFunc);
  // The order of these calls is the order of the tabs and so their page index: 0 for rendering, 1
  // for the exceptions, 2 for black generation.
  VoAddScrolledLayoutPage(tabs, "Exceptions", TavikDLCustomMode2bDialogFunc);
  VoAddScrolledLayoutPage(tabs, "Black Generation", TavikDLCustomMode2cDialogFunc);
  top->Add(tabs, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The grid stands between two margins in the ratio 1 : 5 : 1 as on the profiles page. Several of
// its sizers go through VoPublishSizer, each before its contents are added, so the sizer exists by
// then but is still empty.
wxSizer* TavikDLSaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gDLSaveTopSizer, top, parent);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);

  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  // Rows count from 0: name, second name, format, size, options. Index 3 is the size row, and a
  // row inserted above it would make this number point at another one.
  grid->AddGrowableRow(3);

  AddFieldLabel(grid, parent, 10348, "Name:");
  auto* name = new wxBoxSizer(wxVERTICAL);
  name->Add(new wxTextCtrl(parent, 10349, wxString(), wxDefaultPosition, wxSize(300, -1)), 1,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // wxST_NO_AUTORESIZE keeps the text at the width the sizer gave it when a new label is set.
  // Otherwise it would shrink or grow to fit the label and lose the full width that wxGROW
  // provides.
  name->Add(new wxStaticText(parent, 10350, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 0,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(name, 0, wxGROW, 5);

  auto* secondLabel = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(gDLSaveSecondNameLabelSizer, secondLabel, parent);
  // The spacer gives the otherwise empty label cell of the second name some content. The cell
  // itself must stay, or the second name's field would move into the label column.
  secondLabel->Add(10, 10, 0, wxALIGN_CENTER, 5);
  grid->Add(secondLabel, 0, wxALIGN_CENTER | wxALL, 5);
  auto* secondRow = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gDLSaveSecondNameRowSizer, secondRow, parent);
  secondRow->Add(new wxTextCtrl(parent, 10351, wxString(), wxDefaultPosition, wxSize(300, -1)), 1,
                 wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  secondRow->Add(new wxChoice(parent, 10352, wxDefaultPosition, wxSize(150, -1)), 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(secondRow, 0, wxGROW, 5);

  const wxString formats[] = {"ICC v2", "ICC v4"};
  AddSaveChoiceRow(parent, grid, 10353, "Format:", 10354, WXSIZEOF(formats), formats);
  AddSaveChoiceRow(parent, grid, 10355, "Size:", 10356);

  grid->Add(10, 10, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
  auto* optionsRow = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(gDLSaveOptionsRowSizer, optionsRow, parent);
  auto* options = NewGroup(parent, "Further processing", wxVERTICAL);
  VoPublishSizer(gDLSaveOptionsBoxSizer, options, parent);
  AddCheck(options, parent, 10357, "Create Profile Report", wxALIGN_CENTER_VERTICAL | wxALL);
  AddCheck(options, parent, 10358, "Create Reprofiler Report", wxGROW | wxALIGN_CENTER_VERTICAL | wxALL);
  AddCheck(options, parent, 10359, "Save Preview-Profile", wxALIGN_CENTER_VERTICAL | wxALL);
  AddCheck(options, parent, 10360, "Embed profiles", wxALIGN_CENTER_VERTICAL | wxALL);
  // Group and spacer share the cell evenly, as choice and spacer do in AddSaveChoiceRow, so the
  // group ends at the same right edge as the choices above as long as its captions fit into half
  // the cell.
  optionsRow->Add(options, 1, wxALL, 5);
  optionsRow->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  grid->Add(optionsRow, 0, wxGROW, 5);

  top->Add(grid, 5, wxALIGN_CENTER, 5);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
