/*
 * Turns the two request texts into numbers, scales a picture's size to the asked one and paints
 * the gradient. Both parsers share one strict number reader and write their result only once the
 * whole text has passed, so a refused text leaves the caller's value as it was. No state is kept
 * between calls.
 */
#include "VoStandInImage.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "VoString.h"

namespace {

// Exactly `count` decimal numbers separated by blanks, each within [low, high].
bool ReadNumbers(const VoString& text, int count, int64_t low, int64_t high, int64_t* out) {
  const char* at = text.GetCString();
  for (int i = 0; i < count; ++i) {
    // strtoll would also skip line breaks and accept a sign after them.
    while (*at == ' ' || *at == '\t') ++at;
    if (!(*at >= '0' && *at <= '9') && *at != '-' && *at != '+') return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    long long number = strtoll(at, &end, 10);
    if (end == at || errno != 0 || number < low || number > high) return false;
    if (*end != '\0' && *end != ' ' && *end != '\t') return false;
    out[i] = number;
    at = end;
  }
  while (*at == ' ' || *at == '\t') ++at;
  return *at == '\0';
}

}  // namespace

bool VoStandInImage::ReadSize(const VoString& text, Size* size) {
  int64_t numbers[2];
  if (!ReadNumbers(text, 2, 1, kMaxSide, numbers)) return false;
  size->width = static_cast<int32_t>(numbers[0]);
  size->height = static_cast<int32_t>(numbers[1]);
  return true;
}

bool VoStandInImage::ReadRegion(const VoString& text, Region* region) {
  int64_t n[4];
  // The strict order also makes x1 and y1 at least 1, the width and height that Render divides by.
  if (!ReadNumbers(text, 4, 0, kMaxSide, n) || n[0] >= n[2] || n[1] >= n[3]) return false;
  *region = Region{static_cast<int32_t>(n[0]), static_cast<int32_t>(n[1]),
                   static_cast<int32_t>(n[2]), static_cast<int32_t>(n[3])};
  return true;
}

VoStandInImage::Size VoStandInImage::FitInside(const Size& picture, const Size& asked) {
  if (picture.width <= asked.width && picture.height <= asked.height) return picture;
  const int64_t pw = picture.width, ph = picture.height, w = asked.width, h = asked.height;
  int64_t fw = w, fh = h;
  // Compares the shapes by cross-multiplying, in 64 bits and without fractions: 4000x3000 into
  // 1000x1000 gives 3000000 <= 4000000, so the height becomes 3000 * 1000 / 4000 = 750.
  if (w * ph <= h * pw) {
    fh = ph * w / pw;  // the width limits
  } else {
    fw = pw * h / ph;
  }
  // Rounding down can reach 0 for a very narrow shape: 8000x2 into 100x100 gives a height of 0,
  // raised to 1.
  return Size{static_cast<int32_t>(fw < 1 ? 1 : fw), static_cast<int32_t>(fh < 1 ? 1 : fh)};
}

void VoStandInImage::Render(const Region& region, unsigned char* buffer) {
  const int64_t width = region.x1, height = region.y1;
  const int64_t markWidth = width / 8 > 0 ? width / 8 : 1;
  const int64_t markHeight = height / 8 > 0 ? height / 8 : 1;
  unsigned char* pixel = buffer;
  for (int64_t y = region.y0; y < region.y1; ++y) {
    // The gradient spans the whole picture, not the region, so regions painted separately join
    // without a seam. The last row gets 255; a single row would divide by zero.
    const unsigned char green = height > 1 ? static_cast<unsigned char>(y * 255 / (height - 1)) : 0;
    for (int64_t x = region.x0; x < region.x1; ++x, pixel += 3) {
      if (x < markWidth && y < markHeight) {
        memset(pixel, 255, 3);
        continue;
      }
      pixel[0] = width > 1 ? static_cast<unsigned char>(x * 255 / (width - 1)) : 0;
      pixel[1] = green;
      pixel[2] = 96;
    }
  }
}
