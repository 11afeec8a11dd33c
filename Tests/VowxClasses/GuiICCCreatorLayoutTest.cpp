// The batch, device-link updater and device-link optimiser layouts against their tables, their
// published sizers and their pictures.
#include <wx/grid.h>
#include <wx/hyperlink.h>
#include <wx/listctrl.h>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxICCCreatorDlg_wdr.h"

namespace {

// A page of the main window's book: a borderless panel filling a frame, built with fit false and
// set-sizer true as the main window builds it (the updater and optimiser pages fit as well).
struct Page {
  // Top-level windows live on the heap and go through Destroy, never through delete. The panel is
  // the frame's child and goes with it, so the destructor names the frame alone.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(1024, 768));
  wxPanel* panel = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE);
  // The builder's outermost sizer. The panel owns it, since the page is built with set-sizer true;
  // tests may look through it but must not delete it.
  wxSizer* top = nullptr;

  // The order matters: the builder may fit the panel to its contents, so the panel is given the
  // frame's client size afterwards and laid out once more. Positions and sizes read by the tests
  // are those of the full page, not of the fitted one.
  Page(wxSizer* (*builder)(wxWindow*, bool, bool), bool fit) {
    top = builder(panel, fit, true);
    frame->Show();
    panel->SetSize(frame->GetClientSize());
    panel->Layout();
  }
  ~Page() { frame->Destroy(); }
  // Gives null both when no control has the id and when the control is of another class, so a
  // check against null covers the type as well. Without a template argument any window matches.
  template <class T = wxWindow>
  T* Find(int id) const {
    return dynamic_cast<T*>(panel->FindWindow(id));
  }
};

// There is no wxRIGHT: each control brings its 5 pixels on the left only, so neighbours stand 5
// pixels apart and not 10.
const int kBatchButton = wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM;
const int kGrowMiddle = wxGROW | wxALIGN_CENTER_VERTICAL | wxALL;
const int kLabel = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL;

// Every button and line of the batch row sits in its group's row, itself centred in the button row.
VoLayoutItem BatchItem(int id, const char* kind, int flags = kBatchButton) {
  // The third character tells the two kinds apart: wxBitmapButton has a B there, wxStaticLine an
  // S. Calling this with a third kind would quietly give it the style of a line. The holder fields
  // describe the next level out, that is, how the control's own sizer sits in the sizer around it.
  return {.id = id, .kind = kind, .sizer = "H", .proportion = 0, .flags = flags, .border = 5,
          .style = kind[2] == 'B' ? wxBU_AUTODRAW : wxLI_VERTICAL, .holderIn = "H", .holderProportion = 0,
          .holderFlags = wxALIGN_CENTER, .holderBorder = 5};
}

// One row for each control, then rows with .up for the sizers around them. The number counts
// sizers outwards from the control: for 10087, 1 would be its group and 2 is the whole button row,
// which sits in the page's vertical sizer. Only the list control has proportion 1 there, so it
// takes the height the button row leaves.
const VoLayoutItem kBatch[] = {
    BatchItem(10087, "wxBitmapButton"),
    BatchItem(10088, "wxBitmapButton"),
    BatchItem(10089, "wxStaticLine"),
    BatchItem(10090, "wxBitmapButton", wxALIGN_CENTER | wxALL),
    BatchItem(10091, "wxBitmapButton"),
    BatchItem(10092, "wxBitmapButton"),
    BatchItem(10093, "wxBitmapButton"),
    BatchItem(10094, "wxStaticLine"),
    BatchItem(10095, "wxBitmapButton", wxALIGN_CENTER | wxLEFT),
    BatchItem(10096, "wxBitmapButton"),
    BatchItem(10097, "wxBitmapButton"),
    BatchItem(10098, "wxStaticLine"),
    BatchItem(10099, "wxBitmapButton"),
    BatchItem(10100, "wxStaticLine"),
    BatchItem(10101, "wxBitmapButton"),
    BatchItem(10102, "wxBitmapButton"),
    {.id = 10087, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALIGN_CENTER_VERTICAL | wxRIGHT,
     .border = 5, .up = 2},
    {.id = 10103, .kind = "wxListCtrl", .sizer = "V", .proportion = 1,
     .flags = wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT | wxBOTTOM, .border = 5,
     .style = wxLC_REPORT | wxBORDER_SUNKEN, .size = {400, 200}},
};

