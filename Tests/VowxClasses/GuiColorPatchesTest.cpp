/*
 * Checks a pane that shows colour patches by feeding it hex text and reading back pixels, counts
 * and hit tests. The helpers build the text from a patch number, so a test can work out which
 * colour belongs at a given pixel. Host puts the pane in a shown frame, and Render draws the
 * pane's whole virtual area into an image. Pixel positions in the tests are therefore virtual
 * coordinates, whatever the window shows on screen. The layout number passed with the data counts
 * columns when negative and rows when positive.
 */
#include "VoError.h"
#include "VoGuiTest.h"
#include "VoPatchHex.h"
#include "VowxColorPatchesPane.h"

#include <cstring>
#include <string>

namespace {

// Lower-case digits: the pane reads both cases.
std::string Record(const wxColour& c) {
  return PatchRecordHex(c.Red(), c.Green(), c.Blue(), 0, 0, 0, true);
}

// Neighbouring patches differ by 20 in red and 15 in green, so a cell drawn one place off is
// noticed: patch 5 is (100, 125, 90), patch 9 is (180, 65, 90). The casts wrap modulo 256 from
// patch 13 on, which the scrolling test with 100 patches relies on.
wxColour PatchColour(int i) {
  return wxColour(static_cast<unsigned char>(20 * i), static_cast<unsigned char>(200 - 15 * i), 90);
}

std::string Patches(int n) {
  std::string hex;
  for (int i = 0; i < n; ++i) {
    hex += Record(PatchColour(i));
  }
  return hex;
}

wxImage Render(VowxColorPatchesPane* pane) {
  const wxSize size = pane->GetVirtualSize();
  wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
  {
    // The inner block ends the device context before the conversion, because a bitmap must not be
    // read while it is still selected into one.
    wxMemoryDC dc(bitmap);
    pane->Draw(dc);
  }
  return bitmap.ConvertToImage();
}

// The members are initialised in the order they are declared, and that order matters: the panel
// needs the frame and the pane needs the panel. The frame owns both children, so destroying it is
// enough.
struct Host {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "patches", wxPoint(20, 20), wxSize(600, 500));
  wxPanel* panel = new wxPanel(frame);
  VowxColorPatchesPane* pane;
  explicit Host(int style, wxSize size = wxSize(400, 300))
      : pane(new VowxColorPatchesPane(panel, 2001, size, style)) {
    frame->Show();
    VoPumpEvents();
  }
  ~Host() { frame->Destroy(); }
};

const wxColour Grey(128, 128, 128);

} // namespace

TEST(VowxColorPatchesPane, ShowsThePatchesOfPatchData) {
  Host host(0);
  // The cell size of 400 / 4 by 300 / 3 pixels follows from this client size, so nothing below
  // means anything if it differs.
  ASSERT_EQ(host.pane->GetClientSize(), wxSize(400, 300));
  EXPECT_EQ(host.pane->GetName(), "panel");
  host.pane->SetDisplayMode(2);
  host.pane->SetPatchData(Patches(10), -4); // 4 columns, 3 rows of 100-pixel cells
  EXPECT_EQ(host.pane->GetPatchCount(), 10);
  EXPECT_EQ(host.pane->GetRowCount(), 3);

  const wxImage image = Render(host.pane);
  EXPECT_TRUE(VoPixelNear(image, 50, 50, PatchColour(0)));
  // Pixel (150, 150) lies in column 1, row 1, which row by row is patch 1 * 4 + 1 = 5.
  EXPECT_TRUE(VoPixelNear(image, 150, 150, PatchColour(5)));
  // Two nearly opposite corners of the cell in column 1, row 2: without the frame style the colour
  // reaches the cell's edges.
  EXPECT_TRUE(VoPixelNear(image, 101, 201, PatchColour(9)));
  EXPECT_TRUE(VoPixelNear(image, 199, 299, PatchColour(9)));
  // Right of the last patch: the pane's own background.
  EXPECT_TRUE(VoPixelNear(image, 250, 250, host.pane->GetPaneBackground()));
  EXPECT_EQ(host.pane->HitTest(wxPoint(150, 150), host.pane->GetVirtualSize()), 5);

  // Column-major: patch 4 moves to column 1, row 1.
  host.pane->SetPatchData(Patches(10), 3);
  EXPECT_TRUE(VoPixelNear(Render(host.pane), 150, 150, PatchColour(4)));
}

