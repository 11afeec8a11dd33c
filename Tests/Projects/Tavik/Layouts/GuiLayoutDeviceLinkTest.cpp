// The device-link pages (profiles, mode with its three tabs, save) against their designs: one table
// per page, the published sizers, creation order and the ids the main window's handlers use.
#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxColorPane.h"
#include "VowxTavik_wdr.h"

#include <wx/notebook.h>
#include <wx/scrolwin.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>

#include <vector>

namespace {

// The layout tables combine these wxSizer flags. wxALL is the four side bits together, so
// kOpenBelow is wxALL without wxBOTTOM, and kNested is kField with no border side at all. A border
// width in a row only has an effect on the sides that its flags name.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kCentred = wxALIGN_CENTER | wxALL;
const int kMiddle = wxALIGN_CENTER_VERTICAL | wxALL;
const int kField = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
const int kNested = wxGROW | wxALIGN_CENTER_VERTICAL;
const int kOpenBelow = wxLEFT | wxRIGHT | wxTOP;

// A page panel in a frame of the main window's minimum size.
struct Page {
  // The order of the three members matters, because C++ initialises them in declaration order: the
  // panel needs the frame as its parent, and the builder that fills top needs the finished panel.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "device link", wxDefaultPosition, wxSize(1190, 850));
  wxPanel* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  wxSizer* top;

  // The builder runs with fit false and setSizer true. The panel therefore takes over the sizer,
  // so top is a borrowed pointer that must not be deleted here, and the layout does not resize the
  // panel to its minimum.
  explicit Page(wxSizer* (*builder)(wxWindow*, bool, bool)) : top(builder(panel, false, true)) {
    frame->Show();
    frame->Layout();
  }
  // Destroying the frame takes the panel, its controls and its sizer along. wxWidgets defers the
  // deletion of a top-level window until the event loop gets to it, so a test that looks at what
  // is left afterwards has to pump events first.
  ~Page() { frame->Destroy(); }

  // Use this only on the page built by TavikDLCustomModeDialogFunc, since the other two designs
  // have no 10347 and Notebook() then returns null. The indexes follow the titles in kModePage: 0
  // is Rendering, 1 is Exceptions and 2 is Black Generation.
  wxWindow* Tab(size_t index) const { return Notebook()->GetPage(index); }
  // FindWindow searches the whole tree below the panel, and the cast turns both a missing window
  // and one of another class into null.
  wxNotebook* Notebook() const { return dynamic_cast<wxNotebook*>(panel->FindWindow(10347)); }
};

// The page's own controls in creation order (which is the tab order); 0 stands for a static box.
std::vector<int> ChildIds(wxWindow* page) {
  std::vector<int> ids;
  // GetChildren lists direct children only. Controls inside a notebook tab are not part of the
  // page's own list, which is why the mode page yields just seven ids and each tab is listed
  // separately.
  for (wxWindow* child : page->GetChildren()) {
    // A static box is recorded as 0 whatever id it has, so an expected list fixes where a box
    // comes in the order without depending on its id.
    ids.push_back(dynamic_cast<wxStaticBox*>(child) ? 0 : child->GetId());
  }
  return ids;
}

// Both ends are included: IdRun(10252, 10253) gives two ids. When first is greater than last the
// result is empty.
std::vector<int> IdRun(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    ids.push_back(id);
  }
  return ids;
}

// Concatenates the parts in the order given and keeps duplicates, so an id may be listed twice, as
// 10271 is for the exceptions tab. A part written {0} is a vector with the single element 0, the
// mark for a static box, and not an empty vector.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// Reads the sizer's direct items only. Spacers and nested sizers count as one item each, so the
// margins beside a content column show up in the result as well.
std::vector<int> Proportions(wxSizer* sizer) {
  std::vector<int> proportions;
  for (wxSizerItem* item : sizer->GetChildren()) {
    proportions.push_back(item->GetProportion());
  }
  return proportions;
}

// No choice has an entry selected, no check box is ticked.
void ExpectNothingChosen(wxWindow* page) {
  // Looks at direct children only, so a call for the mode page says nothing about the controls on
  // its tabs, and the tab tests call it again with the tab itself. Radio buttons are not looked
  // at, because a group may start with one of them on.
  for (wxWindow* child : page->GetChildren()) {
    // Adds the control's id to a failure message, which would otherwise not tell which of the
    // page's controls failed.
    SCOPED_TRACE(child->GetId());
    if (auto* choice = dynamic_cast<wxChoice*>(child)) {
      EXPECT_EQ(choice->GetSelection(), wxNOT_FOUND);
    }
    if (auto* box = dynamic_cast<wxCheckBox*>(child)) {
      EXPECT_FALSE(box->GetValue());
    }
  }
}

// The status icons start with the placeholder image.
void ExpectPlaceholderIcon(wxWindow* page, int id) {
  // The cast gives null for a missing window as well as for one of another class, so a single
  // assertion covers both. ASSERT leaves only this helper; the calling test carries on with its
  // next statement.
  auto* icon = dynamic_cast<wxStaticBitmap*>(page->FindWindow(id));
  ASSERT_NE(icon, nullptr);
  const wxBitmap placeholder = TavikBitmapsFunc(0);
  // Both bitmaps have to be valid or both invalid. The sizes are compared only for valid ones,
  // because an invalid wxBitmap has no size to ask for. The pixels are not compared, so another
  // image of the same size would pass.
  ASSERT_EQ(icon->GetBitmap().IsOk(), placeholder.IsOk());
  if (placeholder.IsOk()) {
    EXPECT_EQ(icon->GetBitmap().GetSize(), placeholder.GetSize());
  }
}

