// The profile manager's layouts, each against the table of its design: the page frame, its tabs,
// the colorant tables and the gamut comparison dialog.
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/splitter.h>
#include <wx/statbmp.h>

#include <deque>
#include <vector>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "Vowx3DColorPane.h"
#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxGraphPane.h"
#include "VowxProfileMgr_wdr.h"

namespace {

// A page panel in a frame, as the main window builds its pages.
struct PageHost {
  // Builds one page and brings it to its final geometry, so that tests can read positions at once.
  // The builder's two flags are fit (false) and set the sizer on the panel (true), as
  // ColorantTablesWithoutSetSizer shows with the opposite pair. As the frame's single child the
  // panel takes the whole client area, so the frame is laid out first and the panel's own sizer
  // after it.
  explicit PageHost(wxSizer* (*builder)(wxWindow*, bool, bool), wxSize size = wxSize(1190, 850)) {
    frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, size);
    panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
    top = builder(panel, false, true);
    frame->Show();
    frame->Layout();
    panel->Layout();
  }
  // Destroying a top-level window only queues it: wxWidgets deletes the frame and its children
  // later, from the event loop. A test that checks what happens after the page is gone must call
  // VoPumpEvents first.
  ~PageHost() { frame->Destroy(); }
  template <class T>
  T* Get(int id) const {
    // FindWindow searches nested windows too, so controls inside a notebook tab are found from the
    // panel. The result is null both for an absent id and for a control of another class. A caller
    // that dereferences it directly counts on id and class being right.
    return dynamic_cast<T*>(panel->FindWindow(id));
  }
  wxFrame* frame;
  wxPanel* panel;
  wxSizer* top;
};

// The braces of a list do not shield its commas from the preprocessor, so EXPECT_EQ(x, {1, 2})
// would be read as three arguments. The parentheses of this call keep the list together and give
// it a comparable type.
std::vector<int> Ids(std::initializer_list<int> ids) { return ids; }

// Both ends are included: Range(10022, 10042) yields 21 ids. A last below first yields an empty
// vector.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// The flags are compared as exact combinations, so the close variants stay apart: kCentred centres
// on both axes, kVCentred only vertically, and kField also grows to fill its cell. kLabel pushes a
// caption to the right, against the field that follows it.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kField = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
const int kCentred = wxALIGN_CENTER | wxALL;
const int kVCentred = wxALIGN_CENTER_VERTICAL | wxALL;

// Sizers are written as codes: "SV:Profile-Filter" is a captioned static box sizer, and the F
// codes stand for flex grids, as the casts in the tests below confirm. The holder members describe
// how the control's own sizer sits in the next one out. Here 10022's grid F3 lies in the filter
// box with proportion 0, while 10034 lies in a row H that fills one cell of that grid.
const VoLayoutItem kProfiles[] = {
    {.id = 10022, .kind = "wxStaticText", .label = "Device Class:", .sizer = "F3", .proportion = 0, .flags = kLabel,
     .border = 5, .holderIn = "SV:Profile-Filter", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, .holderBorder = 5},
    {.id = 10023, .kind = "wxChoice", .label = "ChoiceItem", .sizer = "F3", .flags = kField, .border = 5},
    {.id = 10024, .kind = "wxCheckBox", .label = "Invert", .sizer = "F3", .flags = kVCentred, .border = 5},
    {.id = 10025, .kind = "wxStaticText", .label = "DCS:", .sizer = "F3", .flags = kLabel, .border = 5},
    {.id = 10026, .kind = "wxChoice", .label = "ChoiceItem", .sizer = "F3", .flags = kField, .border = 5},
    {.id = 10027, .kind = "wxCheckBox", .label = "Invert"},
    {.id = 10028, .kind = "wxStaticText", .label = "PCS:"},
    {.id = 10029, .kind = "wxChoice", .label = "ChoiceItem"},
    {.id = 10030, .kind = "wxCheckBox", .label = "Invert"},
    {.id = 10031, .kind = "wxStaticText", .label = "Search for:"},
    {.id = 10032, .kind = "wxChoice", .label = "ChoiceItem", .sizer = "F3", .flags = kField, .border = 5},
    {.id = 10033, .kind = "wxCheckBox", .label = "Invert", .sizer = "F3", .flags = kVCentred, .border = 5},
    {.id = 10034, .kind = "wxTextCtrl", .label = "-", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5, .holderIn = "F3", .holderProportion = 0,
     .holderFlags = wxGROW},
    {.id = 10035, .kind = "VowxBitmapButton", .sizer = "F3", .flags = kVCentred, .border = 5, .size = {16, 16}},
    {.id = 10036, .kind = "VowxVirtualListCtrl", .sizer = "SV:Profile-Filter", .proportion = 1,
     .flags = wxGROW | wxALIGN_CENTER_VERTICAL, .style = wxLC_REPORT | wxLC_VIRTUAL | wxSUNKEN_BORDER,
     .size = {400, 120}},
    {.id = 10037, .kind = "wxStaticText", .label = "-", .sizer = "V", .proportion = 0, .flags = kField, .border = 5,
     .holderIn = "V", .holderProportion = 0, .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxBOTTOM,
     .holderBorder = 5},
    {.id = 10038, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0, .flags = kCentred,
     .border = 5, .holderIn = "V", .holderProportion = 0, .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10039, .kind = "wxButton", .label = "Set as Reference", .sizer = "H", .flags = kCentred, .border = 5},
    {.id = 10040, .kind = "wxButton", .label = "Open...", .sizer = "H", .flags = kCentred, .border = 5},
    {.id = 10041, .kind = "wxButton", .label = "Reveal...", .sizer = "H", .flags = kCentred, .border = 5},
    {.id = 10042, .kind = "wxButton", .label = "Save...", .sizer = "H", .proportion = 0, .flags = kCentred,
     .border = 5},
};

