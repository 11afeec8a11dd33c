// The main window's client area: the maker's layout and the OEM layout, each with the page book of
// the eighteen task pages.
#include "VowxTavik_wdr.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <span>

#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxSliderHomeButton.h"

namespace {

using Builder = wxSizer* (*)(wxWindow*, bool, bool);

// The page order is the page flow's numbering. The editions differ in a few internal page texts
// and in page 1, which the maker's layout leaves empty for the main window to replace.
struct Page {
  const char* text;
  // Three OEM rows share the text "Title", so the text cannot tell those pages apart; the index
  // can.
  const char* oemText;
  Builder builder;
};

// Home is index 0 and the three linearization pages are 15 to 17. Inserting a row shifts the pages
// behind it, and both kProfilesPage and the index given to FillMainBookPage rest on these
// positions.
const Page kPages[] = {
    {"Home", "Home", TavikHomeDialogFunc},
    {"DLProfiles", "DLProfiles", TavikDLProfilesDialogFunc},
    {"DLMode", "DLMode", TavikDLCustomModeDialogFunc},
    {"DLSave", "DLSave", TavikDLSaveDialogFunc},
    {"DLEdit", "DLEdit", TavikELSelectDialogFunc},
    {"ELSave", "ELSave", TavikELSaveDialogFunc},
    {"ICCData", "ICCData", TavikICCDataDialogFunc},
    {"ICCCMYKMode", "ICCCMYKMode", TavikICCSettingsDialogFunc},
    {"ICCRGBMode", "ICCRGBMode", TavikICCRGBSettingsDialogFunc},
    {"ICCReprofiler", "Reprofiler", TavikICCReprofilerDialogFunc},
    {"ICCSave", "ICCSave", TavikICCSaveDialogFunc},
    {"SIProfiles", "SIProfiles", TavikSIProfilesDialogFunc},
    {"SIMode", "SIMode", TavikSIModeDialogFunc},
    {"SISave", "SISave", TavikSISaveDialogFunc},
    {"ColorMatch", "ColorMatch", TavikColorMatchDialogFunc},
    {"DLLinearizationSelect", "Title", TavikLINSelectDialogFunc},
    {"DLLinearizationSettings", "Title", TavikLINSettingsDialogFunc},
    {"DLLinearizationSave", "Title", TavikLINSaveDialogFunc},
};
// Index of the "DLProfiles" row; it has to move with that row.
constexpr size_t kProfilesPage = 1;

// A page with a sizer but no controls, in the form of the real builders so that CreateBook can use
// it in their place.
wxSizer* EmptyPage(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, new wxBoxSizer(wxVERTICAL), fit, setSizer);
}

// Adds a page for each row of kPages, even where its content is left out, so the book gets its
// pages in table order from the start. Pages at firstEmpty and beyond stay empty until
// FillMainBookPage builds them.
VowxBook* CreateBook(wxWindow* parent, int id, bool oem, size_t firstEmpty) {
  auto* book = new VowxBook(parent, id, wxDefaultPosition, wxDefaultSize, 0);
  for (size_t i = 0; i < std::size(kPages); ++i) {
    const Page& page = kPages[i];
    // With firstEmpty 3 the maker's book builds pages 0 and 2, the OEM book pages 0, 1 and 2. With
    // 18, the size of the table, just the maker's page 1 is empty.
    const bool empty = i >= firstEmpty || (!oem && i == kProfilesPage);
    VoAddLayoutPage(book, oem ? page.oemText : page.text, empty ? EmptyPage : page.builder);
  }
  return book;
}

// The one-pixel rule above the navigation row, drawn in the device-link line colour.
VowxColorPane* CreateSeparator(wxWindow* parent, int id, const wxSize& size) {
  // The size sets the direction: 100 x 1 gives a horizontal rule, 1 x 10 a vertical one, and the
  // caller's wxGROW stretches it along its length.
  return new VowxColorPane(parent, id, size, TaskLineColours[VoLineDeviceLink], wxColour(128, 128, 128), 1, 0);
}

// The OEM task column's groups, in the order of the column.
const VoTaskCell kProfilingTasks[] = {
    {10203, "MultiColorBtn.png", 10204, "PrinterProfile"},
    {10205, "ReprofilerBtn.png", 10206, "PrinterReprofile"},
};
const VoTaskCell kLinkTasks[] = {
    {10208, "DeviceLinkBtn.png", 10209, "DeviceLink"},
    {10210, "EditLinkBtn.png", 10211, "DL Editing"},
    {10212, "SaveInkBtn.png", 10213, "SaveInk"},
    {10214, "RecalculateBtn.png", 10215, "Recalculate"},
};
const VoTaskCell kToolTasks[] = {
    {10217, "DLLinearize.png", 10218, "Linearization"},
    {10219, "ColorMatchBtn.png", 10220, "ImageConversion"},
    {10221, "ProfileInspectorBtn.png", 10222, "ProfileInspector"},
    {10223, "BatchListBtn.png", 10224, "BatchOverview"},
};

