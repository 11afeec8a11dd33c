// The printer-profiling pages: every builder checked against its table, the published sizers, the
// nested books and the states the pages start in.
#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxTavik_wdr.h"

#include <wx/notebook.h>
#include <wx/spinctrl.h>

#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int kCV = wxALIGN_CENTER_VERTICAL;
constexpr int kCH = wxALIGN_CENTER_HORIZONTAL;
// kTB and kLR pick the sides of an item that get a border, while the row's .border gives the
// width. A row with kTB and .border = 5 therefore describes 5 pixels above and below the item and
// none at its left or right.
constexpr int kTB = wxTOP | wxBOTTOM;
constexpr int kLR = wxLEFT | wxRIGHT;

using Builder = wxSizer* (*)(wxWindow*, bool, bool);

// A page as the main layout builds it: a panel filled by the builder, in a frame of the main
// window's minimum size.
struct Page {
  // A top-level window without a parent, so nothing else deletes it and the destructor has to. It
  // is declared before panel because members are initialised in declaration order and the panel
  // needs the frame as its parent.
  wxFrame* frame;
  // Child of the frame and destroyed with it. As the frame's sole child it is stretched over the
  // whole client area, so the frame's size decides how much room the page's sizers get.
  wxPanel* panel;
  // Builds, shows and lays out the page in one go, so a test can read positions and sizes right
  // after constructing a Page. The builders also set the global sizer pointers that the tests
  // inspect, which is why a test creates its Page before it touches one of them.
  explicit Page(Builder builder, wxSize size = wxSize(1190, 850))
      : frame(new wxFrame(nullptr, wxID_ANY, "page", wxPoint(0, 0), size)),
        panel(new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE)) {
    // The returned sizer is dropped here. Tests reach it through panel->GetSizer(), so the builder
    // itself must have attached it to the panel.
    builder(panel, false, true);
    // Showing comes before the layout and the event pump, so that the geometry has settled by the
    // time the constructor returns.
    frame->Show();
    frame->Layout();
    VoPumpEvents();
  }
  // Destroy() rather than delete, as wxWidgets requires for a top-level window that may still have
  // events pending. The panel and its controls go with the frame, so pointers taken from a Page
  // must not be used after it leaves scope. Copying a Page would destroy the same frame twice.
  ~Page() { frame->Destroy(); }
  // Looks a control up by id and checks its class at the same time. The search goes down through
  // nested windows, so controls on a notebook tab are found from the page panel too. The result is
  // null both for an unknown id and for a control of another class, and callers that dereference
  // it at once depend on the builder having made that control.
  template <class T>
  T* Get(int id) const {
    // FindWindow returns the first match, so for a repeated id such as the separator 10202 this
    // yields one of several windows. A cast of a null result stays null.
    return dynamic_cast<T*>(panel->FindWindow(id));
  }
};

// The page panel of a book or notebook by caption.
wxWindow* BookPage(wxBookCtrlBase* book, const wxString& caption) {
  // Captions are compared exactly, and the first page that matches wins if two share a caption.
  for (size_t i = 0; i < book->GetPageCount(); ++i) {
    if (book->GetPageText(i) == caption) {
      return book->GetPage(i);
    }
  }
  // A missing caption is reported as null, and the callers assert on that before they check the
  // page's layout.
  return nullptr;
}

// The children of a sizer as "spacer WxH [proportion]" or "<kind> [proportion]", joined by " | ".
std::string Children(wxSizer* sizer) {
  // One level only: a nested sizer appears by its kind and its own children are not visited. An
  // empty sizer gives an empty string.
  std::string text;
  for (wxSizerItem* item : sizer->GetChildren()) {
    // The separator goes in front of each item except the first, so the text neither begins nor
    // ends with " | ".
    text += text.empty() ? "" : " | ";
    if (item->IsSpacer()) {
      // The spacer's minimum size is the size it was added with, not what it was stretched to, so
      // the text does not depend on the window's size. A 20 x 20 spacer with proportion 1 reads
      // "spacer 20x20 [1]" however wide it has grown.
      const wxSize size = item->GetMinSize();
      text += "spacer " + std::to_string(size.x) + "x" + std::to_string(size.y);
    } else if (item->IsSizer()) {
      text += VoSizerKind(item->GetSizer());
    } else {
      // A control placed directly in the sizer is shown by its numeric id, for example "10443 [1]"
      // for a proportion of 1.
      text += std::to_string(item->GetWindow()->GetId());
    }
    text += " [" + std::to_string(item->GetProportion()) + "]";
  }
  return text;
}

