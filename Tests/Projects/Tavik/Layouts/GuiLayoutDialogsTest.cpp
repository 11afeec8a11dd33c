// The ink-saving pages, the preferences dialog, the task slider and the splash dialog, each
// against the table of its design.
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>

#include <set>
#include <string>
#include <vector>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxColorPane.h"
#include "VowxScaledImageWindow.h"
#include "VowxSliderPanelFooter.h"
#include "VowxSliderPanelHeader.h"
#include "VowxTavik_wdr.h"

namespace {

// A page panel in a frame, as the main layouts build their pages.
struct PageHost {
  // The frame has to be declared before the page, because members are initialised in declaration
  // order and the page takes the frame as its parent.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1100, 800));
  wxPanel* page = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  // Only the frame is destroyed here, since the page is its child and goes with it. As this sits
  // in the destructor, a test that leaves early through a failed ASSERT still gives up its window.
  ~PageHost() { frame->Destroy(); }
};

// A parentless dialog that starts at only 50 by 50 pixels. A builder that fits its window must
// therefore change the size visibly, which the splash test relies on when it expects a client area
// of 310 by 210.
struct DialogHost {
  wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "dialog", wxDefaultPosition, wxSize(50, 50));
  ~DialogHost() { dialog->Destroy(); }
};

// Both ends are included, so Range(10570, 10574) gives five ids. If last is below first the result
// is empty.
std::vector<int> Range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    ids.push_back(id);
  }
  return ids;
}

// These are exact flag sets, not minimum ones: the tests elsewhere compare GetFlag() for equality,
// so a single extra border side or alignment bit counts as a different layout.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kField = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
// wxALIGN_CENTER is the horizontal and the vertical centring bit together, so this differs from
// kVCentred by the horizontal bit alone. The two are not interchangeable in a table.
const int kCentred = wxALIGN_CENTER | wxALL;
const int kVCentred = wxALIGN_CENTER_VERTICAL | wxALL;
// Has no wxBOTTOM, while kPointLabel below has no wxTOP. A border of 5 is therefore applied on
// three sides only, and the row above and the row below do not add up their full borders.
const int kSliderRow = wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP;
const int kPointLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM;

