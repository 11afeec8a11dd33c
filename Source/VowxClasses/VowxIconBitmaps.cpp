/*
 * Makes small icons in memory, some from XPM text and the rest by computing each pixel, so no
 * image file is read. IconBitmapsFunc picks a picture by number and IconResource by name; the
 * computed ones go through MakeImage, which calls a function for each pixel and turns the result
 * into a bitmap. Transparency comes from an alpha channel, or in MaskedIcon from a mask colour. No
 * picture is cached: each call builds a new one.
 */
#include "VowxIconBitmaps.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Three colours: transparent, black, dark grey.
const char* const kArrowXpm[] = {
    "8 16 3 1", "  c None", ". c #000000", "+ c #404040",
    "        ", "        ", "        ", "        ", ".       ", "..      ", ".+.     ",
    ".++.    ", ".+++.   ", ".++.    ", ".+.     ", "..      ", ".       ", "        ",
    "        ", "        "};

// The only colour is None, so every pixel is transparent.
const char* const kEmptyXpm[] = {
    "16 16 1 1", "  c None",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                "};

// Seven colours: transparent, three greys and three light greens (a small check mark).
const char* const kCheckXpm[] = {
    "16 16 7 1", "  c None", ". c #606060", "+ c #909090", "@ c #C0C0C0", "a c #A8E0A0",
    "b c #80D078", "c c #58B850",
    "                ", " @@@@@@@@@@@@@@ ", " @++++++++++++@ ", " @+          +@ ",
    " @+        c +@ ", " @+       cb +@ ", " @+      cb  +@ ", " @+ c   cb   +@ ",
    " @+ bc cb    +@ ", " @+  bcb     +@ ", " @+   ba     +@ ", " @+    a     +@ ",
    " @+          +@ ", " @++++++++++++@ ", " @............@ ", "                "};

using PixelFunc = std::function<void(int x, int y, unsigned char* rgb, unsigned char* alpha)>;

wxBitmap MakeImage(int size, bool withAlpha, const PixelFunc& pixel) {
  // The false leaves the pixel memory unset, so the pixel function must write a colour for every
  // pixel, even a transparent one.
  wxImage image(size, size, false);
  if (withAlpha) image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = withAlpha ? image.GetAlpha() : nullptr;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Opaque unless the function changes it. The pointer is valid without an alpha channel too;
      // the value is then dropped.
      unsigned char a = 255;
      // Three bytes per pixel, row by row: at size 16, pixel (2, 1) is number 18 and starts at
      // byte 54.
      pixel(x, y, rgb + 3 * (y * size + x), &a);
      if (alpha) alpha[y * size + x] = a;
    }
  return wxBitmap(image);
}

void Put(unsigned char* rgb, int r, int g, int b) {
  rgb[0] = static_cast<unsigned char>(r);
  rgb[1] = static_cast<unsigned char>(g);
  rgb[2] = static_cast<unsigned char>(b);
}

// Vertical bars of the given colours inside a 1-pixel dark frame, transparent outside.
wxBitmap BarsIcon(const std::vector<wxColour>& colours) {
  const int n = static_cast<int>(colours.size());
  return MakeImage(16, true, [&](int x, int y, unsigned char* rgb, unsigned char* a) {
    if (x < 1 || x > 14 || y < 2 || y > 13) {
      Put(rgb, 0, 0, 0);
      *a = 0;
    } else if (x == 1 || x == 14 || y == 2 || y == 13) {
      Put(rgb, 40, 40, 40);
    } else {
      // Shares the 12 inner columns (x from 2 to 13) among n bars: three colours get four columns
      // each, while eight get two and one in turn. The list must not be empty, or the index would
      // be -1.
      const wxColour& c = colours[std::min(n - 1, (x - 2) * n / 12)];
      Put(rgb, c.Red(), c.Green(), c.Blue());
    }
  });
}

wxBitmap ColorantIcon(int count) {
  static const wxColour kInks[] = {wxColour(0, 160, 220), wxColour(220, 0, 130),
                                   wxColour(250, 220, 0), wxColour(30, 30, 30),
                                   wxColour(240, 110, 20), wxColour(20, 160, 70),
                                   wxColour(90, 60, 170), wxColour(150, 150, 150)};
  // Takes the first colours of the table, so count must lie between 1 and 8.
  return BarsIcon(std::vector<wxColour>(kInks, kInks + count));
}