// The notebook's label joins its tab captions with "|", in page order. The indices in
// NotebookPaneAndItsTabs depend on that order, from General at 0 to Workflow at 4, so a tab moved
// here has to be moved there too.
const VoLayoutItem kNotebook[] = {
    {.id = 10043, .kind = "wxNotebook", .label = "General|Curves|Gamut|Colorants|Workflow", .sizer = "V",
     .proportion = 1, .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, .border = 5, .size = {400, 160}},
    {.id = 10044, .kind = "wxStaticText", .label = "Profile path:", .sizer = "F2", .flags = kLabel, .border = 5,
     .holderIn = "H", .holderProportion = 1, .holderFlags = wxALIGN_CENTER_VERTICAL},
    {.id = 10045, .kind = "wxStaticText", .label = "-", .sizer = "F2", .proportion = 1, .flags = kField,
     .border = 5, .style = wxST_NO_AUTORESIZE},
    {.id = 10046, .kind = "wxCheckBox", .label = "Reference profile:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10047, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 1, .flags = kVCentred,
     .border = 5, .holderIn = "F2", .holderProportion = 0, .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10048, .kind = "wxBitmapButton", .sizer = "H", .proportion = 0, .flags = kCentred, .border = 5,
     .style = wxBU_AUTODRAW},
};

// Six controls in a grid of one column occupy rows 0 to 5. The header list 10008 is therefore row
// 5, the one that GeneralAndWorkflowTabs expects to be growable.
const VoLayoutItem kGeneral[] = {
    {.id = 10003, .kind = "wxStaticText", .label = "Description:", .sizer = "F1", .flags = kVCentred, .border = 5},
    {.id = 10004, .kind = "wxTextCtrl", .label = "", .sizer = "F1", .flags = kField, .border = 5,
     .style = wxTE_PROCESS_TAB, .size = {80, -1}},
    {.id = 10005, .kind = "wxStaticText", .label = "Copyright:", .sizer = "F1", .flags = kVCentred, .border = 5},
    {.id = 10006, .kind = "wxTextCtrl", .label = "", .sizer = "F1", .flags = kField, .border = 5,
     .style = wxTE_READONLY, .size = {80, -1}},
    {.id = 10007, .kind = "wxStaticText", .label = "Header:", .sizer = "F1", .flags = wxALL, .border = 5},
    {.id = 10008, .kind = "wxListCtrl", .sizer = "F1", .proportion = 1, .flags = wxGROW | wxALL, .border = 5,
     .style = wxLC_REPORT | wxSUNKEN_BORDER},
};

