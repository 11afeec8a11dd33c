// The main window's two layouts (the maker's and the OEM one) and the pages' bitmaps. The pages
// inside the book have tests of their own: here only the book's pages, their order and captions.
#include <wx/filename.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include <string>
#include <vector>

#include "VoGuiTest.h"
#include "VoLayoutCheck.h"
#include "VowxBitmapButton.h"
#include "VowxBook.h"
#include "VowxColorPane.h"
#include "VowxSliderHomeButton.h"
#include "VowxTavik_wdr.h"

namespace {

// The layouts place these two windows but do not make them, so a window with each id must be a
// child of the frame before a builder runs. MissingBannersLeaveTheirPlacesEmpty shows what happens
// otherwise.
constexpr int kTopBanner = 10200;
constexpr int kBottomBanner = 10234;

// The main window's stand-in: a frame holding the two banners the main window makes first.
struct MainHost {
  // Made by the member initialiser, so the frame exists when the constructor body adds the banners
  // to it.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "main", wxDefaultPosition, wxSize(1190, 850));
  // Pass false to build a layout without its banners. The frame owns the panels, so no pointer is
  // kept. Top before bottom is the order the child lists in the layout tests expect.
  explicit MainHost(bool banners = true) {
    if (banners) {
      new wxPanel(frame, kTopBanner, wxDefaultPosition, wxSize(-1, 102));
      new wxPanel(frame, kBottomBanner, wxDefaultPosition, wxSize(-1, 22));
    }
  }
  // Destroy also takes down the child windows and the sizer installed with SetSizer. For a frame
  // wxWidgets defers the actual deletion, so the object may outlive the host for a while.
  ~MainHost() { frame->Destroy(); }
  // Gives null both for an unknown id and for a window that is no book, so callers assert on the
  // result before using it.
  wxBookCtrlBase* Book(int id) const { return dynamic_cast<wxBookCtrlBase*>(frame->FindWindow(id)); }
};

// A directory made current for the test, removed afterwards: skin pictures are read from the
// working directory.
struct WorkingDirectory {
  // Read before the constructor body changes directory; the destructor needs the old path to go
  // back.
  wxString old = wxGetCwd();
  wxString dir = wxFileName::CreateTempFileName("skin");
  WorkingDirectory() {
    // CreateTempFileName reserves a unique name by creating a file. That file has to go before a
    // directory can take the same name.
    wxRemoveFile(dir);
    wxMkdir(dir);
    wxSetWorkingDirectory(dir);
  }
  ~WorkingDirectory() {
    // Leave the directory first: some platforms refuse to remove one that is still current.
    wxSetWorkingDirectory(old);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
  }
};

// The captions of the 18 pages in page order, joined with a bar. Position counts from 0: index 1,
// DLProfiles, is the page the maker's layout leaves empty. The OEM list below differs at index 9
// (Reprofiler for ICCReprofiler) and at 15 to 17, which are all captioned Title.
const char* const kMakerPageTexts =
    "Home|DLProfiles|DLMode|DLSave|DLEdit|ELSave|ICCData|ICCCMYKMode|ICCRGBMode|ICCReprofiler|ICCSave|"
    "SIProfiles|SIMode|SISave|ColorMatch|DLLinearizationSelect|DLLinearizationSettings|DLLinearizationSave";
const char* const kOemPageTexts =
    "Home|DLProfiles|DLMode|DLSave|DLEdit|ELSave|ICCData|ICCCMYKMode|ICCRGBMode|Reprofiler|ICCSave|"
    "SIProfiles|SIMode|SISave|ColorMatch|Title|Title|Title";

// One row per window: how it is made and how its sizer item is set. The sizer codes are V and H
// for box sizers, and a letter with a column count for grids, as G2 for a two-column grid. The two
// banner rows give no kind, because MainHost makes those windows and the layout only places them.
const VoLayoutItem kMakerMain[] = {
    {.id = kTopBanner, .sizer = "V", .proportion = 0, .flags = wxGROW},
    {.id = 10235, .kind = "VowxSliderHomeButton", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {32, 32}},
    {.id = 10236, .kind = "VowxBook", .label = kMakerPageTexts, .sizer = "H", .proportion = 1,
     .flags = wxGROW | wxLEFT, .border = 5},
    {.id = 10229, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = wxGROW | wxTOP, .border = 5,
     .size = {100, 1}},
    {.id = 10230, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxLEFT | wxRIGHT,
     .border = 5},
    {.id = 10231, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = 10232, .kind = "wxButton", .label = "Back", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = 10233, .kind = "wxButton", .label = "Next", .sizer = "H", .proportion = 0,
     .flags = wxALIGN_CENTER | wxLEFT | wxTOP | wxBOTTOM, .border = 5},
    {.id = wxID_HELP, .kind = "VowxBitmapButton", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {24, 24}},
    {.id = kBottomBanner, .sizer = "V", .proportion = 0, .flags = wxGROW},
};

// A task button and the caption under it stand in one box, so these two flag sets recur through
// the OEM table.
const int kButton = wxALIGN_CENTER_HORIZONTAL | wxALL;
const int kCaption = wxALIGN_CENTER;

// The task part repeats a pair, button then caption, from 10203 and 10204 to 10223 and 10224. The
// captions under the Tools title have proportion 1, the earlier ones 0. The horizontal lines with
// id 10202 have no row here: four windows share that id, so a lookup by id cannot tell them apart.
// They are checked by creation order and by count in the tests below.
const VoLayoutItem kOemMain[] = {
    {.id = kTopBanner, .sizer = "V", .proportion = 0, .flags = wxGROW},
    {.id = 10201, .kind = "wxStaticText", .label = "ICC Profiling", .sizer = "V", .proportion = 0,
     .flags = wxALIGN_CENTER_VERTICAL | wxALL, .border = 5},
    {.id = 10203, .kind = "VowxBitmapButton", .label = "", .sizer = "V", .proportion = 0, .flags = kButton,
     .border = 5, .size = {48, 48}},
    {.id = 10204, .kind = "wxStaticText", .label = "PrinterProfile", .sizer = "V", .proportion = 0, .flags = kCaption},
    {.id = 10205, .kind = "VowxBitmapButton", .proportion = 0, .flags = kButton, .border = 5, .size = {48, 48}},
    {.id = 10206, .kind = "wxStaticText", .label = "PrinterReprofile", .proportion = 0, .flags = kCaption},
    {.id = 10207, .kind = "wxStaticText", .label = "DeviceLink Creation", .sizer = "V",
     .flags = wxALIGN_CENTER_VERTICAL | wxALL},
    {.id = 10208, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10209, .kind = "wxStaticText", .label = "DeviceLink", .proportion = 0, .flags = kCaption},
    {.id = 10210, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10211, .kind = "wxStaticText", .label = "DL Editing", .proportion = 0, .flags = kCaption},
    {.id = 10212, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10213, .kind = "wxStaticText", .label = "SaveInk", .proportion = 0, .flags = kCaption},
    {.id = 10214, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10215, .kind = "wxStaticText", .label = "Recalculate", .proportion = 0, .flags = kCaption},
    {.id = 10216, .kind = "wxStaticText", .label = "Tools", .flags = wxALIGN_CENTER_VERTICAL | wxALL},
    {.id = 10217, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10218, .kind = "wxStaticText", .label = "Linearization", .proportion = 1,
     .flags = wxALIGN_CENTER | wxLEFT | wxRIGHT, .border = 5, .style = wxALIGN_CENTRE_HORIZONTAL},
    {.id = 10219, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10220, .kind = "wxStaticText", .label = "ImageConversion", .proportion = 1, .flags = kCaption},
    {.id = 10221, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10222, .kind = "wxStaticText", .label = "ProfileInspector", .proportion = 1, .flags = kCaption},
    {.id = 10223, .kind = "VowxBitmapButton", .flags = kButton, .size = {48, 48}},
    {.id = 10224, .kind = "wxStaticText", .label = "BatchOverview", .proportion = 1, .flags = kCaption},
    {.id = 10225, .kind = "VowxColorPane", .sizer = "H", .proportion = 0, .flags = wxGROW | wxALL, .border = 5,
     .size = {1, 10}},
    {.id = 10226, .kind = "wxStaticText", .label = "dInfoTitleText", .sizer = "F0", .proportion = 0,
     .flags = wxGROW | wxLEFT | wxRIGHT | wxTOP, .border = 5},
    {.id = 10227, .kind = "wxStaticText", .label = "dInfoDetailsText", .sizer = "F0", .proportion = 0,
     .flags = wxGROW | wxLEFT | wxRIGHT, .border = 5},
    {.id = 10228, .kind = "VowxBook", .label = kOemPageTexts, .sizer = "V", .proportion = 1, .flags = wxGROW | wxLEFT,
     .border = 5},
    {.id = 10229, .kind = "VowxColorPane", .sizer = "V", .proportion = 0, .flags = wxGROW | wxLEFT | wxRIGHT | wxTOP,
     .border = 5, .size = {100, 1}},
    {.id = 10230, .kind = "wxStaticBitmap", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = 10231, .kind = "wxStaticText", .label = "", .sizer = "H", .proportion = 1, .flags = wxALIGN_CENTER | wxALL,
     .border = 5, .size = {250, -1}},
    {.id = 10232, .kind = "wxButton", .label = "Back", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = 10233, .kind = "wxButton", .label = "Next", .sizer = "H", .proportion = 0, .flags = wxALIGN_CENTER | wxALL,
     .border = 5},
    {.id = kBottomBanner, .sizer = "V", .proportion = 0, .flags = wxGROW},
};

// How each OEM task cell sits in its group's grid (the first cells of groups 2 and 3 have no
// border).
struct CellPlacement {
  // The cell has no id of its own. It is reached through this button, whose containing sizer is
  // the cell's box.
  int button;
  int flags;
  // Compared only when it is not 0. The two cells with 0 have no side flag such as wxLEFT either,
  // so a border would have no effect on them.
  int border;
};
// Ten cells in three groups: two under ICC Profiling, which grow, then four and four, which are
// centred instead. The first cell of each later group, 10208 and 10217, carries the centring flag
// alone.
const CellPlacement kOemCells[] = {
    {10203, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10205, wxGROW | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10208, wxALIGN_CENTER_HORIZONTAL, 0},
    {10210, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10212, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10214, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10217, wxALIGN_CENTER_HORIZONTAL, 0},
    {10219, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10221, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5},
    {10223, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 5},
};

// Every page: a borderless plain panel of the book with its sizer set by its builder.
void ExpectPlainPages(wxBookCtrlBase* book) {
  // A failed assertion here leaves only this helper; the calling test goes on. The count matches
  // the 18 captions in each page text.
  ASSERT_EQ(book->GetPageCount(), 18u);
  EXPECT_EQ(book->GetSelection(), 0);
  for (size_t i = 0; i < book->GetPageCount(); ++i) {
    SCOPED_TRACE("page " + std::to_string(i));
    wxWindow* page = book->GetPage(i);
    // The exact class name is compared as well as the cast below, because a class derived from
    // wxPanel would pass the cast alone.
    EXPECT_EQ(VoUtf8(page->GetClassInfo()->GetClassName()), "wxPanel");
    EXPECT_NE(dynamic_cast<wxPanel*>(page), nullptr);
    EXPECT_EQ(page->GetParent(), book);
    EXPECT_EQ(page->GetName(), "panel");
    // The mask limits the comparison to tab traversal and the border bits. Other style bits a page
    // may carry do not matter here.
    EXPECT_EQ(page->GetWindowStyleFlag() & (wxTAB_TRAVERSAL | wxBORDER_MASK), wxTAB_TRAVERSAL | wxBORDER_NONE);
    // Holds for the maker's empty page 1 too: its builder sets a sizer that has no items.
    EXPECT_NE(page->GetSizer(), nullptr);
    // The book shows the selected page alone, and the selection was just checked to be 0.
    EXPECT_EQ(page->IsShown(), i == 0);
  }
}

// The line colour is looked for in the border colour; the pane's own colour stays mid grey
// whatever the line. Call it after the layout is built, with the colour that was in
// TaskLineColours at that moment.
void ExpectSeparatorColours(wxWindow* parent, int id, const wxColour& line) {
  auto* pane = dynamic_cast<VowxColorPane*>(parent->FindWindow(id));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetBorderColour(), line);
  EXPECT_EQ(pane->GetColour(), wxColour(128, 128, 128));
  EXPECT_EQ(pane->GetBorderWidth(), 1);
  EXPECT_EQ(pane->GetDisplayType(), 0);
}