// Each entry names a window by id and gives the values expected of it; the fields are designated,
// so one left out keeps the default of VoLayoutItem. The sizer strings use the notation
// VoSizerKind returns, for example "SV:" followed by the title of a static box. For controls with
// choices the label lists those choices divided by a bar, as in "Auto|Custom|Profile", which is
// why the radio box caption needs a check of its own in the test.
const VoLayoutItem kSIMode[] = {
    {.id = 10570, .kind = "wxStaticText", .label = "Mode:", .sizer = "H", .proportion = 0, .flags = kVCentred,
     .border = 5},
    {.id = 10571, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kVCentred, .border = 5,
     .size = {400, -1}},
    {.id = 10572, .kind = "wxButton", .label = "Rename...", .sizer = "H", .proportion = 0, .flags = kCentred,
     .border = 5},
    {.id = 10573, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0, .flags = kCentred,
     .border = 5},
    {.id = 10574, .kind = "wxCheckBox", .label = "Corvanta", .sizer = "H", .proportion = 0, .flags = kCentred,
     .border = 5},
    {.id = 10346, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALL, .border = 5,
     .size = {100, 1}},
    {.id = 10575, .kind = "wxRadioBox", .label = "Standard|Advanced", .sizer = "V", .proportion = 0,
     .flags = wxGROW | wxALL, .border = 5, .style = wxRA_SPECIFY_ROWS},
    {.id = 10576, .kind = "wxStaticText", .label = "Black-Point:", .sizer = "F2", .proportion = 0,
     .flags = kPointLabel, .border = 5},
    {.id = 10577, .kind = "wxChoice", .label = "Auto|Custom|Profile", .sizer = "F2", .proportion = 0,
     .flags = wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, .border = 5},
    {.id = 10578, .kind = "wxStaticText", .label = "Max-Ink:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALL, .border = 5},
    {.id = 10579, .kind = "wxSlider", .sizer = "H", .proportion = 1, .flags = kSliderRow, .border = 5,
     .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10580, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 0, .flags = kSliderRow, .border = 5,
     .size = {40, -1}},
    {.id = 10581, .kind = "wxStaticText", .label = "-", .sizer = "F2", .proportion = 0, .flags = wxGROW | wxLEFT,
     .border = 10, .size = {170, -1}},
    {.id = 10582, .kind = "wxStaticText", .label = "Ink-Saving:", .sizer = "F3", .proportion = 0, .flags = kLabel,
     .border = 5},
    {.id = 10583, .kind = "wxSlider", .label = "0 0 100", .sizer = "F3", .proportion = 0, .flags = kField,
     .border = 5, .size = {300, -1}},
    {.id = 10584, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .proportion = 0, .flags = kCentred, .border = 5,
     .size = {40, -1}},
    {.id = 10585, .kind = "wxStaticText", .label = "Black-Start:", .sizer = "F3", .flags = kLabel, .border = 5},
    {.id = 10586, .kind = "wxSlider", .label = "0 0 100", .sizer = "F3", .flags = kField, .border = 5},
    {.id = 10587, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .flags = kCentred, .border = 5, .size = {40, -1}},
    {.id = 10588, .kind = "wxStaticText", .label = "Black-Width:", .sizer = "F3", .flags = kLabel, .border = 5},
    {.id = 10589, .kind = "wxSlider", .label = "0 0 100", .sizer = "F3", .flags = kField, .border = 5},
    {.id = 10590, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .flags = kCentred, .border = 5, .size = {40, -1}},
    {.id = 10591, .kind = "wxStaticText", .label = "Tolerance:", .sizer = "F3", .flags = wxALIGN_RIGHT | wxALL,
     .border = 5},
    {.id = 10592, .kind = "wxSlider", .label = "0 0 10", .sizer = "V", .proportion = 0, .flags = kField, .border = 5},
    {.id = 10593, .kind = "wxStaticText", .label = "more accurate", .sizer = "G2",
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT, .border = 5},
    {.id = 10594, .kind = "wxStaticText", .label = "more savings", .sizer = "G2",
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxRIGHT, .border = 5},
    {.id = 10595, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .flags = wxALIGN_CENTER_HORIZONTAL | wxALL,
     .border = 5, .size = {40, -1}},
    {.id = 10596, .kind = "wxCheckBox", .label = "Preserve 0% Black", .sizer = "G2", .flags = kVCentred, .border = 5},
    {.id = 10597, .kind = "wxCheckBox", .label = "Preserve Secondaries", .sizer = "G2", .flags = kVCentred,
     .border = 5},
    {.id = 10598, .kind = "wxCheckBox", .label = "Preserve Skin Tones", .sizer = "G2", .flags = kVCentred,
     .border = 5},
    {.id = 10599, .kind = "wxCheckBox", .label = "Custom", .sizer = "H", .flags = kCentred, .border = 5},
    {.id = 10600, .kind = "wxButton", .label = "Edit...", .sizer = "H", .flags = kCentred, .border = 5},
    {.id = 10601, .kind = "VowxGraphPane", .sizer = "V", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 20, .size = {400, 400}},
    {.id = 10602, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER_HORIZONTAL | wxALL, .border = 5},
    {.id = 10603, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 0, .flags = wxGROW | wxALL,
     .border = 5},
};

// The ids run without a gap from 10604 to 10608 in creation order, so the test can use a plain
// Range for the child order. A window added with an id outside that run would need the order
// spelled out, as on the mode page.
const VoLayoutItem kSIProfiles[] = {
    {.id = 10604, .kind = "wxStaticText", .label = "Printer-Profile:", .sizer = "F2", .proportion = 0,
     .flags = kLabel, .border = 5},
    {.id = 10605, .kind = "VowxFilteredComboBox", .label = "", .sizer = "F2", .proportion = 0, .flags = kField,
     .border = 5, .size = {100, -1}},
    {.id = 10606, .kind = "wxStaticText", .label = "Mode:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10607, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kVCentred, .border = 5,
     .size = {100, -1}},
    {.id = 10608, .kind = "wxButton", .label = "Edit", .sizer = "H", .proportion = 0, .flags = kCentred,
     .border = 5},
};

// The last two entries name the static box by its title in the sizer field, so changing that title
// means changing it here and in the VoPublished check of the test.
const VoLayoutItem kSISave[] = {
    {.id = 10609, .kind = "wxStaticText", .label = "Name:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10610, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = kField, .border = 5},
    {.id = 10611, .kind = "wxStaticText", .label = "Format:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10612, .kind = "wxChoice", .label = "ICC v2|ICC v4", .sizer = "H", .proportion = 1, .flags = kVCentred,
     .border = 5, .size = {120, -1}},
    {.id = 10613, .kind = "wxStaticText", .label = "Size:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10614, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kVCentred, .border = 5,
     .size = {120, -1}},
    {.id = 10615, .kind = "wxCheckBox", .label = "Create Profile Report", .sizer = "SV:Further processing",
     .proportion = 0, .flags = kVCentred, .border = 5},
    {.id = 10616, .kind = "wxCheckBox", .label = "Embed profiles", .sizer = "SV:Further processing",
     .proportion = 0, .flags = kVCentred, .border = 5},
};

// The separator 10202 stands between 10668 and 10669 although its number is out of sequence; the
// expected child order in the test inserts it at the same place. OK and Cancel give only their
// kind here, because their captions, their sizer and the default button are examined separately in
// the test.
const VoLayoutItem kPrefs[] = {
    {.id = 10660, .kind = "wxStaticText", .label = "Start with page:", .sizer = "H", .proportion = 1,
     .flags = kVCentred, .border = 5},
    {.id = 10661, .kind = "wxChoice", .label = "Homepage", .sizer = "H", .proportion = 2, .flags = kCentred,
     .border = 5},
    {.id = 10662, .kind = "wxCheckBox", .label = "Don't show informational mouse over popups",
     .sizer = "SV:View options", .proportion = 0, .flags = kVCentred, .border = 5},
    {.id = 10663, .kind = "wxCheckBox", .label = "Use custom profile save path", .sizer = "SV:Profile options",
     .proportion = 0, .flags = kField, .border = 5},
    {.id = 10664, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 1, .flags = kCentred, .border = 5,
     .size = {80, -1}},
    {.id = 10665, .kind = "wxButton", .label = "...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxRIGHT, .border = 5, .size = {30, -1}},
    {.id = 10666, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT, .border = 5},
    {.id = 10667, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 2, .flags = kVCentred,
     .border = 5, .style = wxST_NO_AUTORESIZE},
    {.id = 10668, .kind = "wxCheckBox", .label = "Create subfolders by profile type and color-space", .sizer = "V",
     .proportion = 2, .flags = kVCentred, .border = 5},
    {.id = 10202, .kind = "wxStaticLine", .sizer = "SV:Profile options", .proportion = 0,
     .flags = wxGROW | wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, .border = 5, .style = wxLI_HORIZONTAL,
     .size = {20, -1}},
    {.id = 10669, .kind = "wxCheckBox", .label = "Overwrite existing preview profiles automatically",
     .sizer = "SV:Profile options", .proportion = 0, .flags = kVCentred, .border = 5},
    {.id = 10670, .kind = "wxStaticText", .label = "Default report save path:", .sizer = "H", .proportion = 1,
     .flags = kVCentred, .border = 5},
    {.id = 10671, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 2, .flags = kCentred, .border = 5,
     .size = {80, -1}},
    {.id = 10672, .kind = "wxButton", .label = "...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxRIGHT, .border = 5, .size = {30, -1}},
    {.id = 10673, .kind = "wxStaticText", .label = "Default report format:", .sizer = "H", .proportion = 1,
     .flags = kVCentred, .border = 5},
    {.id = 10674, .kind = "wxRadioButton", .label = "PDF (.pdf)", .sizer = "H", .proportion = 0, .flags = kVCentred,
     .border = 5, .style = wxRB_GROUP},
    {.id = 10675, .kind = "wxRadioButton", .label = "XML (.xml)", .sizer = "H", .proportion = 0, .flags = kVCentred,
     .border = 5},
    {.id = 10676, .kind = "wxCheckBox", .label = "Open profile reports automatically with default viewer",
     .sizer = "SV:Profile report options", .proportion = 0, .flags = kField, .border = 5},
    {.id = 10677, .kind = "wxCheckBox", .label = "Overwrite existing profile reports automatically",
     .sizer = "SV:Profile report options", .proportion = 0, .flags = kField, .border = 5},
    {.id = 10678, .kind = "wxStaticText", .label = "Sub Title:", .sizer = "F2", .proportion = 0, .flags = kVCentred,
     .border = 5},
    {.id = 10679, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = kField, .border = 5,
     .size = {80, -1}},
    {.id = 10680, .kind = "wxStaticText", .label = "Logo:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALL, .border = 5},
    {.id = 10681, .kind = "wxTextCtrl", .label = "", .sizer = "V", .proportion = 0, .flags = kField, .border = 5,
     .style = wxTE_READONLY, .size = {80, -1}},
    {.id = 10682, .kind = "wxButton", .label = "Select...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, .border = 5},
    {.id = 10683, .kind = "wxButton", .label = "Reset", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_BOTTOM | wxALL, .border = 5},
    {.id = 10684, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0, .flags = kCentred, .border = 5,
     .size = {64, 64}},
    {.id = wxID_OK, .kind = "wxButton"},
    {.id = wxID_CANCEL, .kind = "wxButton"},
    {.id = wxID_HELP, .kind = "VowxBitmapButton", .sizer = "H", .proportion = 0, .flags = kCentred, .border = 5,
     .size = {24, 24}},
};

// Centres horizontally only, with a border on all sides, whereas the caption flags below leave out
// top and bottom. With a border of 5 the caption gets space at its left and right but none between
// it and the button above.
const int kCellButton = wxALIGN_CENTER_HORIZONTAL | wxALL;
const int kCellCaption = wxALIGN_CENTER | wxLEFT | wxRIGHT;

// Each button is followed by its caption, whose id is one higher: 10203 and 10204, 10205 and
// 10206, and so on. The pair 10217 and 10218 comes before 10214 and 10215 in both this table and
// the expected creation order, so sorting by number would not match the panel. The headers, the
// footer and the shadow strip are listed too, though the host makes them and the builder only
// places them.
const VoLayoutItem kSlider[] = {
    {.id = 10685, .kind = "VowxSliderPanelHeader", .sizer = "V", .proportion = 0, .flags = wxGROW},
    {.id = 10203, .kind = "VowxBitmapButton", .label = "", .sizer = "V", .proportion = 0, .flags = kCellButton,
     .border = 5, .size = {48, 48}},
    {.id = 10204, .kind = "wxStaticText", .label = "Create a new Printer profile", .sizer = "V", .proportion = 0,
     .flags = kCellCaption, .border = 5, .style = wxALIGN_CENTRE_HORIZONTAL},
    {.id = 10205, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10206, .label = "Update a Printer profile", .proportion = 0, .flags = kCellCaption,
     .style = wxALIGN_CENTRE_HORIZONTAL},
    {.id = 10686, .kind = "VowxSliderPanelHeader", .sizer = "V", .flags = wxGROW},
    {.id = 10208, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10209, .label = "from ICC", .proportion = 0, .flags = kCellCaption, .style = wxALIGN_CENTRE_HORIZONTAL},
    {.id = 10210, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10211, .label = "by Edit", .proportion = 0, .flags = kCellCaption},
    {.id = 10212, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10213, .label = "SaveInk", .proportion = 0, .flags = kCellCaption},
    {.id = 10217, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10218, .label = "Linearization", .proportion = 1, .flags = kCellCaption, .border = 5},
    {.id = 10214, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10215, .label = "Update DLs", .proportion = 1, .flags = kCellCaption},
    {.id = 10687, .kind = "VowxSliderPanelHeader", .sizer = "V", .flags = wxGROW},
    {.id = 10219, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10220, .label = "ColorMatch", .proportion = 1, .flags = kCellCaption, .style = wxALIGN_CENTRE_HORIZONTAL},
    {.id = 10221, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10222, .label = "Profilemanager", .proportion = 1, .flags = kCellCaption},
    {.id = 10223, .kind = "VowxBitmapButton", .flags = kCellButton, .size = {48, 48}},
    {.id = 10224, .label = "Batch Profiling", .proportion = 1, .flags = kCellCaption},
    {.id = 10688, .kind = "VowxSliderPanelFooter", .sizer = "V", .proportion = 0, .flags = wxGROW},
    {.id = 10689, .kind = "VowxScaledImageWindow", .sizer = "V", .proportion = 1, .flags = wxGROW},
};

// The slide panel's stand-in: a panel holding the headers, the footer and the shadow strip the
// slide panel makes before the build.
struct SliderHost {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "slider");
  wxPanel* panel = new wxPanel(frame);
  // These five windows must exist before the builder runs, because it looks for them on the panel
  // instead of creating them. Making them here also puts them first in the panel's child list,
  // ahead of everything the builder adds, and the order check in the test counts on that.
  SliderHost() {
    for (int id : {10685, 10686, 10687}) {
      new VowxSliderPanelHeader(panel, id, wxSize(-1, 35));
    }
    new VowxSliderPanelFooter(panel, 10688, wxSize(-1, 20));
    new VowxScaledImageWindow(panel, 10689, wxSize(6, -1), "shadowRight.png");
  }
  ~SliderHost() { frame->Destroy(); }
};

}  // namespace

// Builds the page once, checks each window against the table, then checks what a table entry
// cannot express: which published sizer holds which ids, how the sizers nest, the colours of the
// separator, the slider range and the creation order.
TEST(InkSavingLayout, ModePageMatchesItsTable) {
  // The task colours are global state shared with other tests, so the old value is kept and put
  // back. The replacement, 200, 0, 200, makes it possible to tell that the separator takes its
  // border colour from this entry during the build.
  const wxColour saved = TaskLineColours[VoLineSaveInk];
  TaskLineColours[VoLineSaveInk] = wxColour(200, 0, 200);
  PageHost host;
  wxSizer* top = TavikSIModeDialogFunc(host.page, false, true);
  // Restored straight after the build and before the first ASSERT, since a failed ASSERT returns
  // from the test at once and would leave the changed colour behind. The separator is examined
  // later, so it must have kept the colour it was built with.
  TaskLineColours[VoLineSaveInk] = saved;
  EXPECT_EQ(host.page->GetSizer(), top);
  EXPECT_EQ(VoSizerKind(top), "V");
  VoCheckLayout(host.page, kSIMode);

  // The published sizers are globals that point into the page just built. They belong to the
  // page's sizer tree, so they have to be checked while the host is still alive.
  EXPECT_TRUE(
      VoPublished(SITotalColourBoxSizer, "SV:Total Amount of Colour", {10576, 10577, 10578, 10579, 10580, 10581}));
  EXPECT_TRUE(VoPublished(SIInkSavingBoxSizer, "SV:Ink-Saving",
                          {10582, 10583, 10584, 10585, 10586, 10587, 10588, 10589, 10590, 10591, 10592, 10593,
                           10594, 10595}));
  EXPECT_TRUE(VoPublished(SIExceptionsBoxSizer, "SV:Exceptions", {10596, 10597, 10598, 10599, 10600}));
  EXPECT_TRUE(VoPublished(SIPreviewSizer, "V", {10601, 10602, 10603}));
  // The id lists given to VoPublished name windows that must be inside, not everything that is
  // inside, so a window that must stay out needs this separate negative check.
  EXPECT_FALSE(VoSizerHolds(SIPreviewSizer, 10575));

  // The groups sit in the unlabelled main frame; the preview column beside them takes no share.
  wxSizerItem* main = VoFindSizerItem(top, SIPreviewSizer);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->GetProportion(), 0);
  EXPECT_EQ(main->GetFlag(), wxGROW);
  // Nothing follows the colon because the surrounding static box has no title. A titled box would
  // show its text there, as in "SH:Title".
  EXPECT_EQ(VoSizerKind(VoParentSizer(top, SIPreviewSizer)), "SH:");
  wxSizerItem* total = VoFindSizerItem(top, SITotalColourBoxSizer);
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->GetFlag(), wxGROW | wxLEFT | wxRIGHT | wxTOP);

  // The dynamic cast checks two things at once: the result is null when the window does not exist
  // and also when it has another class. The ASSERT then stops the test before the pointer is used.
  auto* separator = dynamic_cast<VowxColorPane*>(host.page->FindWindow(10346));
  ASSERT_NE(separator, nullptr);
  EXPECT_EQ(separator->GetBorderColour(), wxColour(200, 0, 200));
  EXPECT_EQ(separator->GetColour(), wxColour(128, 128, 128));

  auto* method = dynamic_cast<wxRadioBox*>(host.page->FindWindow(10575));
  ASSERT_NE(method, nullptr);
  // The table compares the choices "Standard|Advanced", so the caption of the box is tested here.
  // A row count of 1 means that both choices stand side by side.
  EXPECT_EQ(VoUtf8(method->GetLabel()), "Method");
  EXPECT_EQ(method->GetRowCount(), 1u);

  // The max-ink slider starts at the low end of its range; its field stays empty.
  auto* maxInk = dynamic_cast<wxSlider*>(host.page->FindWindow(10579));
  ASSERT_NE(maxInk, nullptr);
  EXPECT_EQ(maxInk->GetMin(), 100);
  EXPECT_EQ(maxInk->GetMax(), 400);
  EXPECT_EQ(maxInk->GetValue(), 100);

  // The separator 10346 is created between 10574 and 10575, outside the numeric run. The expected
  // list is thus 5 ids, the separator and 29 more, 35 in all. Creation order matters to the user
  // as well, because wxWidgets moves the keyboard focus through the children in that order by
  // default.
  std::vector<int> order = Range(10570, 10574);
  order.push_back(10346);
  for (int id : Range(10575, 10603)) {
    order.push_back(id);
  }
  EXPECT_EQ(VoChildIds(host.page), order);
}

// The form is held between two stretching items so that it stays in the middle as the page widens.
// The second argument is false and the third true: the page is not fitted, but it does receive the
// sizer.
TEST(InkSavingLayout, ProfilesPageMatchesItsTable) {
  PageHost host;
  wxSizer* top = TavikSIProfilesDialogFunc(host.page, false, true);
  EXPECT_EQ(VoSizerKind(top), "H");
  VoCheckLayout(host.page, kSIProfiles);
  EXPECT_EQ(VoChildIds(host.page), Range(10604, 10608));

  // Spacer, form, spacer share the width 1 : 5 : 1; the form is centred vertically with a border.
  ASSERT_EQ(top->GetItemCount(), 3u);
  // The index is written as size_t{0} because a bare 0 could also be a null window or sizer
  // pointer, which makes the call to GetItem ambiguous. The proportions mean that 700 pixels would
  // be shared as 100, 500 and 100, as long as the minimum sizes fit.
  EXPECT_TRUE(top->GetItem(size_t{0})->IsSpacer());
  EXPECT_EQ(top->GetItem(size_t{0})->GetProportion(), 1);
  EXPECT_EQ(VoSizerKind(top->GetItem(size_t{1})->GetSizer()), "F2");
  EXPECT_EQ(top->GetItem(size_t{1})->GetProportion(), 5);
  EXPECT_EQ(top->GetItem(size_t{1})->GetFlag(), wxALIGN_CENTER_VERTICAL | wxALL);
  EXPECT_EQ(top->GetItem(size_t{2})->GetProportion(), 1);
  EXPECT_EQ(top->GetItem(size_t{2})->GetFlag(), wxALIGN_CENTER | wxALL);
}

// Uses the same three-part frame as the profiles page, but here the form is centred in both
// directions and has no border of its own.
TEST(InkSavingLayout, SavePageMatchesItsTable) {
  PageHost host;
  wxSizer* top = TavikSISaveDialogFunc(host.page, false, true);
  EXPECT_EQ(VoSizerKind(top), "H");
  VoCheckLayout(host.page, kSISave);
  EXPECT_EQ(VoChildIds(host.page), Range(10609, 10616));
  EXPECT_TRUE(VoPublished(SISaveFurtherProcessingBoxSizer, "SV:Further processing", {10615, 10616}));

  ASSERT_EQ(top->GetItemCount(), 3u);
  EXPECT_EQ(top->GetItem(size_t{1})->GetProportion(), 5);
  EXPECT_EQ(top->GetItem(size_t{1})->GetFlag(), wxALIGN_CENTER);

  // The group and a spacer share the second column half and half.
  wxSizerItem* group = VoFindSizerItem(top, SISaveFurtherProcessingBoxSizer);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->GetProportion(), 1);
  // The group is not a direct item of the top sizer, so its row is searched for from the top. The
  // row must hold exactly two items before the second is read, and equal proportions of 1 give
  // each half of the width.
  wxSizer* row = VoParentSizer(top, SISaveFurtherProcessingBoxSizer);
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->GetItemCount(), 2u);
  EXPECT_TRUE(row->GetItem(size_t{1})->IsSpacer());
  EXPECT_EQ(row->GetItem(size_t{1})->GetProportion(), 1);

  // No format chosen until the library says which.
  EXPECT_EQ(static_cast<wxChoice*>(host.page->FindWindow(10612))->GetSelection(), wxNOT_FOUND);
}