struct TaskGroup {
  int captionId;
  const char* caption;
  std::span<const VoTaskCell> cells;
};

// The position in this table also chooses the look in CreateOemTaskColumn: the first group gets
// growing cells, the last one captions with proportion 1.
const TaskGroup kOemTaskGroups[] = {
    {10201, "ICC Profiling", kProfilingTasks},
    {10207, "DeviceLink Creation", kLinkTasks},
    {10216, "Tools", kToolTasks},
};

// Builds a caption, a rule and a two-column button grid for each group. Four cells fill two rows,
// the two profiling cells one.
wxSizer* CreateOemTaskColumn(wxWindow* parent) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (size_t g = 0; g < std::size(kOemTaskGroups); ++g) {
    const TaskGroup& group = kOemTaskGroups[g];
    if (g > 0) {
      column->Add(10, 10, 0, wxALIGN_CENTER, 0);
    }
    auto* header = new wxBoxSizer(wxVERTICAL);
    header->Add(new wxStaticText(parent, group.captionId, group.caption), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    header->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0,
                wxGROW | wxBOTTOM, 5);
    column->Add(header, 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);

    auto* grid = new wxGridSizer(2, 0, 0);
    const bool lastGroup = g == std::size(kOemTaskGroups) - 1;
    bool first = true;
    for (const VoTaskCell& cell : group.cells) {
      // The "Linearization" caption is picked out by its id and gets centred text and 5 pixels at
      // its left and right. If that cell is renumbered, this test has to follow.
      const bool linearization = cell.captionId == 10218;
      wxSizer* box = VoCreateTaskCell(parent, cell, linearization ? wxALIGN_CENTRE_HORIZONTAL : 0, lastGroup ? 1 : 0,
                                      linearization ? wxALIGN_CENTER | wxLEFT | wxRIGHT : wxALIGN_CENTER,
                                      linearization ? 5 : 0);
      // Group 0 stretches its cells and borders them left, right and below. In later groups the
      // first cell has no border and the others have 5 pixels on those three sides.
      if (g == 0) {
        grid->Add(box, 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5);
      } else if (first) {
        grid->Add(box, 0, wxALIGN_CENTER_HORIZONTAL, 0);
      } else {
        grid->Add(box, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5);
      }
      first = false;
    }
    column->Add(grid, 0, wxGROW, 0);
  }
  return column;
}

}  // namespace

// Puts a 48 x 48 picture button above its caption. The caller decides how the caption is styled
// and placed, while the button's placement is fixed. The box belongs to no sizer yet, so the
// caller has to add it to one.
wxSizer* VoCreateTaskCell(wxWindow* parent, const VoTaskCell& cell, long captionStyle, int captionProportion,
                          int captionFlags, int captionBorder) {
  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(new VowxBitmapButton(parent, cell.buttonId, wxSize(48, 48), VoSkinBitmap(cell.picture), wxNullBitmap,
                                wxNullBitmap, wxNullBitmap),
           0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
  box->Add(new wxStaticText(parent, cell.captionId, cell.caption, wxDefaultPosition, wxDefaultSize, captionStyle),
           captionProportion, captionFlags, captionBorder);
  return box;
}

// Passing the table size as firstEmpty builds the pages at once, except page 1, which this edition
// leaves empty.
wxSizer* TavikMainDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, TavikMainDialogFuncPartly(parent, std::size(kPages)), fit, setSizer);
}

wxSizer* ForvaMainDialogFunc(wxWindow* parent, bool fit, bool setSizer) {
  return VoFinishLayout(parent, ForvaMainDialogFuncPartly(parent, std::size(kPages)), fit, setSizer);
}

// Completes a page that a Partly layout left empty. It does nothing for an index past the table or
// for the maker's page 1. It keeps no record of pages already built, so call it once for each page
// left empty.
void FillMainBookPage(wxWindow* page, size_t index, bool oem) {
  if (index >= std::size(kPages) || (!oem && index == kProfilesPage)) return;
  // The returned sizer is dropped, so setSizer has to be true for the layout to reach the page.
  kPages[index].builder(page, false, true);
}

