// The profile manager's Colorants, Curves and Gamut tabs, and the gamut comparison dialog.
#include <wx/slider.h>
#include <wx/statline.h>
#include <wx/wx.h>

#include "Vowx3DColorPane.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxGraphPane.h"
#include "VowxProfileMgr_wdr.h"

// Builds windows in code: each builder creates controls with fixed ids under the given parent,
// arranges them in nested sizers and ends in VoFinishLayout, handing on fit and setSizer
// unchanged. GamutPageDialogFunc passes the 3D and 2D builders on as pages of its book. The global
// pointers go to VoPublishSizer together with a sizer and the parent, since a sizer has no id to
// be found by. No events are handled here and no profile data is filled in, so the ids are what
// other code has to work with.
wxSizer* g_ColorantPageSizer = nullptr;
wxSizer* g_ColorantTableSizer = nullptr;
wxSizer* g_OutputColorantTableSizer = nullptr;
wxSizer* g_Gamut3DZoomSizer = nullptr;
wxSizer* g_GamutViewSizer = nullptr;

namespace {

// Cell flags for captions and for values. The constants are local to this file, so a change here
// leaves those of the same name in VowxProfileMgr_wdr.cpp as they are.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kField = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
// Maximum at the top, with the range and the value written beside it.
const long kSliderStyle = wxSL_VERTICAL | wxSL_AUTOTICKS | wxSL_INVERSE | wxSL_LABELS;

// What tells the two colorant tables apart.
struct ColorantTable {
  // The row ids need an offset of their own: names start at 2001 and Lab values at 2101, so an
  // offset of 100 would put the second table's names on the first one's Lab ids.
  const char* caption;
  int rowOffset;    // added to the input table's row ids
  int otherOffset;  // added to its column heads, swatches and buttons
  const char* createLabel;
  wxSizer** published;
};

// Builds one table of eight rows. With offsets 0 and 0 the numbers are 2051 to 2058, the names
// 2001 to 2008, the Lab values 2101 to 2108, the swatches 10125 to 10132 and the buttons 10133 and
// 10134. With 200 and 12 the names become 2201 to 2208, the swatches 10137 to 10144 and the
// buttons 10145 and 10146.
wxStaticBoxSizer* AddColorantTable(wxWindow* parent, const ColorantTable& table) {
  auto* group = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, table.caption), wxVERTICAL);
  VoPublishSizer(*table.published, group, parent);
  auto* grid = new wxFlexGridSizer(4, 0, 0);
  grid->AddGrowableCol(1);
  grid->AddGrowableCol(2);
  // The spacers here and after the two heads fill the cells above the numbers and the swatches.
  // The grid places its items purely by order, so without them every later cell would shift.
  grid->Add(10, 10, 0, wxALIGN_CENTER, 0);
  grid->Add(new wxStaticText(parent, 10123 + table.otherOffset, "Name"), 0,
            wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 5);
  grid->Add(new wxStaticText(parent, 10124 + table.otherOffset, "Lab-Values"), 0,
            wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, 5);
  grid->Add(10, 10, 0, wxALIGN_CENTER, 0);
  const wxColour grey(128, 128, 128);
  // Counts from 1 because i is both the printed number and part of the ids. Each pass must add
  // exactly four items, one for each column.
  for (int i = 1; i <= 8; ++i) {
    grid->Add(new wxStaticText(parent, 2050 + i + table.rowOffset, wxString::Format("%d.", i)), 0,
              wxALIGN_CENTER | wxALL, 5);
    grid->Add(new wxTextCtrl(parent, 2000 + i + table.rowOffset, wxEmptyString, wxDefaultPosition, wxSize(80, -1)),
              0, wxGROW | wxALL, 5);
    grid->Add(new wxTextCtrl(parent, 2100 + i + table.rowOffset, wxEmptyString, wxDefaultPosition, wxSize(80, -1)),
              0, wxGROW | wxALL, 5);
    grid->Add(new VowxColorPane(parent, 10124 + i + table.otherOffset, wxSize(20, 20), grey, grey, 1, 0), 0,
              wxALIGN_CENTER | wxALL, 5);
  }
  group->Add(grid, 1, wxGROW, 0);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(parent, 10133 + table.otherOffset, table.createLabel), 0, wxALIGN_CENTER | wxALL, 5);
  buttons->Add(new wxButton(parent, 10134 + table.otherOffset, "Load Table"), 0, wxALIGN_CENTER | wxALL, 5);
  group->Add(buttons, 0, 0, 0);
  return group;
}