// Unlike the page tests, this one has the builder leave the sizer uninstalled, to show that the
// returned sizer can be set by the caller. Apart from the table it covers the nesting of the
// groups, the standard buttons, the start values and the creation order.
TEST(PrefsLayout, DialogMatchesItsTable) {
  DialogHost host;
  wxSizer* top = TavikPrefsDialogFunc(host.dialog, false, false);
  EXPECT_EQ(host.dialog->GetSizer(), nullptr);
  // With the third argument false the dialog has no sizer yet. Setting it here passes ownership to
  // the dialog, which deletes the sizer together with itself.
  host.dialog->SetSizer(top);
  VoCheckLayout(host.dialog, kPrefs);

  EXPECT_TRUE(VoPublished(PrefsViewOptionsBoxSizer, "SV:View options", {10660, 10661, 10662}));
  EXPECT_TRUE(VoPublished(PrefsProfileOptionsBoxSizer, "SV:Profile options", {10663, 10664, 10668, 10202, 10669}));
  EXPECT_TRUE(VoPublished(PrefsReportOptionsBoxSizer, "SV:Profile report options", {10670, 10674, 10675, 10677}));
  EXPECT_TRUE(VoPublished(PrefsCustomReportBoxSizer, "SV:Custom Report Settings", {10678, 10681, 10684}));
  // The folder sizer is nested in the profile options box, which is why 10664 and 10668 appear in
  // both lists. The check box 10663 lies in the box but outside this sizer, so the part that
  // depends on the custom path can be handled without touching the check box itself.
  EXPECT_TRUE(VoPublished(PrefsCustomFolderSizer, "V", {10664, 10665, 10666, 10667, 10668}));
  EXPECT_FALSE(VoSizerHolds(PrefsCustomFolderSizer, 10663));
  wxSizerItem* folder = VoFindSizerItem(top, PrefsCustomFolderSizer);
  ASSERT_NE(folder, nullptr);
  EXPECT_EQ(folder->GetProportion(), 1);
  EXPECT_EQ(folder->GetFlag(), wxGROW | wxLEFT);
  // Only wxLEFT is set, so the 20 pixels indent the folder rows below their check box and add
  // nothing on the other sides.
  EXPECT_EQ(folder->GetBorder(), 20);

  // The groups stack in order; the button row takes the spare height and keeps to the right.
  ASSERT_EQ(top->GetItemCount(), 5u);
  EXPECT_EQ(top->GetItem(size_t{0})->GetSizer(), PrefsViewOptionsBoxSizer);
  EXPECT_EQ(top->GetItem(size_t{3})->GetSizer(), PrefsCustomReportBoxSizer);
  EXPECT_EQ(top->GetItem(size_t{4})->GetProportion(), 1);
  EXPECT_EQ(top->GetItem(size_t{4})->GetFlag(), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);

  // OK and Cancel carry the stock captions in the standard button row; OK is the default.
  auto* ok = static_cast<wxButton*>(host.dialog->FindWindow(wxID_OK));
  auto* cancel = host.dialog->FindWindow(wxID_CANCEL);
  // The captions are tested only for being present, because stock texts depend on the platform and
  // the language.
  EXPECT_FALSE(ok->GetLabel().empty());
  EXPECT_FALSE(cancel->GetLabel().empty());
  EXPECT_EQ(host.dialog->GetDefaultItem(), ok);
  // A wxStdDialogButtonSizer arranges its buttons by the platform's convention. That is also why
  // the child order further down accepts OK and Cancel either way round.
  EXPECT_NE(dynamic_cast<wxStdDialogButtonSizer*>(ok->GetContainingSizer()), nullptr);
  EXPECT_EQ(cancel->GetContainingSizer(), ok->GetContainingSizer());

  // 10674 opens the group with wxRB_GROUP and 10675 joins it by not having that style, so exactly
  // one of the two is expected to be on.
  EXPECT_TRUE(static_cast<wxRadioButton*>(host.dialog->FindWindow(10674))->GetValue());
  EXPECT_FALSE(static_cast<wxRadioButton*>(host.dialog->FindWindow(10675))->GetValue());
  EXPECT_EQ(static_cast<wxChoice*>(host.dialog->FindWindow(10661))->GetCount(), 1u);
  wxBitmap warning = static_cast<wxStaticBitmap*>(host.dialog->FindWindow(10666))->GetBitmap();
  EXPECT_EQ(warning.GetSize(), wxSize(16, 16));
  // The alpha channel must survive into the bitmap, or the icon would show a solid square on the
  // dialog background.
  EXPECT_TRUE(warning.ConvertToImage().HasAlpha());

  std::vector<int> order = Range(10660, 10669);
  // Range(10660, 10669) has ten ids with 10669 at index 9. Inserting at that index puts the
  // separator between 10668 and 10669.
  order.insert(order.begin() + 9, 10202);
  for (int id : Range(10670, 10684)) {
    order.push_back(id);
  }
  // The standard button row puts OK and Cancel in the platform's order.
  std::vector<int> built = VoChildIds(host.dialog);
  // The list holds 11 ids plus 15 from the second range, 26 in all, and OK, Cancel and Help bring
  // the dialog to 29. This has to be an ASSERT because the lines below index built[26] and
  // built[27] directly.
  ASSERT_EQ(built.size(), order.size() + 3);
  EXPECT_EQ(std::vector<int>(built.begin(), built.begin() + order.size()), order);
  // Comparing sets ignores which of the two comes first. The extra parentheses keep the commas
  // inside the braces from being read as separators between macro arguments.
  EXPECT_EQ((std::set<int>{built[order.size()], built[order.size() + 1]}), (std::set<int>{wxID_OK, wxID_CANCEL}));
  EXPECT_EQ(built.back(), wxID_HELP);
}