// Each row is looked up by id and checked only in the fields it names: the contract tests show
// that a row with one wrong field fails exactly once, whatever it leaves out. A written
// .proportion = 0 is therefore a real check, while an omitted one is not, and -1 in .size leaves
// that dimension open. The .sizer field is the kind of the sizer that directly holds the control,
// and the holder fields describe how that sizer sits in the next one out. For 10238 that is an H
// sizer placed in an F3 with proportion 2 and wxGROW.
const VoLayoutItem kProfilesPage[] = {
    {.id = 10237, .kind = "wxStaticText", .label = "Source-Profile:", .sizer = "F3", .flags = kLabel, .border = 5,
     .holderIn = "V", .holderProportion = 0, .holderFlags = kField, .holderBorder = 5},
    {.id = 10238, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1, .flags = kCentred,
     .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1}, .holderIn = "F3", .holderProportion = 2,
     .holderFlags = wxGROW},
    {.id = 10239, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = kCentred,
     .style = wxALIGN_CENTRE, .holderIn = "F3", .holderFlags = kNested},
    {.id = 10240, .kind = "wxStaticText", .label = "Destination-Profile:", .sizer = "F3", .flags = kLabel},
    {.id = 10241, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1, .flags = kCentred,
     .style = wxCB_DROPDOWN, .size = {100, -1}, .holderProportion = 2, .holderFlags = wxGROW},
    {.id = 10242, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = kCentred,
     .style = wxALIGN_CENTRE, .holderFlags = wxGROW},
    {.id = 10243, .kind = "wxStaticText", .label = "Mode:", .sizer = "F3", .flags = kLabel},
    {.id = 10244, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .size = {100, -1}, .holderIn = "F3", .holderProportion = 1, .holderFlags = kNested},
    {.id = 10245, .kind = "wxButton", .label = "Edit", .sizer = "F3", .flags = kMiddle, .border = 5},
    {.id = 10246, .kind = "wxStaticBitmap", .sizer = "H", .flags = wxALIGN_CENTER | wxLEFT | wxRIGHT, .border = 5,
     .holderIn = "F3", .holderFlags = wxGROW | wxALL, .holderBorder = 5},
    {.id = 10247, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER},
};

// For a notebook the label is its page titles joined with a bar, in page order. The row for 10347
// thus fixes the number of tabs and their order, on which the indexes passed to Page::Tab depend.
// The controls on the tabs have tables of their own.
const VoLayoutItem kModePage[] = {
    {.id = 10341, .kind = "wxStaticText", .label = "Mode:", .sizer = "F2", .flags = kLabel, .border = 5,
     .holderIn = "H", .holderProportion = 1, .holderFlags = wxALIGN_CENTER_HORIZONTAL | wxALL, .holderBorder = 5},
    {.id = 10342, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .size = {400, -1}, .holderIn = "F2", .holderFlags = wxGROW},
    {.id = 10343, .kind = "wxButton", .label = "Rename...", .sizer = "H", .proportion = 0, .flags = kCentred},
    {.id = 10344, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0, .flags = kCentred},
    {.id = 10345, .kind = "wxCheckBox", .label = "Corvanta", .sizer = "H", .proportion = 0, .flags = kCentred},
    {.id = 10346, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = kField, .border = 5,
     .size = {100, 1}},
    {.id = 10347, .kind = "wxNotebook", .label = "Rendering|Exceptions|Black Generation", .sizer = "V",
     .proportion = 1, .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, .border = 5, .size = {-1, 160}},
};