wxSlider* NewSlider(wxWindow* parent, int id, const wxSize& size) {
  // Starts at 0 in a range of 0 to 100, which the inverse style puts at the lower end.
  return new wxSlider(parent, id, 0, 0, 100, wxDefaultPosition, size, kSliderStyle);
}

}  // namespace

// Creates only the scrolled window 10148 and leaves it empty; the tables themselves come from
// ColorantTableDialog.
wxSizer* ColorantTablePageDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* scrolled = new wxScrolledWindow(parent, 10148, wxDefaultPosition, wxSize(200, 160), wxHSCROLL | wxVSCROLL);
  // 20 by 100 steps of 10 pixels give a scrollable area of 200 by 1000 pixels, starting at the top
  // left.
  scrolled->SetScrollbars(10, 10, 20, 100, 0, 0);
  top->Add(scrolled, 1, wxGROW, 0);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* ColorantTableDialog(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(g_ColorantPageSizer, top, parent);
  // The second offset, 12, is the number of ids the first table takes from 10123 to 10134, so the
  // output table follows at 10135 and ends at 10146, just below the info text. The last member is
  // the address of the global pointer, so that AddColorantTable can publish either sizer.
  const ColorantTable kTables[] = {{"Colorant Table", 0, 0, "Create Table", &g_ColorantTableSizer},
                                   {"Output Colorant Table", 200, 12, "CreateTable", &g_OutputColorantTableSizer}};
  for (const ColorantTable& table : kTables) top->Add(AddColorantTable(parent, table), 0, wxGROW | wxALL, 5);
  auto* info = new wxBoxSizer(wxHORIZONTAL);
  info->Add(new wxStaticText(parent, 10147, "Colorant table Info."), 1, wxALIGN_BOTTOM | wxALL, 5);
  top->Add(info, 0, wxGROW, 0);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* CurveInfoDialog(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // The choice starts without entries.
  top->Add(new wxChoice(parent, 10009, wxDefaultPosition, wxSize(300, -1), 0, nullptr, 0), 0,
           wxALIGN_CENTER | wxALL, 5);
  auto* chart = new wxBoxSizer(wxVERTICAL);
  // wxSHAPED keeps the proportions of the initial 200 by 200, so the graph stays square while the
  // tab is resized.
  chart->Add(new VowxGraphPane(parent, 10010, wxSize(200, 200), 0), 1, wxSHAPED | wxALIGN_CENTER_HORIZONTAL, 0);
  top->Add(chart, 1, wxGROW | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* Gamut3DDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  // Only the first column and row grow, so extra space goes to the colour pane and the slider box
  // keeps its width.
  grid->AddGrowableCol(0);
  grid->AddGrowableRow(0);
  grid->Add(new Vowx3DColorPane(parent, 10065, wxSize(200, 200), 0), 0, wxSHAPED | wxALIGN_CENTER | wxALL, 5);
  auto* zoom = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxEmptyString), wxVERTICAL);
  VoPublishSizer(g_Gamut3DZoomSizer, zoom, parent);
  zoom->Add(NewSlider(parent, 10066, wxDefaultSize), 1, wxALIGN_CENTER | wxALL, 5);
  grid->Add(zoom, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  top->Add(grid, 1, wxGROW | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* Gamut2DDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(new VowxGraphPane(parent, 10078, wxSize(200, 200), 0), 1, wxSHAPED | wxALIGN_CENTER | wxALL, 5);
  auto* level = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxEmptyString), wxVERTICAL);
  // The minimum height of 200 matches the graph beside it; the width is left to the toolkit.
  level->Add(NewSlider(parent, 10079, wxSize(-1, 200)), 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  level->Add(new wxCheckBox(parent, 10080, "ab-Projection"), 0, wxALL, 5);
  top->Add(level, 0, wxGROW | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GamutPageDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* options = new wxBoxSizer(wxHORIZONTAL);
  auto* group = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxEmptyString), wxHORIZONTAL);
  // Four arguments mean rows, columns and the two gaps: two rows, with the columns worked out from
  // the items. The eight items added below make four columns, so growable column 3 holds the
  // intent choice and the sample field. Adding a ninth item would change the column count and move
  // the cells.
  auto* grid = new wxFlexGridSizer(2, 0, 0, 0);
  grid->AddGrowableCol(3);
  // wxRB_GROUP starts the group, and the later "2D" button joins it by not having the flag. "3D"
  // is set at the start, in line with the first page of the book below.
  auto* view3D = new wxRadioButton(parent, 10067, "3D", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  view3D->SetValue(true);
  grid->Add(view3D, 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(new wxStaticLine(parent, 10068, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
            wxGROW | wxLEFT | wxRIGHT, 5);
  grid->Add(new wxStaticText(parent, 10069, "Rendering intent:"), 0, kLabel, 5);
  // The order is that of the ICC rendering intent numbers, 0 for perceptual to 3 for absolute
  // colorimetric, so the selected index equals the intent number as long as the entries are not
  // rearranged.
  const wxString intents[] = {"Perceptual", "Relative Colorimetric", "Saturation", "Absolute Colorimetric"};
  grid->Add(new wxChoice(parent, 10070, wxDefaultPosition, wxSize(100, -1), WXSIZEOF(intents), intents, 0), 0,
            wxGROW | wxALL, 5);
  grid->Add(new wxRadioButton(parent, 10071, "2D"), 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(new wxStaticLine(parent, 10072, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
            wxGROW | wxLEFT | wxRIGHT, 5);
  grid->Add(new wxCheckBox(parent, 10073, "Sample Data:"), 0, kLabel, 5);
  auto* sample = new wxBoxSizer(wxHORIZONTAL);
  sample->Add(new wxTextCtrl(parent, 10074, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0), 1,
              wxALIGN_CENTER | wxALL, 5);
  sample->Add(new wxButton(parent, 10075, "Load..."), 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(sample, 0, wxGROW, 0);
  group->Add(grid, 1, wxALIGN_CENTER, 5);
  options->Add(group, 1, wxGROW, 5);
  top->Add(options, 0, wxGROW, 5);

  auto* views = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(g_GamutViewSizer, views, parent);
  auto* book = new VowxBook(parent, 10076, wxDefaultPosition, wxSize(200, 160), 0);
  VoAddLayoutPage(book, "3D", Gamut3DDialogFunc);
  VoAddLayoutPage(book, "2D", Gamut2DDialogFunc);
  views->Add(book, 1, wxGROW | wxALL, 5);
  // Without automatic resizing the text keeps the width the sizer gives it when its label changes.
  views->Add(new wxStaticText(parent, 10077, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE),
             0, wxGROW | wxALL, 5);
  top->Add(views, 1, wxGROW, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GamutCompareInfoDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);

  // The outer grid has two columns: this window stands at the left of the first row, and 20 pixel
  // spacers hold the left cell of the later rows so that their contents line up under the head.
  VoAddPreparedWindow(grid, parent, 10096, "GamutCompareInfoDialogFunc", 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* head = new wxFlexGridSizer(2, 0, 0);
  head->AddGrowableCol(1);
  // The value ids do not follow from the label ids: the reference's is 10047, which
  // ProfileMgrNotebookDialogFunc also uses. A search by id must therefore start from this dialog.
  const struct {
    int label;
    const char* caption;
    int value;
  } kHead[] = {{10097, "Rendering", 10098}, {10099, "Sample", 10100}, {10101, "Reference", 10047}};
  for (const auto& row : kHead) {
    head->Add(new wxStaticText(parent, row.label, row.caption), 0, kLabel, 5);
    head->Add(new wxStaticText(parent, row.value, wxEmptyString), 0, kField, 5);
  }
  grid->Add(head, 0, kField, 5);

  grid->Add(20, 20, 0, wxALIGN_CENTER | wxALL, 5);
  auto* group = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, wxEmptyString), wxVERTICAL);
  auto* table = new wxFlexGridSizer(4, 0, 0);
  // Row by row from 10102: the head, then sample, reference, intersection and union.
  const char* const kCells[] = {"",          "Lab-Units", "Sample", "Reference", "Sample",       "", "", "",
                                "Reference", "",          "",       "",          "Intersection", "", "", "",
                                "Union",     "",          "",       ""};
  // Four columns and five rows give a cell the id 10102 + 4 * row + column. The intersection is
  // row 3, so its caption is 10114 and its values are 10115 to 10117. The 20 cells end at 10121,
  // right before the text 10122 below, so a further row would run into that id.
  int id = 10102;
  for (const char* cell : kCells) table->Add(new wxStaticText(parent, id++, cell), 0, kLabel, 5);
  group->Add(table, 0, kField, 5);
  grid->Add(group, 0, kField, 5);

  grid->Add(20, 20, 0, wxALIGN_CENTER | wxALL, 5);
  grid->Add(new wxStaticText(parent, 10122, wxEmptyString), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 10);
  top->Add(grid, 0, wxGROW | wxALL, 5);

  // The standard id lets a wxDialog parent close by its own handling of OK.
  top->Add(new wxButton(parent, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