// Runs the builder with both flags true, so the panel receives the sizer and also takes the
// sizer's minimum size as its own.
TEST(SliderLayout, PanelMatchesItsTableAndIsFitted) {
  SliderHost host;
  wxSizer* top = TavikSliderDialogFunc(host.panel, true, true);
  EXPECT_EQ(host.panel->GetSizer(), top);
  EXPECT_EQ(host.panel->GetMinSize(), top->GetMinSize());
  EXPECT_EQ(VoSizerKind(top), "H");
  VoCheckLayout(host.panel, kSlider);

  // The task column neither grows nor has a border; the shadow runs its full height.
  ASSERT_EQ(top->GetItemCount(), 2u);
  EXPECT_EQ(VoSizerKind(top->GetItem(size_t{0})->GetSizer()), "F1");
  EXPECT_EQ(top->GetItem(size_t{0})->GetFlag(), 0);
  EXPECT_EQ(top->GetItem(size_t{1})->GetFlag(), wxGROW);

  // Group 2: three cells in a row, then linearisation and recalculation kept 40 pixels apart.
  wxSizer* firstRow = VoParentSizer(top, host.panel->FindWindow(10208)->GetContainingSizer());
  EXPECT_EQ(VoSizerKind(firstRow), "G0");
  EXPECT_EQ(firstRow->GetItemCount(), 3u);
  EXPECT_EQ(static_cast<wxGridSizer*>(firstRow)->GetVGap(), 10);
  wxSizer* secondRow = VoParentSizer(top, host.panel->FindWindow(10217)->GetContainingSizer());
  ASSERT_EQ(secondRow->GetItemCount(), 3u);
  // The middle item is a fixed spacer of 40 by 10. Since columns 0 and 2 are the growable ones,
  // extra width goes to the cells on either side and the gap stays at 40.
  EXPECT_EQ(secondRow->GetItem(size_t{1})->GetSize(), wxSize(40, 10));
  EXPECT_EQ(VoParentSizer(top, host.panel->FindWindow(10214)->GetContainingSizer()), secondRow);
  auto* flex = dynamic_cast<wxFlexGridSizer*>(secondRow);
  ASSERT_NE(flex, nullptr);
  EXPECT_TRUE(flex->IsColGrowable(0));
  EXPECT_TRUE(flex->IsColGrowable(2));

  // The five windows made by SliderHost come first, then the 20 the builder creates, button before
  // caption. Here too 10217 and 10218 precede 10214 and 10215.
  std::vector<int> order = Range(10685, 10689);
  for (int id : {10203, 10204, 10205, 10206, 10208, 10209, 10210, 10211, 10212, 10213, 10217, 10218, 10214, 10215,
                 10219, 10220, 10221, 10222, 10223, 10224}) {
    order.push_back(id);
  }
  EXPECT_EQ(VoChildIds(host.panel), order);
}

