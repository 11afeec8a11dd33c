/*
 * Holds a button's normal and disabled pictures, scaled when they are set so that painting need
 * not scale. The setters go through MakeScaledImage, and the static colour functions turn a copy
 * of the normal picture into one for another state. The normal picture therefore has to be set
 * before any that is derived from it.
 */
#include "VowxBitmapButtonBase.h"

namespace {

// Only a size with both sides default is replaced; (-1, 20) is passed on as it is.
wxSize SizeFor(const wxSize& size, const wxBitmap& normal) {
  if (size != wxDefaultSize) return size;
  return normal.IsOk() ? normal.GetSize() : wxSize(0, 0);
}

// Hands change a pointer to the three colour bytes of each pixel; wxImage keeps alpha in a
// separate array. The writes go straight into data that copies of a wxImage share, so the setters
// pass an image freshly converted from a bitmap.
template <typename Change>
void ForEachPixel(wxImage& image, Change change) {
  if (!image.IsOk()) return;
  unsigned char* rgb = image.GetData();
  const size_t count = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight());
  for (size_t i = 0; i < count; ++i) change(rgb + 3 * i);
}

}  // namespace

VowxBitmapButtonBase::VowxBitmapButtonBase(wxWindow* parent, wxWindowID id, const wxSize& size,
                                           const wxBitmap& normal, const wxBitmap& disabled,
                                           const wxString& label)
    : VowxCustomButton(parent, id, SizeFor(size, normal), label, CentreLabelY) {
  SetBitmap(normal);
  SetBitmapDisabled(disabled);
}

wxImage VowxBitmapButtonBase::MakeScaledImage(const wxBitmap& source) const {
  wxImage image = source.ConvertToImage();
  const wxSize minimum = GetMinSize();
  // Both sides are stretched to the minimum size without keeping the aspect ratio. If either side
  // of the minimum is unset, the picture keeps its own size.
  if (minimum.x > 0 && minimum.y > 0) image.Rescale(minimum.x, minimum.y, scaleQuality);
  // A mask, if there is one, becomes alpha here; otherwise the picture starts fully opaque.
  if (!image.HasAlpha()) image.InitAlpha();
  return image;
}

void VowxBitmapButtonBase::SetBitmap(const wxBitmap& source) {
  if (source.IsOk()) bitmap = wxBitmap(MakeScaledImage(source));
}

void VowxBitmapButtonBase::SetBitmapDisabled(const wxBitmap& source) {
  if (source.IsOk()) {
    bitmapDisabled = wxBitmap(MakeScaledImage(source));
  } else if (bitmap.IsOk()) {
    wxImage grey = bitmap.ConvertToImage();
    MakeGreyImage(grey);
    bitmapDisabled = wxBitmap(grey);
  }
}

void VowxBitmapButtonBase::SetHighQualityScaling(bool on) {
  scaleQuality = on ? wxIMAGE_QUALITY_HIGH : wxIMAGE_QUALITY_NORMAL;
}

void VowxBitmapButtonBase::MakeDarkerImage(wxImage& image) {
  ForEachPixel(image, [](unsigned char* p) {
    // Dividing first rounds down to steps of eight: 100 / 8 * 6 is 72, not 75, and values below 8
    // become 0.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(p[c] / 8 * 6);
  });
}

void VowxBitmapButtonBase::MakeLighterImage(wxImage& image) {
  ForEachPixel(image, [](unsigned char* p) {
    // The sum cannot pass 255, so the cast loses nothing: 64 gives 64 + 191 * 64 / 255 = 111.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(p[c] + (255 - p[c]) * p[c] / 255);
  });
}

void VowxBitmapButtonBase::MakeGreyImage(wxImage& image) {
  ForEachPixel(image, [](unsigned char* p) {
    const unsigned char grey = static_cast<unsigned char>((p[0] + p[1] + p[2]) / 3);
    p[0] = p[1] = p[2] = grey;
  });
}

void VowxBitmapButtonBase::DrawLabel(wxDC& dc) {
  // The font has to be selected before the text is measured, or the centring would use another
  // font's extent.
  SelectLabelFont(dc);
  const wxSize text = dc.GetTextExtent(GetLabel());
  const wxSize area = dc.GetSize();
  // An area of 100 and a text of 31 give 50 - 16 = 34. Without the style bit the label starts at
  // 0; the offsets are added in both cases.
  const int x = (style & CentreLabelX) ? (area.x + 1) / 2 - (text.x + 1) / 2 : 0;
  const int y = (style & CentreLabelY) ? (area.y + 1) / 2 - (text.y + 1) / 2 : 0;
  dc.DrawText(GetLabel(), x + labelOffsetX, y + labelOffsetY);
}