// The line colours are the main window's; the tests set one and put it back.
struct LineColour {
  // Copied before the constructor body overwrites the shared entry, so the destructor can restore
  // it.
  wxColour saved = TaskLineColours[VoLineDeviceLink];
  LineColour() { TaskLineColours[VoLineDeviceLink] = wxColour(10, 120, 230); }
  // Running in the destructor, this happens also when an assertion ends the test early, so later
  // tests see the old colour.
  ~LineColour() { TaskLineColours[VoLineDeviceLink] = saved; }
};

}  // namespace

// The colour guard comes before the builder call because the separators take their colour while
// the layout is being built.
TEST(MainLayout, MakerLayoutMatchesItsTable) {
  LineColour line;
  MainHost host;
  wxSizer* top = TavikMainDialogFunc(host.frame, false, false);
  // With the last argument false the builder only returns the tree. The caller installs it, and
  // from then on the frame owns it.
  EXPECT_EQ(host.frame->GetSizer(), nullptr);
  EXPECT_EQ(VoSizerKind(top), "V");
  host.frame->SetSizer(top);
  VoCheckLayout(host.frame, kMakerMain);
  ExpectSeparatorColours(host.frame, 10229, wxColour(10, 120, 230));

  // The page row and the bottom box take the room between the banners.
  wxSizerItem* pageRow = VoFindSizerItem(top, host.frame->FindWindow(10236)->GetContainingSizer());
  // The row is found through the book inside it. VoFindSizerItem gives null when the sizer is not
  // in the tree, so the pointer is checked before its values are read.
  ASSERT_NE(pageRow, nullptr);
  EXPECT_EQ(pageRow->GetProportion(), 1);
  EXPECT_EQ(pageRow->GetFlag(), wxGROW);
  // The two banners, the page row and one bottom box, which holds the separator and the navigation
  // row. Without the banners the count falls to 2.
  EXPECT_EQ(top->GetItemCount(), 4u);

  // Creation order, which is also the default tab order, not the order on screen: the bottom
  // banner stands second because MainHost makes it before the builder runs.
  EXPECT_EQ(VoChildIds(host.frame), (std::vector<int>{kTopBanner, kBottomBanner, 10235, 10236, 10229, 10230, 10231,
                                                    10232, 10233, wxID_HELP}));
}