TEST(BatchPage, MatchesItsTableWithTipsAndPicturesOnTheButtons) {
  Page page(VowxKBXBatchDialogFunc, false);
  VoCheckLayout(page.panel, kBatch);
  // The ids are compared as an ordered list, so a control that is missing, added or created in
  // another place fails here even if its own layout matches the table.
  EXPECT_EQ(VoChildIds(page.panel), (std::vector<int>{10087, 10088, 10089, 10090, 10091, 10092, 10093, 10094, 10095,
                                                      10096, 10097, 10098, 10099, 10100, 10101, 10102, 10103}));
  // The twelve buttons; the four separator lines carry no tip and are left out. Several tips occur
  // more than once, "Create Report" on four buttons, so only the id tells which button is meant.
  // The picture sizes mix 24 and 25 pixels and are checked button by button.
  const struct {
    int id;
    const char* tip;
    wxSize picture;
  } buttons[] = {
      {10087, "Start job", {25, 25}},    {10088, "Stop job", {24, 24}},    {10090, "Delete job", {24, 24}},
      {10091, "Create Report", {24, 24}}, {10092, "Create Report", {24, 24}}, {10093, "Open Report", {24, 24}},
      {10095, "Create Report", {24, 24}}, {10096, "Create Report", {24, 24}}, {10097, "Open Report", {24, 24}},
      {10099, "Create Preview Profile", {25, 25}}, {10101, "Show Profile In ProfileManager", {25, 25}},
      {10102, "Show Profile In File Manager", {25, 25}},
  };
  for (const auto& button : buttons) {
    SCOPED_TRACE(button.id);
    auto* control = page.Find<wxBitmapButton>(button.id);
    // Stops the test here, because the lines below use the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(VoUtf8(control->GetToolTipText()), button.tip);
    EXPECT_EQ(control->GetBitmapLabel().GetSize(), button.picture);
    // "button" is the toolkit's default name for a button, so this shows that the builder passes
    // no name of its own.
    EXPECT_EQ(VoUtf8(control->GetName()), "button");
  }
  // The stretchable spacer parts the job group from the report groups.
  wxSizer* row = page.top->GetItem(size_t{0})->GetSizer();
  ASSERT_NE(row, nullptr);
  // Six items: the job group at index 0, the spacer at index 1, and four more groups behind it. A
  // group added in front of the spacer would shift the index used below.
  ASSERT_EQ(row->GetItemCount(), 6u);
  EXPECT_TRUE(row->GetItem(1)->IsSpacer());
  // The spacer is at least 100 pixels wide and, with proportion 1, also takes the free width of
  // the row. The last line checks the effect on screen: 10091 starts more than 100 pixels to the
  // right of the end of 10090.
  EXPECT_GE(row->GetItem(1)->GetSize().x, 100);
  EXPECT_EQ(row->GetItem(1)->GetProportion(), 1);
  EXPECT_GT(page.Find(10091)->GetPosition().x, page.Find(10090)->GetRect().GetRight() + 100);
}

// With set-sizer false the frame never learns of the sizer, even though fit is true, so the caller
// has to delete it. Deleting a sizer leaves the controls it arranges alone; they are children of
// the frame and go when it is destroyed.
TEST(BatchPage, WithoutSetSizerTheCallerOwnsTheSizer) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "page");
  wxSizer* top = VowxKBXBatchDialogFunc(frame, true, false);
  EXPECT_EQ(frame->GetSizer(), nullptr);
  EXPECT_NE(frame->FindWindow(10103), nullptr);
  delete top;
  frame->Destroy();
}