TEST(SplashLayout, FitsTheDialogToThePicturePane) {
  DialogHost host;
  // The picture pane is made before the build, because the builder places an existing window with
  // this id. Its size of 300 by 200 plus a border of 5 on each side gives the client size of 310
  // by 210 expected below.
  new wxPanel(host.dialog, 10657, wxDefaultPosition, wxSize(300, 200));
  wxSizer* top = TavikSplashDialogFunc(host.dialog, true, true);
  EXPECT_EQ(host.dialog->GetSizer(), top);
  // The client size is compared, not the full size, since the title bar and frame differ between
  // platforms.
  EXPECT_EQ(host.dialog->GetClientSize(), wxSize(310, 210));
  const VoLayoutItem table[] = {
      {.id = 10657, .sizer = "V", .proportion = 1, .flags = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL, .border = 5},
  };
  VoCheckLayout(host.dialog, table);
  // The pane is still the only child, so the builder has added no window of its own.
  EXPECT_EQ(host.dialog->GetChildren().size(), 1u);
}

// Covers the builders when the windows they expect are absent: each missing window raises one
// assertion, its place is left out, and the build continues to the end.
TEST(SplashLayout, PreparedWindowsMissingLeaveTheirPlacesEmpty) {
  {
    DialogHost host;
    // Created after the dialog and just before the build, so that assertions raised while the
    // window itself is made do not enter the count.
    VoAssertCounter asserts;
    wxSizer* top = TavikSplashDialogFunc(host.dialog, true, true);
    EXPECT_EQ(asserts.Count(), 1);
    EXPECT_EQ(top->GetItemCount(), 0u);
  }
  {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "slider");
    VoAssertCounter asserts;
    TavikSliderDialogFunc(frame, true, true);
    // Five because three headers, the footer and the shadow strip are missing. Finding 10224, the
    // last caption in the creation order, shows that the builder went on past every gap.
    EXPECT_EQ(asserts.Count(), 5);
    EXPECT_NE(frame->FindWindow(10224), nullptr);
    frame->Destroy();
  }
}
