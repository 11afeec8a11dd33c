/*
 * Builds the window of the globals dialog: a notebook whose pages come from builder functions of
 * one common signature, above a row of buttons. Small helpers turn lists of ids and labels into
 * check boxes and field grids, so a new switch or parameter is mostly a new list entry. The
 * controls start without values and no events are bound here; other code reaches them through
 * their ids. Each builder ends in VoFinishLayout, which receives the finished sizer together with
 * the caller's flags.
 */
#include "VowxGlobals_wdr.h"

#include <wx/notebook.h>
#include <wx/statline.h>
#include <wx/wx.h>

#include "VowxTavik_wdr.h"

namespace {

// Captions, fixed values and separator lines share ids: nothing looks them up.
constexpr int kCaptionId = 10011;
constexpr int kLineId = 10007;

// wxALL puts the border on all four sides, so the 5 passed with these flags separates neighbouring
// controls by 10 pixels.
const int kMiddle = wxALIGN_CENTER_VERTICAL | wxALL;
const int kGrowMiddle = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
const int kRightMiddle = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;

// The field starts empty. Its width is fixed at 80 pixels, while -1 leaves the height to the
// platform's default.
wxTextCtrl* NewField(wxWindow* parent, int id) {
  return new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0);
}

// Adds the boxes to the caller's sizer in list order, with no sizer of their own, so several calls
// can alternate with separator lines in one column.
void AddCheckBoxes(wxWindow* parent, wxSizer* sizer, std::initializer_list<std::pair<int, const char*>> boxes,
                   int flags = kMiddle) {
  for (const auto& [id, label] : boxes) sizer->Add(new wxCheckBox(parent, id, label), 0, flags, 5);
}

// Rows of a right-aligned caption and a field; spot-colour rows add the usual value after it.
struct FieldRow {
  const char* caption;
  int id;
  // Read only by a three-column grid; two-column callers pass nullptr.
  const char* usual;
};

// The grid has a fixed column count and grows by rows, so each row must add exactly as many cells
// as there are columns. The four math parameters give 4 x 2 = 8 cells, the nine spot-colour
// parameters 9 x 3 = 27. One cell too few would shift all the cells after it.
void AddFieldGrid(wxWindow* parent, wxSizer* top, std::initializer_list<FieldRow> rows, int columns) {
  auto* grid = new wxFlexGridSizer(columns, 0, 0);
  for (const FieldRow& row : rows) {
    grid->Add(new wxStaticText(parent, kCaptionId, row.caption), 0, kRightMiddle, 5);
    grid->Add(NewField(parent, row.id), 0, kMiddle, 5);
    if (columns == 3) grid->Add(new wxStaticText(parent, kCaptionId, row.usual), 0, kRightMiddle, 5);
  }
  top->Add(grid, 0, kMiddle, 5);
}

}  // namespace