// Both functions choose a picture by index: 0 to 8 for the buttons and 0 to 6 for the icons. Any
// other index tried here gives an invalid bitmap instead of an error, so callers can tell the end
// of the range by IsOk.
TEST(BatchPictures, NineButtonsAndSevenIconsOfTheirSizesThenNothing) {
  const struct {
    int index;
    int size;
    bool alpha;
  } buttons[] = {{0, 24, false}, {1, 24, true}, {2, 24, false}, {3, 25, true}, {4, 25, true},
                 {5, 25, true},  {6, 25, true}, {7, 24, false}, {8, 24, false}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.index);
    const wxBitmap bitmap = VowxKBXBatchBitmapsFunc(b.index);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetSize(), wxSize(b.size, b.size));
    // Transparency differs from picture to picture: index 1 has an alpha channel and index 2 has
    // none, though both are 24 pixels wide. Replacing a picture by one saved with other settings
    // fails here.
    EXPECT_EQ(bitmap.ConvertToImage().HasAlpha(), b.alpha);
  }
  for (int index = 0; index < 7; ++index) {
    const wxBitmap icon = VowxKBXBatchIconsFunc(index);
    ASSERT_TRUE(icon.IsOk()) << index;
    EXPECT_EQ(icon.GetSize(), wxSize(16, 16)) << index;
    EXPECT_FALSE(icon.ConvertToImage().HasAlpha()) << index;
  }
  // 9 is the first index past the nine buttons, as 7 is for the icons below, and -1 is the last
  // one before the range. Adding a picture means moving these bounds too.
  for (int index : {-1, 9, 1000}) EXPECT_FALSE(VowxKBXBatchBitmapsFunc(index).IsOk()) << index;
  for (int index : {-1, 7}) EXPECT_FALSE(VowxKBXBatchIconsFunc(index).IsOk()) << index;
}

// Of the indexes tried, only 1 yields a picture; 0 is empty as well, so the numbering does not
// start where one might expect.
TEST(OptimiserPictures, OnlyTheCrossWithItsTransparentGround) {
  const wxBitmap cross = ICCCreatorBitmapsFunc(1);
  ASSERT_TRUE(cross.IsOk());
  EXPECT_EQ(cross.GetSize(), wxSize(8, 8));
  const wxImage image = cross.ConvertToImage();
  // The alpha values can only be read from an image that has an alpha channel, so the test ends
  // here without one.
  ASSERT_TRUE(image.HasAlpha());
  // The arms of the cross run into the corners of the 8 by 8 picture, so (0, 0) lies on an arm
  // while (3, 0), in the middle of the top edge, lies between two of them.
  EXPECT_EQ(image.GetAlpha(3, 0), 0) << "transparent between the arms";
  EXPECT_EQ(image.GetAlpha(0, 0), 255) << "the cross itself is opaque";
  EXPECT_LT(image.GetRed(0, 0), 128) << "dark grey";
  for (size_t index : {size_t{0}, size_t{2}, size_t{100}}) EXPECT_FALSE(ICCCreatorBitmapsFunc(index).IsOk()) << index;
}

// ---- Device-link updater page ----

