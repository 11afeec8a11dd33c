#include "VowxScreenCapture.h"

#include <wx/utils.h>

// After the toolkit's headers: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The position of the lowest set bit of a colour mask and the channel's value scaled to 8 bits.
int Channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  int shift = 0;
  while (!(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
}

}  // namespace

wxImage CaptureScreenArea(const wxRect& area) {
  const wxDisplayInfo info = wxGetDisplayInfo();
  if (info.type != wxDisplayX11 || !info.dpy) return wxImage();
  Display* display = static_cast<Display*>(info.dpy);
  const int screen = DefaultScreen(display);
  // Reading outside the root window is an X error, which ends the program.
  const wxRect part = area.Intersect(wxRect(0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)));
  if (part.IsEmpty()) return wxImage();
  // Everything the toolkit asked the server to draw is drawn before the pixels are read.
  XSync(display, False);
  XImage* pixels = XGetImage(display, RootWindow(display, screen), part.x, part.y, part.width, part.height,
                             AllPlanes, ZPixmap);
  if (!pixels) return wxImage();
  wxImage image(part.width, part.height);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < part.height; ++y) {
    for (int x = 0; x < part.width; ++x) {
      const unsigned long pixel = XGetPixel(pixels, x, y);
      *rgb++ = static_cast<unsigned char>(Channel(pixel, pixels->red_mask));
      *rgb++ = static_cast<unsigned char>(Channel(pixel, pixels->green_mask));
      *rgb++ = static_cast<unsigned char>(Channel(pixel, pixels->blue_mask));
    }
  }
  XDestroyImage(pixels);
  return image;
}