// Expected layout of the data page. A row without .up describes the control itself; .up = n
// describes the sizer n levels above it, with .sizer naming the parent at that level. For 10443
// the rows climb from the button in G2, to G2 in H, to H in V, to V in V. Later controls in the
// same sizer name it without repeating the climb, as 10444 does. The separator id 10202 occurs
// three times, so .nth tells the second and third apart. Row order matters too, because the table
// is also passed to the creation-order check.
const VoLayoutItem kData[] = {
    {.id = 10443, .kind = "wxButton", .label = "Load...", .sizer = "G2", .proportion = 1,
     .flags = wxGROW | kCV | wxALL, .border = 5, .size = {150, -1}},
    {.id = 10443, .kind = "G2", .sizer = "H", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10443, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10443, .kind = "V", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 3},
    {.id = 10444, .kind = "wxButton", .label = "Measure...", .sizer = "G2", .proportion = 1,
     .flags = wxGROW | kCV | wxALL, .border = 5, .size = {150, -1}},
    {.id = 10202, .kind = "wxStaticLine", .sizer = "H", .proportion = 0, .flags = wxGROW | kCH | wxALL,
     .border = 5, .style = wxLI_VERTICAL, .size = {-1, 20}},
    {.id = 10445, .kind = "wxStaticText", .label = "Settings:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10445, .kind = "H", .sizer = "H", .proportion = 1, .flags = kCH, .border = 5, .up = 1},
    {.id = 10446, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kCV | wxALL,
     .border = 5, .size = {300, -1}},
    {.id = 10447, .kind = "wxButton", .label = "Edit", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10448, .kind = "VowxBitmapButton", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxTOP,
     .border = 5, .size = {12, 12}},
    {.id = 10449, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 1, .flags = kCV,
     .style = wxST_NO_AUTORESIZE},
    {.id = 10449, .kind = "H", .sizer = "H", .proportion = 1, .flags = wxGROW | kCH | wxALL, .border = 5, .up = 1},
    {.id = 10449, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10202, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | kTB,
     .border = 5, .style = wxLI_HORIZONTAL, .size = {20, -1}, .nth = 1},
    {.id = 10450, .kind = "wxStaticText", .label = "Patch", .sizer = "V", .proportion = 0,
     .flags = wxALIGN_CENTER | wxLEFT | kTB, .border = 5, .style = wxALIGN_RIGHT | wxST_NO_AUTORESIZE},
    {.id = 10450, .kind = "V", .sizer = "H", .proportion = 1, .flags = kCH, .up = 1},
    {.id = 10450, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10451, .kind = "wxStaticText", .label = "0 / 0", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxALIGN_CENTRE | wxST_NO_AUTORESIZE, .size = {150, -1}},
    {.id = 10452, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kTB, .border = 5},
    {.id = 10452, .kind = "F2", .sizer = "V", .proportion = 1, .flags = wxGROW, .up = 1},
    {.id = 10452, .kind = "V", .sizer = "H", .proportion = 3, .flags = wxGROW | kCH, .up = 2},
    {.id = 10453, .kind = "wxStaticText", .label = "", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | kTB, .border = 5, .size = {200, -1}},
    {.id = 10453, .kind = "V", .sizer = "F2", .proportion = 0, .flags = wxGROW | wxALL, .border = 5, .up = 1},
    {.id = 10454, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kTB, .border = 5},
    {.id = 10455, .kind = "wxStaticText", .label = "", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | kTB, .border = 5, .size = {200, -1}},
    {.id = 10455, .kind = "V", .sizer = "F2", .proportion = 0, .flags = wxGROW | wxALL, .border = 5, .up = 1},
    {.id = 10456, .kind = "wxCheckBox", .label = "Fit to width", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10456, .kind = "H", .sizer = "H", .proportion = 0, .flags = kCH | wxALIGN_BOTTOM, .up = 1},
    {.id = 10457, .kind = "wxCheckBox", .label = "Show reference", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10202, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | kTB,
     .border = 5, .style = wxLI_HORIZONTAL, .size = {20, -1}, .nth = 2},
    {.id = 10458, .kind = "VowxCmpColorPatchesPane", .sizer = "V", .proportion = 1, .flags = wxGROW | wxALL,
     .border = 5, .size = {150, 150}},
    {.id = 10458, .kind = "V", .sizer = "V", .proportion = 1, .flags = wxGROW | wxALL, .border = 5, .up = 1},
};

// Expected layout of the RGB settings page. The longest climb starts at 10480 and goes through its
// captioned box and three more sizers up to the page's vertical one. Slider labels read value,
// minimum, maximum, so "0 -20 20" starts at 0 in a range from -20 to 20. 10346 and 10271 are also
// used on the CMYK settings page, but each occurs once here and needs no .nth. The rule 10346 has
// a height of 1 and proportion 0 in a vertical sizer, so it stretches in width but stays one pixel
// high.
const VoLayoutItem kRGB[] = {
    {.id = 10476, .kind = "wxStaticText", .label = "Mode:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10476, .kind = "H", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER, .up = 1},
    {.id = 10476, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10477, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kCV | wxALL,
     .border = 5, .size = {400, -1}},
    {.id = 10478, .kind = "wxButton", .label = "Rename...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10479, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10346, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | wxALL,
     .border = 5, .size = {100, 1}},
    {.id = 10480, .kind = "wxChoice", .label = "Default|Blackpoint Compensation|Absolute Compression",
     .sizer = "SV:Perceptual-Compression", .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5,
     .size = {300, -1}},
    {.id = 10480, .kind = "SV:Perceptual-Compression", .sizer = "V", .proportion = 1,
     .flags = wxGROW | kCV | wxALL, .border = 5, .up = 1},
    {.id = 10480, .kind = "V", .sizer = "V", .proportion = 0, .flags = wxGROW | kCH, .up = 2},
    {.id = 10480, .kind = "V", .sizer = "H", .proportion = 1, .flags = kCV, .up = 3},
    {.id = 10480, .kind = "H", .sizer = "V", .proportion = 1, .flags = wxGROW | kCV, .up = 4},
    {.id = 10481, .kind = "wxChoice", .label = "ChoiceItem", .sizer = "F3", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .size = {120, -1}},
    {.id = 10481, .kind = "F3", .sizer = "SV:Perceptual-Compression", .proportion = 0, .flags = wxGROW | kCV,
     .border = 0, .up = 1},
    {.id = 10482, .kind = "wxSlider", .label = "0 -20 20", .sizer = "F3", .proportion = 1,
     .flags = wxGROW | kCV | wxLEFT | kTB, .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10483, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .proportion = 0,
     .flags = wxALIGN_CENTER | wxLEFT | kTB, .border = 5, .size = {40, -1}},
    {.id = 10484, .kind = "wxStaticText", .label = "Gray Balance:", .sizer = "F3", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10485, .kind = "wxSlider", .label = "0 -20 20", .sizer = "F3", .proportion = 1,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10486, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .size = {40, -1}},
    {.id = 10487, .kind = "wxCheckBox", .label = "Pure Black", .sizer = "SH:", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10487, .kind = "SH:", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | wxRIGHT | kTB,
     .border = 5, .up = 1},
    {.id = 10488, .kind = "wxCheckBox", .label = "Pure Gray", .sizer = "SH:", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10489, .kind = "wxCheckBox", .label = "Brightener Compensation", .sizer = "SV:Measurement Processing",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10489, .kind = "SV:Measurement Processing", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALL,
     .border = 5, .up = 1},
    {.id = 10490, .kind = "wxCheckBox", .label = "Measurement Correction", .sizer = "SV:Measurement Processing",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10271, .kind = "wxStaticLine", .sizer = "SV:Measurement Processing", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxLI_HORIZONTAL, .size = {20, -1}},
    {.id = 10491, .kind = "wxStaticText", .label = "Viewing Condition:", .sizer = "SV:Measurement Processing",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10492, .kind = "wxChoice", .label = "", .sizer = "SV:Measurement Processing", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .size = {100, -1}},
    {.id = 10493, .kind = "wxTextCtrl", .label = "", .sizer = "SV:Measurement Processing", .proportion = 0,
     .flags = wxGROW | kCV | wxLEFT | kTB, .border = 5, .style = wxTE_PROCESS_ENTER, .size = {80, -1}},
    {.id = 10494, .kind = "VowxGraphPane", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 15, .size = {500, 300}},
};

// Expected layout of the reprofiler page. The chart's sizer is wxSHAPED with proportion 1 and the
// grid beside it has proportion 2, so the chart keeps its aspect ratio while sharing the width.
// The ink texts 10469 to 10474 sit together in one horizontal sizer, whereas 10475 hangs in the
// vertical sizer around it. A change that moves 10475 into the row would break the split that the
// page's test relies on.
const VoLayoutItem kReprofiler[] = {
    {.id = 10459, .kind = "VowxGraphPane", .sizer = "H", .proportion = 1, .flags = wxGROW | kCH | wxALL,
     .border = 5, .size = {256, 256}},
    {.id = 10459, .kind = "H", .sizer = "H", .proportion = 1, .flags = wxSHAPED | wxALIGN_CENTER, .up = 1},
    {.id = 10459, .kind = "H", .sizer = "V", .proportion = 1, .flags = wxGROW | kCV, .up = 2},
    {.id = 10460, .kind = "wxStaticText", .label = "Reference Profile:", .sizer = "F3", .proportion = 0,
     .flags = kCV | wxALL, .border = 5},
    {.id = 10460, .kind = "F3", .sizer = "H", .proportion = 2, .flags = wxALIGN_RIGHT | kCV, .up = 1},
    {.id = 10461, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1, .flags = kCV | wxALL,
     .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1}},
    {.id = 10461, .kind = "H", .sizer = "F3", .proportion = 0, .flags = wxGROW, .up = 1},
    {.id = 10462, .kind = "wxButton", .label = "Automatic", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10462, .kind = "V", .sizer = "F3", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10463, .kind = "wxStaticText", .label = "Match:", .sizer = "F3", .proportion = 0, .flags = kCV | wxALL,
     .border = 5},
    {.id = 10464, .kind = "wxStaticText", .label = "42%", .sizer = "H", .proportion = 0, .flags = kCV | wxALL,
     .border = 5},
    {.id = 10464, .kind = "H", .sizer = "F3", .proportion = 0, .flags = 0, .up = 1},
    {.id = 10465, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = 10466, .kind = "wxStaticText", .label = "Setting:", .sizer = "F3", .proportion = 0,
     .flags = kCV | wxALL, .border = 5},
    {.id = 10467, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kCV | wxALL,
     .border = 5, .size = {300, -1}},
    {.id = 10467, .kind = "H", .sizer = "F3", .proportion = 2, .flags = wxGROW, .border = 0, .up = 1},
    {.id = 10468, .kind = "wxButton", .label = "Edit", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10468, .kind = "V", .sizer = "F3", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10469, .kind = "wxStaticText", .label = "Max-Ink:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kTB, .border = 5},
    {.id = 10469, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | wxRIGHT, .border = 5, .up = 1},
    {.id = 10469, .kind = "V", .sizer = "F3", .proportion = 0, .flags = wxGROW | kCV | wxRIGHT | kTB,
     .border = 5, .up = 2},
    {.id = 10470, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 0, .flags = kCV | wxBOTTOM,
     .border = 5},
    {.id = 10471, .kind = "wxStaticText", .label = "Max-Black-Ink:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kTB, .border = 5},
    {.id = 10472, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 0, .flags = kCV | wxBOTTOM,
     .border = 5},
    {.id = 10473, .kind = "wxStaticText", .label = "Max-Black:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kTB, .border = 5},
    {.id = 10474, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 0, .flags = kCV | wxBOTTOM,
     .border = 5},
    {.id = 10475, .kind = "wxStaticText", .label = "-", .sizer = "V", .proportion = 0,
     .flags = kCV | wxRIGHT | kTB, .border = 5},
};

// Expected layout of the save page. The five check boxes share the box "Further processing", and
// the two .up rows of 10559 describe that box and the row around it for all of them. The row sits
// in the same F2 grid as the name, format and size fields, so the grid's columns line all of them
// up.
const VoLayoutItem kSave[] = {
    {.id = 10553, .kind = "wxStaticText", .label = "Name:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10553, .kind = "F2", .sizer = "H", .proportion = 5, .flags = wxALIGN_CENTER, .border = 0, .up = 1},
    {.id = 10554, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV | wxALL,
     .border = 5, .size = {300, -1}},
    {.id = 10555, .kind = "wxStaticText", .label = "Format:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10556, .kind = "wxChoice", .label = "ICC v2|ICC v4", .sizer = "H", .proportion = 1,
     .flags = kCV | wxALL, .border = 5, .size = {120, -1}},
    {.id = 10556, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW, .up = 1},
    {.id = 10557, .kind = "wxStaticText", .label = "Size:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10558, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kCV | wxALL,
     .border = 5, .size = {120, -1}},
    {.id = 10558, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW, .up = 1},
    {.id = 10559, .kind = "wxCheckBox", .label = "Create Profile Report", .sizer = "SV:Further processing",
     .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10559, .kind = "SV:Further processing", .sizer = "H", .proportion = 1, .flags = wxALL, .border = 5,
     .up = 1},
    {.id = 10559, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW, .up = 2},
    {.id = 10560, .kind = "wxCheckBox", .label = "Create Reprofiler Report", .sizer = "SV:Further processing",
     .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10561, .kind = "wxCheckBox", .label = "Create Reprofiler DL", .sizer = "SV:Further processing",
     .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10562, .kind = "wxCheckBox", .label = "Calculate CMYK-Profile", .sizer = "SV:Further processing",
     .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10563, .kind = "wxCheckBox", .label = "Save Preview-Profile", .sizer = "SV:Further processing",
     .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5},
};

// Expected layout of the settings page down to its notebook. The label of 10552 lists the tab
// captions in order, joined by "|", and the test uses the same captions to find the tabs. What the
// tabs contain is described by kGeneralTab and kBlackGenerationTab, whose climbs end at the tab
// rather than at this page.
const VoLayoutItem kSettings[] = {
    {.id = 10548, .kind = "wxStaticText", .label = "Mode:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10548, .kind = "H", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER, .up = 1},
    {.id = 10548, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10549, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kCV | wxALL,
     .border = 5, .size = {400, -1}},
    {.id = 10550, .kind = "wxButton", .label = "Rename...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10551, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10346, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | wxALL,
     .border = 5, .size = {100, 1}},
    {.id = 10552, .kind = "wxNotebook", .label = "General|Black Generation", .sizer = "V", .proportion = 1,
     .flags = wxGROW | wxALL, .border = 5, .size = {-1, 160}},
};

// Expected layout of the "General" tab. It resembles kRGB but is not a copy: the Gray Balance
// slider 10501 runs from -10 to 10 where the RGB page's 10485 runs from -20 to 20. That slider
// also has a vertical sizer of its own, which holds the "cooler" and "warmer" texts in a
// two-column grid beneath it, so the texts follow the slider's width.
const VoLayoutItem kGeneralTab[] = {
    {.id = 10495, .kind = "wxChoice", .label = "Default|Blackpoint Compensation|Absolute Compression",
     .sizer = "SV:Perceptual-Compression", .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 5,
     .size = {300, -1}},
    {.id = 10495, .kind = "SV:Perceptual-Compression", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALL,
     .border = 5, .up = 1},
    {.id = 10495, .kind = "V", .sizer = "H", .proportion = 1, .flags = kCV, .up = 2},
    {.id = 10496, .kind = "wxStaticText", .label = "Advanced Perceptual Rendering Options", .sizer = "V",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10496, .kind = "V", .sizer = "SV:Perceptual-Compression", .proportion = 0,
     .flags = wxGROW | kCV | wxTOP, .border = 5, .up = 1},
    {.id = 10497, .kind = "wxChoice", .label = "", .sizer = "F3", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {120, -1}},
    {.id = 10497, .kind = "F3", .sizer = "SV:Perceptual-Compression", .proportion = 0, .flags = wxGROW | kCV,
     .up = 1},
    {.id = 10498, .kind = "wxSlider", .label = "0 -20 20", .sizer = "F3", .proportion = 1,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxSL_HORIZONTAL, .size = {200, -1}},
    {.id = 10499, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .proportion = 0, .flags = wxALIGN_CENTER,
     .border = 0, .size = {40, -1}},
    {.id = 10500, .kind = "wxStaticText", .label = "Gray Balance:", .sizer = "F3", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALL, .border = 5},
    {.id = 10501, .kind = "wxSlider", .label = "0 -10 10", .sizer = "V", .proportion = 1,
     .flags = wxGROW | kCV | kLR | wxTOP, .border = 5, .style = wxSL_HORIZONTAL, .size = {200, -1}},
    {.id = 10501, .kind = "V", .sizer = "F3", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10502, .kind = "wxStaticText", .label = "cooler", .sizer = "G2", .proportion = 0, .flags = kCV | wxLEFT,
     .border = 5},
    {.id = 10502, .kind = "G2", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | kLR, .border = 5, .up = 1},
    {.id = 10503, .kind = "wxStaticText", .label = "warmer", .sizer = "G2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxRIGHT, .border = 5},
    {.id = 10504, .kind = "wxTextCtrl", .label = "0", .sizer = "F3", .proportion = 0, .flags = kCH | wxALL,
     .border = 5, .size = {40, -1}},
    {.id = 10505, .kind = "wxCheckBox", .label = "Brightener Compensation", .sizer = "SV:Measurement Processing",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10505, .kind = "SV:Measurement Processing", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALL,
     .border = 5, .up = 1},
    {.id = 10506, .kind = "wxCheckBox", .label = "Measurement Correction", .sizer = "SV:Measurement Processing",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10271, .kind = "wxStaticLine", .sizer = "SV:Measurement Processing", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxLI_HORIZONTAL, .size = {20, -1}},
    {.id = 10507, .kind = "wxStaticText", .label = "Viewing Condition:", .sizer = "SV:Measurement Processing",
     .proportion = 0, .flags = kCV | wxALL, .border = 5},
    {.id = 10508, .kind = "wxChoice", .label = "", .sizer = "SV:Measurement Processing", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .size = {100, -1}},
    {.id = 10509, .kind = "wxTextCtrl", .label = "", .sizer = "SV:Measurement Processing", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxTE_PROCESS_ENTER, .size = {80, -1}},
    {.id = 10510, .kind = "wxChoice", .label = "Default", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .size = {100, -1}},
    {.id = 10510, .kind = "H", .sizer = "SV:Highlights", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10510, .kind = "SV:Highlights", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | wxALL,
     .border = 5, .up = 2},
    {.id = 10511, .kind = "wxSpinCtrl", .label = "1 1 20", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | kLR, .border = 5},
    {.id = 10512, .kind = "wxStaticText", .label = "", .sizer = "SV:Highlights", .proportion = 0,
     .flags = wxGROW | kCV | wxLEFT, .border = 10},
    {.id = 10513, .kind = "VowxGraphPane", .sizer = "H", .proportion = 0, .flags = kCV | wxALL, .border = 15,
     .size = {500, 300}},
};

// Expected layout of the "Black Generation" tab. The ink-limit sliders 10534 and 10537 have no
// .label here; their range and start value are checked in the test itself. The radio button 10545
// carries wxRB_GROUP and 10546 does not, which puts both into one group where choosing one clears
// the other. The label of the book 10547 gives its page captions, and those pages have the tables
// k2DPane and k3DPane.
const VoLayoutItem kBlackGenerationTab[] = {
    {.id = 10514, .kind = "wxStaticText", .label = "MultiColor Mode:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kLR | wxBOTTOM, .border = 5},
    {.id = 10514, .kind = "F2", .sizer = "SV:Black-Generation", .proportion = 0, .flags = wxGROW | kCV | wxALL,
     .border = 0, .up = 1},
    {.id = 10514, .kind = "SV:Black-Generation", .sizer = "V", .proportion = 1, .flags = wxGROW | kCV | wxALL,
     .border = 5, .up = 2},
    {.id = 10514, .kind = "V", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER, .up = 3},
    {.id = 10515, .kind = "wxChoice", .label = "Strong|Smooth|Sparse Inks", .sizer = "F2", .proportion = 0,
     .flags = wxGROW | kCV | kLR | wxBOTTOM, .border = 5, .size = {200, -1}},
    {.id = 10516, .kind = "wxStaticText", .label = "Mode:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10517, .kind = "wxChoice", .label = "Auto|UCR|GCR|MinK|MaxK", .sizer = "F2", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .size = {100, -1}},
    {.id = 10518, .kind = "wxStaticText", .label = "GCR-Amount:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kLR | wxTOP, .border = 5},
    {.id = 10519, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1,
     .flags = wxGROW | kCV | kLR | wxTOP, .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10519, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 0, .up = 1},
    {.id = 10520, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | kLR | wxTOP, .border = 5, .size = {40, -1}},
    {.id = 10521, .kind = "wxStaticText", .label = "Black-Start:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kLR | wxTOP, .border = 5},
    {.id = 10522, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1,
     .flags = wxGROW | kCV | kLR | wxTOP, .border = 5, .size = {100, -1}},
    {.id = 10522, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 0, .up = 1},
    {.id = 10523, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | kLR | wxTOP, .border = 5, .size = {40, -1}},
    {.id = 10524, .kind = "wxStaticText", .label = "Black-Width:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kLR | wxTOP, .border = 5},
    {.id = 10525, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1,
     .flags = wxGROW | kCV | kLR | wxTOP, .border = 5, .size = {100, -1}},
    {.id = 10525, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV | wxALL, .border = 0, .up = 1},
    {.id = 10526, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | kLR | wxTOP, .border = 5, .size = {40, -1}},
    {.id = 10527, .kind = "wxCheckBox", .label = "Pure Black", .sizer = "H", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10527, .kind = "H", .sizer = "F2", .proportion = 0, .flags = kCV, .up = 1},
    {.id = 10528, .kind = "wxCheckBox", .label = "Pure Gray", .sizer = "H", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5},
    {.id = 10529, .kind = "wxStaticText", .label = "Used Channels:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10530, .kind = "VowxColorSelectControl", .sizer = "F2", .proportion = 0, .flags = kCV | wxALL,
     .border = 5},
    {.id = 10531, .kind = "wxStaticText", .label = "Black-Point:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10531, .kind = "F2", .sizer = "SV:Black-Point", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10531, .kind = "SV:Black-Point", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV | wxALL,
     .border = 5, .up = 2},
    {.id = 10532, .kind = "wxChoice", .label = "Auto|Balance-CMY|Custom", .sizer = "F2", .proportion = 0,
     .flags = kCV | wxALL, .border = 5, .size = {200, -1}},
    {.id = 10533, .kind = "wxStaticText", .label = "Max-Ink:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kLR | wxTOP, .border = 5},
    {.id = 10534, .kind = "wxSlider", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | kLR | wxTOP,
     .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10534, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10535, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | kLR | wxTOP, .border = 5, .style = wxTE_PROCESS_ENTER, .size = {40, -1}},
    {.id = 10536, .kind = "wxStaticText", .label = "Max-Black-Ink:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | kLR | wxTOP, .border = 5},
    {.id = 10537, .kind = "wxSlider", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | kLR | wxTOP,
     .border = 5, .size = {100, -1}},
    {.id = 10538, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | kLR | wxTOP, .border = 5, .style = wxTE_PROCESS_ENTER, .size = {40, -1}},
    {.id = 10539, .kind = "wxStaticText", .label = "Max-Black:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | kCV | wxALL, .border = 5},
    {.id = 10540, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .size = {100, -1}},
    {.id = 10540, .kind = "H", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10541, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .style = wxTE_PROCESS_ENTER, .size = {40, -1}},
    {.id = 10542, .kind = "wxStaticText", .label = "Custom:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALL, .border = 5},
    {.id = 10543, .kind = "VowxCustomBlackPointControl", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | wxALL, .border = 5, .style = wxTAB_TRAVERSAL},
    {.id = 10543, .kind = "V", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 1},
    {.id = 10543, .kind = "V", .sizer = "F2", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10544, .kind = "wxStaticText", .label = "-", .sizer = "V", .proportion = 0,
     .flags = wxGROW | kCV | wxLEFT, .border = 10},
    {.id = 10545, .kind = "wxRadioButton", .label = "Curves", .sizer = "G2", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxRB_GROUP},
    {.id = 10545, .kind = "G2", .sizer = "V", .proportion = 0, .flags = wxALIGN_CENTER, .up = 1},
    {.id = 10545, .kind = "V", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10545, .kind = "V", .sizer = "H", .proportion = 0, .flags = wxGROW | kCH, .up = 3},
    {.id = 10546, .kind = "wxRadioButton", .label = "Gamut", .sizer = "G2", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10547, .kind = "VowxBook", .label = "2D|3D", .sizer = "V", .proportion = 1, .flags = wxGROW | kCV,
     .size = {450, 450}},
};

// Expected layout of the "2D" preview page. The chart has a square minimum of 386 x 386 and
// combines proportion 1 with wxSHAPED, so it takes the spare height but keeps its 1:1 ratio. The
// status row below has proportion 0 and its text a fixed height of 44, so it keeps its height
// while the chart grows.
const VoLayoutItem k2DPane[] = {
    {.id = 10564, .kind = "VowxGraphPane", .sizer = "V", .proportion = 1, .flags = wxSHAPED | wxALIGN_CENTER,
     .size = {386, 386}},
    {.id = 10565, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0, .flags = kCH | wxALL, .border = 5,
     .size = {16, -1}},
    {.id = 10565, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxALIGN_CENTER | wxALL, .border = 5, .up = 1},
    {.id = 10565, .kind = "V", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10566, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 0, .flags = kCH | wxALL,
     .border = 5, .size = {-1, 44}},
};

// Expected layout of the "3D" preview page. The square chart follows the same rule as in k2DPane,
// but the status text differs: 10569 has proportion 1 and centred text with no fixed size, while
// 10566 has proportion 0 and a height of 44.
const VoLayoutItem k3DPane[] = {
    {.id = 10567, .kind = "Vowx3DColorPane", .sizer = "V", .proportion = 1, .flags = wxSHAPED | wxALIGN_CENTER,
     .style = wxBORDER_NONE, .size = {386, 386}},
    {.id = 10568, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0, .flags = kCH | wxALL, .border = 5,
     .size = {16, -1}},
    {.id = 10568, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxALIGN_CENTER | wxALL, .border = 5, .up = 1},
    {.id = 10568, .kind = "V", .sizer = "V", .proportion = 0, .flags = wxGROW | kCV, .up = 2},
    {.id = 10569, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxALIGN_CENTRE},
};

} // namespace

// Checks the data page in three steps: the tree of controls and sizers against kData, the sizers
// published through globals, and the state the controls start in.
TEST(LayoutPrinter, DataPage) {
  Page page(TavikICCDataDialogFunc);
  VoCheckLayout(page.panel, kData);
  VoExpectCreationOrder(page.panel, kData);
  // One vertical separator beside the buttons and two horizontal ones, matching the three 10202
  // rows in kData.
  EXPECT_EQ(VoCountWindows(page.panel, 10202), 3);
  EXPECT_TRUE(VoPublished(gICCDataSettingsSizer, "H", {10445, 10446, 10447}));
  // The settings row is hidden as a whole through this sizer, so a Load button inside it would
  // vanish along with the row.
  EXPECT_FALSE(VoSizerHolds(gICCDataSettingsSizer, 10443));
  EXPECT_TRUE(VoPublished(gICCDataInfoGridSizer, "F2", {10452, 10453, 10454, 10455}));
  // The published pointer has the general sizer type, and the growable queries below exist only on
  // the flex grid class.
  auto* info = dynamic_cast<wxFlexGridSizer*>(gICCDataInfoGridSizer);
  ASSERT_NE(info, nullptr);
  // Indices count from 0. Four cells in two columns make two rows: 10452 and 10454 fall into
  // column 0, 10453 and 10455 into column 1. Column 1 therefore takes the spare width, and both
  // rows share the spare height.
  EXPECT_TRUE(info->IsColGrowable(1));
  EXPECT_TRUE(info->IsRowGrowable(0) && info->IsRowGrowable(1));

  // The choice is built without entries, so nothing can be selected yet. The Edit button beside it
  // is nevertheless expected to be enabled.
  EXPECT_EQ(page.Get<wxChoice>(10446)->GetSelection(), wxNOT_FOUND);
  EXPECT_TRUE(page.Get<wxCheckBox>(10456)->GetValue());
  EXPECT_TRUE(page.Get<wxCheckBox>(10457)->GetValue());
  EXPECT_TRUE(page.Get<wxButton>(10447)->IsEnabled());
}

// Shows why the settings row has a sizer of its own: it can disappear without touching the buttons
// or the separator to its left.
TEST(LayoutPrinter, HidingTheSettingsRowKeepsLoadAndMeasureInPlace) {
  Page page(TavikICCDataDialogFunc);
  // Both positions are taken before anything is hidden, as they are the reference for the
  // comparison at the end.
  const wxPoint load = page.Get<wxWindow>(10443)->GetPosition();
  const wxPoint measure = page.Get<wxWindow>(10444)->GetPosition();
  // ShowItems works through the windows inside the sizer and nothing outside it. It does not move
  // the remaining controls, so the comparison would prove nothing without the Layout call that
  // follows.
  gICCDataSettingsSizer->ShowItems(false);
  page.panel->Layout();
  EXPECT_FALSE(page.Get<wxWindow>(10446)->IsShown());
  EXPECT_TRUE(page.Get<wxWindow>(10443)->IsShown());
  EXPECT_TRUE(page.Get<wxWindow>(10444)->IsShown());
  // The id is repeated, so this looks at the first separator, the vertical one that kData lists
  // ahead of the settings row.
  EXPECT_TRUE(page.Get<wxWindow>(10202)->IsShown());
  EXPECT_EQ(page.Get<wxWindow>(10443)->GetPosition(), load);
  EXPECT_EQ(page.Get<wxWindow>(10444)->GetPosition(), measure);
}

// Checks the RGB page against kRGB, then the two published boxes, the empty start state and the
// margins of the mode row.
TEST(LayoutPrinter, RGBSettingsPage) {
  Page page(TavikICCRGBSettingsDialogFunc);
  VoCheckLayout(page.panel, kRGB);
  VoExpectCreationOrder(page.panel, kRGB);
  // The box holds 10480 to 10486. The check boxes 10487 and 10488 lie in boxes of their own
  // outside it, so showing or hiding this one leaves them alone.
  EXPECT_TRUE(VoPublished(gICCRGBCompressionBoxSizer, "SV:Perceptual-Compression",
                          {10480, 10481, 10482, 10483, 10484, 10485, 10486}));
  // The separator 10271 is listed between the check boxes and the viewing condition because it is
  // part of this box and must follow it when the box is hidden.
  EXPECT_TRUE(VoPublished(gICCRGBMeasurementBoxSizer, "SV:Measurement Processing",
                          {10489, 10490, 10271, 10491, 10492, 10493}));
  // 10480 already has three entries and 10481 has one, yet they too start with no selection. The
  // id is appended to the message because a failure inside the loop would otherwise not say which
  // control it was.
  for (int id : {10477, 10480, 10481, 10492}) {
    EXPECT_EQ(page.Get<wxChoice>(id)->GetSelection(), wxNOT_FOUND) << id;
  }
  for (int id : {10487, 10488, 10489, 10490}) {
    EXPECT_FALSE(page.Get<wxCheckBox>(id)->GetValue()) << id;
  }
  // The index is written as size_t{0} because a plain 0 could also be a null window or sizer
  // pointer, which makes the GetItem overloads ambiguous. The mode row has two fixed 50-pixel
  // spacers with proportion 0, and the part between them has proportion 1 and takes the remaining
  // width.
  EXPECT_EQ(Children(page.panel->GetSizer()->GetItem(size_t{0})->GetSizer()),
            "spacer 50x10 [0] | H [1] | spacer 50x10 [0]");
}

// Checks the reprofiler page against kReprofiler, with most attention on the ink texts, which are
// published at two levels so that they can be shown or hidden together or in part.
TEST(LayoutPrinter, ReprofilerPage) {
  Page page(TavikICCReprofilerDialogFunc);
  VoCheckLayout(page.panel, kReprofiler);
  VoExpectCreationOrder(page.panel, kReprofiler);
  // The outer sizer covers 10469 to 10475 and the row inside it stops at 10474. Hiding the row
  // leaves 10475 visible, while hiding the outer sizer removes all seven texts.
  EXPECT_TRUE(VoPublished(gICCReprofilerInkInfoSizer, "V", {10469, 10470, 10471, 10472, 10473, 10474, 10475}));
  EXPECT_TRUE(VoPublished(gICCReprofilerInkRowSizer, "H", {10469, 10470, 10471, 10472, 10473, 10474}));
  EXPECT_FALSE(VoSizerHolds(gICCReprofilerInkRowSizer, 10475));
  // Nothing is hidden by the builder: the outer ink sizer and the text 10475 both start visible.
  EXPECT_TRUE(VoFindSizerItem(page.panel->GetSizer(), gICCReprofilerInkInfoSizer)->IsShown());
  EXPECT_TRUE(page.Get<wxWindow>(10475)->IsShown());
  EXPECT_EQ(page.Get<wxChoice>(10467)->GetSelection(), wxNOT_FOUND);
  // Chart and grid framed by 20 x 20 spacers; the chart takes one part of the width, the grid two.
  EXPECT_EQ(Children(page.panel->GetSizer()->GetItem(size_t{0})->GetSizer()),
            "spacer 20x20 [0] | H [1] | spacer 20x20 [0] | F3 [2] | spacer 20x20 [0]");
}

// Checks the save page against kSave, then its three published sizers, which lie inside one
// another: the page's top sizer, the options row and the box within that row.
TEST(LayoutPrinter, SavePage) {
  Page page(TavikICCSaveDialogFunc);
  VoCheckLayout(page.panel, kSave);
  VoExpectCreationOrder(page.panel, kSave);
  // Here the published sizer is the page's own top sizer, so a change made through it affects the
  // whole page.
  EXPECT_EQ(gICCSaveTopSizer, page.panel->GetSizer());
  EXPECT_TRUE(VoPublished(gICCSaveTopSizer, "H", {10553, 10554, 10556, 10558}));
  // Row and box contain the same five check boxes. They differ in what surrounds them: the row
  // also owns the stretching spacer beside the box.
  EXPECT_TRUE(VoPublished(gICCSaveOptionsRowSizer, "H", {10559, 10560, 10561, 10562, 10563}));
  EXPECT_TRUE(VoPublished(gICCSaveOptionsBoxSizer, "SV:Further processing", {10559, 10560, 10561, 10562, 10563}));
  // The proportions 1, 5 and 1 add up to 7, so the grid gets about five sevenths of the width and
  // stays centred, with at least 20 pixels free on both sides.
  EXPECT_EQ(Children(gICCSaveTopSizer), "spacer 20x20 [1] | F2 [5] | spacer 20x20 [1]");
  // Box and spacer have equal proportions, so the box takes about half of the row instead of its
  // full width.
  EXPECT_EQ(Children(gICCSaveOptionsRowSizer), "SV:Further processing [1] | spacer 20x20 [1]");
  // The ids 10559 to 10563 are consecutive and all belong to check boxes, which is what lets a
  // plain counting loop visit them.
  for (int id = 10559; id <= 10563; ++id) {
    EXPECT_TRUE(page.Get<wxCheckBox>(id)->IsShown()) << id;
    EXPECT_FALSE(page.Get<wxCheckBox>(id)->GetValue()) << id;
  }
  EXPECT_EQ(page.Get<wxChoice>(10556)->GetSelection(), wxNOT_FOUND);
}

// Checks the settings page from the outside in: the page and its notebook first, then both tabs
// against their own tables, then the published boxes and the start values of the controls on the
// tabs.
TEST(LayoutPrinter, SettingsPageWithItsTabs) {
  Page page(TavikICCSettingsDialogFunc);
  VoCheckLayout(page.panel, kSettings);
  VoExpectCreationOrder(page.panel, kSettings);
  auto* tabs = page.Get<wxNotebook>(10552);
  // The rest of the test works through the notebook, so it stops here instead of running into a
  // null pointer.
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->GetSelection(), 0);
  EXPECT_EQ(page.Get<wxChoice>(10549)->GetSelection(), wxNOT_FOUND);

  // The tabs are looked up by caption, not by index, so the layout checks below do not depend on
  // which tab comes first.
  wxWindow* general = BookPage(tabs, "General");
  wxWindow* black = BookPage(tabs, "Black Generation");
  ASSERT_TRUE(general && black);
  // Both scroll down where the window leaves them less than their groups' height.
  for (wxWindow* tab : {general, black}) EXPECT_NE(dynamic_cast<wxScrolledWindow*>(tab), nullptr);
  // The tab itself is passed as the root, because the climbs in kGeneralTab end at the tab's top
  // sizer and not at the page's.
  VoCheckLayout(general, kGeneralTab);
  VoExpectCreationOrder(general, kGeneralTab);
  VoCheckLayout(black, kBlackGenerationTab);
  VoExpectCreationOrder(black, kBlackGenerationTab);

  // Ten consecutive ids, including the texts under the Gray Balance slider: the whole group
  // belongs to the one box and is shown or hidden with it.
  EXPECT_TRUE(VoPublished(gICCCMYKCompressionBoxSizer, "SV:Perceptual-Compression",
                          {10495, 10496, 10497, 10498, 10499, 10500, 10501, 10502, 10503, 10504}));
  EXPECT_TRUE(VoPublished(gICCCMYKMeasurementBoxSizer, "SV:Measurement Processing",
                          {10505, 10506, 10507, 10508, 10509}));
  EXPECT_TRUE(VoPublished(gICCCMYKHighlightsBoxSizer, "SV:Highlights", {10510, 10511, 10512}));
  // Not a full inventory of the box: the slider captions 10518, 10521 and 10524 are in the same
  // grid according to kBlackGenerationTab but are not listed.
  EXPECT_TRUE(VoPublished(gICCCMYKBlackGenerationBoxSizer, "SV:Black-Generation",
                          {10514, 10515, 10516, 10517, 10519, 10520, 10522, 10523, 10525, 10526, 10527, 10528,
                           10529, 10530}));
  // As with the box above, some captions are left out of the list, namely 10533, 10536, 10539 and
  // 10542.
  EXPECT_TRUE(VoPublished(gICCCMYKBlackPointBoxSizer, "SV:Black-Point",
                          {10531, 10532, 10534, 10535, 10537, 10538, 10540, 10541, 10543, 10544}));

  // The spin control steps with its buttons only, and starts at 1.
  auto* tone = dynamic_cast<wxSpinCtrl*>(general->FindWindow(10511));
  ASSERT_NE(tone, nullptr);
  // wxSP_ARROW_KEYS is the default style of wxSpinCtrl, so a builder that leaves the style out
  // would fail here. The start value is covered by the label "1 1 20" in kGeneralTab.
  EXPECT_EQ(tone->GetWindowStyleFlag() & wxSP_ARROW_KEYS, 0);
  // 100 pixels wide, or wider where the toolkit cannot fit its buttons into that.
  EXPECT_GE(tone->GetMinSize().x, 100);
  // Together with the line above this demands the larger of 100 and the best width. With a best
  // width of 80 the minimum must be at least 100; with 130 it must be at least 130.
  EXPECT_GE(tone->GetMinSize().x, tone->GetBestSize().x);
  // These lookups are dereferenced without a null test. They depend on kGeneralTab having been
  // checked first, since it lists all four ids as wxChoice.
  for (int id : {10495, 10497, 10508, 10510}) {
    EXPECT_EQ(dynamic_cast<wxChoice*>(general->FindWindow(id))->GetSelection(), wxNOT_FOUND) << id;
  }
  // All three choices have fixed entries, such as "Auto|UCR|GCR|MinK|MaxK" for 10517, and still
  // start without a selection until something sets one.
  for (int id : {10515, 10517, 10532}) {
    EXPECT_EQ(dynamic_cast<wxChoice*>(black->FindWindow(id))->GetSelection(), wxNOT_FOUND) << id;
  }
  // The ink-limit sliders start at the bottom of their range.
  for (int id : {10534, 10537}) {
    // The range is 100 to 400 and the slider starts at 100. The rows for these two sliders in
    // kBlackGenerationTab give no label, so this is where their numbers are pinned down.
    auto* slider = dynamic_cast<wxSlider*>(black->FindWindow(id));
    EXPECT_EQ(slider->GetMin(), 100) << id;
    EXPECT_EQ(slider->GetMax(), 400) << id;
    EXPECT_EQ(slider->GetValue(), 100) << id;
  }
}

// Checks the preview part of the "Black Generation" tab: the radio pair, the book with its two
// pages, and the status sizer published for each page.
TEST(LayoutPrinter, BlackGenerationPreviewStartsOnTheCurves) {
  Page page(TavikICCSettingsDialogFunc);
  // Curves and Gamut form one radio group, so exactly one of them may be on. Both are checked,
  // which also catches a group that was split in two.
  EXPECT_TRUE(page.Get<wxRadioButton>(10545)->GetValue());
  EXPECT_FALSE(page.Get<wxRadioButton>(10546)->GetValue());
  // Get goes down through the notebook, so the book is found from the page panel although it lies
  // on a tab.
  auto* book = page.Get<VowxBook>(10547);
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->GetSelection(), 0);
  EXPECT_EQ(book->GetName(), "");
  // The channel selector must be a sibling of the caption 10514, that is, a child of the same
  // window and not wrapped in a panel of its own.
  EXPECT_EQ(page.Get<wxWindow>(10530)->GetParent(), page.Get<wxWindow>(10514)->GetParent());

  // VowxBook is searched with the same helper as the notebook, through their common base class
  // wxBookCtrlBase.
  wxWindow* pane2D = BookPage(book, "2D");
  wxWindow* pane3D = BookPage(book, "3D");
  ASSERT_TRUE(pane2D && pane3D);
  VoCheckLayout(pane2D, k2DPane);
  VoExpectCreationOrder(pane2D, k2DPane);
  VoCheckLayout(pane3D, k3DPane);
  VoExpectCreationOrder(pane3D, k3DPane);
  // The status sizers are published separately for the two pages. The ids must not be mixed up:
  // 10565 and 10566 belong to the 2D page, 10568 and 10569 to the 3D page.
  EXPECT_TRUE(VoPublished(gICCBlackGeneration2DStatusSizer, "V", {10565, 10566}));
  EXPECT_TRUE(VoPublished(gICCBlackGeneration3DStatusSizer, "V", {10568, 10569}));
}

// Lays both preview panes out in a wide and in a tall window, since a square chart is limited by
// the height in one and by the width in the other.
TEST(LayoutPrinter, PreviewChartsStaySquareAndCentredAboveTheirStatus) {
  // Builder, chart id and status text id of each pane. The builders are called directly, so the
  // pane fills the test frame and its size can be chosen freely.
  const std::tuple<Builder, int, int> panes[] = {{TavikICCBlackGeneration2DGraphPane, 10564, 10566},
                                                  {TavikICCBlackGeneration3DGraphPane, 10567, 10569}};
  for (auto [builder, chartId, textId] : panes) {
    // In 700 x 520 the height left above the status row limits the chart; in 460 x 800 the width
    // does. Both leave more than the chart's minimum of 386 pixels.
    for (wxSize size : {wxSize(700, 520), wxSize(460, 800)}) {
      // Adds the current case to failure messages, for example "10564 in 700x520", because the
      // same checks run four times.
      SCOPED_TRACE(std::to_string(chartId) + " in " + std::to_string(size.x) + "x" + std::to_string(size.y));
      Page page(builder, size);
      const wxRect chart = page.Get<wxWindow>(chartId)->GetRect();
      const wxRect text = page.Get<wxWindow>(textId)->GetRect();
      const wxSize client = page.panel->GetClientSize();
      EXPECT_EQ(chart.width, chart.height);
      // 386 is the minimum side from the tables, so a larger value shows that the chart really
      // grows with its window.
      EXPECT_GT(chart.width, 386);
      // Integer halving can lose a pixel, hence the tolerance. A chart 401 wide in a client width
      // of 460 starts at 29, so its centre comes out as 29 + 200 = 229 against 230.
      EXPECT_NEAR(chart.x + chart.width / 2, client.x / 2, 1);
      // GetBottom is the last row inside the rectangle, y + height - 1. The text may therefore
      // start no higher than the chart's last row, and it must end within the panel.
      EXPECT_GE(text.y, chart.GetBottom());
      EXPECT_LE(text.GetBottom(), client.y);
    }
  }
}

// Checks that the rule on both settings pages picks up the printer's task colour at build time and
// keeps it afterwards, first through its properties and then by painting it.
TEST(LayoutPrinter, SettingsRulesTakeThePrinterLineColourWhenBuilt) {
  // TaskLineColours is shared by the whole program, so the original entry is kept and put back at
  // the end; other tests would otherwise build their pages with the colour used here.
  const wxColour saved = TaskLineColours[VoLinePrinter];
  const wxColour line(20, 140, 60);
  // Must be set before the page is built, because the rule reads the entry during construction.
  TaskLineColours[VoLinePrinter] = line;
  for (Builder builder : {TavikICCSettingsDialogFunc, TavikICCRGBSettingsDialogFunc}) {
    Page page(builder);
    auto* rule = page.Get<VowxColorPane>(10346);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->GetBorderColour(), line);
    // The fill is a middle grey that differs from the border colour, which is what makes the
    // painted pixel at the end conclusive.
    EXPECT_EQ(rule->GetColour(), wxColour(128, 128, 128));
    EXPECT_EQ(rule->GetBorderWidth(), 1);
    EXPECT_EQ(rule->GetDisplayType(), 0);

    // A later change of the task colour leaves the built rule alone.
    TaskLineColours[VoLinePrinter] = *wxRED;
    EXPECT_EQ(rule->GetBorderColour(), line);
    // The loop builds the second page from the same entry. If it stayed red, that page's rule
    // would be red too and the border check would fail.
    TaskLineColours[VoLinePrinter] = line;

    const wxSize size = rule->GetSize();
    // The bitmap below is one pixel high, so the rule has to be as well for the painted row to
    // match what is on screen.
    ASSERT_EQ(size.y, 1);
    wxBitmap bitmap(size.x, 1, 24);
    {
      // The inner scope ends the memory DC before the bitmap is converted. While a DC still has
      // the bitmap selected, its contents must not be read.
      wxMemoryDC dc(bitmap);
      // The white background differs from both the border and the fill, so a swatch that painted
      // nothing would be noticed.
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      rule->PaintSwatch(dc, size.x, 1);
    }
    // With a height of 1 and a border of 1 the border covers the single row completely, so the
    // middle pixel must show the line colour and not the grey fill.
    EXPECT_TRUE(VoPixelNear(bitmap.ConvertToImage(), size.x / 2, 0, line));
  }
  TaskLineColours[VoLinePrinter] = saved;
}

// The five pages side by side, as the main window holds them: every id a handler looks up on them
// exists once; only the separators repeat.
TEST(LayoutPrinter, IdsAreUniqueAcrossThePages) {
  // The frame is never shown: counting ids needs the window tree but no layout. It is created by
  // hand because Page holds a single builder's panel and this test needs a book with five pages.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "pages");
  // The book's own id lies outside the range counted below and cannot disturb the result.
  auto* book = new VowxBook(frame, 10236);
  const std::pair<const char*, Builder> pages[] = {
      {"ICCData", TavikICCDataDialogFunc},       {"ICCCMYKMode", TavikICCSettingsDialogFunc},
      {"ICCRGBMode", TavikICCRGBSettingsDialogFunc}, {"ICCReprofiler", TavikICCReprofilerDialogFunc},
      {"ICCSave", TavikICCSaveDialogFunc}};
  for (auto [caption, builder] : pages) {
    VoAddLayoutPage(book, caption, builder);
  }
  // The range covers 127 consecutive ids, including those on the settings page's tabs and on the
  // preview pages inside them. A duplicate would matter because FindWindow returns the first
  // match, and a handler could then reach a control on the wrong page.
  for (int id = 10443; id <= 10569; ++id) {
    EXPECT_EQ(VoCountWindows(frame, id), 1) << id;
  }
  // All three are on the data page.
  EXPECT_EQ(VoCountWindows(frame, 10202), 3);
  // Once in the measurement box of the RGB page and once in that of the "General" tab.
  EXPECT_EQ(VoCountWindows(frame, 10271), 2);
  // The coloured rule occurs once on the RGB page and once on the CMYK settings page, so code that
  // wants a particular one has to search from its page and not from the frame.
  EXPECT_EQ(VoCountWindows(frame, 10346), 2);
  // Destroy only schedules the deletion of a top-level window. Pumping events afterwards gives it
  // the chance to happen before the next test starts.
  frame->Destroy();
  VoPumpEvents();
}
