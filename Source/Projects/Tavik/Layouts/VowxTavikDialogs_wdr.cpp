// The dialogs and panels of the main window built like pages: preferences, task slider, splash.
#include "VowxTavik_wdr.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Create the group before its contents: the controls are siblings of the box, not its children,
// and wxWidgets expects the box first so that it does not cover them. The box is destroyed
// together with the sizer.
wxStaticBoxSizer* CreateGroup(wxWindow* parent, const wxString& caption) {
  auto* box = new wxStaticBox(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "groupBox");
  return new wxStaticBoxSizer(box, wxVERTICAL);
}

// The 80 pixels are only a minimum; the callers widen the field through a proportion or wxGROW.
// The style is open because the logo path needs wxTE_READONLY.
wxTextCtrl* PathField(wxWindow* parent, int id, long style = 0) {
  return new wxTextCtrl(parent, id, "", wxDefaultPosition, wxSize(80, -1), style);
}

wxButton* BrowseButton(wxWindow* parent, int id) {
  return new wxButton(parent, id, "...", wxDefaultPosition, wxSize(30, -1), 0);
}

wxSizer* CreateViewOptions(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, "View options");
  VoPublishSizer(PrefsViewOptionsBoxSizer, group, parent);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // Label and choice divide the row 1 : 2, so of 300 pixels the label's item gets 100 and the
  // choice's 200.
  row->Add(new wxStaticText(parent, 10660, "Start with page:"), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  const wxString pages[] = {"Homepage"};
  row->Add(new wxChoice(parent, 10661, wxDefaultPosition, wxDefaultSize, 1, pages, 0), 2, wxALIGN_CENTER | wxALL, 5);
  group->Add(row, 0, wxGROW, 0);
  group->Add(new wxCheckBox(parent, 10662, "Don't show informational mouse over popups"), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return group;
}

wxSizer* CreateProfileOptions(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, "Profile options");
  VoPublishSizer(PrefsProfileOptionsBoxSizer, group, parent);
  group->Add(new wxCheckBox(parent, 10663, "Use custom profile save path"), 0,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // Path, warning and subfolder option share this one sizer, inset by 20 under the check box for
  // the custom path. The overwrite option below the line stays outside it, so whatever is done to
  // the folder sizer as a whole leaves that option alone.
  auto* folder = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(PrefsCustomFolderSizer, folder, parent);
  auto* path = new wxBoxSizer(wxHORIZONTAL);
  path->Add(PathField(parent, 10664), 1, wxALIGN_CENTER | wxALL, 5);
  path->Add(BrowseButton(parent, 10665), 0, wxALIGN_CENTER | wxRIGHT, 5);
  folder->Add(path, 0, wxGROW, 0);
  auto* warning = new wxBoxSizer(wxHORIZONTAL);
  warning->Add(new wxStaticBitmap(parent, 10666, TavikBitmapsFunc(4)), 0,
               wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
  warning->Add(new wxStaticText(parent, 10667, "-", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 2,
               wxALIGN_CENTER_VERTICAL | wxALL, 5);
  folder->Add(warning, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  folder->Add(new wxCheckBox(parent, 10668, "Create subfolders by profile type and color-space"), 2,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
  group->Add(folder, 1, wxGROW | wxLEFT, 20);

  group->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
  group->Add(new wxCheckBox(parent, 10669, "Overwrite existing preview profiles automatically"), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return group;
}

wxSizer* CreateReportOptions(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, "Profile report options");
  VoPublishSizer(PrefsReportOptionsBoxSizer, group, parent);
  auto* path = new wxBoxSizer(wxHORIZONTAL);
  path->Add(new wxStaticText(parent, 10670, "Default report save path:"), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  path->Add(PathField(parent, 10671), 2, wxALIGN_CENTER | wxALL, 5);
  path->Add(BrowseButton(parent, 10672), 0, wxALIGN_CENTER | wxRIGHT, 5);
  group->Add(path, 0, wxGROW, 0);

  auto* format = new wxBoxSizer(wxHORIZONTAL);
  format->Add(new wxStaticText(parent, 10673, "Default report format:"), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  // wxRB_GROUP starts the pair and the XML button, created next without the flag, joins it.
  // Selecting PDF here gives the pair a definite start value; SetValue sends no event, so no
  // handler runs for it.
  auto* pdf = new wxRadioButton(parent, 10674, "PDF (.pdf)", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  pdf->SetValue(true);
  format->Add(pdf, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  format->Add(new wxRadioButton(parent, 10675, "XML (.xml)"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  group->Add(format, 0, wxGROW, 0);

  group->Add(new wxCheckBox(parent, 10676, "Open profile reports automatically with default viewer"), 0,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  group->Add(new wxCheckBox(parent, 10677, "Overwrite existing profile reports automatically"), 0,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return group;
}

wxSizer* CreateCustomReport(wxWindow* parent) {
  wxStaticBoxSizer* group = CreateGroup(parent, "Custom Report Settings");
  VoPublishSizer(PrefsCustomReportBoxSizer, group, parent);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(parent, 10678, "Sub Title:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(PathField(parent, 10679), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxStaticText(parent, 10680, "Logo:"), 0, wxALIGN_RIGHT | wxALIGN_TOP | wxALL, 5);

  auto* logo = new wxBoxSizer(wxHORIZONTAL);
  auto* logoFields = new wxBoxSizer(wxVERTICAL);
  // Read-only for typing, while code can still set the path. On this page that leaves the two
  // buttons below as the user's way to change it.
  logoFields->Add(PathField(parent, 10681, wxTE_READONLY), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* logoButtons = new wxBoxSizer(wxHORIZONTAL);
  logoButtons->Add(new wxButton(parent, 10682, "Select..."), 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, 5);
  logoButtons->Add(new wxButton(parent, 10683, "Reset"), 0, wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, 5);
  logoFields->Add(logoButtons, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
  logo->Add(logoFields, 1, wxGROW, 0);
  logo->Add(new wxStaticBitmap(parent, 10684, TavikBitmapsFunc(0), wxDefaultPosition, wxSize(64, 64)), 0,
            wxALIGN_CENTER | wxALL, 5);
  grid->Add(logo, 0, wxGROW, 0);
  group->Add(grid, 0, wxGROW, 0);
  return group;
}

// The empty labels make wxWidgets use its stock texts for OK and Cancel. Realize has to follow the
// last AddButton, as it is what arranges the buttons in the platform's order. The help button is
// added to the outer row, which keeps it to the right of both. SetDefault lets the Enter key press
// OK.
wxSizer* CreateButtonRow(wxWindow* parent) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* standard = new wxStdDialogButtonSizer();
  auto* ok = new wxButton(parent, wxID_OK, "");
  ok->SetDefault();
  standard->AddButton(ok);
  standard->AddButton(new wxButton(parent, wxID_CANCEL, ""));
  standard->Realize();
  row->Add(standard, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  row->Add(VoCreateHelpButton(parent), 0, wxALIGN_CENTER | wxALL, 5);
  return row;
}

// The task buttons of the slider, group by group.
const VoTaskCell kPrinterTasks[] = {
    {10203, "Printer.png", 10204, "Create a new Printer profile"},
    {10205, "Printer.png", 10206, "Update a Printer profile"},
};
// The array order is the order of the cells from left to right. SliderCellRow takes the count from
// the array type, so a new task needs only a new entry here.
const VoTaskCell kLinkTasks[] = {
    {10208, "DeviceLink.png", 10209, "from ICC"},
    {10210, "EditLink.png", 10211, "by Edit"},
    {10212, "SaveInk.png", 10213, "SaveInk"},
};
// These two are single cells and not an array because they form a second row under the link tasks,
// with a fixed spacer between them that SliderCellRow does not provide.
const VoTaskCell kLinearizationTask = {10217, "DLLinearize.png", 10218, "Linearization"};
const VoTaskCell kRecalculationTask = {10214, "Recalculate.png", 10215, "Update DLs"};
const VoTaskCell kToolTasks[] = {
    {10219, "ColorMatch.png", 10220, "ColorMatch"},
    {10221, "ProfileMgr.png", 10222, "Profilemanager"},
    {10223, "Batch.png", 10224, "Batch Profiling"},
};

wxSizer* SliderCell(wxWindow* parent, const VoTaskCell& cell, int captionProportion) {
  return VoCreateTaskCell(parent, cell, wxALIGN_CENTRE_HORIZONTAL, captionProportion,
                          wxALIGN_CENTER | wxLEFT | wxRIGHT, 5);
}

// One row of cells, each in a slot of its own.
template <size_t N>
wxSizer* SliderCellRow(wxWindow* parent, const VoTaskCell (&cells)[N], int gap, int captionProportion,
                       int cellFlags) {
  // One row and 0 columns: the sizer derives the columns from the number of cells, 2 for the
  // printer tasks and 3 for the link tasks. A plain grid gives its cells the same width, so the
  // longest caption sets the width of all of them.
  auto* row = new wxGridSizer(1, 0, gap, 0);
  for (const VoTaskCell& cell : cells) {
    row->Add(SliderCell(parent, cell, captionProportion), 0, cellFlags, 0);
  }
  return row;
}

// A group: its header (made by the slide panel) and a little space, then its rows of cells.
wxBoxSizer* StartSliderGroup(wxWindow* parent, int headerId) {
  // Opens a group that the caller fills and then passes to EndSliderGroup. The header window is
  // not created here but looked for under parent by its id, so it has to exist before the slider
  // layout is built.
  auto* group = new wxBoxSizer(wxVERTICAL);
  auto* header = new wxBoxSizer(wxVERTICAL);
  VoAddPreparedWindow(header, parent, headerId, "TavikSliderDialogFunc", 0, wxGROW, 0);
  group->Add(header, 0, wxGROW, 0);
  group->Add(10, 5, 0, wxALIGN_CENTER, 0);
  return group;
}

wxSizer* EndSliderGroup(wxBoxSizer* group) {
  // Items stand in the order they were added, so this must come after the last row of cells: the
  // 20 pixels are the distance to the next group.
  group->Add(10, 20, 0, wxALIGN_CENTER, 0);
  return group;
}

}  // namespace

// The groups keep their natural height one below the other, and the button row with proportion 1
// gets any height left over, standing at the right. The controls are created in this order too,
// which makes it the tab order from the view options down to the buttons.
wxSizer* TavikPrefsDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(CreateViewOptions(parent), 0, wxGROW | wxALL, 5);
  top->Add(CreateProfileOptions(parent), 0, wxGROW | wxALL, 5);
  top->Add(CreateReportOptions(parent), 0, wxGROW | wxALL, 5);
  top->Add(CreateCustomReport(parent), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(CreateButtonRow(parent), 1, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 0);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The windows with the ids 10685 to 10689 have to exist under parent before this runs; only the
// task cells are made here. The column with the groups stays at the top left at its natural size,
// while the shadow beside it is stretched over the full height.
wxSizer* TavikSliderDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  constexpr const char* kName = "TavikSliderDialogFunc";
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxFlexGridSizer(1, 0, 0);
  column->AddGrowableCol(0);

  wxBoxSizer* printers = StartSliderGroup(parent, 10685);
  printers->Add(SliderCellRow(parent, kPrinterTasks, 0, 0, wxALIGN_CENTER), 0, wxGROW | wxALL, 10);
  column->Add(EndSliderGroup(printers), 0, wxGROW, 0);

  wxBoxSizer* links = StartSliderGroup(parent, 10686);
  links->Add(SliderCellRow(parent, kLinkTasks, 10, 0, wxALIGN_CENTER_HORIZONTAL), 0, wxGROW | wxALL, 10);
  // A single row whose columns follow from its three items. Columns 0 and 2 are the task cells and
  // may grow; column 1 is the spacer and keeps its 40 pixels.
  auto* second = new wxFlexGridSizer(1, 0, 0, 0);
  second->Add(SliderCell(parent, kLinearizationTask, 1), 0, wxALIGN_CENTER_HORIZONTAL, 0);
  second->Add(40, 10, 0, wxALIGN_CENTER, 0);
  second->Add(SliderCell(parent, kRecalculationTask, 1), 0, wxALIGN_CENTER_HORIZONTAL, 0);
  second->AddGrowableCol(0);
  second->AddGrowableCol(2);
  links->Add(second, 0, wxALIGN_CENTER | wxALL, 5);
  column->Add(EndSliderGroup(links), 0, wxGROW, 0);

  wxBoxSizer* tools = StartSliderGroup(parent, 10687);
  tools->Add(SliderCellRow(parent, kToolTasks, 0, 1, wxALIGN_CENTER_HORIZONTAL), 0, wxGROW | wxALL, 10);
  column->Add(EndSliderGroup(tools), 0, wxGROW, 0);

  auto* footer = new wxBoxSizer(wxVERTICAL);
  VoAddPreparedWindow(footer, parent, 10688, kName, 0, wxGROW, 0);
  column->Add(footer, 0, wxGROW, 0);
  top->Add(column, 0, 0, 0);

  auto* shadow = new wxBoxSizer(wxVERTICAL);
  VoAddPreparedWindow(shadow, parent, 10689, kName, 1, wxGROW, 0);
  top->Add(shadow, 0, wxGROW, 0);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// The window shown is made beforehand and only placed here. As the one item, with proportion 1 and
// wxGROW, it fills the splash except for a border of 5 on each side.
wxSizer* TavikSplashDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  VoAddPreparedWindow(top, parent, 10657, "TavikSplashDialogFunc", 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