// The label of a choice is its entries joined with a bar, so adding, renaming or moving an entry
// fails the row. In 10252 the entry "-" takes up index 4, which puts "Default Compression" at
// index 5 there but at index 0 in 10253; the four compression entries are five apart in the two
// lists. The label of a slider gives its value, minimum and maximum, so "0 -20 20" starts at 0 in
// a range from -20 to 20.
const VoLayoutItem kRenderingTab[] = {
    {.id = 10252, .kind = "wxChoice",
     .label = "Perceptual|Relative Colorimetric|Saturation|Absolute Colorimetric|-|Default Compression|"
              "Blackpoint Compensation|Dynamic Compression|Absolute Compression",
     .sizer = "V", .proportion = 0, .flags = wxGROW | wxALL, .border = 5, .size = {200, -1},
     .holderIn = "SV:Rendering method", .holderFlags = kNested},
    {.id = 10253, .kind = "wxChoice",
     .label = "Default Compression|Blackpoint Compensation|Dynamic Compression|Absolute Compression", .sizer = "V",
     .proportion = 0, .flags = wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, .border = 5},
    {.id = 10254, .kind = "wxStaticText", .label = "Merge:", .sizer = "F3", .flags = kLabel,
     .holderIn = "SV:Rendering method", .holderFlags = kNested},
    {.id = 10255, .kind = "wxSlider", .label = "0 0 100", .sizer = "F3", .proportion = 1, .flags = kField,
     .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10256, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .flags = kCentred, .size = {40, -1}},
    {.id = 10257, .kind = "wxStaticText", .label = "Advanced Rendering Options", .sizer = "V", .flags = kMiddle,
     .holderIn = "SV:Rendering method", .holderFlags = kNested | wxTOP, .holderBorder = 5},
    {.id = 10258, .kind = "wxChoice", .label = "", .sizer = "F3", .flags = kCentred, .size = {120, -1},
     .holderIn = "SV:Rendering method", .holderFlags = kNested},
    {.id = 10259, .kind = "wxSlider", .label = "0 -20 20", .sizer = "F3", .proportion = 1, .flags = kField,
     .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10260, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .flags = kCentred, .size = {40, -1}},
    {.id = 10261, .kind = "wxStaticText", .label = "Gray Balance:", .sizer = "F3", .flags = wxALIGN_RIGHT | wxALL},
    {.id = 10262, .kind = "wxSlider", .label = "0 -10 10", .sizer = "V", .proportion = 1, .flags = kField,
     .style = wxSL_HORIZONTAL, .size = {100, -1}, .holderIn = "F3", .holderProportion = 1, .holderFlags = kNested},
    {.id = 10263, .kind = "wxStaticText", .label = "cooler", .sizer = "G2", .flags = wxALIGN_CENTER_VERTICAL | wxLEFT,
     .holderIn = "V", .holderFlags = kNested | wxLEFT | wxRIGHT, .holderBorder = 5},
    {.id = 10264, .kind = "wxStaticText", .label = "warmer", .sizer = "G2",
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxRIGHT},
    {.id = 10265, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .flags = wxALIGN_CENTER_HORIZONTAL | wxALL,
     .size = {40, -1}},
    {.id = 10266, .kind = "VowxFilteredComboBox", .label = "", .sizer = "SV:Correction-Profile:", .proportion = 1,
     .flags = kField, .style = wxCB_DROPDOWN, .size = {100, -1}, .holderIn = "V", .holderFlags = kField,
     .holderBorder = 5},
    {.id = 10267, .kind = "VowxGraphPane", .sizer = "H", .proportion = 0, .flags = kCentred, .border = 10,
     .size = {500, 300}},
};

// Two lines on this tab carry the id 10271 but the table has one row for it, since a lookup by id
// yields a single window. ExceptionsTab covers the second line by counting windows and by its
// place in the creation order. The zero border of a holder is written out where a nested row must
// not add space of its own around controls that already have a border.
const VoLayoutItem kExceptionsTab[] = {
    {.id = 10268, .kind = "wxStaticText", .label = "Mode:", .sizer = "H", .flags = kCentred, .holderIn = "SV:",
     .holderFlags = wxALIGN_CENTER_VERTICAL},
    {.id = 10269, .kind = "wxRadioButton", .label = "Automatic", .sizer = "H", .flags = kCentred, .style = wxRB_GROUP},
    {.id = 10270, .kind = "wxRadioButton", .label = "Custom", .sizer = "H", .flags = kCentred},
    {.id = 10271, .kind = "wxStaticLine", .sizer = "SV:", .flags = kField, .style = wxLI_HORIZONTAL, .size = {20, -1}},
    {.id = 10272, .kind = "wxCheckBox", .label = "Triplex", .sizer = "F2", .flags = kMiddle, .border = 5,
     .holderIn = "SV:", .holderFlags = kField, .holderBorder = 0},
    {.id = 10273, .kind = "wxCheckBox", .label = "Duplex", .sizer = "F2", .flags = kMiddle},
    {.id = 10274, .kind = "wxCheckBox", .label = "Gray", .sizer = "F2", .flags = kMiddle},
    {.id = 10275, .kind = "wxCheckBox", .label = "100% Black", .sizer = "F2", .flags = kMiddle},
    {.id = 10276, .kind = "wxCheckBox", .label = "100% C,M,Y", .sizer = "F2", .flags = kMiddle},
    {.id = 10277, .kind = "wxCheckBox", .label = "100% R,G,B", .sizer = "F2", .flags = kMiddle},
    {.id = 10278, .kind = "wxCheckBox", .label = "Max. C,M,Y", .sizer = "F2", .flags = kMiddle},
    {.id = 10279, .kind = "wxCheckBox", .label = "Max. R,G,B", .sizer = "F2", .flags = kMiddle},
    {.id = 10280, .kind = "wxCheckBox", .label = "Pure Primaries", .sizer = "V",
     .flags = wxALIGN_CENTER_VERTICAL | kOpenBelow, .holderIn = "F2", .holderFlags = wxALIGN_CENTER_VERTICAL},
    {.id = 10281, .kind = "wxCheckBox", .label = "C", .sizer = "H", .flags = kCentred, .holderIn = "V",
     .holderFlags = wxALIGN_CENTER_VERTICAL},
    {.id = 10282, .kind = "wxCheckBox", .label = "M", .sizer = "H", .flags = kCentred},
    {.id = 10283, .kind = "wxCheckBox", .label = "Y", .sizer = "H", .flags = kCentred},
    {.id = 10284, .kind = "wxCheckBox", .label = "Preserve TVI", .sizer = "V",
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, .holderIn = "V",
     .holderFlags = wxALIGN_CENTER | wxLEFT, .holderBorder = 20},
    {.id = 10285, .kind = "wxCheckBox", .label = "Pure Secondaries", .sizer = "V",
     .flags = wxALIGN_CENTER_VERTICAL | kOpenBelow, .holderIn = "F2", .holderFlags = 0},
    {.id = 10286, .kind = "wxCheckBox", .label = "MY", .sizer = "H", .flags = kCentred, .holderIn = "V",
     .holderFlags = wxALIGN_CENTER_VERTICAL | wxLEFT, .holderBorder = 20},
    {.id = 10287, .kind = "wxCheckBox", .label = "CY", .sizer = "H", .flags = kCentred},
    {.id = 10288, .kind = "wxCheckBox", .label = "CM", .sizer = "H", .flags = kCentred},
    {.id = 10289, .kind = "wxCheckBox", .label = "Black Overprint", .sizer = "F2", .flags = kMiddle},
    {.id = 10290, .kind = "wxCheckBox", .label = "White", .sizer = "F2", .flags = kMiddle},
    {.id = 10291, .kind = "wxCheckBox", .label = "400% Black", .sizer = "F2", .flags = kMiddle},
    {.id = 10292, .kind = "wxCheckBox", .label = "1% Border Clipping", .sizer = "F2", .flags = kMiddle},
    {.id = 10293, .kind = "wxCheckBox", .label = "400% Black to Black", .sizer = "F2", .flags = kMiddle},
    {.id = 10294, .kind = "wxStaticText", .label = "Range:", .sizer = "H", .flags = wxALIGN_CENTER_VERTICAL | kOpenBelow,
     .holderIn = "SV:", .holderFlags = kNested, .holderBorder = 0},
    {.id = 10295, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kNested | kOpenBelow,
     .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10296, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .flags = wxALIGN_CENTER | kOpenBelow,
     .size = {40, -1}},
    {.id = 10297, .kind = "wxChoice", .label = "Default", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .holderIn = "SH:Highlights", .holderProportion = 1, .holderFlags = wxALIGN_CENTER},
    {.id = 10298, .kind = "wxSpinCtrl", .label = "1 1 20", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT, .border = 5},
    {.id = 10299, .kind = "wxStaticText", .label = "", .sizer = "V", .flags = kField, .holderIn = "H",
     .holderProportion = 0, .holderFlags = kCentred, .holderBorder = 15},
    {.id = 10300, .kind = "VowxColorPatchesExPane", .sizer = "V", .proportion = 0, .flags = wxALIGN_CENTER_VERTICAL,
     .size = {360, 360}},
};

