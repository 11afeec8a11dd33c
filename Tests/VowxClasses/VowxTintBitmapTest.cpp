// Tint pictures and the derived state pictures of the bitmap buttons, without a display.
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <functional>

#include "VoError.h"
#include "VowxBitmapButtonBase.h"
#include "VowxTintBitmap.h"

namespace {

// Pixels are three bytes each, row after row without padding: (2, 2) in a picture 6 wide starts at
// byte 3 * (2 * 6 + 2) = 42. The picture must be filled, since nothing is checked here.
const unsigned char* Pixel(const VowxTintBitmap& tint, int x, int y) {
  return tint.GetPixels() + 3 * (y * tint.GetWidth() + x);
}

// Turns a thrown VoError into its code and gives 0 when nothing was thrown; other exceptions pass
// through to the test.
int ErrorCode(const std::function<void()>& code) {
  try {
    code();
  } catch (const VoError& error) {
    return error.code;
  }
  return 0;
}

wxImage OnePixel(unsigned char r, unsigned char g, unsigned char b) {
  wxImage image(1, 1);
  image.SetRGB(0, 0, r, g, b);
  // The image needs an alpha channel before SetAlpha may be used. The value 77 is neither opaque
  // nor transparent, so a reset would be noticed.
  image.InitAlpha();
  image.SetAlpha(0, 0, 77);
  return image;
}

}  // namespace

TEST(TintBitmap, RectangleWithBorderMarksTheFillAsKeyArea) {
  VowxTintBitmap tint(wxSize(6, 4));
  tint.CreateRect(wxSize(6, 4), wxColour(10, 20, 30), wxColour(200, 0, 0), 1);
  ASSERT_NE(tint.GetPixels(), nullptr);
  EXPECT_EQ(Pixel(tint, 0, 0)[0], 200);
  EXPECT_EQ(Pixel(tint, 2, 2)[2], 30);
  // In the mask 0 marks the key area, which ColorBitmap repaints, and 255 marks pixels it must
  // leave alone. The mask has one entry per pixel, so (2, 2) is entry 2 * 6 + 2 = 14.
  EXPECT_EQ(tint.GetMask().GetAt(0), 255);
  EXPECT_EQ(tint.GetMask().GetAt(2 * 6 + 2), 0);
  tint.ColorBitmap(wxColour(1, 2, 3));
  EXPECT_EQ(Pixel(tint, 2, 2)[0], 1);
  EXPECT_EQ(Pixel(tint, 5, 3)[0], 200) << "the border is not recoloured";

  VowxTintBitmap sameBorder(wxSize(3, 3));
  sameBorder.CreateRect(wxSize(3, 3), wxColour(9, 9, 9), wxColour(9, 9, 9), 1);
  EXPECT_EQ(sameBorder.GetMask().GetAt(0), 0) << "a border of the fill's colour is key area too";
}

TEST(TintBitmap, NullFillTakesTheFirstUnusedColour) {
  VowxTintBitmap tint(wxSize(5, 5));
  // A border of 2 in a 5 by 5 picture leaves only the centre as fill. With no fill colour given,
  // it gets one the border does not use, here (1, 0, 0).
  tint.CreateRect(wxSize(5, 5), wxNullColour, wxColour(0, 0, 255), 2);
  const unsigned char* centre = Pixel(tint, 2, 2);
  EXPECT_EQ(centre[0], 1);
  EXPECT_EQ(centre[1], 0);
  EXPECT_EQ(centre[2], 0);
  tint.ColorBitmap(wxColour(50, 60, 70));
  EXPECT_EQ(Pixel(tint, 2, 2)[1], 60);
  EXPECT_EQ(Pixel(tint, 1, 1)[2], 255) << "only the key area changes";
}

TEST(TintBitmap, RefusesEmptySizesAndUnfilledRecords) {
  VowxTintBitmap tint(wxSize(0, 4));
  EXPECT_EQ(ErrorCode([&] { tint.CreateRect(wxSize(0, 4), *wxRED, *wxBLACK, 1); }), ErrBadArgument);
  EXPECT_EQ(ErrorCode([&] { tint.CreateRect(wxSize(4, -1), *wxRED, *wxBLACK, 1); }), ErrBadArgument);
  // No rectangle was made, so there is nothing to recolour; this reports a different code from a
  // bad size.
  EXPECT_EQ(ErrorCode([&] { tint.ColorBitmap(*wxRED); }), ErrSyntax);
  EXPECT_EQ(tint.GetPixels(), nullptr);
}