// Two captioned boxes and an info line share the ids 10049 to 10064 without a gap. The source and
// destination fields sit in a row sizer H inside their grid cell, whereas the PDF/X fields are
// direct cells of their grid. The line break that ends the text of 10064 is part of the expected
// label.
const VoLayoutItem kWorkflow[] = {
    {.id = 10049, .kind = "wxStaticText", .label = "Source Profile:", .sizer = "F3", .flags = kLabel, .border = 5,
     .holderIn = "SH:Source and Destination Profile", .holderProportion = 1, .holderFlags = wxALIGN_BOTTOM},
    {.id = 10050, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 1, .flags = kVCentred,
     .border = 5, .size = {80, -1}, .holderIn = "F3", .holderFlags = wxGROW},
    {.id = 10051, .kind = "wxButton", .label = "Select...", .sizer = "F3", .flags = kCentred, .border = 5},
    {.id = 10052, .kind = "wxStaticText", .label = "Destination Profile:", .sizer = "F3", .flags = kLabel},
    {.id = 10053, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 1, .size = {80, -1}},
    {.id = 10054, .kind = "wxButton", .label = "Select..."},
    {.id = 10055, .kind = "wxStaticText", .label = "Output Condition Identifier:", .sizer = "F2", .flags = kLabel,
     .holderIn = "SH:PDF/X Information", .holderProportion = 1, .holderFlags = wxALIGN_BOTTOM},
    {.id = 10056, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .flags = wxGROW | wxALL, .border = 5,
     .size = {80, -1}},
    {.id = 10057, .kind = "wxStaticText", .label = "Output Condition:"},
    {.id = 10058, .kind = "wxTextCtrl", .sizer = "F2", .flags = kField, .border = 5, .size = {80, -1}},
    {.id = 10059, .kind = "wxStaticText", .label = "Info:"},
    {.id = 10060, .kind = "wxTextCtrl", .sizer = "F2", .flags = kField, .border = 5},
    {.id = 10061, .kind = "wxStaticText", .label = "Registry Name:", .flags = kLabel},
    {.id = 10062, .kind = "wxTextCtrl", .sizer = "F2", .flags = kField, .border = 5},
    {.id = 10063, .kind = "wxButton", .label = "Import...", .sizer = "F2", .flags = kLabel, .border = 5,
     .size = {120, -1}},
    {.id = 10064, .kind = "wxStaticText", .label = "Workflow Info.\n", .sizer = "H", .proportion = 1,
     .flags = kField, .border = 5, .style = wxST_NO_AUTORESIZE, .holderIn = "V", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
};

// wxSHAPED keeps the proportions of the initial 200 by 200 pixels, so the chart stays square. The
// sizer around it takes all the spare room and the chart is centred horizontally within that.
const VoLayoutItem kCurves[] = {
    {.id = 10009, .kind = "wxChoice", .label = "", .sizer = "V", .proportion = 0, .flags = kCentred, .border = 5,
     .size = {300, -1}},
    {.id = 10010, .kind = "VowxGraphPane", .sizer = "V", .proportion = 1,
     .flags = wxSHAPED | wxALIGN_CENTER_HORIZONTAL, .border = 0, .size = {200, 200}, .holderIn = "V",
     .holderProportion = 1, .holderFlags = wxGROW | wxALL, .holderBorder = 5},
};

// Shared by the sliders of both gamut views. A vertical wxSlider has its minimum at the top, and
// wxSL_INVERSE turns that round so that 100 is above 0.
const long kSliderStyle = wxSL_VERTICAL | wxSL_AUTOTICKS | wxSL_INVERSE | wxSL_MIN_MAX_LABELS | wxSL_VALUE_LABEL;

// Grid F0 is fixed by its rows, not its columns: nine controls fill eight cells, because 10074 and
// 10075 share one row sizer. Eight cells in two rows make four columns, so column 3, with the
// intent choice above and the sample field below, is the one that has to grow. wxRB_GROUP on 10067
// alone opens the radio group that 10071 then joins.
const VoLayoutItem kGamut[] = {
    {.id = 10067, .kind = "wxRadioButton", .label = "3D", .sizer = "F0", .flags = kCentred, .border = 5,
     .style = wxRB_GROUP, .holderIn = "SH:", .holderProportion = 1, .holderFlags = wxALIGN_CENTER},
    {.id = 10068, .kind = "wxStaticLine", .sizer = "F0", .flags = wxGROW | wxLEFT | wxRIGHT, .border = 5,
     .style = wxLI_VERTICAL, .size = {-1, 20}},
    {.id = 10069, .kind = "wxStaticText", .label = "Rendering intent:", .sizer = "F0", .flags = kLabel,
     .border = 5},
    {.id = 10070, .kind = "wxChoice",
     .label = "Perceptual|Relative Colorimetric|Saturation|Absolute Colorimetric", .sizer = "F0",
     .flags = wxGROW | wxALL, .border = 5, .size = {100, -1}},
    {.id = 10071, .kind = "wxRadioButton", .label = "2D", .sizer = "F0", .flags = kCentred, .border = 5},
    {.id = 10072, .kind = "wxStaticLine", .style = wxLI_VERTICAL, .size = {-1, 20}},
    {.id = 10073, .kind = "wxCheckBox", .label = "Sample Data:", .sizer = "F0", .flags = kLabel, .border = 5},
    {.id = 10074, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 1, .flags = kCentred,
     .border = 5, .size = {80, -1}, .holderIn = "F0", .holderProportion = 0, .holderFlags = wxGROW},
    {.id = 10075, .kind = "wxButton", .label = "Load...", .sizer = "H", .flags = kCentred, .border = 5},
    {.id = 10076, .kind = "VowxBook", .label = "3D|2D", .sizer = "V", .proportion = 1, .flags = wxGROW | wxALL,
     .border = 5, .size = {200, 160}},
    {.id = 10077, .kind = "wxStaticText", .label = "", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALL,
     .border = 5, .style = wxST_NO_AUTORESIZE},
};

// The view book's pages.
const VoLayoutItem kGamut3D[] = {
    {.id = 10065, .kind = "Vowx3DColorPane", .sizer = "F3", .flags = wxSHAPED | wxALIGN_CENTER | wxALL,
     .border = 5, .size = {200, 200}},
    {.id = 10066, .kind = "wxSlider", .label = "0 0 100", .sizer = "SV:", .proportion = 1, .flags = kCentred,
     .border = 5, .style = kSliderStyle, .holderIn = "F3", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, .holderBorder = 5},
};

// Unlike the 3D page, this one puts a second control, the projection check box, into the box with
// the slider. The slider asks for 200 pixels in height, the same as the chart beside it.
const VoLayoutItem kGamut2D[] = {
    {.id = 10078, .kind = "VowxGraphPane", .sizer = "H", .proportion = 1, .flags = wxSHAPED | wxALIGN_CENTER | wxALL,
     .border = 5, .size = {200, 200}},
    {.id = 10079, .kind = "wxSlider", .label = "0 0 100", .sizer = "SV:", .proportion = 1,
     .flags = wxALIGN_CENTER_HORIZONTAL | wxALL, .border = 5, .style = kSliderStyle, .size = {-1, 200},
     .holderIn = "H", .holderProportion = 0, .holderFlags = wxGROW | wxALL, .holderBorder = 5},
    {.id = 10080, .kind = "wxCheckBox", .label = "ab-Projection", .sizer = "SV:", .proportion = 0, .flags = wxALL,
     .border = 5},
};

// Builds the expected rows of one colorant table. Two offsets are needed because the ids lie in
// two blocks: rowOffset moves the numbers and text fields, otherOffset the heads, swatches and
// buttons. The input table uses 0 and 0, the output table 200 and 12, so field 2001 becomes 2201
// and head 10123 becomes 10135.
std::vector<VoLayoutItem> ColorantRows(int rowOffset, int otherOffset, const char* caption, const char* create) {
  // Differs from kCentred only by the absent wxBOTTOM, so the heads have no border between them
  // and the first row.
  const int kSpacerCells = wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP;
  // The buttons are listed before the numbered rows although they are created after them. Creation
  // order is checked separately, at the end of the ColorantTables test.
  std::vector<VoLayoutItem> rows = {
      {.id = 10123 + otherOffset, .kind = "wxStaticText", .label = "Name", .sizer = "F4", .flags = kSpacerCells,
       .border = 5, .holderIn = caption, .holderProportion = 1, .holderFlags = wxGROW, .holderBorder = 0},
      {.id = 10124 + otherOffset, .kind = "wxStaticText", .label = "Lab-Values", .sizer = "F4",
       .flags = kSpacerCells, .border = 5},
      {.id = 10133 + otherOffset, .kind = "wxButton", .label = create, .sizer = "H", .flags = kCentred, .border = 5,
       .holderIn = caption, .holderProportion = 0, .holderFlags = 0, .holderBorder = 0},
      {.id = 10134 + otherOffset, .kind = "wxButton", .label = "Load Table", .sizer = "H", .flags = kCentred,
       .border = 5},
  };
  // The labels are c_str() pointers into these strings, which therefore must neither move nor die.
  // push_back on a deque leaves existing elements where they are, while a growing vector would
  // move them, and static keeps them alive after the return. Each call adds eight more strings.
  static std::deque<std::string> numbers;
  // One turn describes a row of four cells: number, name, value, swatch. For the output table's
  // last row, i = 8 with offsets 200 and 12 gives 2258, 2208, 2308 and 10144.
  for (int i = 1; i <= 8; ++i) {
    numbers.push_back(std::to_string(i) + ".");
    rows.push_back({.id = 2050 + i + rowOffset, .kind = "wxStaticText", .label = numbers.back().c_str(),
                    .sizer = "F4", .flags = kCentred, .border = 5});
    rows.push_back({.id = 2000 + i + rowOffset, .kind = "wxTextCtrl", .label = "", .sizer = "F4",
                    .flags = wxGROW | wxALL, .border = 5, .size = {80, -1}});
    rows.push_back({.id = 2100 + i + rowOffset, .kind = "wxTextCtrl", .label = "", .sizer = "F4",
                    .flags = wxGROW | wxALL, .border = 5, .size = {80, -1}});
    rows.push_back({.id = 10124 + i + otherOffset, .kind = "VowxColorPane", .sizer = "F4", .flags = kCentred,
                    .border = 5, .size = {20, 20}});
  }
  return rows;
}

}  // namespace