// The rows follow creation order, which is why 10202 stands between 10318 and 10319 although its
// number is out of the run. The rows for 10327 and 10330 give no label, so the starting value and
// range of those two sliders are left unchecked. The text fields 10328, 10331 and 10334 must have
// wxTE_PROCESS_ENTER, because without it wxWidgets sends no wxEVT_TEXT_ENTER for them.
const VoLayoutItem kBlackGenerationTab[] = {
    {.id = 10301, .kind = "wxStaticText", .label = "MultiColor Mode:", .sizer = "F2", .flags = kLabel,
     .holderIn = "SV:Black-Generation", .holderFlags = kNested},
    {.id = 10302, .kind = "wxChoice", .label = "Strong|Smooth|Sparse Inks", .sizer = "F2", .flags = kField,
     .size = {200, -1}},
    {.id = 10303, .kind = "wxStaticText", .label = "Mode:", .sizer = "F2", .flags = kLabel},
    {.id = 10304, .kind = "wxChoice",
     .label = "Destination Profile|UCR|GCR|MinK|MaxK|Preserve Separation|Preserve Black|Save Ink", .sizer = "F2",
     .flags = kField, .size = {200, -1}},
    {.id = 10305, .kind = "wxStaticText", .label = "GCR-Amount:", .sizer = "F2", .flags = kLabel},
    {.id = 10306, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kNested | kOpenBelow,
     .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}, .holderIn = "F2", .holderFlags = kField,
     .holderBorder = 0},
    {.id = 10307, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .flags = wxALIGN_CENTER | kOpenBelow,
     .size = {40, -1}},
    {.id = 10308, .kind = "wxStaticText", .label = "Black-Start:", .sizer = "F2", .flags = kLabel},
    {.id = 10309, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kNested | kOpenBelow,
     .holderFlags = kField, .holderBorder = 0},
    {.id = 10310, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .flags = wxALIGN_CENTER | kOpenBelow},
    {.id = 10311, .kind = "wxStaticText", .label = "Black-Width:", .sizer = "F2", .flags = kLabel},
    {.id = 10312, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kNested | kOpenBelow},
    {.id = 10313, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .flags = wxALIGN_CENTER | kOpenBelow},
    {.id = 10314, .kind = "wxStaticText", .label = "Ink-Saving:", .sizer = "F2", .flags = kLabel},
    {.id = 10315, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kField,
     .holderFlags = kField, .holderBorder = 0},
    {.id = 10316, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .flags = kCentred, .size = {40, -1}},
    {.id = 10317, .kind = "wxCheckBox", .label = "Preserve 0% Black", .sizer = "V", .proportion = 0, .flags = kMiddle,
     .holderIn = "H", .holderFlags = wxALIGN_CENTER_VERTICAL},
    {.id = 10318, .kind = "wxCheckBox", .label = "Compensate TAC", .sizer = "V", .proportion = 0, .flags = kMiddle},
    {.id = 10202, .kind = "wxStaticLine", .sizer = "H", .flags = wxALIGN_CENTER | wxTOP | wxBOTTOM, .border = 5,
     .style = wxLI_VERTICAL, .size = {-1, 20}, .holderIn = "F2", .holderFlags = wxGROW},
    {.id = 10319, .kind = "wxStaticText", .label = "Used Channels:", .sizer = "H", .flags = kCentred,
     .holderIn = "H", .holderProportion = 1, .holderFlags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL},
    {.id = 10320, .kind = "VowxColorSelectControl", .sizer = "H", .proportion = 1, .flags = kCentred},
    {.id = 10321, .kind = "wxCheckBox", .label = "Auto", .sizer = "H", .flags = kCentred,
     .holderIn = "SV:Black-Control-Range", .holderFlags = kField, .holderBorder = 0},
    {.id = 10322, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kNested | kOpenBelow,
     .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10323, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .flags = wxALIGN_CENTER | wxLEFT | wxRIGHT,
     .size = {40, -1}},
    {.id = 10324, .kind = "wxStaticText", .label = "Black-Point:", .sizer = "F2",
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, .holderIn = "SV:Black-Point",
     .holderFlags = kNested},
    {.id = 10325, .kind = "wxChoice", .label = "Auto|Balance-CMY|Custom|Profile", .sizer = "F2",
     .flags = kNested | wxLEFT | wxRIGHT | wxBOTTOM, .size = {200, -1}},
    {.id = 10326, .kind = "wxStaticText", .label = "Max-Ink:", .sizer = "F2", .flags = kLabel},
    {.id = 10327, .kind = "wxSlider", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | kOpenBelow,
     .size = {100, -1}, .holderIn = "F2", .holderFlags = kNested},
    {.id = 10328, .kind = "wxTextCtrl", .label = "", .sizer = "H", .flags = wxALIGN_CENTER | kOpenBelow,
     .style = wxTE_PROCESS_ENTER, .size = {40, -1}},
    {.id = 10329, .kind = "wxStaticText", .label = "Max-Black-Ink:", .sizer = "F2", .flags = kLabel},
    {.id = 10330, .kind = "wxSlider", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | kOpenBelow},
    {.id = 10331, .kind = "wxTextCtrl", .label = "", .sizer = "H", .flags = wxALIGN_CENTER | kOpenBelow,
     .style = wxTE_PROCESS_ENTER},
    {.id = 10332, .kind = "wxStaticText", .label = "Max-Black:", .sizer = "F2", .flags = kLabel},
    {.id = 10333, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kCentred},
    {.id = 10334, .kind = "wxTextCtrl", .label = "", .sizer = "H", .flags = kCentred, .style = wxTE_PROCESS_ENTER},
    {.id = 10335, .kind = "wxStaticText", .label = "Custom:", .sizer = "F2", .flags = wxALIGN_RIGHT | wxALL},
    {.id = 10336, .kind = "VowxCustomBlackPointControl", .sizer = "V", .flags = kField, .style = wxTAB_TRAVERSAL,
     .holderIn = "V", .holderFlags = kNested},
    {.id = 10337, .kind = "wxStaticText", .label = "-", .sizer = "V", .flags = kNested | wxLEFT, .border = 10,
     .holderIn = "F2", .holderFlags = kNested},
    {.id = 10338, .kind = "VowxGraphPane", .sizer = "V", .proportion = 0, .flags = kCentred, .border = 15,
     .size = {400, 400}, .holderIn = "H", .holderProportion = 0, .holderFlags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL,
     .holderBorder = 5},
    {.id = 10339, .kind = "wxStaticBitmap", .sizer = "H", .flags = wxALIGN_CENTER_HORIZONTAL | wxALL, .holderIn = "V",
     .holderProportion = 1, .holderFlags = wxALIGN_CENTER},
    {.id = 10340, .kind = "wxStaticText", .label = "", .sizer = "H", .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL},
};

