#include "VoGuiTest.h"
#include "VowxColorPane.h"


namespace {

// Paints a swatch of its own size into a bitmap of the given background.
wxImage Render(VowxColorPane* pane, const wxColour& back = wxColour(10, 200, 10)) {
  const wxSize size = pane->GetSize();
  wxBitmap bitmap(size.GetWidth(), size.GetHeight(), 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(back));
    dc.Clear();
    pane->PaintSwatch(dc, size.GetWidth(), size.GetHeight());
  }
  return bitmap.ConvertToImage();
}

struct Host {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "swatch", wxPoint(20, 20), wxSize(400, 300));
  wxPanel* panel = new wxPanel(frame);
  Host() { frame->Show(); }
  ~Host() { frame->Destroy(); }
};

const wxColour Red(255, 0, 0);
const wxColour Blue(0, 0, 255);

} // namespace

TEST(VowxColorPane, FourDisplayTypes) {
  Host host;
  auto* pane = new VowxColorPane(host.panel, 101, wxSize(60, 40), Blue, Red, 1, 0);
  EXPECT_EQ(pane->GetName(), "panel");
  EXPECT_EQ(pane->GetId(), 101);
  EXPECT_EQ(pane->GetSize(), wxSize(60, 40));

  // 0: framed rectangle.
  wxImage image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 30, 20, Red));
  EXPECT_TRUE(VoPixelNear(image, 0, 20, Blue));
  EXPECT_TRUE(VoPixelNear(image, 59, 20, Blue));
  EXPECT_TRUE(VoPixelNear(image, 30, 39, Blue));

  // 1: upper-left half fill colour, lower-right half border colour.
  pane->SetDisplayType(1);
  image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 5, 5, Red));
  EXPECT_TRUE(VoPixelNear(image, 54, 34, Blue));

  // 2: an ellipse; its corners show what was there.
  pane->SetDisplayType(2);
  image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 30, 20, Red));
  EXPECT_TRUE(VoPixelNear(image, 1, 1, wxColour(10, 200, 10)));
  EXPECT_TRUE(VoPixelNear(image, 3, 20, Blue));

  // 3: top band fill colour, lower left border colour, lower right fixed grey.
  pane->SetDisplayType(3);
  image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 30, 5, Red));
  EXPECT_TRUE(VoPixelNear(image, 10, 35, Blue));
  EXPECT_TRUE(VoPixelNear(image, 50, 35, wxColour(128, 128, 128)));

  // Any other type is the framed rectangle.
  pane->SetDisplayType(9);
  image = Render(pane);
  EXPECT_TRUE(VoPixelNear(image, 30, 20, Red));
}

TEST(VowxColorPane, OnePixelHighSwatchIsALineInTheBorderColour) {
  Host host;
  auto* pane = new VowxColorPane(host.panel, wxID_ANY, wxSize(30, 1), Blue, Red, 1, 0);
  const wxImage image = Render(pane);
  // (line ends are smoothed by the toolkit: sample inside them)
  EXPECT_TRUE(VoPixelNear(image, 1, 0, Blue));
  EXPECT_TRUE(VoPixelNear(image, 15, 0, Blue));
  EXPECT_TRUE(VoPixelNear(image, 28, 0, Blue));
  // The line runs from the first pixel to the last one, W - 1: both ends are drawn alike.
  const wxColour start(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
  EXPECT_TRUE(VoPixelNear(image, 29, 0, start, 2));

  auto* tall = new VowxColorPane(host.panel, wxID_ANY, wxSize(1, 30), Blue, Red, 1, 0);
  const wxImage column = Render(tall);
  EXPECT_TRUE(VoPixelNear(column, 0, 15, Blue));
  const wxColour top(column.GetRed(0, 0), column.GetGreen(0, 0), column.GetBlue(0, 0));
  EXPECT_TRUE(VoPixelNear(column, 0, 29, top, 2));
}

TEST(VowxColorPane, ColourTextAndSetters) {
  Host host;
  auto* pane = new VowxColorPane(host.panel, wxID_ANY, wxSize(20, 20), Blue, Red, 3, 0);
  struct Case {
    const char* text;
    wxColour want;
  } cases[] = {
      {"300 20 10", wxColour(44, 20, 10)},
      {"1 2", wxColour(44, 20, 10)},          // two numbers: unchanged
      {"  7\t8\n9 trailing", wxColour(7, 8, 9)},
      {"x 1 2 3", wxColour(7, 8, 9)},
      {"-1 256 99999999999", wxColour(255, 0, 255)}, // low bytes; a huge number is pinned first
      {"", wxColour(255, 0, 255)},
  };
  for (const Case& c : cases) {
    pane->SetColourText(c.text);
    EXPECT_EQ(pane->GetColour(), c.want) << c.text;
    EXPECT_EQ(pane->GetColour().Alpha(), 255);
  }

  pane->SetColourText(VoString("1 2 3"));
  EXPECT_EQ(pane->GetColour(), wxColour(1, 2, 3));
  pane->SetColourText(wxString("4 5 6"));
  EXPECT_EQ(pane->GetColour(), wxColour(4, 5, 6));

  pane->SetBorder(Red, -1);
  EXPECT_EQ(pane->GetBorderColour(), Red);
  EXPECT_EQ(pane->GetBorderWidth(), 3);
  pane->SetColours(Blue, wxColour(1, 2, 3), 10);
  EXPECT_EQ(pane->GetColour(), Blue);
  EXPECT_EQ(pane->GetBorderColour(), wxColour(1, 2, 3));
  EXPECT_EQ(pane->GetBorderWidth(), 10);
}

TEST(VowxColorPane, ResizingRepaintsTheWholeSwatch) {
  Host host;
  auto* pane = new VowxColorPane(host.panel, wxID_ANY, wxSize(20, 20), Blue, Red, 1, 0);
  VoPumpEvents();
  // The window outlives this frame (the toolkit deletes it later): count outside the stack.
  auto paints = std::make_shared<int>(0);
  pane->Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    ++*paints;
    event.Skip();
  });
  pane->SetSize(wxSize(50, 50));
  pane->Update();
  VoPumpEvents();
  EXPECT_GE(*paints, 1);
}