const VoLayoutItem kUpdater[] = {
    {.id = 10024, .kind = "wxStaticText", .label = "Old Profile:", .sizer = "F2", .proportion = 0, .flags = kLabel,
     .border = 5, .style = wxALIGN_RIGHT},
    {.id = 10025, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_VERTICAL | wxALL, .border = 5, .style = wxCB_DROPDOWN, .size = {100, -1},
     .holderIn = "F2", .holderProportion = 0, .holderFlags = wxGROW, .holderBorder = 5},
    {.id = 10026, .kind = "wxStaticText", .label = "New Profile:", .sizer = "F2", .proportion = 0, .flags = kLabel,
     .border = 5, .style = wxALIGN_RIGHT},
    {.id = 10027, .kind = "VowxFilteredComboBox", .label = "", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_VERTICAL | wxALL, .border = 5, .size = {100, -1}, .holderIn = "F2"},
    {.id = 10024, .kind = "F2", .sizer = "SH:Select Profiles", .proportion = 1, .flags = 0, .up = 1},
    {.id = 10028, .kind = "wxRadioButton", .label = "Create new profiles", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxRB_GROUP, .holderIn = "V", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10029, .kind = "wxRadioButton", .label = "Overwrite existing profiles", .sizer = "H", .proportion = 15,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .holderIn = "V", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10030, .kind = "wxCheckBox", .label = "Make a copy before overwriting", .sizer = "V", .proportion = 0,
     .flags = kGrowMiddle, .border = 5, .holderIn = "H", .holderProportion = 1, .holderFlags = wxALIGN_CENTER},
    {.id = 10030, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW, .up = 2},
    {.id = 10030, .kind = "V", .sizer = "SH:Naming Options", .proportion = 0, .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL,
     .up = 3},
    {.id = 10031, .kind = "wxStaticLine", .sizer = "SH:Naming Options", .proportion = 0,
     .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, .border = 5, .style = wxLI_VERTICAL,
     .size = {-1, 20}},
    {.id = 10032, .kind = "wxStaticText", .label = "Template", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, .border = 5, .holderIn = "H",
     .holderProportion = 1, .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10033, .kind = "wxTextCtrl", .label = "", .sizer = "H", .proportion = 2, .flags = kGrowMiddle, .border = 5},
    {.id = 10034, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {150, -1}},
    {.id = 10032, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW, .up = 2},
    {.id = 10035, .kind = "wxStaticText", .label = "If left empty a default template is used.", .sizer = "H",
     .proportion = 0, .flags = wxGROW | wxALIGN_RIGHT | wxALL, .border = 5, .style = wxALIGN_RIGHT, .holderIn = "V",
     .holderProportion = 0, .holderFlags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL},
    {.id = 10035, .kind = "V", .sizer = "SH:Naming Options", .proportion = 1,
     .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL, .up = 2},
    {.id = 10036, .kind = "wxStaticText", .label = "Selection: ", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .holderIn = "SV:Update Profiles", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10037, .kind = "wxHyperlinkCtrl", .label = "All", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxHL_CONTEXTMENU},
    {.id = 10038, .kind = "wxHyperlinkCtrl", .label = "None", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxHL_CONTEXTMENU},
    {.id = 10039, .kind = "wxHyperlinkCtrl", .label = "Invert", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .style = wxHL_CONTEXTMENU},
    {.id = 10040, .kind = "wxGrid", .sizer = "SV:Update Profiles", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .style = wxWANTS_CHARS},
    {.id = 10041, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_VERTICAL | wxALL, .border = 5, .holderIn = "V", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .holderBorder = 5},
    {.id = 10042, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxALL, .border = 5},
    {.id = 10043, .kind = "wxButton", .label = "Start", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, .border = 5},
};

