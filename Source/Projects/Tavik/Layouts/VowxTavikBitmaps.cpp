// The small status and tool icons of the pages. The two palette pictures are kept as pixel data;
// the others are drawn here from a few shapes, anti-aliased by sampling each pixel 4 x 4 times.
#include "VowxTavik_wdr.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// The empty placeholder: one colour, transparent.
const char* const kEmptyXpm[] = {
    "16 15 1 1", "  c None",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                ", "                ",
    "                ", "                ", "                "};

// The face of the small clear buttons: a grey cross in seven greys on transparent ground.
const char* const kCrossXpm[] = {
    "16 16 8 1", "  c None", ". c #404040", "+ c #505050", "@ c #686868", "# c #7C7C7C",
    "$ c #909090", "% c #A8A8A8", "& c #C4C4C4",
    "                ", "                ", "                ", "   &$      $&   ",
    "   $+@    @+$   ", "    @.@  @.@    ", "     @.%%.@     ", "      #..#      ",
    "      #..#      ", "     @.%%.@     ", "    @.@  @.@    ", "   $+@    @+$   ",
    "   &$      $&   ", "                ", "                ", "                "};

using Shape = std::function<bool(double x, double y)>;

// Straight-alpha RGBA pixels that shapes are painted onto.
class IconCanvas {
public:
  // Starts every pixel with the same ground. An alpha of 0 gives a transparent canvas, 255 an
  // opaque one.
  IconCanvas(int width, int height, const wxColour& ground, unsigned char groundAlpha)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height) {
    for (Pixel& p : pixels) {
      p = {ground.Red() / 255.0, ground.Green() / 255.0, ground.Blue() / 255.0, groundAlpha / 255.0};
    }
  }

  // Paints the colour where the shape holds, weighted by how much of each pixel it covers.
  void Fill(const Shape& shape, const wxColour& colour) {
    constexpr int kSamples = 4;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        int inside = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            // Samples lie at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and
            // 0.875, so shapes are tested evenly about the pixel's middle. Coordinates are in
            // pixels with y pointing down.
            inside += shape(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples) ? 1 : 0;
          }
        }
        // Untouched pixels must be skipped: on a transparent ground a cover of 0 would make the
        // resulting alpha 0, and Over divides by it. With 8 of 16 samples inside, the cover is
        // 0.5.
        if (inside > 0) {
          Over(pixels[static_cast<size_t>(y) * width + x], colour, double(inside) / (kSamples * kSamples));
        }
      }
    }
  }

  wxImage ToImage(bool withAlpha) const {
    // The pixel memory is left uncleared because the loop below writes every byte. wxImage keeps
    // colour as packed RGB triples and alpha as a separate plane, hence the two index forms.
    wxImage image(width, height, false);
    if (withAlpha) {
      image.InitAlpha();
    }
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = withAlpha ? image.GetAlpha() : nullptr;
    for (size_t i = 0; i < pixels.size(); ++i) {
      rgb[3 * i] = Byte(pixels[i].r);
      rgb[3 * i + 1] = Byte(pixels[i].g);
      rgb[3 * i + 2] = Byte(pixels[i].b);
      if (alpha) {
        alpha[i] = Byte(pixels[i].a);
      }
    }
    return image;
  }

private:
  // All four channels run from 0 to 1, and the colour is not multiplied by the alpha.
  struct Pixel {
    double r, g, b, a;
  };

  // Lays the colour over the pixel and divides by the new alpha to keep the colour straight. White
  // at cover 0.5 over opaque black gives alpha 1 and grey 0.5; over a transparent pixel it gives
  // alpha 0.5 and pure white, so soft edges take no tint from the ground.
  static void Over(Pixel& p, const wxColour& colour, double cover) {
    const double a = cover + p.a * (1 - cover);
    auto mix = [&](double top, double below) { return (top * cover + below * p.a * (1 - cover)) / a; };
    p = {mix(colour.Red() / 255.0, p.r), mix(colour.Green() / 255.0, p.g), mix(colour.Blue() / 255.0, p.b), a};
  }

  // Clamping comes first, so rounding errors cannot wrap around in the byte; 0.5 becomes 128.
  static unsigned char Byte(double v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

Shape Disc(double cx, double cy, double r) {
  return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= r; };
}

