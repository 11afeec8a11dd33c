/*
 * Builds the controls and layouts of three pages in code. Each builder stacks rows in a vertical
 * sizer, creates its controls under the parent with fixed numeric ids (the group boxes take
 * wxID_ANY), and ends in VoFinishLayout, which receives fit and setSizer. In each page one item of
 * the top sizer has proportion 1 and so takes the spare height: the job list, the link group or
 * the patch pane. The batch button row is made from tables by BatchGroup; the other two pages
 * share small helpers and hand some of their sizers to global pointers, through which other code
 * can reach those groups.
 */
#include "VowxICCCreatorDlg_wdr.h"

#include <wx/grid.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>
#include <wx/statline.h>
#include <wx/wx.h>

#include "VowxCmpColorPatchesPane.h"
#include "VowxFilteredComboBox.h"
#include "VowxLayoutHelpers.h"

// Null until a page is built. There is one set of these pointers for the whole program, not one
// per page object, and they own nothing: each sizer belongs to the sizer it is added to and is
// deleted with it.
wxSizer* DLUSelectProfilesSizer = nullptr;
wxSizer* DLUNamingOptionsSizer = nullptr;
wxSizer* DLUTemplateSizer = nullptr;
wxSizer* DLUUpdateProfilesSizer = nullptr;
wxSizer* OptDLInfoGridSizer = nullptr;
wxSizer* OptDLInfoTextSizer = nullptr;

namespace {

// Most buttons of the batch row sit with a border at the left, top and bottom only, so that the
// buttons of a group touch at their right edges.
const int kBatchButtonFlags = wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM;

// One item of the batch row. A picture of 0 or more makes a bitmap button with that index into
// VowxKBXBatchBitmapsFunc; a negative one makes a vertical line.
struct BatchButton {
  int id;
  int picture;
  // Read only for buttons, which is why the line entries can hold nullptr.
  const char* tip;
  // Names the sides that get the 5-pixel border in BatchGroup, so the spacing of the row is tuned
  // here, entry by entry.
  int flags;
};

// The groups of the batch button row, left to right; a line closes each group but the last.
const BatchButton kJobGroup[] = {{10087, 6, "Start job", kBatchButtonFlags},
                                 {10088, 7, "Stop job", kBatchButtonFlags},
                                 {10089, -1, nullptr, kBatchButtonFlags},
                                 {10090, 8, "Delete job", wxALIGN_CENTER | wxALL}};
const BatchButton kProfileReportGroup[] = {{10091, 0, "Create Report", kBatchButtonFlags},
                                           {10092, 1, "Create Report", kBatchButtonFlags},
                                           {10093, 2, "Open Report", kBatchButtonFlags},
                                           {10094, -1, nullptr, kBatchButtonFlags}};
// The first entry has no top or bottom border, unlike its neighbours; wxALIGN_CENTER still centres
// it in the height of the row.
const BatchButton kReprofileReportGroup[] = {{10095, 0, "Create Report", wxALIGN_CENTER | wxLEFT},
                                             {10096, 1, "Create Report", kBatchButtonFlags},
                                             {10097, 2, "Open Report", kBatchButtonFlags},
                                             {10098, -1, nullptr, kBatchButtonFlags}};
const BatchButton kPreviewGroup[] = {{10099, 3, "Create Preview Profile", kBatchButtonFlags},
                                     {10100, -1, nullptr, kBatchButtonFlags}};
// The last button has no right border of its own: the margin at the end of the row comes from
// wxRIGHT where VowxKBXBatchDialogFunc adds the whole row.
const BatchButton kProfileGroup[] = {{10101, 5, "Show Profile In ProfileManager", kBatchButtonFlags},
                                     {10102, 4, "Show Profile In File Manager", kBatchButtonFlags}};

// A group of buttons and lines (picture -1) in a row of its own.
template <size_t N>
wxSizer* BatchGroup(wxWindow* parent, const BatchButton (&buttons)[N]) {
  auto* group = new wxBoxSizer(wxHORIZONTAL);
  // N is deduced from the table, so an entry can be added or removed without keeping a count in
  // step.
  for (const BatchButton& button : buttons) {
    wxWindow* control = nullptr;
    if (button.picture < 0) {
      // The line is 20 pixels high and keeps its default width (-1). It has an id like the
      // buttons, so the ids of a group run on without a gap.
      control = new wxStaticLine(parent, button.id, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL);
    } else {
      control = new wxBitmapButton(parent, button.id, VowxKBXBatchBitmapsFunc(button.picture), wxDefaultPosition,
                                   wxDefaultSize, wxBU_AUTODRAW);
      control->SetToolTip(button.tip);
    }
    // The 5 applies only to the sides named in the flags: with kBatchButtonFlags two neighbours
    // lie 5 pixels apart, where wxALL on both would make it 10.
    group->Add(control, 0, button.flags, 5);
  }
  return group;
}

// With the default style the control resizes itself to each new label. Callers pass
// wxST_NO_AUTORESIZE where the sizer, not the text, must decide the size.
wxStaticText* Label(wxWindow* parent, int id, const char* text, long style = 0) {
  return new wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize, style);
}