// An empty page still has to be a full page to the book: it has its panel and a vertical sizer,
// but no items and no child windows.
TEST(MainLayout, MakerBookHoldsEighteenPagesWithAnEmptyPageOne) {
  MainHost host;
  host.frame->SetSizer(TavikMainDialogFunc(host.frame, false, false));
  wxBookCtrlBase* book = host.Book(10236);
  ASSERT_NE(book, nullptr);
  ExpectPlainPages(book);
  wxWindow* profiles = book->GetPage(1);
  EXPECT_EQ(VoSizerKind(profiles->GetSizer()), "V");
  EXPECT_EQ(profiles->GetSizer()->GetItemCount(), 0u);
  EXPECT_TRUE(profiles->GetChildren().empty());
}

// The builder hands two sizers to the rest of the program through the globals
// MainNavigationRowSizer and MainInfoSizer. The info sizer, with icon and text, is nested in the
// row that also holds the buttons.
TEST(MainLayout, MakerInformationRowStartsBlankAndIsPublished) {
  MainHost host;
  wxSizer* top = TavikMainDialogFunc(host.frame, false, false);
  host.frame->SetSizer(top);
  EXPECT_TRUE(VoPublished(MainNavigationRowSizer, "H", {10230, 10231, 10232, 10233, wxID_HELP}));
  EXPECT_TRUE(VoPublished(MainInfoSizer, "H", {10230, 10231}));
  // Back must sit in the row but outside the info part, so that hiding the info part would leave
  // the button alone.
  EXPECT_FALSE(VoSizerHolds(MainInfoSizer, 10232));
  wxSizerItem* info = VoFindSizerItem(MainNavigationRowSizer, MainInfoSizer);
  ASSERT_NE(info, nullptr);
  // The buttons have proportion 0, so the info part takes the spare width and pushes them to the
  // right end.
  EXPECT_EQ(info->GetProportion(), 1);
  EXPECT_EQ(info->GetFlag(), wxALIGN_CENTER);

  // A fully transparent placeholder icon beside an empty text.
  auto* icon = dynamic_cast<wxStaticBitmap*>(host.frame->FindWindow(10230));
  ASSERT_NE(icon, nullptr);
  wxImage image = icon->GetBitmap().ConvertToImage();
  // An assertion, because the loops below read pixels up to (15, 14) and need at least this size.
  ASSERT_EQ(image.GetSize(), wxSize(16, 15));
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 16; ++x) {
      // IsTransparent accepts a mask as well as alpha, so the check does not depend on how the
      // placeholder keeps its transparency.
      EXPECT_TRUE(image.IsTransparent(x, y)) << x << "," << y;
    }
  }
}