Shape Ring(double cx, double cy, double inner, double outer) {
  return [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy);
    return d >= inner && d <= outer;
  };
}

Shape Box(double left, double top, double right, double bottom) {
  return [=](double x, double y) { return x >= left && x <= right && y >= top && y <= bottom; };
}

// A stroke of the given width from (x0, y0) to (x1, y1), with round ends.
Shape Stroke(double x0, double y0, double x1, double y1, double width) {
  return [=](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0;
    // Finds the nearest point of the segment as a fraction t of its length. For the stroke (8, 4)
    // to (8, 8.8), the point (8, 10) gives 1.25, clamped to 1; it is 1.2 from the end and lies
    // outside a width of 2.2. The two ends must differ, or this divides by 0.
    const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2;
  };
}

Shape Triangle(double ax, double ay, double bx, double by, double cx, double cy) {
  return [=](double x, double y) {
    // The sign tells on which side of the line from p to q the point lies. A point inside has the
    // same sign for all three edges; accepting both signs lets the corners come in either turning
    // direction.
    auto side = [&](double px, double py, double qx, double qy) { return (qx - px) * (y - py) - (qy - py) * (x - px); };
    const double d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
  };
}

// A toothed wheel with a hole in its middle.
Shape Gear(double cx, double cy, double root, double tip, int teeth, double hole) {
  return [=](double x, double y) {
    const double d = std::hypot(x - cx, y - cy);
    if (d < hole || d > tip) {
      return false;
    }
    // Measures the angle in teeth, the first half of each step being tooth and the second half
    // gap. With 8 teeth, -10 degrees gives about -0.22; floor makes that the fraction 0.78, a gap,
    // so negative angles need no case of their own.
    const double turn = std::atan2(y - cy, x - cx) / (2 * M_PI) * teeth;
    return d <= root || turn - std::floor(turn) < 0.5;
  };
}

const wxColour kWhite(255, 255, 255);
// The ground of the masked icons, which their mask makes transparent.
const wxColour kMaskGround(240, 240, 240);

wxBitmap Gears() {
  // This icon has neither mask nor alpha, so its grey ground stays visible.
  IconCanvas canvas(16, 14, wxColour(236, 236, 236), 255);
  canvas.Fill(Gear(5.5, 6, 3.6, 5.2, 8, 1.5), wxColour(112, 112, 112));
  canvas.Fill(Gear(12, 9.5, 2.2, 3.3, 6, 0.9), wxColour(150, 150, 150));
  return wxBitmap(canvas.ToImage(false));
}

// The canvas must have been made with kMaskGround. Only pixels of exactly that colour become
// transparent; edge pixels blended with it stay opaque, and an icon must not use the colour
// itself.
wxBitmap MaskedIcon(IconCanvas& canvas) {
  wxImage image = canvas.ToImage(false);
  image.SetMaskColour(kMaskGround.Red(), kMaskGround.Green(), kMaskGround.Blue());
  return wxBitmap(image);
}

wxBitmap ErrorIcon() {
  IconCanvas canvas(16, 16, kMaskGround, 255);
  canvas.Fill(Disc(8, 8, 7.5), wxColour(210, 40, 40));
  canvas.Fill(Stroke(8, 4, 8, 8.8, 2.2), kWhite);
  canvas.Fill(Disc(8, 11.9, 1.2), kWhite);
  return MaskedIcon(canvas);
}

