/*
 * Shows pictures the application library renders in a static bitmap. ShowAppImage announces the
 * wanted size in one message and passes on to FetchAppImage, which allocates an RGB buffer, hands
 * its address and the region to the library, and builds an image on the filled bytes.
 * FitAppImageSize then decides how far that image is scaled down.
 */
#include "VowxAppImage.h"

#include <cstdint>
#include <new>
#include <vector>

#include "VoCommObject.h"
#include "VoDebug.h"
#include "VoError.h"

namespace {

constexpr int kErrorChannel = 3;

}  // namespace

void ShowAppImage(wxStaticBitmap* control, VoCommId imageId, const wxSize& size, const wxPoint& origin) {
  if (!control) return;
  if (size.x == -1 || size.y == -1) {
    control->SetBitmap(wxNullBitmap);
    return;
  }
  VoString text;
  text.Format("%d %d", size.x, size.y);
  VoCommObject sender(0, false);
  sender.SendToApp(VoCommMessage(MsgImageSize, imageId, 0, text));
  // The size is passed as the far corner, not as an extent: size 300 x 200 with origin (100, 50)
  // fetches 200 x 150 pixels.
  FetchAppImage(control, origin.x, origin.y, size.x, size.y, imageId);
}

wxSize FitAppImageSize(const wxSize& picture, const wxSize& control) {
  const int64_t w = picture.x, h = picture.y, cw = control.x, ch = control.y;
  if (w <= 0 || h <= 0 || (cw >= w && ch >= h)) return picture;
  int64_t nw = w, nh = h;
  // Cross-multiplying compares cw / w with ch / h without rounding, to find the tighter side. A
  // 400 x 200 picture in a 100 x 100 control gives 20000 < 40000, so the width becomes 100 and the
  // height 200 * 100 / 400 = 50.
  if (cw > 0 && h * cw < ch * w) {
    nw = cw;
    nh = h * cw / w;
  } else if (ch > 0) {
    nw = ch * w / h;
    nh = ch;
  }
  // A very thin picture still keeps one pixel.
  return wxSize(static_cast<int>(nw < 1 ? 1 : nw), static_cast<int>(nh < 1 ? 1 : nh));
}

void FetchAppImage(wxStaticBitmap* control, int x0, int y0, int x1, int y1, VoCommId imageId) {
  if (!control) return;
  // In 64 bits: a region of library numbers must not wrap into a small buffer.
  const int64_t w = static_cast<int64_t>(x1) - x0;
  const int64_t h = static_cast<int64_t>(y1) - y0;
  if (w <= 0 || h <= 0 || w > kMaxAppImageSide || h > kMaxAppImageSide) {
    control->SetBitmap(wxNullBitmap);
    return;
  }
  try {
    // Three bytes per pixel, zeroed so that pixels the library leaves alone are black. The side
    // limit keeps this at 8192 * 8192 * 3 = 201326592 bytes or less.
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 3), 0);
    VoString text;
    text.Format("%d %d %d %d", x0, y0, x1, y1);
    CallAppLibrary(MsgImagePixels, 0, text.GetCString(),
                   static_cast<int64_t>(reinterpret_cast<intptr_t>(pixels.data())), imageId);
    // The last argument makes the image borrow the buffer without freeing it, so pixels must
    // outlive every use of the image here.
    wxImage image(static_cast<int>(w), static_cast<int>(h), pixels.data(), true);
    if (!image.IsOk()) {
      control->SetBitmap(wxNullBitmap);
      return;
    }
    const wxSize fitted = FitAppImageSize(image.GetSize(), control->GetSize());
    if (fitted != image.GetSize()) image = image.Scale(fitted.x, fitted.y, wxIMAGE_QUALITY_NORMAL);
    control->SetBitmap(wxBitmap(image));
  } catch (const VoError&) {
    // The control keeps what it showed; the error has logged itself.
  } catch (const std::bad_alloc&) {
    DebugPrint(kErrorChannel, "no memory for an application image of %lld x %lld",
               static_cast<long long>(w), static_cast<long long>(h));
  }
}
