// The home, edit-link, colour-match, linearisation and custom-exceptions layouts against their
// tables, their published sizers and the way they share out a growing page.
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/listctrl.h>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxCmpColorPatchesPane.h"
#include "VowxColorPane.h"
#include "VowxGraphPane.h"
#include "VowxTavik_wdr.h"

namespace {

// A page of the main window's book: a borderless panel filling a frame of the window's size,
// built with fit false and set-sizer true as the main layouts do.
struct Page {
  // The outer size includes the frame's decorations, so the tests compare with the panel's client
  // size or with differences between two sizes.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1024, 768));
  wxPanel* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  // The panel owns this sizer, because the builder is called with set-sizer true; it must not be
  // deleted here.
  wxSizer* top = nullptr;

  // Takes any layout function with the common signature, so page builders and chart panes run
  // through the same setup.
  explicit Page(wxSizer* (*builder)(wxWindow*, bool, bool)) {
    top = builder(panel, false, true);
    // Shown before measuring. The settings test also needs it: IsShownOnScreen is false for any
    // window whose frame is hidden.
    frame->Show();
    Resize(wxSize(1024, 768));
  }
  ~Page() { frame->Destroy(); }
  // Sizes the panel to the client area and lays it out at once, without waiting for size events,
  // so positions can be read right after the call. Growing the frame by 200 gives the panel 200
  // more as well.
  void Resize(const wxSize& size) {
    frame->SetSize(size);
    panel->SetSize(frame->GetClientSize());
    panel->Layout();
  }
  template <class T = wxWindow>
  T* Find(int id) const {
    // Null for an unknown id and for a window of another type. Where several windows share an id,
    // as the separators do with 10202, the first one found is returned, so the others need another
    // way to be checked.
    return dynamic_cast<T*>(panel->FindWindow(id));
  }
  // The id must exist, as the result is not tested. The rectangle is relative to the window's own
  // parent, so only windows with the same parent can be compared.
  wxRect Rect(int id) const { return Find(id)->GetRect(); }
};

// These three name flag sets, not roles: the Start button 10643 uses kLabel too, because it is
// right-aligned in its row like a form label.
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;
const int kMiddle = wxALIGN_CENTER_VERTICAL | wxALL;
const int kGrowMiddle = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;

// The id of the window under a sizer item, for checking the order of a tree.
std::vector<int> WindowIds(wxSizer* sizer) {
  std::vector<int> ids;
  for (wxSizerItem* item : sizer->GetChildren()) {
    // A spacer or nested sizer gives 0 instead of being left out. An expected list of {10398}
    // therefore proves that the box holds that one window and nothing more.
    ids.push_back(item->IsWindow() ? item->GetWindow()->GetId() : 0);
  }
  return ids;
}

} // namespace

// ---- Home page ----

const VoLayoutItem kHome[] = {
    {.id = 10658, .kind = "wxPanel", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL, .border = 5,
     .size = {200, -1}},
    {.id = 10659, .kind = "VowxBook", .label = "", .sizer = "H", .proportion = 1, .flags = wxGROW, .size = {200, 160}},
};

// The page is one growing row: a panel of fixed width on the left and the book, which has
// proportion 1 and takes the rest.
TEST(HomePage, HoldsAnEmptySpacerAndAnEmptyBookThatTakesTheGrowth) {
  Page page(TavikHomeDialogFunc);
  VoCheckLayout(page.panel, kHome);
  VoExpectCreationOrder(page.panel, kHome, false);
  EXPECT_EQ(page.Find(10658)->GetName(), "panel");
  // The book is made with an empty name, while the spacer panel keeps the toolkit's default.
  EXPECT_EQ(page.Find(10659)->GetName(), "");
  wxSizerItem* row = VoFindSizerItem(page.top, page.Find(10658)->GetContainingSizer());
  ASSERT_NE(row, nullptr);
  // Proportion 1 gives the row the full height of the page; the book then fills it through its own
  // wxGROW.
  EXPECT_EQ(row->GetProportion(), 1);
  EXPECT_EQ(row->GetFlag(), wxGROW | wxALIGN_CENTER_VERTICAL | wxALL);

  const wxRect spacer = page.Rect(10658), book = page.Rect(10659);
  // The width stays at the table's 200 on a page far wider than that.
  EXPECT_EQ(spacer.width, 200);
  // GetRight is the last pixel inside the window, one less than x plus width. With the row's
  // border of 5 that gives client width - 1 - 5: for a client width of 1000 the right edge is at
  // 994. The bottom edge follows the same sum.
  EXPECT_EQ(book.GetRight(), page.panel->GetClientSize().x - 6);
  EXPECT_EQ(book.GetBottom(), page.panel->GetClientSize().y - 6);
}

// ---- Edit-link save page ----