// The globals hold the sizers of the latest build only. Both hosts stay alive to the end, so the
// comparison is between two existing trees and not with a deleted one.
TEST(MainLayout, ASecondBuildPublishesItsOwnSizers) {
  MainHost first;
  first.frame->SetSizer(TavikMainDialogFunc(first.frame, false, false));
  MainHost second;
  second.frame->SetSizer(TavikMainDialogFunc(second.frame, false, false));
  EXPECT_EQ(MainInfoSizer, second.frame->FindWindow(10231)->GetContainingSizer());
  EXPECT_NE(VoFindSizerItem(second.frame->GetSizer(), MainNavigationRowSizer), nullptr);
  // The first window's tree no longer contains what the global points to: code that goes through
  // the global reaches the second window.
  EXPECT_EQ(VoFindSizerItem(first.frame->GetSizer(), MainNavigationRowSizer), nullptr);
}

TEST(MainLayout, SetSizerAndFitFlagsOfTheMainLayouts) {
  // Both builders share one signature: parent, fit, set-sizer. One loop can therefore check them
  // alike.
  for (auto builder : {TavikMainDialogFunc, ForvaMainDialogFunc}) {
    MainHost host;
    wxSizer* top = builder(host.frame, false, true);
    EXPECT_EQ(host.frame->GetSizer(), top);
    // Set-sizer without fit installs the tree but puts no lower limit on the window.
    EXPECT_EQ(host.frame->GetMinSize(), wxDefaultSize);
  }
  MainHost fitted;
  wxSizer* top = TavikMainDialogFunc(fitted.frame, true, true);
  EXPECT_EQ(fitted.frame->GetSizer(), top);
  // With fit the window may not become smaller than the sizer's minimum. The client size is
  // compared, since the frame's decorations add to the outer size.
  EXPECT_EQ(fitted.frame->GetMinClientSize(), top->GetMinSize());
}