// The row for 10351 describes the same sizer that the test reaches through
// gDLSaveSecondNameRowSizer: the control sits in an H, and that H is held by the F2 grid with the
// flag wxGROW. A change to this row of the design has to be made in both places.
const VoLayoutItem kSavePage[] = {
    {.id = 10348, .kind = "wxStaticText", .label = "Name:", .sizer = "F2", .flags = kLabel, .border = 5,
     .holderIn = "H", .holderProportion = 5, .holderFlags = wxALIGN_CENTER},
    {.id = 10349, .kind = "wxTextCtrl", .label = "", .sizer = "V", .proportion = 1, .flags = kField, .border = 5,
     .size = {300, -1}, .holderIn = "F2", .holderFlags = wxGROW},
    {.id = 10350, .kind = "wxStaticText", .label = "", .sizer = "V", .proportion = 0, .flags = kField,
     .style = wxST_NO_AUTORESIZE},
    {.id = 10351, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 1, .flags = kField, .size = {300, -1},
     .holderIn = "F2", .holderFlags = wxGROW},
    {.id = 10352, .kind = "wxChoice", .label = "", .sizer = "H", .flags = kCentred, .size = {150, -1}},
    {.id = 10353, .kind = "wxStaticText", .label = "Format:", .sizer = "F2", .flags = kLabel},
    {.id = 10354, .kind = "wxChoice", .label = "ICC v2|ICC v4", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .size = {120, -1}, .holderIn = "F2", .holderFlags = kNested},
    {.id = 10355, .kind = "wxStaticText", .label = "Size:", .sizer = "F2", .flags = kLabel},
    {.id = 10356, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .size = {120, -1},
     .holderIn = "F2", .holderFlags = kNested},
    {.id = 10357, .kind = "wxCheckBox", .label = "Create Profile Report", .sizer = "SV:Further processing",
     .flags = kMiddle, .border = 5, .holderIn = "H", .holderProportion = 1, .holderFlags = wxALL, .holderBorder = 5},
    {.id = 10358, .kind = "wxCheckBox", .label = "Create Reprofiler Report", .sizer = "SV:Further processing",
     .flags = kField},
    {.id = 10359, .kind = "wxCheckBox", .label = "Save Preview-Profile", .sizer = "SV:Further processing",
     .flags = kMiddle},
    {.id = 10360, .kind = "wxCheckBox", .label = "Embed profiles", .sizer = "SV:Further processing", .flags = kMiddle},
};

} // namespace