TEST(TintBitmap, ARectOfAnotherSizeKeepsBufferAndSizeTogether) {
  VowxTintBitmap tint(wxSize(2, 2));
  // The size given here replaces the 2 by 2 of the constructor, and the mask must follow with 8 *
  // 8 = 64 entries. Otherwise pixel (7, 7) below would lie outside the buffer.
  tint.CreateRect(wxSize(8, 8), *wxRED, wxNullColour, 0);
  EXPECT_EQ(tint.GetWidth(), 8);
  EXPECT_EQ(tint.GetMask().GetCount(), 64);
  tint.ColorBitmap(*wxGREEN);
  EXPECT_EQ(Pixel(tint, 7, 7)[1], 255);
}

TEST(TintBitmap, LoadsAPictureWithItsMaskAsKeyArea) {
  wxImage image(3, 1);
  image.SetRGB(0, 0, 255, 0, 255);  // the mask colour
  image.SetRGB(1, 0, 10, 10, 10);   // the source colour
  image.SetRGB(2, 0, 90, 91, 92);
  image.SetMaskColour(255, 0, 255);
  // Saving a PNG needs its handler, which another test may have registered already; wxImage takes
  // ownership of the new one.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // CreateTempFileName also creates the file, so both it and the .png beside it are removed at the
  // end.
  const wxString base = wxFileName::CreateTempFileName("tint");
  const wxString file = base + ".png";
  ASSERT_TRUE(image.SaveFile(file, wxBITMAP_TYPE_PNG));
  // The three pixels take three paths: the mask colour becomes the key colour 7 with mask 0, the
  // source colour becomes (1, 2, 3), and the third keeps its own values.
  VowxTintBitmap tint(file, wxColour(1, 2, 3), wxColour(7, 7, 7), wxColour(10, 10, 10));
  ASSERT_EQ(tint.GetWidth(), 3);
  EXPECT_EQ(Pixel(tint, 0, 0)[0], 7);
  EXPECT_EQ(tint.GetMask().GetAt(0), 0);
  EXPECT_EQ(Pixel(tint, 1, 0)[2], 3) << "the source colour is replaced";
  EXPECT_EQ(Pixel(tint, 2, 0)[1], 91);
  EXPECT_EQ(tint.GetMask().GetAt(2), 255);

  // A file that cannot be loaded does not throw; the object just stays without pixels.
  VowxTintBitmap missing(file + ".missing.png", *wxRED, *wxRED, *wxRED);
  EXPECT_EQ(missing.GetPixels(), nullptr);
  wxRemoveFile(file);
  wxRemoveFile(base);
}

TEST(StatePictures, DarkerLighterAndGreyChannels) {
  struct Case {
    unsigned char in, darker, lighter;
  };
  // 7 and 8 lie on either side of a step: 7 darkens to 0, but 8 to 6. At the ends, 0 stays 0 both
  // ways and 255 cannot get lighter.
  const Case cases[] = {{255, 186, 255}, {7, 0, 13}, {0, 0, 0}, {128, 96, 191}, {8, 6, 15}};
  for (const Case& c : cases) {
    wxImage darker = OnePixel(c.in, c.in, c.in);
    VowxBitmapButtonBase::MakeDarkerImage(darker);
    EXPECT_EQ(darker.GetRed(0, 0), c.darker) << int(c.in);
    // Different values in the three channels show that each is lightened on its own.
    wxImage lighter = OnePixel(c.in, 0, 255);
    VowxBitmapButtonBase::MakeLighterImage(lighter);
    EXPECT_EQ(lighter.GetRed(0, 0), c.lighter) << int(c.in);
    EXPECT_EQ(lighter.GetGreen(0, 0), 0);
    EXPECT_EQ(lighter.GetBlue(0, 0), 255);
    EXPECT_EQ(lighter.GetAlpha(0, 0), 77) << "alpha is kept";
  }
  // The sum 61 divided by 3 gives 20 after dropping the fraction, so the grey is a plain average
  // of the channels.
  wxImage grey = OnePixel(10, 20, 31);
  VowxBitmapButtonBase::MakeGreyImage(grey);
  EXPECT_EQ(grey.GetRed(0, 0), 20);
  EXPECT_EQ(grey.GetBlue(0, 0), 20);
}