TEST(MainLayout, MissingBannersLeaveTheirPlacesEmpty) {
  for (auto builder : {TavikMainDialogFunc, ForvaMainDialogFunc}) {
    MainHost host(false);
    // The counter has to be in place before the builder runs, because the asserts come during the
    // build.
    VoAssertCounter asserts;
    wxSizer* top = builder(host.frame, false, true);
    // One assert for each missing banner.
    EXPECT_EQ(asserts.Count(), 2);
    // Both builder names end in this text, so the one check fits either loop pass and proves that
    // the message names the function.
    EXPECT_NE(asserts.Last().find("MainDialogFunc"), std::string::npos) << asserts.Last();
    // What remains between the banners: page row and bottom box in the maker's layout, a single
    // item in the OEM one.
    EXPECT_EQ(top->GetItemCount(), builder == TavikMainDialogFunc ? 2u : 1u);
    // The build goes on after the asserts; Back is among the last windows made.
    EXPECT_NE(host.frame->FindWindow(10232), nullptr);
  }
}

TEST(MainLayout, SkinPicturesAreShownWhenPresentAndLeftOutWhenNot) {
  wxInitAllImageHandlers();  // as the program does at start-up
  WorkingDirectory skin;
  wxImage picture(32, 32);
  // One solid colour is enough: the test asks whether a picture was loaded, not what it shows.
  picture.SetRGB(wxRect(0, 0, 32, 32), 200, 30, 30);
  // The relative name ends up in the scratch directory made current above. The assertion stops the
  // test if the picture could not be written, for example with no PNG handler registered.
  ASSERT_TRUE(picture.SaveFile("HomeButton.png", wxBITMAP_TYPE_PNG));
  // A damaged picture is shown as a missing one, without a message to the user.
  wxFile("HelpBtn.png", wxFile::write).Write("not a picture");

  MainHost host;
  VO_EXPECT_NO_DIALOG(host.frame->SetSizer(TavikMainDialogFunc(host.frame, false, false)));
  auto* home = dynamic_cast<VowxSliderHomeButton*>(host.frame->FindWindow(10235));
  auto* help = dynamic_cast<VowxBitmapButton*>(host.frame->FindWindow(wxID_HELP));
  ASSERT_NE(home, nullptr);
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(home->GetNormalBitmap().IsOk());
  // The pressed state has a picture too, though HomeButton.png is the only readable one in the
  // directory.
  EXPECT_TRUE(home->GetPressedBitmap().IsOk());
  EXPECT_FALSE(help->GetNormalBitmap().IsOk());
  // The size is reserved without a picture, so the row keeps its shape.
  EXPECT_EQ(help->GetMinSize(), wxSize(24, 24));
  EXPECT_FALSE(VoSkinBitmap("Missing.png").IsOk());
}