TEST(VowxColorPatchesPane, EmptyAndBadDataShowTheCrossedBox) {
  Host host(VoPatchGrid::RowNumbers | VoPatchGrid::ColumnNumbers);
  wxImage image = Render(host.pane);
  // The middles of the left and top edges are grey although both label styles are set, so the
  // empty box leaves no room for labels.
  EXPECT_TRUE(VoPixelNear(image, 0, 150, Grey));
  EXPECT_TRUE(VoPixelNear(image, 200, 0, Grey));
  // The diagonals of a 400 by 300 box pass x = 300 at y = 75 and y = 225, so y = 150 is clear of
  // both.
  EXPECT_TRUE(VoPixelNear(image, 300, 150, host.pane->GetPaneBackground()));

  // Good data goes in first, so that the count of 0 afterwards comes from the bad text and not
  // from the pane's initial state.
  host.pane->SetPatchData(Patches(4), -2);
  host.pane->SetPatchData(Patches(4).substr(1), -2); // odd length
  EXPECT_EQ(host.pane->GetPatchCount(), 0);
  host.pane->SetPatchData("zz" + Patches(4).substr(2), -2);
  EXPECT_EQ(host.pane->GetPatchCount(), 0);
  image = Render(host.pane);
  EXPECT_TRUE(VoPixelNear(image, 0, 150, Grey));
}

TEST(VowxColorPatchesPane, RefusedLayoutKeepsTheGrid) {
  Host host(0);
  host.pane->SetPatchData(Patches(10), -4);
  // Zero gives neither rows nor columns, and INT32_MIN has no positive counterpart in 32 bits. The
  // refused data holds three patches, not ten, so a half-accepted call would show in the counts.
  for (int bad : {0, INT32_MIN}) {
    EXPECT_THROW(host.pane->SetPatchData(Patches(3), bad), VoError);
    EXPECT_EQ(host.pane->GetPatchCount(), 10);
    EXPECT_EQ(host.pane->GetColumnCount(), 4);
    EXPECT_EQ(host.pane->GetRowCount(), 3);
  }
  try {
    host.pane->SetDisplayMode(3);
    // Reached only if the call did not throw.
    ADD_FAILURE();
  } catch (const VoError& e) {
    EXPECT_STREQ(e.GetMessage(), "Undefined display mode!");
  }
  EXPECT_EQ(host.pane->GetDisplayMode(), 0);
}

TEST(VowxColorPatchesPane, SameDataTwiceRedrawsNothing) {
  Host host(0);
  host.pane->SetPatchData(Patches(10), -4);
  // Paints still due from the first data are handled here, before counting starts.
  host.pane->Update();
  VoPumpEvents();
  // The window outlives this frame (the toolkit deletes it later): count outside the stack.
  auto paints = std::make_shared<int>(0);
  host.pane->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    // Skip passes the event on, so the pane still paints itself while it is being counted.
    ++*paints;
    event.Skip();
  });
  host.pane->SetPatchData(Patches(10), -4);
  host.pane->Update();
  VoPumpEvents();
  EXPECT_EQ(*paints, 0);

  std::string changed = Patches(10);
  // Only the start of the text changes, the first 48 digits; the layout stays the same, so the
  // repaint must come from the data.
  changed.replace(0, 48, Record(*wxBLACK));
  host.pane->SetPatchData(changed, -4);
  host.pane->Update();
  VoPumpEvents();
  // One change may arrive as several paint events, hence no exact number.
  EXPECT_GE(*paints, 1);
}