// Besides the layout, the builder hands out four of its sizers through global pointers. The checks
// below compare each pointer's kind, box label and controls, since code that shows, hides or
// rearranges a group depends on getting the right one.
TEST(UpdaterPage, MatchesItsTableAndPublishesItsFourGroups) {
  Page page(VowxDeviceLinkUpdaterDialogFunc, true);
  VoCheckLayout(page.panel, kUpdater);
  EXPECT_EQ(VoChildIds(page.panel),
            (std::vector<int>{10024, 10025, 10026, 10027, 10028, 10029, 10030, 10031, 10032, 10033, 10034, 10035, 10036,
                              10037, 10038, 10039, 10040, 10041, 10042, 10043}));
  // Fitting sets the minimum size of the panel, and the later resize to the frame leaves that
  // alone, so it can still be compared after the page has been enlarged.
  EXPECT_EQ(page.panel->GetMinSize(), page.top->GetMinSize()) << "fitted: the panel has the sizer's size hints";
  // The builder creates the grid without a table, so code that uses its cells has to set one
  // first.
  EXPECT_EQ(page.Find<wxGrid>(10040)->GetTable(), nullptr) << "the updater gives the grid its table";

  EXPECT_TRUE(VoPublished(DLUSelectProfilesSizer, "SH:Select Profiles", {10024, 10025, 10026, 10027}));
  // The template sizer lies inside the naming options, which is why 10035 turns up in both lists.
  // The reverse does not hold: 10030 belongs to the options column beside the template and must
  // not be found in it.
  EXPECT_TRUE(VoPublished(DLUNamingOptionsSizer, "SH:Naming Options", {10028, 10029, 10030, 10031, 10035}));
  EXPECT_TRUE(VoPublished(DLUTemplateSizer, "V", {10032, 10033, 10034, 10035}));
  EXPECT_TRUE(VoPublished(DLUUpdateProfilesSizer, "SV:Update Profiles", {10036, 10037, 10038, 10039, 10040}));
  EXPECT_FALSE(VoSizerHolds(DLUTemplateSizer, 10030));
  // The template group is missing from this list because it is no direct item of the page's sizer;
  // the lookup by sizer below does not search nested sizers and would return null for it. Only the
  // profiles group at the bottom has proportion 1 and so takes the spare height.
  const struct {
    wxSizer* group;
    int proportion;
    int flags;
  } groups[] = {{DLUSelectProfilesSizer, 0, kGrowMiddle}, {DLUNamingOptionsSizer, 0, wxGROW | wxALL},
                {DLUUpdateProfilesSizer, 1, kGrowMiddle}};
  for (const auto& group : groups) {
    wxSizerItem* item = page.top->GetItem(group.group);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetProportion(), group.proportion);
    EXPECT_EQ(item->GetFlag(), group.flags);
    EXPECT_EQ(item->GetBorder(), 5);
  }
  // The options column keeps at least 250 pixels; the template part takes the rest.
  EXPECT_GT(page.Find(10033)->GetPosition().x, page.Find(10028)->GetPosition().x + 250);
  // The information text 10042 is never written by the page's builder.
  EXPECT_EQ(VoUtf8(page.Find(10042)->GetLabel()), "");
}

// The global pointers follow the latest build. Once that page is gone they are null and do not
// return to the first page, even though it is still open, so code using them must allow for null.
TEST(UpdaterPage, ASecondBuildRedirectsTheGroupsWhichGoWithItsPage) {
  Page first(VowxDeviceLinkUpdaterDialogFunc, true);
  // The pointers are copied because the second build overwrites the globals.
  wxSizer* const firstGroups[] = {DLUSelectProfilesSizer, DLUNamingOptionsSizer, DLUTemplateSizer,
                                  DLUUpdateProfilesSizer};
  {
    Page second(VowxDeviceLinkUpdaterDialogFunc, true);
    // Both pages use the same ids, so a control can only be told apart by searching from its own
    // panel.
    EXPECT_NE(second.Find(10040), first.Find(10040));
    wxSizer* const secondGroups[] = {DLUSelectProfilesSizer, DLUNamingOptionsSizer, DLUTemplateSizer,
                                     DLUUpdateProfilesSizer};
    for (size_t i = 0; i < std::size(secondGroups); ++i) {
      EXPECT_NE(secondGroups[i], firstGroups[i]) << i;
      // Being different from the first page's sizers is not enough; each group must also hang
      // somewhere below the sizer of the second page.
      EXPECT_NE(VoParentSizer(second.top, secondGroups[i]), nullptr) << i;
    }
  }
  // The inner page's destructor has only asked for the frame's deletion. The window, its sizers
  // and the reset of the pointers follow while events are handled, so checking before this line
  // would be too early.
  VoPumpEvents();
  for (wxSizer* group : {DLUSelectProfilesSizer, DLUNamingOptionsSizer, DLUTemplateSizer, DLUUpdateProfilesSizer})
    EXPECT_EQ(group, nullptr) << "the second page is gone with its groups";
}

// ---- Device-link optimiser page ----