TEST(MainLayout, OemLayoutMatchesItsTable) {
  LineColour line;
  MainHost host;
  wxSizer* top = ForvaMainDialogFunc(host.frame, false, false);
  EXPECT_EQ(host.frame->GetSizer(), nullptr);
  host.frame->SetSizer(top);
  VoCheckLayout(host.frame, kOemMain);
  // The OEM layout has two coloured separators: 10225, a narrow pane that grows in height beside
  // the tasks, and 10229, one pixel high above the buttons. Both take the same line colour.
  ExpectSeparatorColours(host.frame, 10225, wxColour(10, 120, 230));
  ExpectSeparatorColours(host.frame, 10229, wxColour(10, 120, 230));

  for (const CellPlacement& cell : kOemCells) {
    SCOPED_TRACE("cell of " + std::to_string(cell.button));
    wxSizer* box = host.frame->FindWindow(cell.button)->GetContainingSizer();
    // The box lies several levels below the top sizer, so the whole tree is searched. For button
    // 10208 this finds the item of the box around 10208 and its caption 10209, with
    // wxALIGN_CENTER_HORIZONTAL alone.
    wxSizerItem* item = VoFindSizerItem(top, box);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(VoSizerKind(VoParentSizer(top, box)), "G2");
    EXPECT_EQ(item->GetFlag(), cell.flags);
    // For 10203 the border of 5 is compared; for 10208 the entry is 0 and the comparison is
    // skipped.
    if (cell.border) {
      EXPECT_EQ(item->GetBorder(), cell.border);
    }
  }

  // The info header: three rows, a gap of 2 between them.
  auto* header = dynamic_cast<wxFlexGridSizer*>(host.frame->FindWindow(10226)->GetContainingSizer());
  ASSERT_NE(header, nullptr);
  // Rows are fixed at 3 and the column count is left at 0 for the grid to work out, which is why
  // the table lists the sizer of 10226 and 10227 as F0.
  EXPECT_EQ(header->GetRows(), 3);
  EXPECT_EQ(header->GetVGap(), 2);
  EXPECT_EQ(header->GetHGap(), 0);

  // The shared line id 10202 comes after each of the three group titles, 10201, 10207 and 10216,
  // and once more after the two info texts.
  EXPECT_EQ(VoChildIds(host.frame),
            (std::vector<int>{kTopBanner, kBottomBanner, 10201, 10202, 10203, 10204, 10205, 10206, 10207, 10202, 10208,
                              10209, 10210, 10211, 10212, 10213, 10214, 10215, 10216, 10202, 10217, 10218, 10219,
                              10220, 10221, 10222, 10223, 10224, 10225, 10226, 10227, 10202, 10228, 10229, 10230,
                              10231, 10232, 10233}));
}

TEST(MainLayout, OemLayoutHasNoHomeOrHelpButtonAndPublishesNothing) {
  // An earlier build may have left pointers in these globals. Cleared first, they show after the
  // build whether this builder wrote to them.
  MainNavigationRowSizer = nullptr;
  MainInfoSizer = nullptr;
  MainHost host;
  host.frame->SetSizer(ForvaMainDialogFunc(host.frame, false, false));
  EXPECT_EQ(host.frame->FindWindow(10235), nullptr);
  // The OEM book has id 10228 instead, so code looking for the maker's book id finds nothing here.
  EXPECT_EQ(host.frame->FindWindow(10236), nullptr);
  EXPECT_EQ(VoCountWindows(host.frame, wxID_HELP), 0);
  EXPECT_EQ(MainNavigationRowSizer, nullptr);
  EXPECT_EQ(MainInfoSizer, nullptr);

  // Four horizontal lines of the layout itself share one id.
  int lines = 0;
  // Direct children only. Pages inside the book can use 10202 for lines of their own, as the
  // edit-link select page does, and those must not be counted.
  for (wxWindow* child : host.frame->GetChildren()) {
    if (child->GetId() == 10202) {
      ++lines;
      // The cast is tested first, so IsVertical is called only on a real line.
      EXPECT_TRUE(dynamic_cast<wxStaticLine*>(child) && static_cast<wxStaticLine*>(child)->IsVertical() == false);
    }
  }
  EXPECT_EQ(lines, 4);

  wxBookCtrlBase* book = host.Book(10228);
  ASSERT_NE(book, nullptr);
  ExpectPlainPages(book);
}