wxBitmap SuccessIcon() {
  IconCanvas canvas(16, 16, kMaskGround, 255);
  canvas.Fill(Disc(8, 8, 7.5), wxColour(40, 160, 60));
  // Both strokes of the tick share the point (7, 10.8), where their round ends close the corner.
  canvas.Fill(Stroke(4.3, 8.2, 7, 10.8, 2), kWhite);
  canvas.Fill(Stroke(7, 10.8, 11.8, 5.2, 2), kWhite);
  return MaskedIcon(canvas);
}

wxBitmap WarningIcon() {
  IconCanvas canvas(16, 16, kWhite, 0);
  canvas.Fill(Triangle(8, 0.6, 15.6, 15, 0.4, 15), wxColour(240, 140, 20));
  canvas.Fill(Stroke(8, 5.4, 8, 9.6, 2), kWhite);
  canvas.Fill(Disc(8, 12.4, 1.1), kWhite);
  return wxBitmap(canvas.ToImage(true));
}

wxBitmap InformationIcon() {
  IconCanvas canvas(16, 16, kWhite, 0);
  canvas.Fill(Disc(8, 8, 7.5), wxColour(40, 100, 200));
  canvas.Fill(Disc(8, 4.4, 1.2), kWhite);
  canvas.Fill(Box(7, 6.6, 9, 12), kWhite);
  canvas.Fill(Box(6, 11.2, 10, 12.4), kWhite);
  return wxBitmap(canvas.ToImage(true));
}

wxBitmap MagnifierIcon() {
  IconCanvas canvas(16, 16, kWhite, 0);
  canvas.Fill(Disc(6.5, 6.5, 4.4), wxColour(200, 225, 245));
  // The ring starts at 4.2, inside the glass radius of 4.4, so no gap shows between them.
  canvas.Fill(Ring(6.5, 6.5, 4.2, 5.8), wxColour(70, 70, 80));
  canvas.Fill(Stroke(10.6, 10.6, 14.4, 14.4, 2.8), wxColour(70, 70, 80));
  return wxBitmap(canvas.ToImage(true));
}

wxBitmap BusyIcon() {
  IconCanvas canvas(16, 16, kWhite, 0);
  const wxColour frame(90, 70, 50);
  // Later fills cover earlier ones: the glass comes first, then the sand, and last the bars, which
  // hide the glass's outer edges. The two glass triangles meet at (8, 8).
  canvas.Fill(Triangle(4, 2.5, 12, 2.5, 8, 8), wxColour(215, 230, 240));
  canvas.Fill(Triangle(4, 13.5, 12, 13.5, 8, 8), wxColour(215, 230, 240));
  canvas.Fill(Triangle(6, 4.5, 10, 4.5, 8, 6.8), wxColour(230, 170, 40));
  canvas.Fill(Triangle(4.6, 13.5, 11.4, 13.5, 8, 10.2), wxColour(230, 170, 40));
  canvas.Fill(Box(2.5, 1, 13.5, 2.6), frame);
  canvas.Fill(Box(2.5, 13.4, 13.5, 15), frame);
  return wxBitmap(canvas.ToImage(true));
}

}  // namespace

namespace {

wxBitmap DrawPicture(int index) {
  switch (index) {
    case 0:
      return wxBitmap(kEmptyXpm);
    case 1:
      return Gears();
    case 2:
      return ErrorIcon();
    case 3:
      return SuccessIcon();
    case 4:
      return WarningIcon();
    case 5:
      return wxBitmap(kCrossXpm);
    case 6:
      return InformationIcon();
    case 7:
      return MagnifierIcon();
    case 8:
      return BusyIcon();
    default:
      return wxNullBitmap;
  }
}

}  // namespace

wxBitmap TavikBitmapsFunc(int index) {
  // Drawn once: the information row changes its picture with every note of the library.
  static wxBitmap drawn[9];
  // A new picture needs both a case in DrawPicture and a larger array, since an index past the
  // array returns the null bitmap before anything is drawn.
  if (index < 0 || index >= static_cast<int>(std::size(drawn))) return wxNullBitmap;
  if (!drawn[index].IsOk()) drawn[index] = DrawPicture(index);
  return drawn[index];
}