// Builds the main window without its last step: the caller still has to pass the sizer to
// VoFinishLayout, as TavikMainDialogFunc does.
wxSizer* TavikMainDialogFuncPartly(wxWindow* parent, size_t firstEmpty) {
  constexpr const char* kName = "TavikMainDialogFunc";
  auto* top = new wxBoxSizer(wxVERTICAL);
  VoAddPreparedWindow(top, parent, 10200, kName, 0, wxGROW, 0);

  auto* pageRow = new wxBoxSizer(wxHORIZONTAL);
  pageRow->Add(new VowxSliderHomeButton(parent, 10235, wxSize(32, 32)), 0, wxALIGN_CENTER | wxALL, 5);
  pageRow->Add(CreateBook(parent, 10236, false, firstEmpty), 1, wxGROW | wxLEFT, 5);
  top->Add(pageRow, 1, wxGROW, 0);

  auto* bottom = new wxBoxSizer(wxVERTICAL);
  bottom->Add(CreateSeparator(parent, 10229, wxSize(100, 1)), 0, wxGROW | wxTOP, 5);

  auto* navigation = new wxBoxSizer(wxHORIZONTAL);
  auto* info = new wxBoxSizer(wxHORIZONTAL);
  info->Add(new wxStaticBitmap(parent, 10230, TavikBitmapsFunc(0)), 0, wxALIGN_CENTER | wxLEFT | wxRIGHT, 5);
  // Its width comes from the row; texts are fitted to it, so a new text needs no new size.
  info->Add(new wxStaticText(parent, 10231, "", wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE), 1,
            wxALIGN_CENTER | wxALL, 5);
  navigation->Add(info, 1, wxALIGN_CENTER, 0);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(parent, 10232, "Back"), 0, wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, 5);
  buttons->Add(new wxButton(parent, 10233, "Next"), 0, wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, 5);
  buttons->Add(VoCreateHelpButton(parent), 0, wxALIGN_CENTER | wxALL, 5);
  navigation->Add(buttons, 0, wxALIGN_CENTER, 0);

  bottom->Add(navigation, 0, wxGROW, 0);
  top->Add(bottom, 0, wxGROW, 0);
  VoAddPreparedWindow(top, parent, 10234, kName, 0, wxGROW, 0);

  // ForvaMainDialogFuncPartly publishes neither of these two sizers, so code that uses them must
  // not count on the OEM layout for them.
  VoPublishSizer(MainNavigationRowSizer, navigation, parent);
  VoPublishSizer(MainInfoSizer, info, parent);
  return top;
}

// The ids 10200 and 10229 to 10234 equal those of the maker's layout, so one id finds the same
// part in both. The book differs: 10228 here, 10236 there.
wxSizer* ForvaMainDialogFuncPartly(wxWindow* parent, size_t firstEmpty) {
  constexpr const char* kName = "ForvaMainDialogFunc";
  auto* top = new wxBoxSizer(wxVERTICAL);
  VoAddPreparedWindow(top, parent, 10200, kName, 0, wxGROW, 0);

  auto* mainRow = new wxBoxSizer(wxHORIZONTAL);
  mainRow->Add(CreateOemTaskColumn(parent), 0, wxGROW | wxALL, 5);
  mainRow->Add(CreateSeparator(parent, 10225, wxSize(1, 10)), 0, wxGROW | wxALL, 5);

  auto* right = new wxBoxSizer(wxVERTICAL);
  // Three rows and 0 columns let the sizer derive the columns: two items need one, so the details
  // stand below the title with a 2-pixel gap.
  auto* infoHeader = new wxFlexGridSizer(3, 0, 2, 0);
  infoHeader->Add(new wxStaticText(parent, 10226, "dInfoTitleText"), 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
  infoHeader->Add(new wxStaticText(parent, 10227, "dInfoDetailsText"), 0, wxGROW | wxLEFT | wxRIGHT, 5);
  right->Add(infoHeader, 0, wxGROW | wxLEFT | wxRIGHT, 5);
  right->Add(new wxStaticLine(parent, 10202, wxDefaultPosition, wxSize(20, -1), wxLI_HORIZONTAL), 0, wxGROW | wxALL,
             5);
  right->Add(CreateBook(parent, 10228, true, firstEmpty), 1, wxGROW | wxLEFT, 5);

  auto* bottomBar = new wxBoxSizer(wxVERTICAL);
  bottomBar->Add(CreateSeparator(parent, 10229, wxSize(100, 1)), 0, wxGROW | wxLEFT | wxRIGHT | wxTOP, 5);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* info = new wxBoxSizer(wxHORIZONTAL);
  info->Add(new wxStaticBitmap(parent, 10230, TavikBitmapsFunc(0)), 0, wxALIGN_CENTER | wxALL, 5);
  info->Add(new wxStaticText(parent, 10231, "", wxDefaultPosition, wxSize(250, -1), wxST_NO_AUTORESIZE), 1,
            wxALIGN_CENTER | wxALL, 5);
  row->Add(info, 1, wxALIGN_CENTER, 0);
  row->Add(new wxButton(parent, 10232, "Back"), 0, wxALIGN_CENTER | wxALL, 5);
  row->Add(new wxButton(parent, 10233, "Next"), 0, wxALIGN_CENTER | wxALL, 5);
  bottomBar->Add(row, 0, wxGROW | wxALL, 5);
  right->Add(bottomBar, 0, wxGROW, 0);

  mainRow->Add(right, 1, wxGROW, 0);
  top->Add(mainRow, 1, wxGROW, 0);
  VoAddPreparedWindow(top, parent, 10234, kName, 0, wxGROW, 0);
  return top;
}
