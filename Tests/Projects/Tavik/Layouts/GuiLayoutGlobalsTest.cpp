// The globals dialog's layout and its six notebook pages against their tables.
#include <wx/notebook.h>

#include <vector>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxGlobals_wdr.h"

namespace {

// Right alignment puts a caption against the field that follows it in its grid. The Apply button
// carries the same flags in its row.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kMiddle = wxALIGN_CENTER_VERTICAL | wxALL;
const int kGrowMiddle = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;

// The dialog as its window builds it: fitted, the sizer set.
struct GlobalsLayout {
  // Members are initialised in this order, and the order matters: the layout function needs the
  // dialog as parent, and the notebook can be looked up by id only once that function has made the
  // controls.
  wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "Globals", wxDefaultPosition, wxDefaultSize,
                                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  wxSizer* top = GlobalsDialogFunc(dialog, true, true);
  wxNotebook* notebook = dynamic_cast<wxNotebook*>(dialog->FindWindow(10000));

  // Shown, as the window grows its notebook to the pages (or GTK squeezes their check boxes).
  GlobalsLayout() {
    // How much the notebook lacks of its best size, per direction. IncTo raises negative
    // differences to zero, so the dialog only ever grows: a best size of 420x300 against 400x320
    // gives (20, -20), which becomes (20, 0).
    wxSize grow = notebook->GetBestSize() - notebook->GetSize();
    grow.IncTo(wxSize(0, 0));
    // The missing room is added to the whole dialog. The layout then hands it on to the notebook,
    // the item with proportion 1 that also grows across its sizer.
    dialog->SetSize(dialog->GetSize() + grow);
    dialog->Layout();
    dialog->Show();
  }
  // The dialog owns its controls and pages, so pointers taken from a layout are good only while it
  // lives.
  ~GlobalsLayout() { dialog->Destroy(); }
  // Finds a page by its tab's exact title. For an unknown title it records a failure and returns
  // the dialog, so callers go on with a valid window instead of a null pointer.
  wxWindow* Page(const char* title) const {
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
      if (notebook->GetPageText(i) == title) return notebook->GetPage(i);
    ADD_FAILURE() << "no page " << title;
    return dialog;
  }
};

VoLayoutItem CheckBox(int id, const char* label, int flags = kMiddle) {
  return {.id = id, .kind = "wxCheckBox", .label = label, .sizer = "V", .proportion = 0, .flags = flags, .border = 5};
}

// The width is 80 pixels; a height of -1 is the toolkit's value for leaving that direction at its
// default.
VoLayoutItem Field(int id, const char* grid, int proportion = 0, int flags = kMiddle) {
  return {.id = id, .kind = "wxTextCtrl", .label = "", .sizer = grid, .proportion = proportion, .flags = flags,
          .border = 5, .size = {80, -1}};
}

// Captions share one id; nth counts them on their page.
VoLayoutItem Caption(const char* label, const char* grid, int nth) {
  // The count starts at 0 on each page and runs on through all its captions, those showing usual
  // values included.
  return {.id = 10011, .kind = "wxStaticText", .label = label, .sizer = grid, .proportion = 0, .flags = kLabel,
          .border = 5, .nth = nth};
}

}  // namespace

TEST(GlobalsLayout, NotebookOverTheButtonRow) {
  GlobalsLayout layout;
  // The holder entries stand at Refresh alone because the five buttons share one row, so
  // describing that row's place once is enough.
  const VoLayoutItem table[] = {
      {.id = 10000, .kind = "wxNotebook", .label = "Globals|General|Devices|Math|Test Tool|Spot colors",
       .sizer = "V", .proportion = 1, .flags = kGrowMiddle, .border = 5, .size = {200, 160}},
      {.id = 3, .kind = "wxButton", .label = "Refresh", .sizer = "H", .proportion = 0, .flags = kMiddle, .border = 5,
       .holderIn = "V", .holderProportion = 0, .holderFlags = kGrowMiddle, .holderBorder = 5},
      {.id = 6, .kind = "wxButton", .label = "Save", .sizer = "H", .proportion = 0, .flags = kMiddle, .border = 5},
      {.id = 5, .kind = "wxButton", .label = "Reset", .sizer = "H", .proportion = 0, .flags = kMiddle, .border = 5},
      {.id = 4, .kind = "wxButton", .label = "Reload", .sizer = "H", .proportion = 0, .flags = kMiddle, .border = 5},
      {.id = 2, .kind = "wxButton", .label = "Apply", .sizer = "H", .proportion = 0, .flags = kLabel, .border = 5},
  };
  VoCheckLayout(layout.dialog, table);
  EXPECT_EQ(layout.notebook->GetName(), "notebook");
  EXPECT_EQ(layout.notebook->GetSelection(), 0);

  // Refresh alone on the left: a stretching spacer parts it from the other four.
  std::vector<int> row;
  // Writes the row as numbers: a window as its id, anything else as its negated proportion. A
  // spacer of proportion 1 thus reads -1 and cannot be taken for a button, while a fixed one would
  // read 0.
  for (wxSizerItem* item : layout.dialog->FindWindow(3)->GetContainingSizer()->GetChildren())
    row.push_back(item->IsWindow() ? item->GetWindow()->GetId() : -item->GetProportion());
  EXPECT_EQ(row, (std::vector<int>{3, -1, 6, 5, 4, 2}));
  for (size_t i = 0; i < layout.notebook->GetPageCount(); ++i)
    EXPECT_TRUE(layout.notebook->GetPage(i)->HasFlag(wxTAB_TRAVERSAL)) << i;
}