const VoLayoutItem kOptimiser[] = {
    {.id = 10061, .kind = "wxButton", .label = "Load...", .sizer = "G2", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .size = {150, -1}, .holderIn = "H", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10062, .kind = "wxButton", .label = "Measure...", .sizer = "G2", .proportion = 1, .flags = kGrowMiddle,
     .border = 5, .size = {150, -1}},
    {.id = 10063, .kind = "wxStaticLine", .sizer = "H", .proportion = 0,
     .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL | wxALL, .border = 5, .style = wxLI_VERTICAL, .size = {-1, 20}},
    {.id = 10064, .kind = "wxStaticText", .label = "DeviceLink-Profile:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .holderIn = "H", .holderProportion = 1,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10050, .kind = "wxChoice", .label = "", .sizer = "H", .proportion = 1, .flags = kGrowMiddle, .border = 5,
     .size = {100, -1}},
    {.id = 10063, .kind = "H", .sizer = "V", .proportion = 0, .flags = wxGROW | wxALIGN_CENTER_VERTICAL, .up = 1},
    {.id = 10065, .kind = "wxBitmapButton", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .style = wxBU_AUTODRAW, .holderIn = "V", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL},
    {.id = 10066, .kind = "wxStaticText", .label = "None", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER_VERTICAL | wxALL, .border = 5, .style = wxST_NO_AUTORESIZE},
    {.id = 10051, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .style = wxLI_HORIZONTAL, .size = {20, -1}},
    {.id = 10067, .kind = "wxStaticText", .label = "Patch", .sizer = "V", .proportion = 0,
     .flags = wxALIGN_CENTER | wxLEFT | wxRIGHT | wxTOP, .border = 5, .style = wxALIGN_RIGHT | wxST_NO_AUTORESIZE,
     .holderIn = "H", .holderProportion = 1, .holderFlags = wxALIGN_CENTER_HORIZONTAL},
    {.id = 10068, .kind = "wxStaticText", .label = "0 / 0", .sizer = "V", .proportion = 0, .flags = kGrowMiddle,
     .border = 5, .style = wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE, .size = {150, -1}},
    {.id = 10069, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5},
    {.id = 10070, .kind = "wxStaticText", .label = "", .sizer = "F2", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .border = 5, .size = {200, -1}},
    {.id = 10071, .kind = "wxStaticText", .label = "", .sizer = "F2"},
    {.id = 10072, .kind = "wxStaticText", .label = "", .sizer = "F2", .size = {200, -1}},
    {.id = 10069, .kind = "V", .sizer = "H", .proportion = 3, .flags = wxGROW | wxALIGN_CENTER_HORIZONTAL, .up = 2},
    {.id = 10073, .kind = "wxCheckBox", .label = "Fit to width", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .holderIn = "H", .holderProportion = 0,
     .holderFlags = wxALIGN_CENTER_HORIZONTAL | wxALIGN_BOTTOM},
    {.id = 10074, .kind = "wxCheckBox", .label = "Show reference", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5},
    {.id = 10058, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5,
     .style = wxLI_HORIZONTAL},
    {.id = 10075, .kind = "VowxCmpColorPatchesPane", .sizer = "V", .proportion = 1, .flags = wxGROW | wxALL,
     .border = 5, .size = {150, 150}, .holderIn = "V", .holderProportion = 1, .holderFlags = wxGROW},
    {.id = 10057, .kind = "wxStaticText", .label = "text1\ntext2", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_BOTTOM | wxALL, .border = 5, .style = wxST_NO_AUTORESIZE, .holderIn = "V",
     .holderProportion = 0, .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, .holderBorder = 5},
    {.id = 10076, .kind = "wxStaticLine", .sizer = "V", .proportion = 0, .flags = kGrowMiddle, .border = 5},
    {.id = 10009, .kind = "wxStaticText", .label = "Optimized Profile:", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .holderIn = "V", .holderProportion = 0,
     .holderFlags = wxGROW | wxALIGN_CENTER_VERTICAL | wxBOTTOM, .holderBorder = 5},
    {.id = 10077, .kind = "wxTextCtrl", .label = "Untitled.icc", .sizer = "H", .proportion = 1,
     .flags = wxALIGN_CENTER | wxALL, .border = 5, .size = {80, -1}},
    {.id = 10060, .kind = "wxButton", .label = "Save", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, .border = 5},
};