// The table checks controls one by one and would not notice an extra one. The comparison of child
// ids closes that gap: it demands exactly eleven children in this order, with no static box among
// them.
TEST(LayoutDeviceLink, ProfilesPage) {
  Page page(TavikDLProfilesDialogFunc);
  VoCheckLayout(page.panel, kProfilesPage);
  EXPECT_EQ(ChildIds(page.panel), IdRun(10237, 10247));
  // The content column keeps five sevenths of the width between two equal margins.
  EXPECT_EQ(Proportions(page.top), (std::vector{1, 5, 1}));
  // The table looks at what the choice 10244 lists, while this looks at its selection, which must
  // still be empty when the page has just been built.
  ExpectNothingChosen(page.panel);
  ExpectPlaceholderIcon(page.panel, 10246);
}

TEST(LayoutDeviceLink, ModePage) {
  const wxColour line(200, 30, 40);
  // The colour has to be set before the page exists, because the pane takes it over while it is
  // being built. An unusual colour is used so that the later comparison cannot be met by the black
  // that the entry is set to afterwards.
  TaskLineColours[VoLineDeviceLink] = line;
  Page page(TavikDLCustomModeDialogFunc);
  // Set to black straight after the build and before the first assertion, so that a fatal failure
  // further down cannot carry the test colour into later tests.
  TaskLineColours[VoLineDeviceLink] = wxColour(0, 0, 0);

  VoCheckLayout(page.panel, kModePage);
  // Only the page's own seven controls are expected here. The notebook counts as one child,
  // whatever its tabs contain.
  EXPECT_EQ(ChildIds(page.panel), IdRun(10341, 10347));
  ExpectNothingChosen(page.panel);

  auto* rule = dynamic_cast<VowxColorPane*>(page.panel->FindWindow(10346));
  ASSERT_NE(rule, nullptr);
  // The task's line colour must arrive as the pane's border colour. The fill is a separate value
  // and stays at the fixed grey checked next, so mixing up the two would fail both lines.
  EXPECT_EQ(rule->GetBorderColour(), line);
  EXPECT_EQ(rule->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(rule->GetBorderWidth(), 1);
  EXPECT_EQ(rule->GetDisplayType(), 0);

  wxNotebook* tabs = page.Notebook();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->GetSelection(), 0);
  // The loop needs no check of the page count, because the titles in kModePage already demand
  // three tabs.
  for (size_t i = 0; i < tabs->GetPageCount(); ++i) {
    wxWindow* tab = tabs->GetPage(i);
    // The tabs scroll: inside a window manager's frame the window's default size leaves them less
    // than their groups need.
    auto* scrolled = dynamic_cast<wxScrolledWindow*>(tab);
    EXPECT_NE(scrolled, nullptr);
    // The expectation above is not fatal, so a tab of another class is reported once and skipped
    // here, and the loop still reaches its remaining checks and the other tabs.
    if (scrolled) {
      int stepX = 0, stepY = 0;
      // In wxWidgets a scroll step of zero switches scrolling off in that direction, so both steps
      // must be positive for the tab to scroll both ways.
      scrolled->GetScrollPixelsPerUnit(&stepX, &stepY);
      EXPECT_GT(stepX, 0);
      EXPECT_GT(stepY, 0);
    }
    // The mask keeps the tab-traversal bit and the border bits and drops the rest, such as
    // scrolling styles. Equality then demands that traversal is on and that the border is exactly
    // wxBORDER_NONE.
    EXPECT_EQ(tab->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxBORDER_MASK), wxTAB_TRAVERSAL | wxBORDER_NONE);
    EXPECT_NE(tab->GetSizer(), nullptr);
  }
}