wxSizer* GlobalsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* notebook = new wxNotebook(parent, 10000, wxDefaultPosition, wxSize(200, 160), 0, "notebook");
  const struct {
    const char* title;
    wxSizer* (*builder)(wxWindow*, bool, bool);
  } pages[] = {{"Globals", GlobalsTextDialogFunc},     {"General", GlobalsGeneralDialogFunc},
               {"Devices", GlobalsDevicesDialogFunc},  {"Math", GlobalsMathDialogFunc},
               {"Test Tool", GlobalsTestToolDialogFunc}, {"Spot colors", GlobalsSpotColorsDialogFunc}};
  // Pages are added in array order, so the array also sets the order of the tabs.
  for (const auto& page : pages) VoAddLayoutPage(notebook, page.title, page.builder);
  // The factor 1 gives the notebook all spare height; the button row below has 0 and keeps its
  // own.
  top->Add(notebook, 1, kGrowMiddle, 5);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(parent, 3, "Refresh"), 0, kMiddle, 5);
  // This stretching spacer takes the row's spare width, which leaves Refresh at the left edge and
  // pushes the other buttons to the right.
  buttons->Add(20, 20, 1, kMiddle, 5);
  buttons->Add(new wxButton(parent, 6, "Save"), 0, kMiddle, 5);
  buttons->Add(new wxButton(parent, 5, "Reset"), 0, kMiddle, 5);
  buttons->Add(new wxButton(parent, 4, "Reload"), 0, kMiddle, 5);
  auto* apply = new wxButton(parent, 2, "Apply");
  // Return in a page's field applies the text; the text page's field takes Return as a new line.
  apply->SetDefault();
  buttons->Add(apply, 0, kRightMiddle, 5);
  top->Add(buttons, 0, kGrowMiddle, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GlobalsTextDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // wxTE_DONTWRAP keeps each line of the text on one row, so a long entry scrolls sideways instead
  // of looking like two entries.
  auto* text = new wxTextCtrl(parent, 1, wxEmptyString, wxDefaultPosition, wxSize(300, -1), wxTE_MULTILINE | wxTE_DONTWRAP,
                              wxDefaultValidator, "text");
  text->SetFont(wxFont(12, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
  top->Add(text, 1, kGrowMiddle, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GlobalsGeneralDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  AddFieldGrid(parent, top, {{"Break condition:", 10012, nullptr}}, 2);
  AddCheckBoxes(parent, top,
                {{10013, "Load Modules"},
                 {10014, "Open PDF files with PDF tool (VoTool)"},
                 {10015, "Disable Debug Report (Windows)"}});
  AddCheckBoxes(parent, top, {{10016, "Keep temporary files"}, {10017, "Scan hotfolders in the background"}},
                kGrowMiddle);

  auto* command = new wxFlexGridSizer(2, 0, 0);
  // Columns count from 0, so the field's column takes the spare width and the caption keeps its
  // own. This works only because the grid itself is added with wxGROW below.
  command->AddGrowableCol(1);
  command->Add(new wxStaticText(parent, kCaptionId, "zcmd"), 0, kRightMiddle, 5);
  command->Add(NewField(parent, 10018), 1, kGrowMiddle, 5);
  top->Add(command, 0, kGrowMiddle, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GlobalsDevicesDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  AddCheckBoxes(parent, top,
                {{10001, "Simulate Diva device"},
                 {10002, "Simulate DDC/CI device"},
                 {10003, "Simulate NEC Device"},
                 {10004, "Simulate EIZO Device"},
                 {10005, "Simulate NCE (Samsung) Device"},
                 {10006, "Simulate Apple Monitor Device"}});
  // Makes a new line window on each call, since one window cannot stand at two places in a sizer.
  auto addLine = [&] {
    top->Add(new wxStaticLine(parent, kLineId, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
             kGrowMiddle, 5);
  };
  addLine();
  AddCheckBoxes(parent, top, {{10008, "Monitor Simulation (VoMonitorMgr)"}});
  addLine();
  AddCheckBoxes(parent, top, {{10009, "Disable NCE Calibration"}, {10010, "SingleMonitorCalibrationWindow"}});
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GlobalsMathDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  AddFieldGrid(parent, top,
               {{"gMixInkDefaultReflection:", 10019, nullptr},
                {"gInvColorFlags:", 10020, nullptr},
                {"gInvColorDefaultRho:", 10021, nullptr},
                {"gInvColorDefaultErrLimit:", 10022, nullptr}},
               2);
  AddCheckBoxes(parent, top, {{10023, "MCTestVersion (MultiColor Test)"}});
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GlobalsTestToolDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  AddCheckBoxes(parent, top,
                {{10024, "Fast Test"},
                 {10025, "Skip report regression (Wendo Test)"},
                 {10026, "Skip PDF regression (Wendo Test)"}});
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* GlobalsSpotColorsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Three columns make the helper show the third string of each row. It is plain text beside the
  // field and is not written into it, which is why a pair such as "1.3/2.0" can stand there.
  AddFieldGrid(parent, top,
               {{"ColorDifference", 10027, "8"},
                {"ColorDifference (single channel)", 10028, "8"},
                {"ClipLo", 10029, "5.0"},
                {"ClipHi", 10030, "95.0"},
                {"BlackChannelClipLo", 10031, "10.0"},
                {"SingleChannelClipLo", 10032, "50.0"},
                {"SingleChannelClipHi", 10033, "95.0"},
                {"DeltaFactor", 10034, "0.1"},
                {"DeltaTolerance", 10035, "1.3/2.0"}},
               3);
  AddCheckBoxes(parent, top, {{10036, "Save debug info"}});
  return VoFinishLayout(parent, top, fit, setSizer);
}