// Beyond the single entries this pins the full list of child ids, so that an added, lost or
// reordered control shows up, and the sizers that the builder hands out through globals.
TEST(ProfileMgrLayout, ProfileListPane) {
  PageHost page(ProfileMgrProfilesDialogFunc);
  VoCheckLayout(page.panel, kProfiles);
  EXPECT_EQ(VoChildIds(page.panel), Range(10022, 10042));
  // The ids come from different depths: 10036 lies directly in the box, 10035 in its grid and
  // 10034 in a row within that grid.
  EXPECT_TRUE(VoPublished(g_ProfileFilterSizer, "SV:Profile-Filter", {10022, 10034, 10035, 10036}));
  EXPECT_TRUE(VoPublished(g_ProfileButtonRowSizer, "H", {10038, 10039, 10040, 10041, 10042}));
  EXPECT_EQ(page.Get<wxListCtrl>(10036)->GetName(), "listCtrl");
  EXPECT_EQ(page.Get<wxListCtrl>(10036)->GetColumnCount(), 0) << "the object adds the columns";
  // The one entry is the builder's "ChoiceItem"; real filter values arrive later by message.
  EXPECT_EQ(page.Get<wxChoice>(10023)->GetCount(), 1u);
}

// Two widths are needed: at a single one, a button at a fixed position could pass by chance.
TEST(ProfileMgrLayout, SaveStaysAtTheRightEndOfTheButtonRow) {
  for (int width : {700, 1100}) {
    PageHost page(ProfileMgrProfilesDialogFunc, wxSize(width, 600));
    const wxRect save = page.Get<wxButton>(10042)->GetRect();
    // The right border is 5 pixels and wxRect::GetRight is the last pixel inside the rectangle,
    // hence 6. In a client area 700 pixels wide the button would end at 694, with 2 pixels of
    // tolerance.
    EXPECT_NEAR(save.GetRight(), page.panel->GetClientSize().x - 6, 2) << width;
    EXPECT_LT(page.Get<wxButton>(10041)->GetRect().GetRight(), save.GetLeft());
  }
}