// The bitmaps, one row each: size, how transparency is kept, and a few pixels of the picture.
struct BitmapRow {
  // The argument for TavikBitmapsFunc.
  int index;
  wxSize size;
  // kMask means a bitmap mask and no alpha, kAlpha the reverse, kNone neither of them.
  enum Transparency { kNone, kMask, kAlpha } transparency;
  wxPoint clear;  // a transparent pixel, (-1, -1) for none
  // An opaque pixel whose colour is compared, or (-1, -1) for none; the colour field is then not
  // read.
  wxPoint sample;
  wxColour colour;
};

// Row 0 is the blank placeholder: it has no opaque pixel to sample. Row 1 has no transparency, so
// it names no clear pixel. The clear pixel is not always the corner (0, 0), as rows 7 and 8 show.
const BitmapRow kBitmaps[] = {
    {0, {16, 15}, BitmapRow::kMask, {0, 0}, {-1, -1}, {}},
    {1, {16, 14}, BitmapRow::kNone, {-1, -1}, {8, 6}, {112, 112, 112}},
    {2, {16, 16}, BitmapRow::kMask, {0, 0}, {4, 8}, {210, 40, 40}},
    {3, {16, 16}, BitmapRow::kMask, {0, 0}, {8, 3}, {40, 160, 60}},
    {4, {16, 16}, BitmapRow::kAlpha, {0, 0}, {4, 13}, {240, 140, 20}},
    {5, {16, 16}, BitmapRow::kMask, {0, 0}, {7, 7}, {64, 64, 64}},
    {6, {16, 16}, BitmapRow::kAlpha, {0, 0}, {3, 8}, {40, 100, 200}},
    {7, {16, 16}, BitmapRow::kAlpha, {15, 0}, {13, 13}, {70, 70, 80}},
    {8, {16, 16}, BitmapRow::kAlpha, {0, 7}, {8, 1}, {90, 70, 50}},
};

TEST(PageBitmaps, EachIndexGivesItsPicture) {
  for (const BitmapRow& row : kBitmaps) {
    SCOPED_TRACE("bitmap " + std::to_string(row.index));
    wxBitmap bitmap = TavikBitmapsFunc(row.index);
    // Checked before the conversion, which needs a valid bitmap.
    ASSERT_TRUE(bitmap.IsOk());
    wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetSize(), row.size);
    // Read together with the mask check below: a masked row needs false here and true there, an
    // alpha row the reverse, and a row without transparency false in both.
    EXPECT_EQ(image.HasAlpha(), row.transparency == BitmapRow::kAlpha);
    EXPECT_EQ(bitmap.GetMask() != nullptr, row.transparency == BitmapRow::kMask);
    if (row.clear.x >= 0) {
      EXPECT_TRUE(image.IsTransparent(row.clear.x, row.clear.y));
    }
    if (row.sample.x >= 0) {
      // Opaque as well as the right colour, since a transparent pixel could still hold a matching
      // colour value.
      EXPECT_FALSE(image.IsTransparent(row.sample.x, row.sample.y));
      EXPECT_TRUE(VoPixelNear(image, row.sample.x, row.sample.y, row.colour));
    }
  }
  // The exclamation mark of the error sign stays white, though near the mask colour.
  wxImage error = TavikBitmapsFunc(2).ConvertToImage();
  EXPECT_FALSE(error.IsTransparent(8, 5));
  EXPECT_TRUE(VoPixelNear(error, 8, 5, *wxWHITE));
}

TEST(PageBitmaps, OtherIndicesGiveNullBitmaps) {
  // The valid indices are 0 to 8. These are the values just outside either end and two further
  // off.
  for (int index : {-1, 9, 10, 100}) {
    EXPECT_FALSE(TavikBitmapsFunc(index).IsOk()) << index;
  }
}