const VoLayoutItem kELSave[] = {
    {.id = 10433, .kind = "wxStaticText", .label = "Name:", .sizer = "F2", .proportion = 0, .flags = kLabel, .border = 5},
    {.id = 10434, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .size = {300, -1}},
    {.id = 10435, .kind = "wxStaticText", .label = "Format:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10436, .kind = "wxChoice", .label = "ICC v2|ICC v4", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .border = 5, .size = {120, -1}},
    {.id = 10437, .kind = "wxStaticText", .label = "Size:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10438, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5,
     .size = {120, -1}},
    {.id = 10439, .kind = "wxCheckBox", .label = "Create Profile Report", .sizer = "SV:Further processing",
     .proportion = 0, .flags = kMiddle, .border = 5},
    {.id = 10440, .kind = "wxCheckBox", .label = "Create Reprofiler Report", .sizer = "SV:Further processing",
     .flags = kGrowMiddle, .border = 5},
    {.id = 10441, .kind = "wxCheckBox", .label = "Save Preview-Profile", .sizer = "SV:Further processing",
     .flags = kMiddle, .border = 5},
    {.id = 10442, .kind = "wxCheckBox", .label = "Embed profiles", .sizer = "SV:Further processing",
     .flags = kMiddle, .border = 5},
};

// The two save pages share their form; the rows that differ are checked per page.
struct SaveFormCase {
  // Becomes the last part of the test's name, so it may hold only characters GoogleTest accepts
  // there: letters, digits and underscores.
  const char* name;
  wxSizer* (*builder)(wxWindow*, bool, bool);
  // Id of the "Name:" label. The test reaches the other fields by offset: +1 the name field, +3
  // the format choice, +5 the size choice. For 10433 these are 10434, 10436 and 10438, so the ids
  // of a form must stay consecutive.
  int firstId;
  // Flags of the two grid cells that wrap the choices, not of the choices themselves.
  int choiceRowFlags;
  int emptyCellFlags;
  // Flags of the spacer that shares the options row with the group box.
  int groupSpacerFlags;
  // Ids of the check boxes in the order the group box holds them.
  std::vector<int> checks;
};

class SaveForm : public ::testing::TestWithParam<SaveFormCase> {};

// Runs once for each save page. It walks the sizer tree from the top by position, so adding or
// moving an item in one of the two builders shows up here even when that page's own table still
// matches.
TEST_P(SaveForm, IsACentredFormWithItsGroupSharingTheRow) {
  const SaveFormCase& c = GetParam();
  Page page(c.builder);
  // The form's grid is not published, so it is found through the first label inside it.
  auto* grid = dynamic_cast<wxFlexGridSizer*>(page.Find(c.firstId)->GetContainingSizer());
  ASSERT_NE(grid, nullptr);
  // Only the field column takes extra width; the label column keeps the width of its longest
  // label.
  EXPECT_TRUE(grid->IsColGrowable(1));
  EXPECT_FALSE(grid->IsColGrowable(0));
  EXPECT_EQ(grid->GetVGap(), 0);
  EXPECT_EQ(grid->GetHGap(), 0);

  // Top: spacer, grid, spacer in the parts 1 : 5 : 1.
  const wxSizerItemList& outer = page.top->GetChildren();
  // An assertion, since the next lines index the three items.
  ASSERT_EQ(outer.size(), 3u);
  EXPECT_EQ(VoSizerKind(page.top), "H");
  EXPECT_TRUE(outer[0]->IsSpacer());
  EXPECT_EQ(outer[0]->GetProportion(), 1);
  EXPECT_EQ(outer[0]->GetFlag(), wxALIGN_CENTER | wxALL);
  EXPECT_EQ(outer[1]->GetSizer(), grid);
  // With 1 : 5 : 1 the form gets five sevenths of the spare width and the spacers one seventh
  // each, which centres it.
  EXPECT_EQ(outer[1]->GetProportion(), 5);
  EXPECT_EQ(outer[1]->GetFlag(), wxALIGN_CENTER);
  EXPECT_TRUE(outer[2]->IsSpacer());
  EXPECT_EQ(outer[2]->GetProportion(), 1);

  // Grid cells: name row, two choice rows, the empty cell and the options row.
  const wxSizerItemList& cells = grid->GetChildren();
  // Two columns by four rows, counted row by row: cells 0 and 1 are the name, 2 and 3 the format,
  // 4 and 5 the size, 6 the empty cell and 7 the options.
  ASSERT_EQ(cells.size(), 8u);
  // Despite the variable's name these are cell indices: 3 wraps the format choice and 5 the size
  // choice.
  for (int row : {3, 5}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(cells[row]->IsSizer());
    EXPECT_EQ(cells[row]->GetFlag(), c.choiceRowFlags);
    const wxSizerItemList& inner = cells[row]->GetSizer()->GetChildren();
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_TRUE(inner[1]->IsSpacer());
    // The choice beside it has proportion 1 as well, so choice and spacer share the width of the
    // cell evenly as far as the minimum size allows.
    EXPECT_EQ(inner[1]->GetProportion(), 1);
    EXPECT_EQ(inner[1]->GetFlag(), wxALIGN_CENTER);
  }
  EXPECT_TRUE(cells[6]->IsSpacer());
  // The spacer fills the label column of the last row. Without it the options row would move into
  // column 0, under the labels.
  EXPECT_EQ(cells[6]->GetSpacer(), wxSize(20, 20));
  EXPECT_EQ(cells[6]->GetFlag(), c.emptyCellFlags);
  ASSERT_TRUE(cells[7]->IsSizer());
  EXPECT_EQ(cells[7]->GetFlag(), wxGROW);
  const wxSizerItemList& optionsRow = cells[7]->GetSizer()->GetChildren();
  ASSERT_EQ(optionsRow.size(), 2u);
  EXPECT_EQ(VoSizerKind(optionsRow[0]->GetSizer()), "SV:Further processing");
  // Group box and spacer both have proportion 1 and split the row between them.
  EXPECT_EQ(optionsRow[0]->GetProportion(), 1);
  EXPECT_EQ(optionsRow[0]->GetFlag(), wxALL);
  EXPECT_EQ(optionsRow[1]->GetProportion(), 1);
  EXPECT_EQ(optionsRow[1]->GetFlag(), c.groupSpacerFlags);
  // Order and completeness together: an extra window, spacer or nested sizer in the box would
  // change the list.
  EXPECT_EQ(WindowIds(optionsRow[0]->GetSizer()), c.checks);

  // Fresh state: nothing chosen, nothing checked, everything shown.
  EXPECT_EQ(page.Find<wxChoice>(c.firstId + 3)->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(page.Find<wxChoice>(c.firstId + 5)->GetSelection(), wxNOT_FOUND);
  for (int id : c.checks) {
    EXPECT_FALSE(page.Find<wxCheckBox>(id)->GetValue()) << id;
    EXPECT_TRUE(page.Find(id)->IsShown()) << id;
  }
  // The form sits in the middle of the page.
  const wxRect name = page.Rect(c.firstId + 1);
  // Each outer spacer has one of the seven parts. For a client width of 1000 the name field must
  // start right of 142 and end left of 858.
  const int width = page.panel->GetClientSize().x;
  EXPECT_GT(name.x, width / 7);
  EXPECT_LT(name.GetRight(), width - width / 7);
}

// The two forms differ in four ways only: the flags of the choice rows, of the empty cell and of
// the spacer beside the group, and the list of check boxes. The lambda turns the case's name into
// the test name, which would otherwise be a bare index.
INSTANTIATE_TEST_SUITE_P(
    Pages, SaveForm,
    ::testing::Values(
        SaveFormCase{"EditLink", TavikELSaveDialogFunc, 10433, wxGROW | wxALIGN_CENTER_VERTICAL,
                     wxALIGN_CENTER | wxALL, wxALIGN_CENTER | wxALL, {10439, 10440, 10441, 10442}},
        SaveFormCase{"Linearisation", TavikLINSaveDialogFunc, 10392, wxGROW, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL,
                     wxALIGN_CENTER, {10398}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditLinkSavePage, MatchesItsTableAndPublishesItsGroups) {
  Page page(TavikELSaveDialogFunc);
  VoCheckLayout(page.panel, kELSave);
  VoExpectCreationOrder(page.panel, kELSave, false);
  // The first global is the sizer the builder returns, not a part of it. The two below are nested
  // inside it: the options row, then the group box in that row.
  EXPECT_EQ(gELSaveTopSizer, page.top);
  EXPECT_TRUE(VoPublished(gELSaveTopSizer, "H", {10433, 10434, 10436, 10438, 10439, 10442}));
  EXPECT_TRUE(VoPublished(gELSaveOptionsRowSizer, "H", {10439, 10440, 10441, 10442}));
  EXPECT_TRUE(VoPublished(gELSaveOptionsBoxSizer, "SV:Further processing", {10439, 10440, 10441, 10442}));
  // Found as an item of the published row, which proves that the two globals belong to the same
  // tree.
  EXPECT_EQ(VoFindSizerItem(gELSaveOptionsRowSizer, gELSaveOptionsBoxSizer)->GetProportion(), 1);
}

// ---- Edit-link select page ----

const VoLayoutItem kELSelect[] = {
    {.id = 10399, .kind = "wxButton", .label = "Load edited chart...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10400, .kind = "wxCheckBox", .label = "Fit to width", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10401, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_BOTTOM | wxTOP | wxBOTTOM, .border = 5, .style = wxST_NO_AUTORESIZE, .size = {300, -1}},
    {.id = 10402, .kind = "wxStaticText", .label = "Source Profile:", .sizer = "F2", .proportion = 0,
     .flags = kMiddle, .border = 5},
    {.id = 10403, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1}},
    {.id = 10404, .kind = "wxStaticText", .label = "Target Profile:", .sizer = "F2", .flags = kMiddle, .border = 5},
    {.id = 10405, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1}},
    {.id = 10406, .kind = "VowxCmpColorPatchesPane", .sizer = "V", .proportion = 1, .flags = kGrowMiddle, .border = 5},
    {.id = 10407, .kind = "wxStaticText", .label = "Patch:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10408, .kind = "wxStaticText", .label = "0 / 0", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, .border = 5, .style = wxALIGN_RIGHT},
    {.id = 10409, .kind = "VowxColorPane", .sizer = "V", .proportion = 1, .flags = wxALIGN_CENTER | wxALL, .border = 5,
     .size = {112, 88}},
    {.id = 10410, .kind = "wxStaticText", .label = "Source:", .sizer = "F1", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10411, .kind = "wxStaticText", .label = "Target:", .sizer = "F1",
     .flags = wxALIGN_RIGHT | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10412, .kind = "wxStaticText", .label = "White:", .sizer = "V",
     .flags = wxALIGN_RIGHT | wxALIGN_BOTTOM | wxLEFT | wxBOTTOM, .border = 5},
    {.id = 10413, .kind = "wxStaticText", .label = "Black:", .sizer = "V",
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxBOTTOM, .border = 5},
    {.id = 10414, .kind = "wxStaticText", .label = "Warnings:", .sizer = "V",
     .flags = wxALIGN_RIGHT | wxLEFT | wxBOTTOM, .border = 5},
    {.id = 10415, .kind = "wxStaticText", .label = "-", .sizer = "F1", .flags = wxGROW | wxLEFT | wxTOP | wxBOTTOM,
     .border = 5},
    {.id = 10416, .kind = "wxStaticText", .label = "-", .sizer = "F1", .flags = wxGROW | wxLEFT | wxTOP | wxBOTTOM,
     .border = 5},
    {.id = 10417, .kind = "wxStaticText", .label = "-", .sizer = "V", .flags = wxALIGN_BOTTOM | wxLEFT | wxTOP,
     .border = 5},
    {.id = 10418, .kind = "wxStaticText", .label = "-", .sizer = "V",
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP, .border = 5},
    {.id = 10419, .kind = "wxStaticText", .label = "-", .sizer = "V", .flags = wxLEFT | wxTOP, .border = 5},
    {.id = 10420, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10421, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM},
    {.id = 10422, .kind = "wxCheckBox", .label = "100% Black", .sizer = "F4", .proportion = 0, .flags = kMiddle,
     .border = 5},
    {.id = 10423, .kind = "wxCheckBox", .label = "Gray", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10424, .kind = "wxCheckBox", .label = "Duplex", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10425, .kind = "wxCheckBox", .label = "Triplex", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10426, .kind = "wxCheckBox", .label = "100% C,M,Y", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10427, .kind = "wxCheckBox", .label = "100% R,G,B", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10428, .kind = "wxCheckBox", .label = "Pure Primaries", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10429, .kind = "wxCheckBox", .label = "Pure Secondaries", .sizer = "F4", .flags = kMiddle, .border = 5},
    {.id = 10271, .kind = "wxStaticLine", .sizer = "SV:Purify Colors", .proportion = 0, .flags = kGrowMiddle,
     .border = 5, .style = wxLI_HORIZONTAL, .size = {20, -1}},
    {.id = 10430, .kind = "wxStaticText", .label = "Range:", .sizer = "H", .proportion = 0, .flags = kMiddle,
     .border = 5},
    {.id = 10431, .kind = "wxSlider", .label = "0 0 100", .sizer = "H", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10432, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {40, -1}},
};

// The table leaves out the separators with the shared id 10202, so they are counted here instead.
TEST(EditLinkSelectPage, MatchesItsTableAndPublishesItsGroups) {
  Page page(TavikELSelectDialogFunc);
  VoCheckLayout(page.panel, kELSelect);
  VoExpectCreationOrder(page.panel, kELSelect, false);
  // The three separators share one id; the first is the vertical one in the top band.
  EXPECT_EQ(VoCountWindows(page.panel, 10202), 3);
  EXPECT_TRUE(page.Find(10202)->GetWindowStyleFlag() & wxLI_VERTICAL);
  // Fit to width is the one check box on this page that starts checked.
  EXPECT_TRUE(page.Find<wxCheckBox>(10400)->GetValue());
  // The ids of the eight purity options are consecutive, which this loop and the placement test
  // below rely on.
  for (int id = 10422; id <= 10429; ++id) {
    EXPECT_FALSE(page.Find<wxCheckBox>(id)->GetValue()) << id;
    EXPECT_TRUE(page.Find(id)->IsEnabled()) << id;
  }
  auto* swatch = page.Find<VowxColorPane>(10409);
  // Pane and border start in the same mid grey, so no patch colour is suggested before a chart is
  // loaded.
  EXPECT_EQ(swatch->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(swatch->GetBorderColour(), wxColour(128, 128, 128));
  EXPECT_EQ(swatch->GetBorderWidth(), 1);
  EXPECT_EQ(swatch->GetDisplayType(), 0);
  // The status icon starts as the empty placeholder.
  const wxBitmap placeholder = TavikBitmapsFunc(0), icon = page.Find<wxStaticBitmap>(10420)->GetBitmap();
  // Validity is compared first, because only a valid bitmap has a size to ask for. The pixels are
  // not compared.
  EXPECT_EQ(icon.IsOk(), placeholder.IsOk());
  if (placeholder.IsOk()) {
    EXPECT_EQ(icon.GetSize(), placeholder.GetSize());
  }

  // The ids are picked from each part of the bottom band, including windows several sizers deep,
  // and the purify group below is one of those parts.
  EXPECT_TRUE(VoPublished(gELSelectBottomSizer, "H", {10407, 10409, 10410, 10419, 10420, 10421, 10422, 10432}));
  EXPECT_TRUE(VoPublished(gELSelectPurifyBoxSizer, "SV:Purify Colors", {10422, 10429, 10271, 10430, 10431, 10432}));
  // wxGROW here widens the band; its height stays fixed, as the next test measures on the swatch.
  EXPECT_EQ(VoFindSizerItem(page.top, gELSelectBottomSizer)->GetFlag(), wxGROW | wxALIGN_CENTER_VERTICAL);
}

// The ids run left to right, then down: 10422 to 10425 in the upper row, 10426 to 10429 in the
// lower.
TEST(EditLinkSelectPage, ThePurityOptionsFillTwoRowsOfFourAndThePatchGridTakesTheGrowth) {
  Page page(TavikELSelectDialogFunc);
  for (int id = 10422; id <= 10429; ++id) {
    // The first id of the row this option belongs to: 10425 gives 10422, 10427 gives 10426. The
    // option must share that one's y and, unless it is the first itself, lie right of its
    // predecessor.
    const int first = id < 10426 ? 10422 : 10426;
    EXPECT_EQ(page.Rect(id).y, page.Rect(first).y) << id;
    if (id != first) {
      EXPECT_GT(page.Rect(id).x, page.Rect(id - 1).x) << id;
    }
  }
  EXPECT_GT(page.Rect(10426).y, page.Rect(10422).y);

  const wxRect grid = page.Rect(10406), bottom = page.Rect(10409);
  page.Resize(wxSize(1024, 968));
  // 968 - 768 = 200 pixels more height, and all of it must reach the patch grid. If another item
  // of the page's sizer had a proportion, the grid would get less.
  EXPECT_EQ(page.Rect(10406).height, grid.height + 200);
  EXPECT_EQ(page.Rect(10409).height, bottom.height);
  // The chart controls take two fifths of the top band's width, the profile lists three.
  const int chart = page.Rect(10400).GetRight() - page.Rect(10399).x;
  const int lists = page.Rect(10403).GetRight() - page.Rect(10402).x;
  // A ratio of 2 : 3 means that one and a half times the chart part equals the lists part. With a
  // chart part of 400 the lists may measure 560 to 640. The tolerance covers borders and the
  // windows that do not reach the ends of their columns.
  EXPECT_NEAR(chart * 3.0 / 2, lists, 40);
}

// ---- Colour-match page ----

const VoLayoutItem kColorMatch[] = {
    {.id = 10627, .kind = "wxStaticText", .label = "-", .sizer = "SV:Choose image", .proportion = 0,
     .flags = kGrowMiddle, .border = 5},
    {.id = 10628, .kind = "wxButton", .label = "Load", .sizer = "H", .proportion = 0, .flags = kGrowMiddle, .border = 5},
    {.id = 10629, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5,
     .style = wxST_NO_AUTORESIZE},
    {.id = 10630, .kind = "wxStaticBitmap", .sizer = "V", .proportion = 1, .flags = wxSHAPED | wxALIGN_CENTER,
     .size = {256, 256}},
    {.id = 10631, .kind = "wxStaticText", .label = "Embedded profile:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10632, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5,
     .style = wxST_NO_AUTORESIZE},
    {.id = 10633, .kind = "wxStaticText", .label = "-", .sizer = "SV:Choose profile", .proportion = 0,
     .flags = kGrowMiddle, .border = 5},
    {.id = 10634, .kind = "wxStaticText", .label = "Profile 1:", .sizer = "F3", .proportion = 0, .flags = kMiddle,
     .border = 5},
    {.id = 10635, .kind = "VowxFilteredComboBox", .label = "", .sizer = "F3", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1}},
    {.id = 10636, .kind = "wxChoice", .label = "Perceptual|Colorimetric|Saturation|Absolute", .sizer = "F3",
     .proportion = 0, .flags = wxALIGN_CENTER | wxALL, .border = 5, .size = {240, -1}},
    {.id = 10637, .kind = "wxStaticText", .label = "Profile 2:", .sizer = "F3", .proportion = 0, .flags = kMiddle,
     .border = 5},
    {.id = 10638, .kind = "VowxFilteredComboBox", .label = "", .sizer = "F3", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1}},
    {.id = 10639, .kind = "wxCheckBox", .label = "Embed target profile", .sizer = "F3", .proportion = 0,
     .flags = kMiddle, .border = 5},
    {.id = 10640, .kind = "wxStaticText", .label = "-", .sizer = "SV:Save image", .proportion = 0,
     .flags = kGrowMiddle, .border = 5},
    {.id = 10641, .kind = "wxGauge", .label = "0 0 1000", .sizer = "SV:Save image", .proportion = 0,
     .flags = kGrowMiddle, .border = 5, .size = {-1, 20}},
    {.id = 10642, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5},
    {.id = 10643, .kind = "wxButton", .label = "Start", .sizer = "H", .proportion = 0, .flags = kLabel, .border = 5,
     .size = {120, -1}},
};

TEST(ColorMatchPage, MatchesItsTableAndPublishesItsGroups) {
  Page page(TavikColorMatchDialogFunc);
  VoCheckLayout(page.panel, kColorMatch);
  VoExpectCreationOrder(page.panel, kColorMatch, false);
  // The four rendering intents are listed but none is preselected, so code reading the choice has
  // to expect wxNOT_FOUND.
  EXPECT_EQ(page.Find<wxChoice>(10636)->GetSelection(), wxNOT_FOUND);
  EXPECT_FALSE(page.Find<wxGauge>(10641)->IsVertical());
  auto* grid = dynamic_cast<wxFlexGridSizer*>(page.Find(10634)->GetContainingSizer());
  ASSERT_NE(grid, nullptr);
  // Column 1 holds the two profile boxes; label and intent columns keep their width.
  EXPECT_TRUE(grid->IsColGrowable(1));

  // The published pointers are copied into this table when it is initialised, so it has to come
  // after the page is built; before that they would be null or belong to another build.
  const struct {
    wxSizer* sizer;
    const char* kind;
    int proportion;
    int flags;
  } groups[] = {
      {gColorMatchImageBoxSizer, "SV:Choose image", 1, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM},
      {gColorMatchProfileBoxSizer, "SV:Choose profile", 0, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM},
      {gColorMatchSaveBoxSizer, "SV:Save image", 0, wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM},
  };
  EXPECT_TRUE(VoPublished(gColorMatchImageBoxSizer, "SV:Choose image", {10627, 10628, 10629, 10630, 10631, 10632}));
  EXPECT_TRUE(VoPublished(gColorMatchProfileBoxSizer, "SV:Choose profile", {10633, 10634, 10635, 10636, 10639}));
  EXPECT_TRUE(VoPublished(gColorMatchSaveBoxSizer, "SV:Save image", {10640, 10641, 10642, 10643}));
  for (const auto& group : groups) {
    SCOPED_TRACE(group.kind);
    // GetItem without the recursive argument looks at direct items only, so a group moved into a
    // nested sizer would fail here.
    wxSizerItem* item = page.top->GetItem(group.sizer);
    ASSERT_NE(item, nullptr);
    // The image group alone has proportion 1; the growth test below depends on that.
    EXPECT_EQ(item->GetProportion(), group.proportion);
    EXPECT_EQ(item->GetFlag(), group.flags);
  }
}

// Three things work together: only the image group has a proportion, the preview has one inside
// the group, and wxSHAPED keeps its 256 by 256 ratio while it grows.
TEST(ColorMatchPage, ATallerPageEnlargesOnlyTheSquarePreview) {
  Page page(TavikColorMatchDialogFunc);
  const wxRect preview = page.Rect(10630);
  // Copied by value before the resize, since the globals point to live sizers whose sizes change
  // with the layout.
  const wxSize profile = gColorMatchProfileBoxSizer->GetSize(), save = gColorMatchSaveBoxSizer->GetSize();
  EXPECT_EQ(preview.width, preview.height);
  // 256 is the table's minimum; on this page the preview may already be larger.
  EXPECT_GE(preview.width, 256);

  page.Resize(wxSize(1024, 968));
  const wxRect taller = page.Rect(10630);
  // No exact gain is expected: the shape is limited by the width as well as by the height.
  EXPECT_GT(taller.height, preview.height);
  EXPECT_EQ(taller.width, taller.height);
  EXPECT_EQ(gColorMatchProfileBoxSizer->GetSize().y, profile.y);
  EXPECT_EQ(gColorMatchSaveBoxSizer->GetSize().y, save.y);
  // Centred in the image group.
  const wxRect group(gColorMatchImageBoxSizer->GetPosition(), gColorMatchImageBoxSizer->GetSize());
  // Halving whole pixels and placing the square can each round, so the two centres may differ by
  // up to 2.
  EXPECT_NEAR(taller.x + taller.width / 2, group.x + group.width / 2, 2);
}

// ---- Linearisation data page ----

const VoLayoutItem kLINSelect[] = {
    {.id = 10361, .kind = "wxButton", .label = "Load...", .sizer = "G2", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .size = {150, -1}},
    {.id = 10362, .kind = "wxButton", .label = "Measure...", .sizer = "G2", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .size = {150, -1}},
    {.id = 10363, .kind = "wxStaticText", .label = "Settings:", .sizer = "H", .proportion = 0, .flags = kLabel,
     .border = 5},
    {.id = 10364, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5,
     .size = {300, -1}},
    {.id = 10365, .kind = "wxButton", .label = "Edit", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = 10366, .kind = "VowxBitmapButton", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxLEFT,
     .border = 5, .size = {12, 12}},
    {.id = 10367, .kind = "wxStaticText", .label = "-", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER_VERTICAL,
     .style = wxST_NO_AUTORESIZE},
    {.id = 10368, .kind = "wxStaticText", .label = "Patch", .sizer = "V", .proportion = 0,
     .flags = wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, .border = 5, .style = wxALIGN_RIGHT | wxST_NO_AUTORESIZE},
    {.id = 10369, .kind = "wxStaticText", .label = "0 / 0", .sizer = "V", .proportion = 0, .flags = kGrowMiddle,
     .border = 5, .style = wxALIGN_CENTRE | wxST_NO_AUTORESIZE, .size = {150, -1}},
    {.id = 10370, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5},
    {.id = 10371, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5, .size = {200, -1}},
    {.id = 10372, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5},
    {.id = 10373, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5, .size = {200, -1}},
    {.id = 10374, .kind = "wxCheckBox", .label = "Fit to width", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10375, .kind = "wxCheckBox", .label = "Show reference", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10376, .kind = "VowxCmpColorPatchesPane", .sizer = "V", .proportion = 1, .flags = wxGROW | wxALL,
     .border = 5, .size = {150, 150}},
};

TEST(LinearisationDataPage, MatchesItsTableAndPublishesItsInformationGrid) {
  Page page(TavikLINSelectDialogFunc);
  VoCheckLayout(page.panel, kLINSelect);
  VoExpectCreationOrder(page.panel, kLINSelect, false);
  // Shared id again: the count covers the three lines, and the lookup below reaches the first one,
  // which is vertical.
  EXPECT_EQ(VoCountWindows(page.panel, 10202), 3);
  EXPECT_TRUE(page.Find(10202)->GetWindowStyleFlag() & wxLI_VERTICAL);
  // The settings list is empty in the layout and nothing is selected.
  EXPECT_EQ(page.Find<wxChoice>(10364)->GetSelection(), wxNOT_FOUND);
  EXPECT_TRUE(page.Find<wxCheckBox>(10374)->GetValue());
  EXPECT_TRUE(page.Find<wxCheckBox>(10375)->GetValue());
  auto* clear = page.Find<VowxBitmapButton>(10366);
  // Compares only whether the button's picture is valid, with bitmap 5 of the page bitmaps as the
  // measure.
  EXPECT_EQ(clear->GetNormalBitmap().IsOk(), TavikBitmapsFunc(5).IsOk());

  // Four texts in two columns make two rows: 10370 with 10371, and 10372 with 10373. The texts are
  // blank at the start, so the grid is mostly a published place for later content.
  EXPECT_TRUE(VoPublished(gLINSelectInfoGridSizer, "F2", {10370, 10371, 10372, 10373}));
  auto* info = dynamic_cast<wxFlexGridSizer*>(gLINSelectInfoGridSizer);
  EXPECT_TRUE(info->IsColGrowable(1));
  // With both rows growable the spare height is spread over them and neither is pushed to the
  // edge.
  EXPECT_TRUE(info->IsRowGrowable(0));
  EXPECT_TRUE(info->IsRowGrowable(1));
}

TEST(LinearisationDataPage, ThePatchGridTakesTheHeightAndALongFileNameNoWidth) {
  Page page(TavikLINSelectDialogFunc);
  // Taken before the label changes, so the comparison below would show if the long name had raised
  // the page's minimum.
  const wxSize minimum = page.top->CalcMin();
  const wxRect grid = page.Rect(10376), name = page.Rect(10367);
  // A label far wider than the page. Field 10367 has wxST_NO_AUTORESIZE; without that style a
  // static text would resize itself to fit the new label.
  page.Find(10367)->SetLabel(wxString('x', 2000));
  // Also forces a new layout, which is when a changed minimum would take effect.
  page.Resize(wxSize(1024, 868));
  EXPECT_EQ(page.top->CalcMin(), minimum);
  EXPECT_EQ(page.Rect(10367).width, name.width);
  // The page grew by 868 - 768 = 100 pixels, and the patch grid must get them all.
  EXPECT_EQ(page.Rect(10376).height, grid.height + 100);
  EXPECT_EQ(page.Rect(10376).width, grid.width);
}

// ---- Linearisation settings page and its chart panes ----

const VoLayoutItem kLINSettings[] = {
    {.id = 10377, .kind = "wxStaticText", .label = "Mode:", .sizer = "H", .proportion = 0, .flags = kLabel, .border = 5},
    {.id = 10378, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5,
     .size = {400, -1}},
    {.id = 10379, .kind = "wxButton", .label = "Rename...", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10380, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10346, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .size = {100, 1}},
    {.id = 10381, .kind = "wxStaticText", .label = "Calculation Mode:", .sizer = "F2", .proportion = 0,
     .flags = kLabel, .border = 5},
    {.id = 10382, .kind = "wxChoice", .label = "", .sizer = "F2", .proportion = 0, .flags = kGrowMiddle, .border = 5},
    {.id = 10383, .kind = "wxStaticText", .label = "Protect lights (%):", .sizer = "F2", .proportion = 0,
     .flags = kLabel, .border = 5},
    {.id = 10384, .kind = "wxSlider", .label = "0 0 20", .sizer = "H", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .style = wxSL_HORIZONTAL, .size = {100, -1}},
    {.id = 10385, .kind = "wxTextCtrl", .label = "0", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {40, -1}},
    {.id = 10386, .kind = "wxRadioButton", .label = "Calculated Curves", .sizer = "G2", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxRB_GROUP},
    {.id = 10387, .kind = "wxRadioButton", .label = "Curves from Data", .sizer = "G2", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10388, .kind = "VowxBook", .label = "CalculatedCurves|DataCurves", .sizer = "V", .proportion = 1,
     .flags = wxALIGN_CENTER, .size = {450, 450}},
    {.id = 10389, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_HORIZONTAL | wxALL, .border = 5, .style = wxALIGN_CENTRE},
    {.id = 10390, .kind = "VowxGraphPane", .sizer = "V", .proportion = 1, .flags = kGrowMiddle, .border = 5,
     .size = {336, 336}},
    {.id = 10391, .kind = "VowxGraphPane", .sizer = "V", .proportion = 1, .flags = kGrowMiddle, .border = 5,
     .size = {336, 336}},
};

TEST(LinearisationSettingsPage, MatchesItsTableAndPublishesItsOptionsGroup) {
  // Set before the page is built, because the separator takes its colour during the build.
  TaskLineColours[VoLineLinearisation] = wxColour(10, 20, 30);
  Page page(TavikLINSettingsDialogFunc);
  // Already put back to black here. The check further down still finds (10, 20, 30), which shows
  // that the pane holds its own colour and does not follow later changes of the shared entry.
  TaskLineColours[VoLineLinearisation] = wxColour(0, 0, 0);
  // The table includes the two charts 10390 and 10391, which are not children of the panel but lie
  // on the pages of the inner book.
  VoCheckLayout(page.panel, kLINSettings);
  VoExpectCreationOrder(page.panel, kLINSettings, false);
  EXPECT_EQ(page.Find<wxChoice>(10378)->GetSelection(), wxNOT_FOUND);
  EXPECT_EQ(page.Find<wxChoice>(10382)->GetSelection(), wxNOT_FOUND);
  // 10386 opens the radio group with wxRB_GROUP and starts selected, in step with the book, which
  // starts on its first page.
  EXPECT_TRUE(page.Find<wxRadioButton>(10386)->GetValue());
  EXPECT_FALSE(page.Find<wxRadioButton>(10387)->GetValue());
  auto* rule = page.Find<VowxColorPane>(10346);
  EXPECT_EQ(rule->GetBorderColour(), wxColour(10, 20, 30));
  EXPECT_EQ(rule->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(rule->GetBorderWidth(), 1);
  EXPECT_EQ(rule->GetDisplayType(), 0);

  auto* book = page.Find<VowxBook>(10388);
  EXPECT_EQ(book->GetName(), "");
  ASSERT_EQ(book->GetPageCount(), 2u);
  EXPECT_EQ(book->GetSelection(), 0);
  // The charts must belong to their pages and not to the book or the panel, or they would not be
  // hidden and shown with the page.
  EXPECT_EQ(book->GetPage(0)->FindWindow(10390)->GetParent(), book->GetPage(0));
  EXPECT_EQ(book->GetPage(1)->FindWindow(10391)->GetParent(), book->GetPage(1));
  EXPECT_TRUE(page.Find(10390)->IsShownOnScreen());
  // IsShownOnScreen asks the parents too. The second chart is itself not hidden, but its page is,
  // as long as page 0 is selected.
  EXPECT_FALSE(page.Find(10391)->IsShownOnScreen());

  EXPECT_TRUE(VoPublished(gLINOptionsBoxSizer, "SV:Linearization Options", {10381, 10382, 10383, 10384, 10385}));
  EXPECT_EQ(VoFindSizerItem(page.top, gLINOptionsBoxSizer)->GetFlag(), kGrowMiddle);
}

// The book has proportion 1 but wxALIGN_CENTER instead of wxGROW, so extra height moves it rather
// than enlarging it.
TEST(LinearisationSettingsPage, KeepsTheSettingsRowAtItsHeightAndTheBookCentred) {
  Page page(TavikLINSettingsDialogFunc);
  const wxRect mode = page.Rect(10378), book = page.Rect(10388);
  page.Resize(wxSize(1024, 968));
  // The whole rectangle is compared: neither position nor size of the top row may change.
  EXPECT_EQ(page.Rect(10378), mode);
  EXPECT_EQ(page.Rect(10388).GetSize(), book.GetSize());
  // 200 more pixels, half above and half below the centred book, move it down by 100.
  EXPECT_EQ(page.Rect(10388).y, book.y + 100);
  // The status line stays under the book.
  EXPECT_GT(page.Rect(10389).y, page.Rect(10388).GetBottom());
}

// The two builders that fill the inner book, called here on a page of their own so that the chart
// can be measured against the full panel.
TEST(LinearisationChartPanes, EachHoldsOneEmptyChartFillingThePage) {
  const struct {
    wxSizer* (*builder)(wxWindow*, bool, bool);
    int id;
  } panes[] = {{TavikLINSettingsCalcGraphPane, 10390}, {TavikLINSettingsDataGraphPane, 10391}};
  for (const auto& pane : panes) {
    SCOPED_TRACE(pane.id);
    Page page(pane.builder);
    // Built inside the loop because the id is the only value that differs between the panes.
    const VoLayoutItem chart[] = {{.id = pane.id, .kind = "VowxGraphPane", .sizer = "V", .proportion = 1,
                                   .flags = kGrowMiddle, .border = 5, .size = {336, 336}}};
    VoCheckLayout(page.panel, chart);
    VoExpectCreationOrder(page.panel, chart, false);
    EXPECT_EQ(page.panel->GetChildren().size(), 1u);
    // A fresh chart has no drawing script, so nothing is drawn until one is set.
    EXPECT_EQ(page.Find<VowxGraphPane>(pane.id)->GetScript(), "");
    // A border of 5 on each side takes 10 from width and height: a client area of 1000 by 700
    // gives a chart of 990 by 690 at (5, 5).
    EXPECT_EQ(page.Rect(pane.id), wxRect(wxPoint(5, 5), page.panel->GetClientSize() - wxSize(10, 10)));
  }
}

// ---- Linearisation save page ----

const VoLayoutItem kLINSave[] = {
    {.id = 10392, .kind = "wxStaticText", .label = "Name:", .sizer = "F2", .proportion = 0, .flags = kLabel, .border = 5},
    {.id = 10393, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .size = {300, -1}},
    {.id = 10394, .kind = "wxStaticText", .label = "Format:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10395, .kind = "wxChoice", .label = "ICC v2|ICC v4", .sizer = "H", .proportion = 1, .flags = kMiddle,
     .border = 5, .size = {120, -1}},
    {.id = 10396, .kind = "wxStaticText", .label = "Size:", .sizer = "F2", .flags = kLabel, .border = 5},
    {.id = 10397, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kMiddle, .border = 5,
     .size = {120, -1}},
    {.id = 10398, .kind = "wxCheckBox", .label = "Create Linearization Report", .sizer = "SV:Further processing",
     .proportion = 0, .flags = kMiddle, .border = 5},
};

// The form around the group is covered by the Linearisation case of SaveForm. This test adds the
// table and the published group box, whose only window is 10398.
TEST(LinearisationSavePage, MatchesItsTableAndPublishesItsGroup) {
  Page page(TavikLINSaveDialogFunc);
  VoCheckLayout(page.panel, kLINSave);
  VoExpectCreationOrder(page.panel, kLINSave, false);
  EXPECT_TRUE(VoPublished(gLINSaveOptionsBoxSizer, "SV:Further processing", {10398}));
}

// ---- Custom-exceptions dialog ----

namespace {

// The dialog as it calls the layout: its banner exists first.
struct ExceptionsDialog {
  wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, "exceptions");
  // Stays null when the dialog is made without a banner; otherwise it serves to check that the
  // layout placed this very window and made no second one.
  wxWindow* banner = nullptr;
  wxSizer* top = nullptr;

  explicit ExceptionsDialog(bool withBanner = true) {
    if (withBanner) {
      banner = new wxPanel(dialog, 10617, wxDefaultPosition, wxSize(-1, 40));
    }
    // The banner must exist by now, since the builder looks it up. With fit and set-sizer both
    // true the dialog takes the sizer's minimum as its client size.
    top = TavikCEDialogFunc(dialog, true, true);
    dialog->Show();
    dialog->Layout();
  }
  // Ends the dialog with its children and its sizer. As with a frame, wxWidgets may delete the
  // object itself later.
  ~ExceptionsDialog() { dialog->Destroy(); }
  wxRect Rect(int id) const { return dialog->FindWindow(id)->GetRect(); }
};

// Runs the code in a scratch working directory that holds only the given files.
template <class Code>
void InScratchFolder(const std::vector<std::pair<wxString, wxImage>>& pictures, Code code) {
  // The previous directory is read first; pictures are looked up by relative name, so the change
  // of directory decides which ones the layout finds.
  const wxString before = wxGetCwd();
  const wxString folder = wxFileName::CreateTempFileName("vo-layout");
  // The reserved file occupies the unique name and must be gone before a folder can take it.
  wxRemoveFile(folder);
  wxMkdir(folder);
  wxSetWorkingDirectory(folder);
  for (const auto& [name, image] : pictures) {
    // Writes into the new folder through the relative name. The PNG handler has to be registered
    // before this runs, otherwise no picture is written.
    image.SaveFile(name, wxBITMAP_TYPE_PNG);
  }
  // The clean-up below is plain code after the call. A failed ASSERT inside a lambda only returns
  // from that lambda, so the folder is still left and removed; an exception would skip it.
  code();
  // Go back before deleting, because a current directory cannot be removed on some platforms.
  wxSetWorkingDirectory(before);
  wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

} // namespace

// The banner row has no kind, as the dialog makes that window. Cancel and OK are checked for id
// and kind only: where they stand is up to the toolkit's standard button sizer. The fields form a
// two-column grid, with a spacer before the check box that has no row here because it is no
// window.
const VoLayoutItem kExceptions[] = {
    {.id = 10617, .sizer = "V", .proportion = 0, .flags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10618, .kind = "wxListCtrl", .sizer = "V", .proportion = 1, .flags = kGrowMiddle, .border = 5,
     .style = wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN, .size = {500, 120}},
    {.id = 10619, .kind = "wxButton", .label = "New", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = 10620, .kind = "wxButton", .label = "Delete", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10621, .kind = "wxStaticText", .label = "Name:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10622, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .size = {80, -1}},
    {.id = 10623, .kind = "wxStaticText", .label = "Value:", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10624, .kind = "wxTextCtrl", .label = "", .sizer = "F2", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .size = {80, -1}},
    {.id = 10625, .kind = "wxCheckBox", .label = "Enabled", .sizer = "F2", .proportion = 0, .flags = kGrowMiddle,
     .border = 5},
    {.id = 10626, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .style = wxLI_HORIZONTAL, .size = {20, -1}},
    // The standard button row orders its buttons, and their tab order, as the toolkit shows them.
    {.id = wxID_CANCEL, .kind = "wxButton"},
    {.id = wxID_OK, .kind = "wxButton"},
    {.id = wxID_HELP, .kind = "VowxBitmapButton", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {24, 24}},
};

TEST(ExceptionsDialog, PlacesTheBannerOnTopAndMatchesItsTable) {
  ExceptionsDialog ce;
  VoCheckLayout(ce.dialog, kExceptions);
  VoExpectCreationOrder(ce.dialog, kExceptions, false);
  // Compared by pointer, so it must be the dialog's own banner at the head of the tree.
  EXPECT_EQ(ce.top->GetChildren()[0]->GetWindow(), ce.banner);
  // The banner's flags include no side, so it starts in the corner and spans the full client
  // width, unlike the windows below it with their border of 5.
  EXPECT_EQ(ce.Rect(10617).GetTopLeft(), wxPoint(0, 0));
  EXPECT_EQ(ce.Rect(10617).width, ce.dialog->GetClientSize().x);
  // The effect of fit: no spare room in either direction.
  EXPECT_EQ(ce.dialog->GetClientSize(), ce.top->GetMinSize());
  auto* fields = dynamic_cast<wxFlexGridSizer*>(ce.dialog->FindWindow(10621)->GetContainingSizer());
  ASSERT_NE(fields, nullptr);
  // Column 1 holds the text fields and takes the extra width.
  EXPECT_TRUE(fields->IsColGrowable(1));
  // The spacer before the check box keeps the check box in the field column.
  EXPECT_EQ(ce.Rect(10625).x, ce.Rect(10624).x);
}

TEST(ExceptionsDialog, OkIsTheDefaultAndHelpEndsTheRightAlignedButtonRow) {
  ExceptionsDialog ce;
  auto* ok = dynamic_cast<wxButton*>(ce.dialog->FindWindow(wxID_OK));
  ASSERT_NE(ok, nullptr);
  // The default item is the button that Enter presses.
  EXPECT_EQ(ce.dialog->GetDefaultItem(), ok);
  // Confirms the toolkit's own button sizer, which puts the buttons in the platform's order. A
  // plain box sizer would fail the cast.
  auto* standard = dynamic_cast<wxStdDialogButtonSizer*>(ok->GetContainingSizer());
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard->GetAffirmativeButton(), ok);
  EXPECT_EQ(standard->GetCancelButton(), ce.dialog->FindWindow(wxID_CANCEL));
  // The outer row with two parts: the standard button sizer and, after it, the help button.
  wxSizer* closeRow = ce.dialog->FindWindow(wxID_HELP)->GetContainingSizer();
  ASSERT_NE(closeRow->GetItem(standard), nullptr);
  EXPECT_EQ(closeRow->GetItem(standard)->GetFlag(), wxGROW);
  ASSERT_NE(ce.top->GetItem(closeRow), nullptr);
  // The row itself is right-aligned and does not grow, so the buttons stay together at the right
  // edge.
  EXPECT_EQ(ce.top->GetItem(closeRow)->GetFlag(), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL);

  const wxRect help = ce.Rect(wxID_HELP);
  // Help is compared with both buttons, because which of OK and Cancel comes last depends on the
  // platform.
  EXPECT_GT(help.x, ce.Rect(wxID_OK).GetRight());
  EXPECT_GT(help.x, ce.Rect(wxID_CANCEL).GetRight());
  // The help button's border of 5 and the row's border of 5 add up to 10, and GetRight counts the
  // last pixel inside: for a client width of 520 the edge is at 509.
  EXPECT_EQ(help.GetRight(), ce.dialog->GetClientSize().x - 11);
}

TEST(ExceptionsDialog, TheHelpPictureIsOptional) {
  // Another test in the same run may have registered the handler already, so it is added only when
  // missing. wxImage takes ownership of it.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
    wxImage::AddHandler(new wxPNGHandler);  // the program registers it at start-up
  }
  wxImage picture(24, 24);
  picture.SetRGB(wxRect(0, 0, 24, 24), 200, 30, 40);
  // The folder holds just this picture, and the dialog is built inside the lambda while the folder
  // is current.
  InScratchFolder({{"HelpBtn.png", picture}}, [] {
    ExceptionsDialog ce;
    auto* help = dynamic_cast<VowxBitmapButton*>(ce.dialog->FindWindow(wxID_HELP));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->GetNormalBitmap().IsOk());
    // The middle pixel has the colour written above, so the button shows this file and not some
    // substitute.
    EXPECT_TRUE(VoPixelNear(help->GetNormalBitmap().ConvertToImage(), 12, 12, wxColour(200, 30, 40)));
  });
  // Missing, or not a picture at all: the button is there, its size kept, with nothing to show.
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    // The empty list gives a folder without pictures; the damaged case then adds its file by hand,
    // since a valid image could not produce one.
    InScratchFolder({}, [damaged] {
      if (damaged) {
        // The temporary closes the file at the end of the statement, before the dialog is built
        // and reads it.
        wxFile("HelpBtn.png", wxFile::write).Write("not a picture");
      }
      ExceptionsDialog ce;
      auto* help = dynamic_cast<VowxBitmapButton*>(ce.dialog->FindWindow(wxID_HELP));
      ASSERT_NE(help, nullptr);
      EXPECT_FALSE(help->GetNormalBitmap().IsOk());
      // The laid-out size is checked, not just the minimum, so the row looks the same with and
      // without the picture.
      EXPECT_EQ(help->GetSize(), wxSize(24, 24));
    });
  }
}

TEST(ExceptionsDialog, AMissingBannerLeavesItsPlaceEmpty) {
  int asserts = 0;
  // Returns the handler in use, which is needed for restoring it, and switches asserts off until
  // the counting one is set below.
  wxAssertHandler_t previous = wxSetAssertHandler(nullptr);
  // wxWidgets takes a plain function as the handler, so the lambda cannot capture the local count.
  // It goes through this static pointer instead, which is set anew on each run.
  static int* counter = nullptr;
  counter = &asserts;
  wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++*counter; });
  {
    ExceptionsDialog ce(false);
    // The list moves up to the first place: no empty item is left where the banner would have
    // been.
    EXPECT_EQ(ce.top->GetChildren()[0]->GetWindow(), ce.dialog->FindWindow(10618));
    EXPECT_GT(ce.Rect(10618).width, 0);
  }
  // Restored before the test ends, because the counting handler writes through a pointer to a
  // local variable of this function.
  wxSetAssertHandler(previous);
  // The dialog has one banner, so one assert; the main layouts, with two, raise two.
  EXPECT_EQ(asserts, 1);
}