TEST(ProfileMgrLayout, NotebookPaneAndItsTabs) {
  PageHost page(ProfileMgrNotebookDialogFunc);
  VoCheckLayout(page.panel, kNotebook);
  auto* notebook = page.Get<wxNotebook>(10043);
  ASSERT_NE(notebook, nullptr);
  EXPECT_EQ(notebook->GetSelection(), 0) << "the first tab shows";
  // Each tab is a plain panel holding its builder's controls.
  const struct {
    int tab;
    int control;
  } kTabs[] = {{0, 10008}, {1, 10010}, {2, 10076}, {3, 10148}, {4, 10064}};
  // The search starts at the tab's own page and not at the panel, so a control that landed in the
  // wrong tab is not found. One control stands for each of the five builders.
  for (const auto& tab : kTabs) {
    wxWindow* control = notebook->GetPage(tab.tab)->FindWindow(tab.control);
    ASSERT_NE(control, nullptr) << tab.control;
    EXPECT_EQ(notebook->GetPage(tab.tab)->GetWindowStyleFlag() & wxTAB_TRAVERSAL, wxTAB_TRAVERSAL);
  }
  // The list holds the panel's own controls; those inside the tabs, such as 10008, do not appear
  // in it.
  EXPECT_EQ(VoChildIds(page.panel), Ids({10043, 10044, 10045, 10046, 10047, 10048}));
  EXPECT_EQ(page.Get<wxBitmapButton>(10048)->GetName(), "button");
  // The same size that the Bitmaps test expects of picture 0.
  EXPECT_EQ(page.Get<wxBitmapButton>(10048)->GetBitmapLabel().GetSize(), wxSize(24, 40));
}

