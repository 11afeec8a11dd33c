// VoStandInImage: the picture the stand-in library renders for the program's image requests.
// The program asks for a size (4962, text "width height") and is answered with the size of the
// picture the library has ready; it then hands over a buffer by address (4963, text
// "x0 y0 x1 y1") that the library fills with the region (x0, y0)-(x1, y1) of a picture x1 by y1
// pixels large: three bytes per pixel (red, green, blue), rows from top to bottom, no gaps.
// The picture is a gradient (red grows to the right, green downwards) with a white block in the
// top-left corner, so that its orientation and channel order can be seen.
#pragma once

#include <cstdint>

class VoString;

class VoStandInImage {
public:
  // The program never asks for a larger side (it refuses larger pictures itself); nothing
  // larger is answered or filled.
  static constexpr int32_t kMaxSide = 8192;

  struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
  };
  struct Region {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };

  // "width height": two numbers from 1 to kMaxSide and nothing else.
  static bool ReadSize(const VoString& text, Size* size);
  // "x0 y0 x1 y1": 0 <= x0 < x1 <= kMaxSide, the same for y, and nothing else.
  static bool ReadRegion(const VoString& text, Region* region);

  // The size of a picture of this shape inside the asked size: the picture's own size when it
  // fits, else the largest of its shape that fits (at least one pixel each way).
  static Size FitInside(const Size& picture, const Size& asked);

  // Fills the buffer, which holds exactly (x1 - x0) * (y1 - y0) * 3 bytes.
  static void Render(const Region& region, unsigned char* buffer);
};
