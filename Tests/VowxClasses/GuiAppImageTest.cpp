/*
 * Checks how a picture is fetched from the library and shown in a static bitmap control.
 * ShowAppImage first announces the picture's size, then asks for the pixels of a region by sending
 * the address of a buffer, which the library fills during the call; FetchAppImage does the second
 * step alone. The result is scaled down to the control, keeping its aspect. A fake library records
 * the calls and paints the buffer red, so the tests can check both the messages and the picture.
 */
#include <wx/statbmp.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <cstring>
#include <string>
#include <vector>

#include "VoAppLibrary.h"
#include "VoFakeLibrary.h"
#include "VoGuiTest.h"
#include "VowxAppImage.h"

namespace {

// The library's side of 4963: fills the region with red rows, reading its size from the text.
void FillRegion(const VoFakeCall& call) {
  // The hook sees the other messages too, among them the size message, whose param is 0 and holds
  // no address.
  if (call.id != MsgImagePixels || !call.param) return;
  int x0, y0, x1, y1;
  if (sscanf(call.text.c_str(), "%d %d %d %d", &x0, &y0, &x1, &y1) != 4) return;
  unsigned char* pixels = reinterpret_cast<unsigned char*>(static_cast<intptr_t>(call.param));
  // The right and lower bounds are exclusive: "0 0 200 100" means 200 * 100 = 20000 pixels of
  // three bytes each, with no padding between rows.
  const size_t count = static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0);
  for (size_t i = 0; i < count; ++i) {
    pixels[3 * i] = 250;
    pixels[3 * i + 1] = 0;
    pixels[3 * i + 2] = 0;
  }
}

constexpr VoCommId kImage = 0x51;

class AppImage : public testing::Test {
protected:
  void SetUp() override {
    library = std::make_unique<VoFakeLibrary>();
    // The tests compare exact call counts, so idle messages must not be recorded among the calls.
    library->recordIdle = false;
    library->onCall = FillRegion;
    frame = new wxFrame(nullptr, wxID_ANY, "image", wxDefaultPosition, wxSize(600, 500));
    frame->Show();
  }
  void TearDown() override {
    library.reset();
    frame->Destroy();
    // Destroy only schedules the deletion of a top-level window; pumping events lets it happen
    // before the next test.
    VoPumpEvents();
  }
  wxStaticBitmap* Control(int w, int h) {
    wxStaticBitmap* control = new wxStaticBitmap(frame, wxID_ANY, wxBitmap(3, 3), wxDefaultPosition, wxSize(w, h));
    control->SetSize(w, h);
    return control;
  }
  std::vector<VoFakeCall>& Calls() { return library->calls; }

  std::unique_ptr<VoFakeLibrary> library;
  wxFrame* frame = nullptr;
};

}  // namespace

TEST_F(AppImage, AsksForTheSizeThenFillsTheBufferAndScalesToFit) {
  struct Case {
    wxSize control;
    wxSize shown;
  };
  // The tighter side decides: a width of 100 halves 200x100 to 100x50, and so does a height of 50.
  // In 300x300 the picture keeps its size, as it is not enlarged.
  const Case cases[] = {{{100, 100}, {100, 50}}, {{300, 300}, {200, 100}}, {{400, 50}, {100, 50}}};
  for (const Case& c : cases) {
    library->Clear();
    wxStaticBitmap* control = Control(c.control.x, c.control.y);
    ShowAppImage(control, kImage, wxSize(200, 100), wxPoint(0, 0));
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].id, MsgImageSize);
    EXPECT_EQ(Calls()[0].text, "200 100");
    EXPECT_EQ(Calls()[0].target, kImage);
    EXPECT_EQ(Calls()[0].param, 0);
    EXPECT_EQ(Calls()[1].id, MsgImagePixels);
    EXPECT_EQ(Calls()[1].text, "0 0 200 100");
    EXPECT_EQ(Calls()[1].target, kImage);
    EXPECT_NE(Calls()[1].param, 0);
    const wxBitmap shown = control->GetBitmap();
    ASSERT_TRUE(shown.IsOk());
    EXPECT_EQ(shown.GetSize(), c.shown) << c.control.x << "x" << c.control.y;
    const wxImage image = shown.ConvertToImage();
    // Scaling and the conversion to a bitmap and back may shift a colour slightly, hence the
    // tolerance.
    EXPECT_NEAR(image.GetRed(shown.GetWidth() / 2, shown.GetHeight() / 2), 250, 3);
  }
}