// The braces end the first page's life before the second is built.
TEST(ProfileMgrLayout, GeneralAndWorkflowTabs) {
  {
    PageHost page(ProfileMgrGeneralDialogFunc);
    VoCheckLayout(page.panel, kGeneral);
    EXPECT_EQ(VoChildIds(page.panel), Range(10003, 10008));
    // The control is first looked up from the page's top sizer, so that its containing sizer
    // counts only when it is really part of this page's layout. Otherwise the null makes the
    // assertion below fail.
    auto* grid = dynamic_cast<wxFlexGridSizer*>(VoFindSizerItem(page.top, page.Get<wxWindow>(10008))
                                                    ? page.Get<wxWindow>(10008)->GetContainingSizer()
                                                    : nullptr);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->IsColGrowable(0) && grid->IsRowGrowable(5));
  }
  PageHost page(ProfileMgrWorkflowDialogFunc);
  VoCheckLayout(page.panel, kWorkflow);
  EXPECT_EQ(VoChildIds(page.panel), Range(10049, 10064));
  EXPECT_EQ(g_WorkflowTopSizer, page.top);
  // The first and last id of each box stand for its contents: 10049 to 10054 here, 10055 to 10063
  // in the next.
  EXPECT_TRUE(VoPublished(g_SrcDstProfileSizer, "SH:Source and Destination Profile", {10049, 10054}));
  EXPECT_TRUE(VoPublished(g_PDFXInformationSizer, "SH:PDF/X Information", {10055, 10063}));
}

// 1400 pixels leave room for two panes of at least 500 and some play between them. In a frame
// narrower than the two minimums together, the checks at the end could not hold.
TEST(ProfileMgrLayout, SplitterKeepsBothPanesAtTheirMinimum) {
  PageHost page(ProfileMgrSplitterDialogFunc, wxSize(1400, 700));
  auto* splitter = page.Get<wxSplitterWindow>(10001);
  ASSERT_NE(splitter, nullptr);
  EXPECT_EQ(splitter->GetName(), "splitter");
  EXPECT_EQ(splitter->GetMinimumPaneSize(), 500);
  // wxSPLIT_VERTICAL means a vertical sash, with the panes side by side.
  EXPECT_EQ(splitter->GetSplitMode(), wxSPLIT_VERTICAL);
  EXPECT_TRUE(splitter->GetWindow1()->FindWindow(10036)) << "the profile list on the left";
  EXPECT_TRUE(splitter->GetWindow2()->FindWindow(10043)) << "the notebook on the right";
  // One position is too far left, the other too far right: 100 would leave the list 100 pixels,
  // and 1300 would leave the notebook less than that. The splitter has to hold both panes at 500.
  for (int position : {100, 1300}) {
    splitter->SetSashPosition(position);
    // Without this the splitter may put off moving the sash and resizing the panes until idle
    // time, and the sizes read next would be the old ones.
    splitter->UpdateSize();
    EXPECT_GE(splitter->GetWindow1()->GetSize().x, 500) << position;
    EXPECT_GE(splitter->GetWindow2()->GetSize().x, 500) << position;
  }
}

TEST(ProfileMgrLayout, CurvesAndGamutTabs) {
  {
    PageHost page(CurveInfoDialog);
    VoCheckLayout(page.panel, kCurves);
    EXPECT_EQ(page.Get<wxChoice>(10009)->GetCount(), 0u);
  }
  PageHost page(GamutPageDialogFunc);
  VoCheckLayout(page.panel, kGamut);
  // The view book's pages have tables of their own and are passed as the root of the check,
  // because their controls are not children of the page panel.
  VoCheckLayout(page.Get<VowxBook>(10076)->GetPage(0), kGamut3D);
  VoCheckLayout(page.Get<VowxBook>(10076)->GetPage(1), kGamut2D);
  EXPECT_EQ(VoChildIds(page.panel), Ids({10067, 10068, 10069, 10070, 10071, 10072, 10073, 10074, 10075, 10076, 10077}));
  EXPECT_EQ(page.Get<wxChoice>(10070)->GetSelection(), wxNOT_FOUND);
  // One radio group, begun by "3D", which is on; the book shows the 3D page.
  EXPECT_TRUE(page.Get<wxRadioButton>(10067)->GetValue());
  EXPECT_FALSE(page.Get<wxRadioButton>(10071)->GetValue());
  // SetValue switches the other button off, but wxWidgets sends no event for it. On a page that
  // was only built, the book therefore stays on its 3D page.
  page.Get<wxRadioButton>(10071)->SetValue(true);
  EXPECT_FALSE(page.Get<wxRadioButton>(10067)->GetValue());
  EXPECT_EQ(page.Get<VowxBook>(10076)->GetSelection(), 0);
  EXPECT_TRUE(VoPublished(g_GamutViewSizer, "V", {10076, 10077}));
  EXPECT_TRUE(VoPublished(g_Gamut3DZoomSizer, "SV:", {10066}));
  auto* grid = dynamic_cast<wxFlexGridSizer*>(page.Get<wxWindow>(10067)->GetContainingSizer());
  ASSERT_NE(grid, nullptr);
  // With two rows for eight cells the grid has four columns, and the growable column 3 is the one
  // with the intent choice.
  EXPECT_EQ(grid->GetRows(), 2);
  EXPECT_TRUE(grid->IsColGrowable(3));
  auto* views3D = dynamic_cast<wxFlexGridSizer*>(page.Get<wxWindow>(10065)->GetContainingSizer());
  ASSERT_NE(views3D, nullptr);
  EXPECT_TRUE(views3D->IsColGrowable(0) && views3D->IsRowGrowable(0));
}