// The 20 is only a minimum width; callers add the line to a vertical sizer with wxGROW, which
// stretches it across the page.
wxStaticLine* HorizontalLine(wxWindow* parent, int id) {
  return new wxStaticLine(parent, id, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL);
}

// One row of the updater's profile group: the label and its list in a row that stretches.
void AddProfileRow(wxFlexGridSizer* grid, wxWindow* parent, int labelId, const char* label, int listId) {
  // The grid has two columns and fills them in order, so each call must add exactly two items, the
  // label and then the row; one more or less would shift all later rows.
  grid->Add(Label(parent, labelId, label, wxALIGN_RIGHT), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // Starts with no choices (count 0, null array). Proportion 1 stretches the list along the row,
  // and wxGROW below stretches the row to the width of its grid column.
  row->Add(new VowxFilteredComboBox(parent, listId, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 0, nullptr,
                                    wxCB_DROPDOWN),
           1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  grid->Add(row, 0, wxGROW, 5);
}

// An unhandled click makes wxHyperlinkCtrl open its URL in the browser, so the page must handle
// wxEVT_HYPERLINK for these ids and not skip the event.
wxHyperlinkCtrl* SelectionLink(wxWindow* parent, int id, const char* label) {
  return new wxHyperlinkCtrl(parent, id, label, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxHL_CONTEXTMENU | wxHL_ALIGN_LEFT | wxBORDER_NONE);
}

} // namespace

wxSizer* VowxKBXBatchDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(BatchGroup(parent, kJobGroup), 0, wxALIGN_CENTER, 5);
  // The only item of the row with a proportion: it takes all spare width, which keeps the job
  // group at the left edge and pushes the four other groups to the right. It never gets narrower
  // than 100.
  buttons->Add(100, 10, 1, wxALIGN_CENTER, 5);
  buttons->Add(BatchGroup(parent, kProfileReportGroup), 0, wxALIGN_CENTER, 5);
  buttons->Add(BatchGroup(parent, kReprofileReportGroup), 0, wxALIGN_CENTER, 5);
  buttons->Add(BatchGroup(parent, kPreviewGroup), 0, wxALIGN_CENTER, 5);
  buttons->Add(BatchGroup(parent, kProfileGroup), 0, wxALIGN_CENTER, 5);
  top->Add(buttons, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  top->Add(new wxListCtrl(parent, 10103, wxDefaultPosition, wxSize(400, 200), wxLC_REPORT | wxSUNKEN_BORDER), 1,
           wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* VowxDeviceLinkUpdaterDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  // The box only frames the controls; they are its siblings under the parent, not its children.
  // wxWidgets wants such a box created before the controls it surrounds, so keep this order in all
  // three groups.
  auto* profiles = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Select Profiles"), wxHORIZONTAL);
  VoPublishSizer(DLUSelectProfilesSizer, profiles, parent);
  auto* profileGrid = new wxFlexGridSizer(2, 0, 0);
  // Columns count from 0, so this is the column of the lists; the labels keep their natural width.
  profileGrid->AddGrowableCol(1);
  AddProfileRow(profileGrid, parent, 10024, "Old Profile:", 10025);
  AddProfileRow(profileGrid, parent, 10026, "New Profile:", 10027);
  profiles->Add(profileGrid, 1, 0, 5);
  top->Add(profiles, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* naming = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Naming Options"), wxHORIZONTAL);
  VoPublishSizer(DLUNamingOptionsSizer, naming, parent);
  auto* options = new wxBoxSizer(wxVERTICAL);
  auto* createRow = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts the group, and the next radio button created without it joins. Create 10029
  // after 10028 with no other group started in between, or the two stop excluding each other.
  createRow->Add(new wxRadioButton(parent, 10028, "Create new profiles", wxDefaultPosition, wxDefaultSize,
                                   wxRB_GROUP),
                 1, wxALIGN_CENTER | wxALL, 5);
  options->Add(createRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  auto* overwriteRow = new wxBoxSizer(wxHORIZONTAL);
  // It is alone in its row, so any positive proportion gives it the full width; 15 acts just as 1
  // would.
  overwriteRow->Add(new wxRadioButton(parent, 10029, "Overwrite existing profiles"), 15, wxALIGN_CENTER | wxALL, 5);
  options->Add(overwriteRow, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  auto* copyRow = new wxBoxSizer(wxHORIZONTAL);
  // Indents the check box below the overwrite choice it belongs to: 10 pixels of spacer and a
  // 5-pixel border on both sides put it 20 pixels further right.
  copyRow->Add(10, 10, 0, wxALIGN_CENTER | wxALL, 5);
  auto* copyColumn = new wxBoxSizer(wxVERTICAL);
  copyColumn->Add(new wxCheckBox(parent, 10030, "Make a copy before overwriting"), 0,
                  wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  copyRow->Add(copyColumn, 1, wxALIGN_CENTER, 5);
  options->Add(copyRow, 0, wxGROW, 5);
  // Keeps the options column at least 250 wide.
  options->Add(250, 10, 0, wxALIGN_CENTER, 5);
  naming->Add(options, 0, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);
  naming->Add(new wxStaticLine(parent, 10031, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
              wxGROW | wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 5);
  auto* templatePart = new wxBoxSizer(wxVERTICAL);
  VoPublishSizer(DLUTemplateSizer, templatePart, parent);
  auto* templateOuter = new wxBoxSizer(wxHORIZONTAL);
  auto* templateRow = new wxBoxSizer(wxHORIZONTAL);
  templateRow->Add(Label(parent, 10032, "Template"), 0,
                   wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
  // The text field takes two shares and the choice one of the width the label leaves: 600 pixels,
  // borders included, split into 400 and 200. The choice does not shrink below its minimum of 150.
  templateRow->Add(new wxTextCtrl(parent, 10033, wxEmptyString), 2, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  templateRow->Add(new wxChoice(parent, 10034, wxDefaultPosition, wxSize(150, -1)), 1, wxALIGN_CENTER | wxALL, 5);
  templateOuter->Add(templateRow, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  templatePart->Add(templateOuter, 0, wxGROW, 5);
  auto* hintRow = new wxBoxSizer(wxHORIZONTAL);
  hintRow->Add(Label(parent, 10035, "If left empty a default template is used.", wxALIGN_RIGHT), 0,
               wxGROW | wxALIGN_RIGHT | wxALL, 5);
  templatePart->Add(hintRow, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL, 5);
  // The options column has proportion 0 and this part 1, so a wider window widens only the
  // template side.
  naming->Add(templatePart, 1, wxGROW | wxALIGN_CENTER_HORIZONTAL, 5);
  top->Add(naming, 0, wxGROW | wxALL, 5);

  auto* links = new wxStaticBoxSizer(new wxStaticBox(parent, wxID_ANY, "Update Profiles"), wxVERTICAL);
  VoPublishSizer(DLUUpdateProfilesSizer, links, parent);
  auto* selection = new wxBoxSizer(wxHORIZONTAL);
  selection->Add(Label(parent, 10036, "Selection: "), 0, wxALIGN_CENTER | wxALL, 5);
  selection->Add(SelectionLink(parent, 10037, "All"), 0, wxALIGN_CENTER | wxALL, 5);
  selection->Add(SelectionLink(parent, 10038, "None"), 0, wxALIGN_CENTER | wxALL, 5);
  selection->Add(SelectionLink(parent, 10039, "Invert"), 0, wxALIGN_CENTER | wxALL, 5);
  links->Add(selection, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  // Without a table: the updater gives it the one it keeps.
  links->Add(new wxGrid(parent, 10040, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), 1,
             wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(links, 1, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* bottom = new wxBoxSizer(wxHORIZONTAL);
  // Both texts start empty. The first takes the spare width, which holds the second one and Start
  // at the right edge even while there is nothing to show.
  bottom->Add(Label(parent, 10041, ""), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  bottom->Add(Label(parent, 10042, ""), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  bottom->Add(new wxButton(parent, 10043, "Start"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(bottom, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}

wxSizer* VowxOptDL3DialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* header = new wxBoxSizer(wxHORIZONTAL);
  header->Add(VoBuildLoadMeasureButtons(parent, 10061), 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  header->Add(new wxStaticLine(parent, 10063, wxDefaultPosition, wxSize(-1, 20), wxLI_VERTICAL), 0,
              wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  auto* link = new wxBoxSizer(wxHORIZONTAL);
  link->Add(Label(parent, 10064, "DeviceLink-Profile:"), 0, wxALIGN_CENTER | wxALL, 5);
  link->Add(new wxChoice(parent, 10050, wxDefaultPosition, wxSize(100, -1)), 1,
            wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  header->Add(link, 1, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(header, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);

  auto* file = new wxBoxSizer(wxHORIZONTAL);
  file->Add(new wxBitmapButton(parent, 10065, ICCCreatorBitmapsFunc(1), wxDefaultPosition, wxDefaultSize,
                               wxBU_AUTODRAW),
            0, wxALIGN_CENTER | wxALL, 5);
  // Takes the rest of the row and does not resize itself, so a long file name cannot change the
  // layout.
  file->Add(Label(parent, 10066, "None", wxST_NO_AUTORESIZE), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(file, 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(HorizontalLine(parent, 10051), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // The grid sizer's pointer is passed to the helper, which builds the band; unlike
  // OptDLInfoTextSizer, it is not published by a statement in this builder.
  top->Add(VoBuildPatchInfoBand(parent, 10067, OptDLInfoGridSizer), 0, wxGROW | wxALIGN_CENTER_VERTICAL, 5);
  top->Add(HorizontalLine(parent, 10058), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  // The only part of the page that grows in height.
  auto* patches = new wxBoxSizer(wxVERTICAL);
  patches->Add(new VowxCmpColorPatchesPane(parent, 10075, wxSize(150, 150)), 1, wxGROW | wxALL, 5);
  top->Add(patches, 1, wxGROW, 5);

  auto* text = new wxBoxSizer(wxHORIZONTAL);
  VoPublishSizer(OptDLInfoTextSizer, text, parent);
  // The two-line placeholder makes the first layout reserve the height of two lines. Since the
  // label does not resize itself, a later text of another height needs a new layout of this row.
  text->Add(Label(parent, 10057, "text1\ntext2", wxST_NO_AUTORESIZE), 1, wxALIGN_BOTTOM | wxALL, 5);
  top->Add(text, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
  top->Add(HorizontalLine(parent, 10076), 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, 5);

  auto* save = new wxBoxSizer(wxHORIZONTAL);
  save->Add(Label(parent, 10009, "Optimized Profile:"), 0, wxALIGN_CENTER | wxALL, 5);
  save->Add(new wxTextCtrl(parent, 10077, "Untitled.icc", wxDefaultPosition, wxSize(80, -1)), 1,
            wxALIGN_CENTER | wxALL, 5);
  save->Add(new wxButton(parent, 10060, "Save"), 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
  top->Add(save, 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxBOTTOM, 5);
  return VoFinishLayout(parent, top, fit, setSizer);
}