TEST(GlobalsLayout, TextPageHoldsTheWholeText) {
  GlobalsLayout layout;
  const VoLayoutItem table[] = {{.id = 1, .kind = "wxTextCtrl", .label = "", .sizer = "V", .proportion = 1,
                                 .flags = kGrowMiddle, .border = 5, .style = wxTE_MULTILINE, .size = {300, -1}}};
  wxWindow* page = layout.Page("Globals");
  VoCheckLayout(page, table);
  // "text" is the toolkit's default name for a text control, as "notebook" is for a notebook.
  EXPECT_EQ(page->FindWindow(1)->GetName(), "text");
  EXPECT_EQ(page->FindWindow(1)->GetFont().GetPointSize(), 12);
}

TEST(GlobalsLayout, GeneralDevicesMathAndTestToolPages) {
  GlobalsLayout layout;
  // Id 10018 comes twice: first for the field itself, then, with up = 1, for the F2 grid around
  // it.
  const VoLayoutItem general[] = {
      Caption("Break condition:", "F2", 0),
      Field(10012, "F2"),
      CheckBox(10013, "Load Modules"),
      CheckBox(10014, "Open PDF files with PDF tool (VoTool)"),
      CheckBox(10015, "Disable Debug Report (Windows)"),
      CheckBox(10016, "Keep temporary files", kGrowMiddle),
      CheckBox(10017, "Scan hotfolders in the background", kGrowMiddle),
      Caption("zcmd", "F2", 1),
      Field(10018, "F2", 1, kGrowMiddle),
      {.id = 10018, .kind = "F2", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5, .up = 1},
  };
  VoCheckLayout(layout.Page("General"), general);
  // Columns count from 0, so column 1 is the one with the field, after its caption. Growing it
  // gives the command the page's spare width.
  auto* command = dynamic_cast<wxFlexGridSizer*>(layout.dialog->FindWindow(10018)->GetContainingSizer());
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsColGrowable(1));

  // Both lines have id 10007, so the second is told apart by nth = 1.
  const VoLayoutItem devices[] = {
      CheckBox(10001, "Simulate Diva device"),
      CheckBox(10002, "Simulate DDC/CI device"),
      CheckBox(10003, "Simulate NEC Device"),
      CheckBox(10004, "Simulate EIZO Device"),
      CheckBox(10005, "Simulate NCE (Samsung) Device"),
      CheckBox(10006, "Simulate Apple Monitor Device"),
      {.id = 10007, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5,
       .style = wxLI_HORIZONTAL, .size = {20, -1}},
      CheckBox(10008, "Monitor Simulation (VoMonitorMgr)"),
      {.id = 10007, .kind = "wxStaticLine", .sizer = "V", .flags = kGrowMiddle, .nth = 1},
      CheckBox(10009, "Disable NCE Calibration"),
      CheckBox(10010, "SingleMonitorCalibrationWindow"),
  };
  VoCheckLayout(layout.Page("Devices"), devices);
  // The lines part the device boxes from monitor simulation and that from the calibration boxes.
  wxWindow* page = layout.Page("Devices");
  // Expects every item of the page's sizer to be a window, as a spacer or nested sizer has none to
  // ask for an id.
  std::vector<int> order;
  for (wxSizerItem* item : page->GetSizer()->GetChildren()) order.push_back(item->GetWindow()->GetId());
  EXPECT_EQ(order, (std::vector<int>{10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10007, 10009, 10010}));

  const VoLayoutItem math[] = {
      Caption("gMixInkDefaultReflection:", "F2", 0), Field(10019, "F2"),
      Caption("gInvColorFlags:", "F2", 1),           Field(10020, "F2"),
      Caption("gInvColorDefaultRho:", "F2", 2),      Field(10021, "F2"),
      Caption("gInvColorDefaultErrLimit:", "F2", 3), Field(10022, "F2"),
      CheckBox(10023, "MCTestVersion (MultiColor Test)"),
  };
  VoCheckLayout(layout.Page("Math"), math);

  const VoLayoutItem testTool[] = {
      CheckBox(10024, "Fast Test"),
      CheckBox(10025, "Skip report regression (Wendo Test)"),
      CheckBox(10026, "Skip PDF regression (Wendo Test)"),
  };
  VoCheckLayout(layout.Page("Test Tool"), testTool);
}

TEST(GlobalsLayout, SpotColorsFieldsStandBesideTheirUsualValues) {
  GlobalsLayout layout;
  const struct {
    const char* caption;
    int id;
    const char* usual;
  } rows[] = {{"ColorDifference", 10027, "8"},
              {"ColorDifference (single channel)", 10028, "8"},
              {"ClipLo", 10029, "5.0"},
              {"ClipHi", 10030, "95.0"},
              {"BlackChannelClipLo", 10031, "10.0"},
              {"SingleChannelClipLo", 10032, "50.0"},
              {"SingleChannelClipHi", 10033, "95.0"},
              {"DeltaFactor", 10034, "0.1"},
              {"DeltaTolerance", 10035, "1.3/2.0"}};
  std::vector<VoLayoutItem> table;
  // Each row uses two captions, so row i has numbers 2i and 2i + 1: ClipLo, the third row, has 4
  // for its name and 5 for "5.0". That also keeps repeated values such as "8" and "95.0" apart.
  int nth = 0;
  for (const auto& row : rows) {
    table.push_back(Caption(row.caption, "F3", nth++));
    table.push_back(Field(row.id, "F3"));
    table.push_back(Caption(row.usual, "F3", nth++));
  }
  table.push_back(CheckBox(10036, "Save debug info"));
  wxWindow* page = layout.Page("Spot colors");
  VoCheckLayout(page, table);
  // The usual values are labels only: the fields start empty.
  for (const auto& row : rows) EXPECT_TRUE(dynamic_cast<wxTextCtrl*>(page->FindWindow(row.id))->IsEmpty());
}