// The sizer globals describe one page at a time. The first page stays alive throughout, yet after
// the second is destroyed the global is null and does not return to the first page's sizer.
TEST(ProfileMgrLayout, SecondBuildOverwritesThePublishedSizers) {
  PageHost first(GamutPageDialogFunc);
  wxSizer* views = g_GamutViewSizer;
  wxSizer* zoom = g_Gamut3DZoomSizer;
  {
    PageHost second(GamutPageDialogFunc);
    EXPECT_NE(g_GamutViewSizer, views);
    EXPECT_NE(g_Gamut3DZoomSizer, zoom);
  }
  // The second frame is only queued for deletion at this point. Its sizers go when the event loop
  // runs.
  VoPumpEvents();
  EXPECT_EQ(g_GamutViewSizer, nullptr) << "gone with the page built last";
}

TEST(ProfileMgrLayout, ColorantTables) {
  {
    // The tab itself is an empty scrolled window. The tables come from ColorantTableDialog, which
    // is built on its own further down and is joined to the tab when the object binds.
    PageHost page(ColorantTablePageDialogFunc);
    auto* scrolled = page.Get<wxScrolledWindow>(10148);
    ASSERT_NE(scrolled, nullptr);
    EXPECT_TRUE(scrolled->GetChildren().empty()) << "filled when the object binds";
    int x = 0, y = 0;
    scrolled->GetScrollPixelsPerUnit(&x, &y);
    EXPECT_EQ(wxSize(x, y), wxSize(10, 10));
    EXPECT_EQ(scrolled->GetVirtualSize().y, 1000) << "100 steps of 10 pixels";
  }
  PageHost page(ColorantTableDialog);
  const std::vector<VoLayoutItem> input = ColorantRows(0, 0, "SV:Colorant Table", "Create Table");
  const std::vector<VoLayoutItem> output = ColorantRows(200, 12, "SV:Output Colorant Table", "CreateTable");
  VoCheckLayout(page.panel, input);
  VoCheckLayout(page.panel, output);
  EXPECT_EQ(g_ColorantPageSizer, page.top);
  // The ids are the table's corners: first name field, last value field, last swatch and the
  // buttons. The negative check below shows that the two tables do not share a sizer.
  EXPECT_TRUE(VoPublished(g_ColorantTableSizer, "SV:Colorant Table", {2001, 2108, 10132, 10133, 10134}));
  EXPECT_TRUE(VoPublished(g_OutputColorantTableSizer, "SV:Output Colorant Table", {2201, 2308, 10144, 10146}));
  EXPECT_FALSE(VoSizerHolds(g_ColorantTableSizer, 2201));
  EXPECT_EQ(page.Get<VowxColorPane>(10125)->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(page.Get<wxStaticText>(10147)->GetLabel(), "Colorant table Info.");
  // Creation order: each table's heads, then its rows, then its buttons; the info text last.
  std::vector<int> order = {10123, 10124};
  // A row adds its number, name, value and swatch in that order, which is also the order in which
  // the Tab key visits them. Each table has 2 heads, 32 row controls and 2 buttons; with the info
  // text that makes 73 ids.
  for (int i = 1; i <= 8; ++i) order.insert(order.end(), {2050 + i, 2000 + i, 2100 + i, 10124 + i});
  order.insert(order.end(), {10133, 10134, 10135, 10136});
  for (int i = 1; i <= 8; ++i) order.insert(order.end(), {2250 + i, 2200 + i, 2300 + i, 10136 + i});
  order.insert(order.end(), {10145, 10146, 10147});
  EXPECT_EQ(VoChildIds(page.panel), order);
}

TEST(ProfileMgrLayout, ColorantTablesWithoutSetSizer) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "page");
  // Fit is on and setting the sizer is off, the reverse of what PageHost passes. The builder still
  // publishes the sizer and returns it.
  wxSizer* top = ColorantTableDialog(frame, true, false);
  EXPECT_EQ(frame->GetSizer(), nullptr);
  EXPECT_EQ(frame->GetMinSize(), wxDefaultSize) << "fit alone sets no size hints";
  EXPECT_EQ(g_ColorantPageSizer, top);
  EXPECT_TRUE(VoSizerHolds(top, 10147));
  // The frame never took this sizer over, so the test owns it and has to delete it. After a call
  // that does set the sizer, this line would be a double deletion.
  delete top;
  frame->Destroy();
}