TEST(LayoutDeviceLink, RenderingTab) {
  Page page(TavikDLCustomModeDialogFunc);
  wxWindow* tab = page.Tab(0);
  VoCheckLayout(tab, kRenderingTab);
  // Eighteen children are expected: a static box, the fourteen controls 10252 to 10265, a second
  // static box, then 10266 and 10267. Each box comes before the controls of its group.
  EXPECT_EQ(ChildIds(tab), Join({{0}, IdRun(10252, 10265), {0, 10266, 10267}}));
  ExpectNothingChosen(tab);
  // The controls column takes the extra width; the chart keeps its size beside it.
  EXPECT_EQ(Proportions(tab->GetSizer()), (std::vector{1, 0}));

  // VoPublished compares the kind of the sizer and looks for the ids at any depth below it, as the
  // contract test shows with 10203, which sits one sizer further in. That is why 10262 can be
  // listed here although it is in a V inside an F3. Plain labels such as 10254 are left to the
  // table.
  EXPECT_TRUE(VoPublished(gDLRenderingMethodBoxSizer, "SV:Rendering method", {10252, 10253, 10255, 10256, 10258,
                                                                              10259, 10260, 10262, 10265}));
  EXPECT_TRUE(VoPublished(gDLCorrectionProfileBoxSizer, "SV:Correction-Profile:", {10266}));
}

TEST(LayoutDeviceLink, ExceptionsTab) {
  Page page(TavikDLCustomModeDialogFunc);
  wxWindow* tab = page.Tab(1);
  VoCheckLayout(tab, kExceptionsTab);
  // Two rules share 10271, one on each side of the check boxes.
  EXPECT_EQ(ChildIds(tab), Join({{0}, IdRun(10268, 10271), IdRun(10272, 10293), {10271}, IdRun(10294, 10296), {0},
                                 IdRun(10297, 10300)}));
  // A lookup by id would be content with one line, so the windows are counted to make sure that
  // both exist.
  EXPECT_EQ(VoCountWindows(tab, 10271), 2);
  ExpectNothingChosen(tab);
  // ExpectNothingChosen passes over radio buttons, so the starting state of the pair is checked
  // here: Automatic is on and Custom is off.
  EXPECT_TRUE(dynamic_cast<wxRadioButton*>(tab->FindWindow(10269))->GetValue());
  EXPECT_FALSE(dynamic_cast<wxRadioButton*>(tab->FindWindow(10270))->GetValue());
  wxWindow* amount = tab->FindWindow(10298);
  // wxSP_ARROW_KEYS is part of the default style of wxSpinCtrl, so the builder has to pass a style
  // of its own for this bit to be clear.
  EXPECT_EQ(amount->GetWindowStyleFlag() & wxSP_ARROW_KEYS, 0);
  EXPECT_EQ(amount->GetName(), "wxSpinCtrl");
  // At least 100 wide, and never so narrow that its arrows are cut off.
  EXPECT_GE(amount->GetMinSize().x, 100);
  // The minimum width alone is not enough. Where the platform's best width is more than 100, for
  // example 120, a control of 100 would pass the line above but fail here.
  EXPECT_GE(amount->GetSize().x, amount->GetBestSize().x);

  EXPECT_TRUE(VoPublished(gDLHighlightsBoxSizer, "SH:Highlights", {10297, 10298}));
}

TEST(LayoutDeviceLink, BlackGenerationTab) {
  Page page(TavikDLCustomModeDialogFunc);
  wxWindow* tab = page.Tab(2);
  VoCheckLayout(tab, kBlackGenerationTab);
  // The separator 10202 is created after 10318, so it needs a part of its own between the runs.
  // The three zeros are the boxes that come before 10301, 10321 and 10324.
  EXPECT_EQ(ChildIds(tab), Join({{0}, IdRun(10301, 10318), {10202, 10319, 10320, 0}, IdRun(10321, 10323), {0},
                                 IdRun(10324, 10340)}));
  ExpectNothingChosen(tab);
  ExpectPlaceholderIcon(tab, 10339);

  EXPECT_TRUE(VoPublished(gDLBlackGenerationBoxSizer, "SV:Black-Generation", {10302, 10304, 10306, 10307, 10315,
                                                                             10316, 10317, 10318, 10320}));
  EXPECT_TRUE(VoPublished(gDLBlackControlRangeBoxSizer, "SV:Black-Control-Range", {10321, 10322, 10323}));
  EXPECT_TRUE(VoPublished(gDLBlackPointBoxSizer, "SV:Black-Point", {10325, 10327, 10328, 10333, 10334, 10336,
                                                                    10337}));
  // The chart column is a plain V without a static box, so its ids have to identify it. The next
  // line sets the outer limit: 10304 belongs to the settings beside the chart, and finding it here
  // would mean that a sizer around both columns had been published.
  EXPECT_TRUE(VoPublished(gDLBlackGenerationChartSizer, "V", {10338, 10339, 10340}));
  EXPECT_FALSE(VoSizerHolds(gDLBlackGenerationChartSizer, 10304));
}

