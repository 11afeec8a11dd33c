// The pages of the ink-saving task: profiles, settings and save.
#include "VowxTavik_wdr.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "VowxColorPane.h"
#include "VowxFilteredComboBox.h"
#include "VowxGraphPane.h"

namespace {

// The right alignment works inside grid cells, where it sets each caption against the field in the
// next column.
constexpr int kLabelFlags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;

// Callers make the group first and its controls afterwards. The box is only a sibling of those
// controls, and being created earlier keeps it behind them.
wxStaticBoxSizer* CreateGroup(wxWindow* parent, int orientation, const wxString& caption) {
  auto* box = new wxStaticBox(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "groupBox");
  return new wxStaticBoxSizer(box, orientation);
}

wxTextCtrl* NumberField(wxWindow* parent, int id, const wxString& value) {
  return new wxTextCtrl(parent, id, value, wxDefaultPosition, wxSize(40, -1), 0);
}

wxSlider* Slider(wxWindow* parent, int id, int min, int max, const wxSize& size = wxDefaultSize) {
  return new wxSlider(parent, id, 0, min, max, wxDefaultPosition, size, wxSL_HORIZONTAL);
}

// A row of the "Ink-Saving" group: label, slider and its number field.
void AddSliderRow(wxFlexGridSizer* grid, wxWindow* parent, int labelId, const wxString& label, int sliderId,
                  const wxSize& sliderSize) {
  // The row is exactly three cells, so the grid must have three columns and be at the start of a
  // row when this is called.
  grid->Add(new wxStaticText(parent, labelId, label), 0, kLabelFlags, 5);
  grid->Add(Slider(parent, sliderId, 0, 100, sliderSize), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // The number field takes the id after its slider, for example 10584 for slider 10583, so callers
  // must leave that id free.
  grid->Add(NumberField(parent, sliderId + 1, "0"), 0, wxALIGN_CENTER | wxALL, 5);
}

wxSizer* CreateTotalColourGroup(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, wxVERTICAL, "Total Amount of Colour");
  VoPublishSizer(SITotalColourBoxSizer, group, parent);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(parent, 10576, "Black-Point:"), 0,
            wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // The choice below is told to read 3 strings, so its count must change together with this list.
  const wxString blackPoints[] = {"Auto", "Custom", "Profile"};
  grid->Add(new wxChoice(parent, 10577, wxDefaultPosition, wxDefaultSize, 3, blackPoints, 0), 0,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  grid->Add(new wxStaticText(parent, 10578, "Max-Ink:"), 0, wxALIGN_RIGHT | wxALL, 5);
  // Slider and field share a nested row because the grid has only two columns and the caption
  // already fills the first.
  auto* maxInk = new wxBoxSizer(wxHORIZONTAL);
  maxInk->Add(Slider(parent, 10579, 100, 400, wxSize(100, -1)), 1, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 5);
  maxInk->Add(NumberField(parent, 10580, ""), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 5);
  grid->Add(maxInk, 0, wxGROW, 0);
  // An empty cell under the captions moves the following text into the second column, below the
  // slider.
  grid->Add(10, 10, 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(new wxStaticText(parent, 10581, "-", wxDefaultPosition, wxSize(170, -1)), 0, wxGROW | wxLEFT, 10);
  group->Add(grid, 0, wxGROW, 0);
  return group;
}

wxSizer* CreateInkSavingGroup(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, wxVERTICAL, "Ink-Saving");
  VoPublishSizer(SIInkSavingBoxSizer, group, parent);
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  grid->AddGrowableCol(1);
  // Only this row asks for a slider width. Its 300 pixels plus 5 of border on each side make the
  // column at least 310 wide, and wxGROW stretches the other sliders to match.
  AddSliderRow(grid, parent, 10582, "Ink-Saving:", 10583, wxSize(300, -1));
  AddSliderRow(grid, parent, 10585, "Black-Start:", 10586, wxDefaultSize);
  AddSliderRow(grid, parent, 10588, "Black-Width:", 10589, wxDefaultSize);

  // The tolerance row is put together by hand because its middle cell also holds two captions.
  // They use ids 10593 and 10594, so the number field is 10595 and not the slider's id plus one.
  grid->Add(new wxStaticText(parent, 10591, "Tolerance:"), 0, wxALIGN_RIGHT | wxALL, 5);
  auto* tolerance = new wxBoxSizer(wxVERTICAL);
  tolerance->Add(Slider(parent, 10592, 0, 10), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // Two equally wide columns, the first caption set left and the second right, place the words
  // under the two ends of the slider.
  auto* ends = new wxGridSizer(2, 0, 0);
  ends->Add(new wxStaticText(parent, 10593, "more accurate"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  ends->Add(new wxStaticText(parent, 10594, "more savings"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  tolerance->Add(ends, 0, wxGROW | wxLEFT | wxRIGHT, 5);
  grid->Add(tolerance, 0, wxGROW, 0);
  grid->Add(NumberField(parent, 10595, "0"), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  group->Add(grid, 0, wxGROW, 0);
  return group;
}

wxSizer* CreateExceptionsGroup(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, wxVERTICAL, "Exceptions");
  VoPublishSizer(SIExceptionsBoxSizer, group, parent);
  auto* grid = new wxGridSizer(2, 0, 0);
  grid->Add(new wxCheckBox(parent, 10596, "Preserve 0% Black"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxCheckBox(parent, 10597, "Preserve Secondaries"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxCheckBox(parent, 10598, "Preserve Skin Tones"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  group->Add(grid, 0, wxGROW, 0);
  // The custom check box and its button get a row of their own below the grid, so the button's
  // width does not widen the grid's equal columns.
  auto* custom = new wxBoxSizer(wxHORIZONTAL);
  custom->Add(new wxCheckBox(parent, 10599, "Custom"), 0, wxALIGN_CENTER | wxALL, 5);
  custom->Add(new wxButton(parent, 10600, "Edit..."), 0, wxALIGN_CENTER | wxALL, 5);
  group->Add(custom, 0, wxGROW, 0);
  return group;
}

wxSizer* CreatePreviewColumn(wxWindow* parent) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(SIPreviewSizer, column, parent);
  // This spacer and the message row below the graph both have proportion 1, which keeps the graph
  // in the middle. With a graph 400 high and its borders of 20, a column of 600 leaves 160, so 80
  // above and 80 below, as long as the message fits into its share.
  column->Add(10, 10, 1, wxALIGN_CENTER, 0);
  column->Add(new VowxGraphPane(parent, 10601, wxSize(400, 400), 0), 0, wxALIGN_CENTER | wxALL, 20);
  auto* message = new wxBoxSizer(wxHORIZONTAL);
  message->Add(new wxStaticBitmap(parent, 10602, TavikBitmapsFunc(0)), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  message->Add(new wxStaticText(parent, 10603, ""), 0, wxGROW | wxALL, 5);
  column->Add(message, 1, wxALIGN_CENTER, 0);
  return column;
}

// Both short pages centre their form between two spacers, sharing the width 1 : 5 : 1.
wxBoxSizer* CenteredFormPage() {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  // Only the left spacer is added here. The caller must add the form with proportion 5 and then
  // the right spacer, in that order, or the form is not centred.
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  return top;
}

wxFlexGridSizer* Form() {
  // The cells fill row by row, so each row of a form needs exactly two additions, with an empty
  // cell added as a spacer.
  auto* form = new wxFlexGridSizer(2, 0, 0);
  form->AddGrowableCol(1);
  return form;
}

void AddLabel(wxFlexGridSizer* form, wxWindow* parent, int id, const wxString& text) {
  // This fills only the left cell; the caller's next addition to the form becomes the field beside
  // it.
  form->Add(new wxStaticText(parent, id, text), 0, kLabelFlags, 5);
}

// A size-limited choice beside a spacer that takes as much of the row as the choice.
wxSizer* HalfRowChoice(wxWindow* parent, int id, int count, const wxString* items) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // The items must hold at least count strings. A count of 0 with a null pointer creates an empty
  // list, as the size choice does.
  row->Add(new wxChoice(parent, id, wxDefaultPosition, wxSize(120, -1), count, items, 0), 1,
           wxALIGN_CENTER_VERTICAL | wxALL, 5);
  row->Add(20, 20, 1, wxALIGN_CENTER, 0);
  return row;
}

}  // namespace

// Stacks the mode row, a thin coloured line and one large frame. The frame holds the settings on
// the left and the preview on the right; the functions above build their groups and publish the
// sizers.
wxSizer* TavikSIModeDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* presetRow = new wxBoxSizer(wxHORIZONTAL);
  // Equal fixed spacers at both ends inset the mode row by 50 pixels, while the row between them
  // takes the remaining width.
  presetRow->Add(50, 10, 0, wxALIGN_CENTER, 0);
  auto* preset = new wxBoxSizer(wxHORIZONTAL);
  preset->Add(new wxStaticText(parent, 10570, "Mode:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  preset->Add(new wxChoice(parent, 10571, wxDefaultPosition, wxSize(400, -1), 0, nullptr, 0), 1,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
  preset->Add(new wxButton(parent, 10572, "Rename..."), 0, wxALIGN_CENTER | wxALL, 5);
  preset->Add(new wxButton(parent, 10573, "Delete"), 0, wxALIGN_CENTER | wxALL, 5);
  preset->Add(new wxCheckBox(parent, 10574, "Corvanta"), 0, wxALIGN_CENTER | wxALL, 5);
  presetRow->Add(preset, 1, wxALIGN_CENTER, 0);
  presetRow->Add(50, 10, 0, wxALIGN_CENTER, 0);
  top->Add(presetRow, 0, wxGROW, 0);

  // The line's colour is looked up in TaskLineColours while the page is being built, so the table
  // has to be filled before that; its entries start out black.
  top->Add(new VowxColorPane(parent, 10346, wxSize(100, 1), TaskLineColours[VoLineSaveInk], wxColour(128, 128, 128), 1,
                             0),
           0, wxGROW | wxALL, 5);

  // The outer frame is created before the groups inside it, so that it lies behind them.
  wxStaticBoxSizer* main = CreateGroup(parent, wxHORIZONTAL, "");
  auto* left = new wxBoxSizer(wxVERTICAL);
  const wxString methods[] = {"Standard", "Advanced"};
  // One row as the major dimension puts the two methods side by side.
  left->Add(new wxRadioBox(parent, 10575, "Method", wxDefaultPosition, wxDefaultSize, 2, methods, 1,
                           wxRA_SPECIFY_ROWS, wxDefaultValidator, "radioBox"),
            0, wxGROW | wxALL, 5);
  left->Add(CreateTotalColourGroup(parent), 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
  left->Add(CreateInkSavingGroup(parent), 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
  left->Add(CreateExceptionsGroup(parent), 0, wxGROW | wxALL, 5);
  main->Add(left, 1, wxALIGN_CENTER, 0);
  // The preview must grow to the full height, since its two stretching parts centre the graph only
  // if there is height to share. Its width stays fixed, and spare width goes to the settings.
  main->Add(CreatePreviewColumn(parent), 0, wxGROW, 0);
  // Clear of the page's lowest pixels, which the book does not show: the group's frame stays whole.
  top->Add(main, 1, wxGROW | wxBOTTOM, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* TavikSIProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  wxBoxSizer* top = CenteredFormPage();
  wxFlexGridSizer* form = Form();
  AddLabel(form, parent, 10604, "Printer-Profile:");
  form->Add(new VowxFilteredComboBox(parent, 10605, "", wxDefaultPosition, wxSize(100, -1), 0, nullptr, wxCB_DROPDOWN),
            0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  AddLabel(form, parent, 10606, "Mode:");
  // The choice and its button are wrapped in one row so that together they count as a single cell
  // of the form.
  auto* mode = new wxBoxSizer(wxHORIZONTAL);
  mode->Add(new wxChoice(parent, 10607, wxDefaultPosition, wxSize(100, -1), 0, nullptr, 0), 1,
            wxALIGN_CENTER_VERTICAL | wxALL, 5);
  mode->Add(new wxButton(parent, 10608, "Edit"), 0, wxALIGN_CENTER | wxALL, 5);
  form->Add(mode, 0, wxGROW, 0);
  // Proportion 5 is the form's part of the 1 : 5 : 1 split that CenteredFormPage began.
  top->Add(form, 5, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* TavikSISaveDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  wxBoxSizer* top = CenteredFormPage();
  wxFlexGridSizer* form = Form();
  AddLabel(form, parent, 10609, "Name:");
  form->Add(new wxTextCtrl(parent, 10610, ""), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  AddLabel(form, parent, 10611, "Format:");
  const wxString formats[] = {"ICC v2", "ICC v4"};
  form->Add(HalfRowChoice(parent, 10612, 2, formats), 0, wxGROW, 0);
  AddLabel(form, parent, 10613, "Size:");
  form->Add(HalfRowChoice(parent, 10614, 0, nullptr), 0, wxGROW, 0);

  // An empty caption cell keeps the group below in the field column.
  form->Add(20, 20, 0, kLabelFlags, 5);
  auto* further = new wxBoxSizer(wxHORIZONTAL);
  wxStaticBoxSizer* group = CreateGroup(parent, wxVERTICAL, "Further processing");
  VoPublishSizer(SISaveFurtherProcessingBoxSizer, group, parent);
  group->Add(new wxCheckBox(parent, 10615, "Create Profile Report"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  group->Add(new wxCheckBox(parent, 10616, "Embed profiles"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  further->Add(group, 1, wxGROW | wxALL, 5);
  // The spacer has the same proportion as the group, so the group takes about half the row, in
  // line with the choices above it.
  further->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  form->Add(further, 0, wxGROW, 0);

  top->Add(form, 5, wxALIGN_CENTER, 0);
  top->Add(20, 20, 1, wxALIGN_CENTER | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