TEST(ProfileMgrLayout, Bitmaps) {
  const struct {
    int index;
    wxSize size;
    bool alpha;
  } kBitmaps[] = {{0, {24, 40}, true}, {1, {16, 16}, true}, {2, {16, 14}, false}};
  for (const auto& expected : kBitmaps) {
    const wxBitmap bitmap = ProfileMgrBitmapsFunc(expected.index);
    ASSERT_TRUE(bitmap.IsOk()) << expected.index;
    EXPECT_EQ(bitmap.GetSize(), expected.size) << expected.index;
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.HasAlpha(), expected.alpha) << expected.index;
    // wxImage::GetAlpha may only be asked of an image that has an alpha channel, and picture 2 has
    // none.
    if (expected.alpha) {
      EXPECT_EQ(image.GetAlpha(0, 0), 0) << "transparent corner";
    }
  }
  // Valid indices are 0 to 2. The values just outside at either end, and one far off, yield an
  // invalid bitmap and not some default picture.
  for (int index : {-1, 3, 100}) EXPECT_FALSE(ProfileMgrBitmapsFunc(index).IsOk()) << index;
}

TEST(ProfileMgrLayout, GamutComparisonDialog) {
  wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "dialog");
  // The icon has to exist under id 10096 before the builder runs, because the builder places it
  // but does not create it. An empty bitmap is enough for that.
  auto* icon = new wxStaticBitmap(dialog, 10096, wxNullBitmap);
  wxSizer* top = GamutCompareInfoDialogFunc(dialog, true, true);
  EXPECT_EQ(dialog->GetSizer(), top);
  EXPECT_NE(VoFindSizerItem(top, icon), nullptr) << "the prepared icon is placed";
  const VoLayoutItem kDialog[] = {
      {.id = 10096, .kind = "wxStaticBitmap", .sizer = "F2", .flags = kVCentred, .border = 5},
      {.id = 10097, .kind = "wxStaticText", .label = "Rendering", .sizer = "F2", .flags = kLabel, .border = 5},
      {.id = 10098, .kind = "wxStaticText", .label = "", .sizer = "F2", .flags = kField, .border = 5},
      {.id = 10099, .kind = "wxStaticText", .label = "Sample"},
      {.id = 10101, .kind = "wxStaticText", .label = "Reference"},
      {.id = 10047, .kind = "wxStaticText", .label = "", .sizer = "F2", .flags = kField, .border = 5},
      {.id = 10103, .kind = "wxStaticText", .label = "Lab-Units", .sizer = "F4", .flags = kLabel, .border = 5,
       .holderIn = "SV:", .holderFlags = kField, .holderBorder = 5},
      {.id = 10114, .kind = "wxStaticText", .label = "Intersection", .sizer = "F4", .flags = kLabel},
      {.id = 10118, .kind = "wxStaticText", .label = "Union"},
      {.id = 10121, .kind = "wxStaticText", .label = ""},
      {.id = 10122, .kind = "wxStaticText", .label = "", .sizer = "F2", .flags = kField, .border = 10},
      {.id = wxID_OK, .kind = "wxButton", .label = "OK", .sizer = "V", .proportion = 0,
       .flags = wxALIGN_RIGHT | wxALL, .border = 5},
  };
  VoCheckLayout(dialog, kDialog);
  // Id 10047 breaks the numbering between 10101 and 10102. The notebook pane uses the same id for
  // its reference profile, so a search for it has to start from the right window.
  std::vector<int> order = {10096, 10097, 10098, 10099, 10100, 10101, 10047};
  for (int id = 10102; id <= 10122; ++id) order.push_back(id);
  order.push_back(wxID_OK);
  EXPECT_EQ(VoChildIds(dialog), order);
  dialog->Destroy();
}

TEST(ProfileMgrLayout, GamutComparisonNeedsItsIcon) {
  wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "dialog");
  {
    // The counter lives only as long as the builder call, so the lookups after it do not add to
    // the count. Without the icon there is exactly one assertion, and the builder still goes on to
    // its last text, 10122.
    VoAssertCounter asserts;
    GamutCompareInfoDialogFunc(dialog, true, true);
    EXPECT_EQ(asserts.Count(), 1);
  }
  EXPECT_EQ(dialog->FindWindow(10096), nullptr) << "the builder never creates the icon";
  EXPECT_NE(dialog->FindWindow(10122), nullptr);
  dialog->Destroy();
}
