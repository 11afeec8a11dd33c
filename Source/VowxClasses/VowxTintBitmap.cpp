/*
 * Keeps a picture as a plain RGB buffer plus a mask of one byte per pixel, 0 for the key area and
 * 255 for the rest. CreateRect and LoadImage build both from a wxImage, getting the buffer from
 * Allocate; ColorBitmap then repaints the pixels whose mask is 0, and ToBitmap hands out the
 * result. Once a picture is in place, width, height, buffer and mask must all describe it, since
 * ColorBitmap indexes both arrays up to width * height.
 */
#include "VowxTintBitmap.h"

#include <wx/log.h>

#include <cstdlib>

#include "VoError.h"
#include "VoLanguage.h"

namespace {

// Tint pictures are button faces; anything beyond this is a caller's mistake.
constexpr int kMaxSide = 8192;

// A message of ours in the user's language (recorded when no data base knows it).
VoString Translated(const char* text) { return VoLanguage::Instance()->GetString(text, text, true); }

bool SameRgb(const unsigned char* p, unsigned char r, unsigned char g, unsigned char b) {
  return p[0] == r && p[1] == g && p[2] == b;
}

}  // namespace

VowxTintBitmap::VowxTintBitmap(const wxSize& size) : width(size.x), height(size.y) {}

VowxTintBitmap::VowxTintBitmap(const wxString& file, const wxColour& replacement,
                               const wxColour& keyArea, const wxColour& source) {
  LoadImage(file, replacement, keyArea, source);
}

VowxTintBitmap::~VowxTintBitmap() { free(pixels); }

bool VowxTintBitmap::Allocate(int newWidth, int newHeight) {
  // The bound also keeps the callers' int arithmetic in range: 8192 * 8192 * 3 is 201326592, well
  // below the int32_t limit. Both callers have already refused sides of zero or less.
  if (newWidth > kMaxSide || newHeight > kMaxSide) return false;
  const size_t bytes = static_cast<size_t>(newWidth) * static_cast<size_t>(newHeight) * 3;
  unsigned char* fresh = static_cast<unsigned char*>(calloc(bytes, 1));
  if (!fresh) return false;
  // The old buffer goes only once the new one exists, so a failed allocation leaves the previous
  // picture whole.
  free(pixels);
  pixels = fresh;
  return true;
}

void VowxTintBitmap::CreateRect(const wxSize& size, const wxColour& fill, const wxColour& border,
                                int borderWidth) {
  if (size.x <= 0 || size.y <= 0) VO_THROW_MSG(ErrBadArgument, Translated("Size for bitmap cannot be <= 0").GetCString());
  if (!Allocate(size.x, size.y)) return;
  // The buffer and its size always go together, whatever size the record was made with.
  width = size.x;
  height = size.y;

  wxImage image(width, height, true);
  wxRect area(0, 0, width, height);
  if (border.IsOk() && borderWidth > 0) {
    image.SetRGB(area, border.Red(), border.Green(), border.Blue());
    // A 20 x 10 rectangle with a border of 2 leaves a 16 x 6 area at (2, 2); a border too wide
    // leaves an empty area, which the fill below skips.
    area.Deflate(borderWidth);
  }
  // Without a valid fill the search starts at 1 0 0. The image holds a single colour at this
  // point, black or the border's, so the key becomes 1 0 0, or 2 0 0 when the border itself is 1 0
  // 0.
  unsigned char r = 0, g = 0, b = 0;
  if (fill.IsOk()) {
    r = fill.Red();
    g = fill.Green();
    b = fill.Blue();
  } else if (!image.FindFirstUnusedColour(&r, &g, &b, 1, 0, 0)) {
    VO_THROW_MSG(ErrUnexpected, Translated("Could not find an unused color for a bitmap").GetCString());
  }
  if (area.width > 0 && area.height > 0) image.SetRGB(area, r, g, b);

  const int32_t count = width * height;
  mask.SetSize(count);
  const unsigned char* rgb = image.GetData();
  for (int32_t i = 0; i < count; ++i) {
    mask[i] = SameRgb(rgb + 3 * i, r, g, b) ? 0 : 255;
    pixels[3 * i] = rgb[3 * i];
    pixels[3 * i + 1] = rgb[3 * i + 1];
    pixels[3 * i + 2] = rgb[3 * i + 2];
  }
}

void VowxTintBitmap::LoadImage(const wxString& file, const wxColour& replacement,
                               const wxColour& keyArea, const wxColour& source) {
  wxImage image;
  {
    wxLogNull quiet;  // a missing picture is no error for the user
    if (!image.LoadFile(file, wxBITMAP_TYPE_ANY) || !image.IsOk()) return;
  }
  // PNG pictures carry their transparent area as alpha; it is the key area all the same.
  if (!image.HasMask() && image.HasAlpha()) image.ConvertAlphaToMask();
  const unsigned char maskR = image.GetMaskRed(), maskG = image.GetMaskGreen(),
                      maskB = image.GetMaskBlue();
  const int w = image.GetWidth(), h = image.GetHeight();
  if (w <= 0 || h <= 0) VO_THROW_MSG(ErrBadArgument, "Image size cannot be <= 0");
  if (!Allocate(w, h)) return;
  width = w;
  height = h;
  const int32_t count = w * h;
  mask.SetSize(count);
  const unsigned char* rgb = image.GetData();
  for (int32_t i = 0; i < count; ++i) {
    const unsigned char* in = rgb + 3 * i;
    unsigned char* out = pixels + 3 * i;
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
    // The mask colour is tested first, so a key pixel is never also treated as one of the source
    // colour.
    if (SameRgb(in, maskR, maskG, maskB)) {
      if (keyArea.IsOk()) {
        out[0] = keyArea.Red();
        out[1] = keyArea.Green();
        out[2] = keyArea.Blue();
      }
      mask[i] = 0;
    } else {
      if (source.IsOk() && SameRgb(in, source.Red(), source.Green(), source.Blue())) {
        out[0] = replacement.Red();
        out[1] = replacement.Green();
        out[2] = replacement.Blue();
      }
      mask[i] = 255;
    }
  }
}

wxBitmap VowxTintBitmap::ToBitmap() const {
  if (!pixels) return wxNullBitmap;
  // The image borrows the pixels; the bitmap takes its own copy.
  wxImage image(width, height, pixels, true);
  return wxBitmap(image);
}

void VowxTintBitmap::ColorBitmap(const wxColour& colour) {
  if (mask.IsEmpty())
    VO_THROW_MSG(ErrSyntax, Translated("ColorBitmap: Bitmap data has no alpha channel information!").GetCString());
  const int32_t count = width * height;
  for (int32_t i = 0; i < count; ++i) {
    // The choice rests on the mask and not on the pixel's present colour, so the same area can be
    // recoloured again and again. Pixel 5 occupies bytes 15 to 17.
    if (mask.GetAt(i) != 0) continue;
    pixels[3 * i] = colour.Red();
    pixels[3 * i + 1] = colour.Green();
    pixels[3 * i + 2] = colour.Blue();
  }
}