// Grey background (the mask colour) with a shape drawn in the colour.
wxBitmap MaskedIcon(int size, const wxColour& colour) {
  wxBitmap bitmap = MakeImage(size, false, [&](int x, int y, unsigned char* rgb, unsigned char*) {
    const double c = (size - 1) / 2.0;
    // A filled disc: at size 16 the centre is 7.5 and the radius 6.08.
    if (std::hypot(x - c, y - c) <= size * 0.38)
      Put(rgb, colour.Red(), colour.Green(), colour.Blue());
    else
      Put(rgb, 240, 240, 240);
  });
  // The bitmap takes ownership of the mask. Exactly this grey becomes transparent, so it must
  // match the background above, and no icon may use it as its own colour.
  bitmap.SetMask(new wxMask(bitmap, wxColour(240, 240, 240)));
  return bitmap;
}

}  // namespace

wxBitmap IconBitmapsFunc(int index) {
  // Maps the second range of numbers onto the first: 10092 becomes 14, 10095 becomes 17 and 10098
  // becomes 20.
  if (index >= 10092 && index <= 10098) index -= 10092 - 14;
  switch (index) {
    case 0:
      return wxBitmap(kArrowXpm);
    case 1:
      return MakeImage(16, true, [](int x, int y, unsigned char* rgb, unsigned char* a) {
        Put(rgb, 0, 43, 71);
        *a = static_cast<unsigned char>((x + y) * 255 / 30);
      });
    case 2:
      return MakeImage(16, true, [](int x, int y, unsigned char* rgb, unsigned char* a) {
        // Runs from 30 at the left to 240 at x = 15, within a byte.
        const int v = 30 + x * 14;
        Put(rgb, v, v, v);
        *a = (y < 2 || y > 13) ? 0 : 255;
      });
    case 3:
      return BarsIcon({wxColour(220, 30, 30), wxColour(30, 180, 30), wxColour(30, 60, 220)});
    case 4:
      return ColorantIcon(4);
    case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
      // 5 to 12 become one to eight bars, so 8 gives the same picture as 4.
      return ColorantIcon(index - 4);
    case 13:
      return MakeImage(16, true, [](int x, int y, unsigned char* rgb, unsigned char* a) {
        const double dx = x - 7.5, dy = y - 7.5;
        const double angle = std::atan2(dy, dx);
        // Red and green stay within 28 to 228 and blue within 48 to 208, so no value leaves the
        // byte range.
        Put(rgb, 128 + static_cast<int>(100 * std::cos(angle)),
            128 + static_cast<int>(100 * std::sin(angle)), 128 - static_cast<int>(80 * std::cos(angle)));
        *a = std::hypot(dx, dy) <= 7.5 ? 255 : 0;
      });
    case 14:
      return MaskedIcon(16, wxColour(0, 43, 71));
    case 15:
      return wxBitmap(kEmptyXpm);
    case 16:
      return MaskedIcon(16, wxColour(20, 160, 70));
    case 17:
      return MaskedIcon(32, wxColour(0, 43, 71));
    case 18:
      return MaskedIcon(16, wxColour(200, 40, 40));
    case 19:
      return MaskedIcon(16, wxColour(240, 170, 0));
    case 20:
      return wxBitmap(kCheckXpm);
    default:
      return wxBitmap();
  }
}

wxIcon IconResource(const wxString& name) {
  wxIcon icon;
  int size = 0;
  if (name == "Icon16")
    size = 16;
  else if (name == "FrameIcon")
    size = 32;
  else
    return icon;
  // A colour wheel: hue round the centre, saturation growing outwards.
  const double centre = (size - 1) / 2.0;
  const wxBitmap wheel = MakeImage(size, true, [centre](int x, int y, unsigned char* rgb, unsigned char* a) {
    const double dx = x - centre, dy = y - centre;
    const double radius = std::hypot(dx, dy);
    // Turns the angle from -pi..pi into 0..1: 0.5 at the right, and near 0 or 1 at the left, where
    // the circle closes.
    const double hue = (std::atan2(dy, dx) + M_PI) / (2 * M_PI);
    // A hue of 1 is the same as 0 and is folded back. The saturation is capped because the corners
    // lie beyond the radius; they are made transparent below.
    const wxImage::RGBValue c =
        wxImage::HSVtoRGB(wxImage::HSVValue(hue >= 1.0 ? 0.0 : hue, std::min(1.0, radius / centre), 1.0));
    Put(rgb, c.red, c.green, c.blue);
    *a = radius <= centre ? 255 : 0;
  });
  icon.CopyFromBitmap(wheel);
  return icon;
}