TEST(LayoutDeviceLink, SavePage) {
  Page page(TavikDLSaveDialogFunc);
  VoCheckLayout(page.panel, kSavePage);
  EXPECT_EQ(ChildIds(page.panel), Join({IdRun(10348, 10356), {0}, IdRun(10357, 10360)}));
  // The 5 in the middle is the grid of name fields, which the row for 10348 also describes with
  // .holderProportion = 5. The items on either side share the remaining two sevenths equally.
  EXPECT_EQ(Proportions(page.top), (std::vector{1, 5, 1}));
  ExpectNothingChosen(page.panel);
  // IsShown reports a window's own flag, so this fails if the builder itself hides one of the
  // controls. Hiding is left to later code, and a page that has just been built shows the whole
  // run.
  for (int id : IdRun(10348, 10360)) {
    EXPECT_TRUE(page.panel->FindWindow(id)->IsShown()) << id;
  }

  EXPECT_TRUE(VoPublished(gDLSaveTopSizer, "H", {10348, 10349, 10350, 10351, 10352, 10353, 10354, 10355, 10356, 10357,
                                                  10358, 10359, 10360}));
  // The kind and the ids could also match another sizer that encloses the same controls, so the
  // pointer is compared with the one the builder returned.
  EXPECT_EQ(gDLSaveTopSizer, page.top);
  EXPECT_TRUE(VoPublished(gDLSaveSecondNameRowSizer, "H", {10351, 10352}));
  EXPECT_TRUE(VoPublished(gDLSaveOptionsRowSizer, "H", {10357, 10358, 10359, 10360}));
  EXPECT_TRUE(VoPublished(gDLSaveOptionsBoxSizer, "SV:Further processing", {10357, 10358, 10359, 10360}));
  // The second-name label cell holds only a spacer; it and its row are hidden together.
  EXPECT_TRUE(VoPublished(gDLSaveSecondNameLabelSizer, "V", {}));
  // An empty id list says nothing about whether the sizer contains anything. The count makes sure
  // that the one item is there.
  EXPECT_EQ(gDLSaveSecondNameLabelSizer->GetItemCount(), 1u);
  // Finds the sizer that directly holds the label cell. The same search for the second-name row
  // must give the same result, which proves that both are cells of one grid and can be looked up
  // in it with GetItem, as the flag checks do.
  wxSizer* grid = VoFindHoldingSizer(page.top, gDLSaveSecondNameLabelSizer);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid, VoFindHoldingSizer(page.top, gDLSaveSecondNameRowSizer));
  EXPECT_EQ(grid->GetItem(gDLSaveSecondNameLabelSizer)->GetFlag(), wxALIGN_CENTER | wxALL);
  EXPECT_EQ(grid->GetItem(gDLSaveSecondNameRowSizer)->GetFlag(), wxGROW);
  // The growable columns and rows can only be queried on the flex grid class. Indexes start at 0,
  // so the second column and the fourth row must take up extra space.
  auto* flex = dynamic_cast<wxFlexGridSizer*>(grid);
  ASSERT_NE(flex, nullptr);
  EXPECT_TRUE(flex->IsColGrowable(1));
  EXPECT_TRUE(flex->IsRowGrowable(3));
}

// The inner block ends the life of both pages before anything is checked. Seven of the pointers
// belong to the mode page and five to the save page.
TEST(LayoutDeviceLink, PublishedSizersGoWithTheirPages) {
  {
    Page mode(TavikDLCustomModeDialogFunc);
    Page save(TavikDLSaveDialogFunc);
  }
  // The page destructors only schedule the frames for deletion. Without this call the sizers would
  // still exist and the pointers would not yet have been reset.
  VoPumpEvents();
  // The braces copy the current values of the twelve pointers, so the list has to be built after
  // the events were pumped. Built earlier, it would hold the old addresses and miss the reset.
  for (wxSizer* published :
       {gDLRenderingMethodBoxSizer, gDLCorrectionProfileBoxSizer, gDLHighlightsBoxSizer, gDLBlackGenerationBoxSizer,
        gDLBlackGenerationChartSizer, gDLBlackPointBoxSizer, gDLBlackControlRangeBoxSizer, gDLSaveTopSizer,
        gDLSaveOptionsBoxSizer, gDLSaveOptionsRowSizer, gDLSaveSecondNameLabelSizer, gDLSaveSecondNameRowSizer}) {
    EXPECT_EQ(published, nullptr);
  }
}

// Every id that the main window's creation, handlers and helpers look up on these pages exists
// once on them (the rules 10271 twice, which nothing depends on).
TEST(LayoutDeviceLink, TheHandlersFindTheirControls) {
  // The three pages are alive at the same time so that an id used on two of them is noticed as
  // well.
  Page profiles(TavikDLProfilesDialogFunc);
  Page mode(TavikDLCustomModeDialogFunc);
  Page save(TavikDLSaveDialogFunc);
  // The gaps between the runs are controls that are not looked up, mostly labels: 10254 and 10257,
  // for instance, are missing. An id that a handler starts to use has to be added here.
  const std::vector<int> used =
      Join({IdRun(10237, 10247), IdRun(10252, 10253), IdRun(10255, 10256), IdRun(10258, 10260), {10262}, IdRun(10265, 10267),
            IdRun(10269, 10293), IdRun(10295, 10300), {10302, 10304}, IdRun(10306, 10307), IdRun(10309, 10310),
            IdRun(10312, 10313), IdRun(10315, 10323), {10325}, IdRun(10327, 10328), IdRun(10330, 10331), IdRun(10333, 10334),
            IdRun(10336, 10345), {10347}, IdRun(10349, 10351), {10354}, IdRun(10356, 10360)});
  for (int id : used) {
    // The counts take in the tabs, so a control on a tab is found from the mode panel. For 10238
    // the sum is 1 + 0 + 0, and for 10271 it is 0 + 2 + 0. A sum of 0 means that the id is gone,
    // and a higher one than expected that a lookup could reach the wrong window.
    const int count =
        VoCountWindows(profiles.panel, id) + VoCountWindows(mode.panel, id) + VoCountWindows(save.panel, id);
    EXPECT_EQ(count, id == 10271 ? 2 : 1) << "id " << id;
  }
}