TEST_F(AppImage, EmptyOrUnknownSizesClearThePicture) {
  wxStaticBitmap* control = Control(100, 100);
  // The offset equals the picture's width, so 200 - 200 = 0 columns are left to fetch.
  ShowAppImage(control, kImage, wxSize(200, 100), wxPoint(200, 0));
  ASSERT_EQ(Calls().size(), 1u) << "the size goes out, no pixels are asked for";
  EXPECT_EQ(Calls()[0].id, MsgImageSize);
  EXPECT_FALSE(control->GetBitmap().IsOk());

  library->Clear();
  wxStaticBitmap* other = Control(100, 100);
  // A negative width stops everything before the first message, unlike the empty region above,
  // where the size still goes out.
  ShowAppImage(other, kImage, wxSize(-1, 100), wxPoint(0, 0));
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(other->GetBitmap().IsOk());
  ShowAppImage(nullptr, kImage, wxSize(10, 10), wxPoint(0, 0));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(AppImage, AbsurdRegionsAreRefusedBeforeAnyBufferIsMade) {
  wxStaticBitmap* control = Control(100, 100);
  FetchAppImage(control, 0, 0, 100000, 100000, kImage);
  // INT_MAX - INT_MIN does not fit in an int, so such a region has to be refused without relying
  // on that difference.
  FetchAppImage(control, INT_MIN, 0, INT_MAX, 10, kImage);
  FetchAppImage(control, 0, 0, kMaxAppImageSide + 1, 1, kImage);
  EXPECT_TRUE(Calls().empty());
  EXPECT_FALSE(control->GetBitmap().IsOk());
  FetchAppImage(control, 0, 0, kMaxAppImageSide, 1, kImage);
  ASSERT_EQ(Calls().size(), 1u) << "the largest side still works";
  EXPECT_TRUE(control->GetBitmap().IsOk());
  // Scaled to a width of 100, the height of 1 would round down to 0, and a bitmap without rows is
  // not valid.
  EXPECT_EQ(control->GetBitmap().GetHeight(), 1) << "a thin picture keeps a pixel";
}

TEST_F(AppImage, WithoutALibraryThePictureIsBlack) {
  library.reset();
  wxStaticBitmap* control = Control(50, 50);
  // Nobody writes to the buffer here, so a black picture shows that it starts out as zeros.
  FetchAppImage(control, 0, 0, 20, 10, kImage);
  ASSERT_TRUE(control->GetBitmap().IsOk());
  const wxImage image = control->GetBitmap().ConvertToImage();
  EXPECT_EQ(image.GetRed(5, 5), 0);
  EXPECT_EQ(image.GetGreen(5, 5), 0);
}

TEST(AppImageFit, ScalesDownKeepingTheAspect) {
  EXPECT_EQ(FitAppImageSize(wxSize(200, 100), wxSize(100, 100)), wxSize(100, 50));
  EXPECT_EQ(FitAppImageSize(wxSize(200, 100), wxSize(400, 50)), wxSize(100, 50));
  EXPECT_EQ(FitAppImageSize(wxSize(200, 100), wxSize(200, 100)), wxSize(200, 100));
  // A control without a size yet sets no limit, so the picture keeps its own size.
  EXPECT_EQ(FitAppImageSize(wxSize(200, 100), wxSize(0, 0)), wxSize(200, 100));
  // 8000 to 100 is a factor of 1/80; the height of 0.0125 is raised to 1.
  EXPECT_EQ(FitAppImageSize(wxSize(8000, 1), wxSize(100, 100)), wxSize(100, 1));
}