// Next to the layout this fixes the state a user finds on a new page: both check boxes ticked, and
// a profile choice without entries, which must be filled from outside the builder.
TEST(OptimiserPage, MatchesItsTableWithItsStartingValues) {
  Page page(VowxOptDL3DialogFunc, true);
  VoCheckLayout(page.panel, kOptimiser);
  EXPECT_EQ(VoChildIds(page.panel),
            (std::vector<int>{10061, 10062, 10063, 10064, 10050, 10065, 10066, 10051, 10067, 10068, 10069, 10070,
                              10071, 10072, 10073, 10074, 10058, 10075, 10057, 10076, 10009, 10077, 10060}));
  EXPECT_TRUE(page.Find<wxCheckBox>(10073)->GetValue());
  EXPECT_TRUE(page.Find<wxCheckBox>(10074)->GetValue());
  EXPECT_EQ(page.Find<wxChoice>(10050)->GetCount(), 0u);
  // The size is that of the cross picture, 8 by 8; the button itself may be larger.
  EXPECT_EQ(page.Find<wxBitmapButton>(10065)->GetBitmapLabel().GetSize(), wxSize(8, 8));
  EXPECT_TRUE(VoPublished(OptDLInfoGridSizer, "F2", {10069, 10070, 10071, 10072}));
  // The growable rows and columns are known only to wxFlexGridSizer, hence the cast. Indexes count
  // from 0: column 1 is the second one, holding 10070 and 10072, and four texts in two columns
  // fill exactly rows 0 and 1.
  auto* grid = dynamic_cast<wxFlexGridSizer*>(OptDLInfoGridSizer);
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->IsColGrowable(1));
  EXPECT_TRUE(grid->IsRowGrowable(0) && grid->IsRowGrowable(1));
  EXPECT_TRUE(VoPublished(OptDLInfoTextSizer, "H", {10057}));
}

// Extra height must go to the patch grid alone. The frame grows from 768 to 968, its decorations
// stay the same, and so the client area gains 200 pixels, all of which have to appear in the
// height of 10075. A second item with a share of the height would take part of them.
TEST(OptimiserPage, OnlyThePatchGridGrowsInHeight) {
  Page page(VowxOptDL3DialogFunc, true);
  // The sizes are taken as values before the resize; reading them later would compare the new
  // layout with itself.
  const wxRect grid = page.Find(10075)->GetRect();
  const int saveRow = page.Find(10060)->GetSize().y;
  page.frame->SetSize(wxSize(1024, 968));
  // The panel is resized and laid out by hand as in Page, so the result does not wait for a size
  // event to be handled.
  page.panel->SetSize(page.frame->GetClientSize());
  page.panel->Layout();
  EXPECT_EQ(page.Find(10075)->GetRect().height, grid.height + 200);
  EXPECT_EQ(page.Find(10060)->GetSize().y, saveRow);
  // The first button stays in the top left corner, at the 5 pixels of its own border.
  EXPECT_EQ(page.Find(10061)->GetPosition(), wxPoint(5, 5));
}

// With both switches off the builder only creates controls: the panel gets no sizer and no minimum
// size. The returned sizer then belongs to the test and is deleted before the second build.
TEST(OptimiserPage, UnfittedAndUninstalledItLeavesTheParentAlone) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "page", wxDefaultPosition, wxSize(300, 200));
  auto* panel = new wxPanel(frame);
  wxSizer* top = VowxOptDL3DialogFunc(panel, false, false);
  EXPECT_EQ(panel->GetSizer(), nullptr);
  EXPECT_EQ(panel->GetMinSize(), wxDefaultSize);
  delete top;
  wxSizer* first = OptDLInfoGridSizer;
  // This time the panel takes over the sizer, so the result is not kept and not deleted; it goes
  // with the frame. The controls of the first build are still children of the panel, so every id
  // now exists twice in it.
  VowxOptDL3DialogFunc(panel, false, true);
  EXPECT_NE(OptDLInfoGridSizer, first) << "every build publishes its own grid";
  // The three items of the top row are the grid with the Load and Measure buttons, the vertical
  // line, and the sizer with the profile label and choice.
  EXPECT_EQ(panel->GetSizer()->GetItem(size_t{0})->GetSizer()->GetItemCount(), 3u);
  frame->Destroy();
}

} // namespace