TEST(VowxColorPatchesPane, BlackFramesAndLabelsLeaveRoom) {
  // The size is chosen to give round cells: (425 - 25) / 4 = 100 wide and (320 - 20) / 3 = 100
  // high. Patch 0 covers x 25 to 124 and y 20 to 119, with its centre at (75, 70).
  Host host(VoPatchGrid::BlackFrames | VoPatchGrid::RowLetters | VoPatchGrid::ColumnNumbers,
            wxSize(425, 320));
  host.pane->SetDisplayMode(2);
  host.pane->SetPatchData(Patches(12), -4);
  const wxImage image = Render(host.pane);
  // Cells of 100 pixels start after the 25-pixel row label strip and the 20-pixel column strip.
  EXPECT_TRUE(VoPixelNear(image, 60, 20, *wxBLACK));
  EXPECT_TRUE(VoPixelNear(image, 25, 60, *wxBLACK));
  EXPECT_TRUE(VoPixelNear(image, 75, 70, PatchColour(0)));
  EXPECT_TRUE(VoPixelNear(image, 124, 70, *wxBLACK));
  // The label strip belongs to no patch: x = 24 is its last pixel column, x = 25 the first of the
  // cell.
  EXPECT_EQ(host.pane->HitTest(wxPoint(24, 70), host.pane->GetVirtualSize()), -1);
  EXPECT_EQ(host.pane->HitTest(wxPoint(25, 70), host.pane->GetVirtualSize()), 0);
}

TEST(VowxColorPatchesPane, RowScrollingAndScrollToPatch) {
  Host host(0, wxSize(220, 100));
  host.pane->SetDisplayMode(1);
  host.pane->SetPatchData(Patches(100), -10);
  int ux = 0;
  int uy = 0;
  host.pane->GetScrollPixelsPerUnit(&ux, &uy);
  int width = 0;
  int height = 0;
  host.pane->GetPatchSize(width, height, host.pane->GetVirtualSize());
  EXPECT_GT(height, 0);
  // One vertical scroll unit is one row, so the view start is counted in rows.
  EXPECT_EQ(uy, height);
  // The ten rows and no further: the last view ends within a row of the last one.
  EXPECT_GE(host.pane->GetVirtualSize().GetHeight(), 10 * height);
  EXPECT_LT(host.pane->GetVirtualSize().GetHeight(), 11 * height);

  // The result tells whether the view moved: patch 0 is already in view, while patch 90 begins the
  // last row, 90 / 10 = 9. Asking again for 90 moves nothing.
  EXPECT_FALSE(host.pane->ScrollToPatch(0));
  EXPECT_TRUE(host.pane->ScrollToPatch(90));
  int x = 0;
  int y = 0;
  host.pane->GetViewStart(&x, &y);
  EXPECT_GT(y, 0);
  EXPECT_TRUE(host.pane->IsPatchVisible(90, nullptr));
  EXPECT_FALSE(host.pane->ScrollToPatch(90));

  // Without row scrolling nothing scrolls.
  host.pane->SetDisplayMode(2);
  EXPECT_FALSE(host.pane->ScrollToPatch(90));
}

TEST(VowxColorPatchesPane, ResizingRefitsTheCells) {
  Host host(0);
  host.pane->SetPatchData(Patches(4), -2);
  int w = 0;
  int h = 0;
  host.pane->GetPatchSize(w, h, host.pane->GetVirtualSize());
  // Two by two patches in 400 by 300 would allow cells of 200 by 150; in the initial display mode
  // the width follows the smaller measure. At 200 by 200 both give 100.
  EXPECT_EQ(w, 150);
  host.pane->SetSize(wxSize(200, 200));
  // The new size reaches the pane through events, so they are handled before the cells are
  // measured again.
  VoPumpEvents();
  host.pane->GetPatchSize(w, h, host.pane->GetVirtualSize());
  EXPECT_EQ(w, 100);
  EXPECT_TRUE(VoPixelNear(Render(host.pane), 150, 150, PatchColour(3)));
}
