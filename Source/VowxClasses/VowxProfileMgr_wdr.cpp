// The frame of the profile manager's page and its General and Workflow tabs.
#include "VowxProfileMgr_wdr.h"

#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/wx.h>

#include "VowxBitmapButton.h"
#include "VowxVirtualListCtrl.h"

// Builds a page from the outside in: ProfileMgrSplitterDialogFunc makes a splitter whose two panes
// are filled by the profile list and notebook builders, and the notebook builder in turn passes
// one builder for each tab to VoAddLayoutPage. The Curves, Gamut and Colorants builders are those
// of VowxProfileMgrTabs_wdr.cpp. Each builder takes the same three parameters, which is what lets
// them be passed as function pointers, and ends in VoFinishLayout. The global pointers go to
// VoPublishSizer with a sizer and the parent. Labels such as "-" and "ChoiceItem" only hold a
// place, and no events are handled here.
wxSizer* g_ProfileFilterSizer = nullptr;
wxSizer* g_ProfileButtonRowSizer = nullptr;
wxSizer* g_WorkflowTopSizer = nullptr;
wxSizer* g_SrcDstProfileSizer = nullptr;
wxSizer* g_PDFXInformationSizer = nullptr;

namespace {

// In an XPM the first string gives width, height, number of colours and characters per pixel: here
// 24 by 40 pixels, 8 colours, 1 character. The colour lines and the pixel rows that follow must
// agree with these numbers, so an edit that adds a row or a colour has to change them too.
const char* const kCompareXpm[] = {
    "24 40 8 1", "  c None", "# c #404040", "o c #606060", "r c #E04848", "g c #48B048", "b c #4878D8",
    "c c #4878D8", "+ c #A0A0A0", "                        ", "                        ",
    "           ##           ", "          ####          ", "          #  #          ",
    "         ##  ##         ", "        ##    ##        ", "        ## oo ##        ",
    "       ##  oo  ##       ", "       ## orro ##       ", "      ## orrrro ##      ",
    "      #  oggbbo  #      ", "     ## ogggbbbo ##     ", "    ## oggggbbbbo ##    ",
    "    ## oggggbbbbo ##    ", "   ## ogggggbbbbbo ##   ", "   # oooooooooooooo #   ",
    "  ##                ##  ", " ##                  ## ", " ###################### ",
    "  ####################  ", "                        ", "                        ",
    "                        ", "                        ", "   cccccccccccccccccc   ",
    "   cccccccccccccccccc   ", "   cccccccccccccccccc   ", "   cccccccccccccccccc   ",
    "                        ", "                        ", "                        ",
    "   +++++++++++++        ", "   +++++++++++++        ", "   +++++++++++++        ",
    "   +++++++++++++        ", "                        ", "                        ",
    "                        ", "                        ",};

// The blank stands for "None", the transparent colour, so the funnel and the cross show the
// button's background around them.
const char* const kResetFilterXpm[] = {
    "16 16 4 1", "  c None", "o c #505050", "f c #B8B8B8", "x c #D03030", "                ",
    "                ", " oooooooooooo   ", "  offffffffo    ", "   offffffo     ", "    offffo      ",
    "     offo       ", "     offo       ", "     offo       ", "     offox    x ", "     offo x  x  ",
    "     offo  xx   ", "     offo  xx   ", "     oooo x  x  ", "         x    x ", "                ",};

// No colour here is "None": the picture is opaque, which is why ProfileMgrBitmapsFunc loads it
// without an alpha channel.
const char* const kProfileXpm[] = {
    "16 14 6 1", ". c #F0F0F0", "o c #505050", "w c #FFFFFF", "r c #E04848", "g c #48B048", "b c #4878D8",
    "................", "..oooooooooooo..", "..owwwwwwwwwwo..", "..owwwwwwwwwwo..", "..orrrrrrrrrwo..",
    "..orrrrrrrrrwo..", "..owwwwwwwwwwo..", "..ogggggggwwwo..", "..ogggggggwwwo..", "..owwwwwwwwwwo..",
    "..obbbbbbbbwwo..", "..owwwwwwwwwwo..", "..oooooooooooo..", "................",};


// Cell flags for captions, set right against their field, and for the fields, which fill their
// cell.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kField = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;

// A pane of the splitter: a borderless panel filled by the builder.
wxPanel* NewPane(wxWindow* parent, wxSizer* (*builder)(wxWindow*, bool, bool)) {
  // wxTAB_TRAVERSAL lets the Tab key move between the controls inside the pane.
  auto* pane = new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  // No fitting, because the splitter decides the pane's size; the sizer is set on the pane so that
  // its contents follow that size.
  builder(pane, false, true);
  return pane;
}

wxStaticBoxSizer* NewGroup(wxWindow* parent, const wxString& caption, int orient) {
  return new wxStaticBoxSizer(
      new wxStaticBox(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "groupBox"), orient);
}

// One row of the filter grid: label, choice and "Invert", ids first to first + 2.
void AddFilterRow(wxWindow* parent, wxFlexGridSizer* grid, int first, const wxString& caption) {
  // The single entry is passed as an array of length one. The control copies the string, so the
  // local may go out of scope.
  const wxString item = "ChoiceItem";
  grid->Add(new wxStaticText(parent, first, caption), 0, kLabel, 5);
  grid->Add(new wxChoice(parent, first + 1, wxDefaultPosition, wxDefaultSize, 1, &item, 0), 0, kField, 5);
  grid->Add(new wxCheckBox(parent, first + 2, "Invert"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// A label and a text field in its own row box, followed by its "Select..." button.
void AddProfileRow(wxWindow* parent, wxFlexGridSizer* grid, int first, const wxString& caption) {
  // Uses three ids, first to first + 2, for the label, the field and the button, so calls must be
  // at least three apart. The text field has a sizer of its own that lets it stretch over the
  // growing middle column.
  grid->Add(new wxStaticText(parent, first, caption), 0, kLabel, 5);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxTextCtrl(parent, first + 1, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0), 1,
           wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(row, 0, wxGROW, 5);
  grid->Add(new wxButton(parent, first + 2, "Select..."), 0, wxALIGN_CENTER | wxALL, 5);
}

wxBitmap FromXpm(const char* const* xpm, bool alpha) {
  // Reads the picture data compiled into the program, so no image file is needed at run time.
  wxImage image(xpm);
  // The transparent colour of the picture becomes its alpha channel.
  if (alpha) image.InitAlpha();
  return wxBitmap(image);
}

}  // namespace

// Index 0 is the compare button's picture, 1 the filter reset's and 2 the profile's. Any other
// index gives wxNullBitmap, and each call with a known index builds a new bitmap. The callers
// below pass bare numbers, so the cases must keep theirs.
wxBitmap ProfileMgrBitmapsFunc(int index) {
  switch (index) {
  case 0: return FromXpm(kCompareXpm, true);
  case 1: return FromXpm(kResetFilterXpm, true);
  case 2: return FromXpm(kProfileXpm, false);
  default: return wxNullBitmap;
  }
}

wxSizer* ProfileMgrSplitterDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* splitter = new wxSplitterWindow(parent, 10001, wxDefaultPosition, wxSize(900, 400),
                                        wxSP_3D | wxSP_LIVE_UPDATE | wxCLIP_CHILDREN, "splitter");
  // A minimum above zero also keeps the user from dragging the sash to the edge, which would
  // remove a pane.
  splitter->SetMinimumPaneSize(500);
  // Both panes are created as children of the splitter, which the split below requires.
  wxPanel* profiles = NewPane(splitter, ProfileMgrProfilesDialogFunc);
  wxPanel* notebook = NewPane(splitter, ProfileMgrNotebookDialogFunc);
  // Position 0 asks for the default split, in the middle.
  splitter->SplitVertically(profiles, notebook, 0);
  // The main window's book hides its pages' lowest 5 pixels: the lists' lower edges stay above them.
  top->Add(splitter, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxBOTTOM, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// Puts the filter, with the list inside its box, above the text line and the buttons. Only the
// filter box has a proportion, so extra height goes to it and, within it, to the list.
wxSizer* ProfileMgrProfilesDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* filter = NewGroup(parent, "Profile-Filter", wxVERTICAL);
  VoPublishSizer(g_ProfileFilterSizer, filter, parent);
  auto* grid = new wxFlexGridSizer(3, 0, 0);
  grid->AddGrowableCol(1);
  // The rows are three ids apart, as AddFilterRow uses three: 10022 to 10024, then on from 10025,
  // 10028 and 10031. The last row ends at 10033, right before the search field 10034.
  AddFilterRow(parent, grid, 10022, "Device Class:");
  AddFilterRow(parent, grid, 10025, "DCS:");
  AddFilterRow(parent, grid, 10028, "PCS:");
  AddFilterRow(parent, grid, 10031, "Search for:");
  // Fills the caption column of the fifth row, so that the search field stands under the choices
  // and the reset button under the "Invert" boxes.
  grid->Add(10, 10, 0, wxALIGN_CENTER, 5);
  auto* search = new wxBoxSizer(wxHORIZONTAL);
  search->Add(new wxTextCtrl(parent, 10034, "-"), 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  grid->Add(search, 0, wxGROW, 5);
  // Only the first of the four bitmaps is given.
  grid->Add(new VowxBitmapButton(parent, 10035, wxSize(16, 16), ProfileMgrBitmapsFunc(1), wxNullBitmap,
                                 wxNullBitmap, wxNullBitmap),
            0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  filter->Add(grid, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // The page keeps the rows (there may be a thousand) and the list draws those that show.
  filter->Add(new VowxVirtualListCtrl(parent, 10036, wxDefaultPosition, wxSize(400, 120),
                                      wxLC_REPORT | wxSUNKEN_BORDER, "listCtrl"),
              1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(filter, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* bottom = new wxBoxSizer(wxVERTICAL);
  bottom->Add(new wxStaticText(parent, 10037, "-"), 0, kField, 5);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(g_ProfileButtonRowSizer, buttons, parent);
  // The ids run from 10038 to 10041, and "Save..." takes 10042. It is added apart from the loop
  // because the stretching space has to come before it.
  const struct {
    int id;
    const char* label;
  } kButtons[] = {{10038, "Delete"}, {10039, "Set as Reference"}, {10040, "Open..."}, {10041, "Reveal..."}};
  for (const auto& button : kButtons)
    buttons->Add(new wxButton(parent, button.id, button.label), 0, wxALIGN_CENTER | wxALL, 5);
  // Keeps "Save..." at the right end whatever the pane's width.
  buttons->Add(0, 10, 1, wxALIGN_CENTER, 5);
  // The spacer above is the row's only item with a proportion, so it takes up all the spare width.
  buttons->Add(new wxButton(parent, 10042, "Save..."), 0, wxALIGN_CENTER | wxALL, 5);
  bottom->Add(buttons, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(bottom, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxBOTTOM, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

// Puts the tabs above the rows for the profile path and the reference profile. Those rows are
// children of the parent and not of a tab, so they stay visible whichever tab is chosen.
wxSizer* ProfileMgrNotebookDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* notebook = new wxNotebook(parent, 10043, wxDefaultPosition, wxSize(400, 160), 0);
  // The order of these calls fixes the page indexes, from 0 for "General" to 4 for "Workflow"; a
  // page put in between shifts those after it.
  VoAddLayoutPage(notebook, "General", ProfileMgrGeneralDialogFunc);
  VoAddLayoutPage(notebook, "Curves", CurveInfoDialog);
  VoAddLayoutPage(notebook, "Gamut", GamutPageDialogFunc);
  VoAddLayoutPage(notebook, "Colorants", ColorantTablePageDialogFunc);
  VoAddLayoutPage(notebook, "Workflow", ProfileMgrWorkflowDialogFunc);
  top->Add(notebook, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

  auto* rows = new wxBoxSizer(wxHORIZONTAL);
  auto* grid = new wxFlexGridSizer(2, 0, 0);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(parent, 10044, "Profile path:"), 0, kLabel, 5);
  // A path may be long: without automatic resizing the text keeps the width of its cell and does
  // not grow with the label.
  grid->Add(new wxStaticText(parent, 10045, "-", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 1, kField,
            5);
  // The check box stands in the caption column and serves as the label of the profile name next to
  // it.
  grid->Add(new wxCheckBox(parent, 10046, "Reference profile:"), 0, kLabel, 5);
  auto* reference = new wxBoxSizer(wxHORIZONTAL);
  reference->Add(new wxStaticText(parent, 10047, "-"), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(reference, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  rows->Add(grid, 1, wxALIGN_CENTER_VERTICAL, 5);
  // Picture 0 is 24 by 40 pixels, and the button takes its size from it.
  rows->Add(new wxBitmapButton(parent, 10048, ProfileMgrBitmapsFunc(0), wxDefaultPosition, wxDefaultSize,
                               wxBU_AUTODRAW, wxDefaultValidator, "button"),
            0, wxALIGN_CENTER | wxALL, 5);
  top->Add(rows, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* ProfileMgrGeneralDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(1, 0, 0);
  grid->AddGrowableCol(0);
  // Rows count from 0: three captions and three controls in a single column make rows 0 to 5, so
  // row 5 is the header list. An item added above it moves the list, and this index has to move
  // with it.
  grid->AddGrowableRow(5);
  grid->Add(new wxStaticText(parent, 10003, "Description:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxTextCtrl(parent, 10004, wxEmptyString, wxDefaultPosition, wxSize(80, -1), wxTE_PROCESS_TAB), 0,
            kField, 5);
  grid->Add(new wxStaticText(parent, 10005, "Copyright:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(new wxTextCtrl(parent, 10006, wxEmptyString, wxDefaultPosition, wxSize(80, -1), wxTE_READONLY), 0,
            kField, 5);
  grid->Add(new wxStaticText(parent, 10007, "Header:"), 0, wxALL, 5);
  // The list is created without columns, and in report mode these must be inserted before rows can
  // show.
  grid->Add(new wxListCtrl(parent, 10008, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxSUNKEN_BORDER), 1,
            wxGROW | wxALL, 5);
  column->Add(grid, 1, wxGROW, 5);
  top->Add(column, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

// Stacks the two groups in a column that takes the spare height and puts the info text beneath it.
// The ids run on without a gap from 10049 to 10064.
wxSizer* ProfileMgrWorkflowDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(g_WorkflowTopSizer, top, parent);
  auto* column = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* profiles = NewGroup(parent, "Source and Destination Profile", wxHORIZONTAL);
  VoPublishSizer(g_SrcDstProfileSizer, profiles, parent);
  auto* profileGrid = new wxFlexGridSizer(3, 0, 0);
  profileGrid->AddGrowableCol(1);
  // Takes 10049 to 10051, and the next row 10052 to 10054, right before the first PDF/X id, 10055.
  AddProfileRow(parent, profileGrid, 10049, "Source Profile:");
  AddProfileRow(parent, profileGrid, 10052, "Destination Profile:");
  profiles->Add(profileGrid, 1, wxALIGN_BOTTOM, 5);
  column->Add(profiles, 0, kField, 5);

  wxStaticBoxSizer* pdfx = NewGroup(parent, "PDF/X Information", wxHORIZONTAL);
  VoPublishSizer(g_PDFXInformationSizer, pdfx, parent);
  auto* pdfxGrid = new wxFlexGridSizer(2, 0, 0);
  pdfxGrid->AddGrowableCol(1);
  // Only the captions' ids are listed, two apart, because each text field takes the id after its
  // caption: "Info:" is 10059 and its field 10060. The last field is 10062, followed by the
  // "Import..." button at 10063.
  const struct {
    int id;
    const char* label;
    int fieldFlags;
  } kFields[] = {{10055, "Output Condition Identifier:", wxGROW | wxALL},
                 {10057, "Output Condition:", kField},
                 {10059, "Info:", kField},
                 {10061, "Registry Name:", kField}};
  for (const auto& field : kFields) {
    pdfxGrid->Add(new wxStaticText(parent, field.id, field.label), 0, kLabel, 5);
    pdfxGrid->Add(new wxTextCtrl(parent, field.id + 1, wxEmptyString, wxDefaultPosition, wxSize(80, -1), 0), 0,
                  field.fieldFlags, 5);
  }
  // Fills the caption column so that the button falls under the fields, where kLabel sets it to
  // the right.
  pdfxGrid->Add(20, 20, 0, wxALIGN_CENTER | wxALL, 5);
  pdfxGrid->Add(new wxButton(parent, 10063, "Import...", wxDefaultPosition, wxSize(120, -1)), 0, kLabel, 5);
  pdfx->Add(pdfxGrid, 1, wxALIGN_BOTTOM, 5);
  column->Add(pdfx, 0, kField, 5);
  top->Add(column, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  auto* info = new wxBoxSizer(wxHORIZONTAL);
  // The line break at the end makes the first measured height two lines, and without automatic
  // resizing a later label does not change the control's size by itself.
  info->Add(new wxStaticText(parent, 10064, "Workflow Info.\n", wxDefaultPosition, wxDefaultSize,
                             wxST_NO_AUTORESIZE),
            1, kField, 5);
  top->Add(info, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
