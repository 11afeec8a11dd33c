// VowxTintBitmap: the pixel buffer behind a colour button: RGB pixels with a per-pixel mask that
// marks the key area, the pixels ColorBitmap recolours.
#pragma once

#include <wx/wx.h>

#include <cstdint>

#include "VoArray.h"

class VowxTintBitmap {
public:
  // An empty record of that size (no pixels yet).
  explicit VowxTintBitmap(const wxSize& size);
  // The picture of an image file: see LoadImage.
  VowxTintBitmap(const wxString& file, const wxColour& replacement, const wxColour& keyArea,
                 const wxColour& source);
  ~VowxTintBitmap();
  VowxTintBitmap(const VowxTintBitmap&) = delete;
  VowxTintBitmap& operator=(const VowxTintBitmap&) = delete;

  // A rectangle of the fill colour inside a border; the fill is the key area (a border of the
  // fill's colour too). An invalid fill takes the first colour the picture does not use.
  // Throws ErrBadArgument for an empty size and ErrUnexpected when no colour is unused.
  void CreateRect(const wxSize& size, const wxColour& fill, const wxColour& border, int borderWidth);
  // The image's mask colour marks the key area (painted keyArea when that is valid); pixels of
  // the source colour become the replacement. An unreadable file changes nothing.
  void LoadImage(const wxString& file, const wxColour& replacement, const wxColour& keyArea,
                 const wxColour& source);
  // The pixels as a bitmap; invalid without pixels.
  wxBitmap ToBitmap() const;
  // Paints every key-area pixel; throws ErrSyntax when the record has no mask.
  void ColorBitmap(const wxColour& colour);

  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  const unsigned char* GetPixels() const { return pixels; }
  const VoArray<uint8_t>& GetMask() const { return mask; }

private:
  // A fresh zeroed buffer for a picture of that size; false (nothing changed) when it cannot
  // be had.
  bool Allocate(int newWidth, int newHeight);

  VoArray<uint8_t> mask;
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
};
