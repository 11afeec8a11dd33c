// Images the application library renders: the UI asks for one by size, hands the library a
// pixel buffer to fill by address, and shows the result scaled to fit in a static bitmap.
#pragma once

#include <wx/statbmp.h>
#include <wx/wx.h>

#include "VoAppLibrary.h"

enum VowxAppImageMessage : int {
  MsgImageSize = 4962,    // text "width height"; target the image id
  MsgImagePixels = 4963,  // param the buffer's address, text "x0 y0 x1 y1"; target the image id
};

// A picture never asked for wider or higher than this; larger sizes are refused.
constexpr int kMaxAppImageSide = 8192;

// Announces the size and fetches the region from origin to (width, height). A width or height
// of -1 clears the picture without asking the library.
void ShowAppImage(wxStaticBitmap* control, VoCommId imageId, const wxSize& size, const wxPoint& origin);
// Fetches the region (x0, y0)-(x1, y1) and shows it scaled to fit the control; an empty or
// absurd region clears the picture.
void FetchAppImage(wxStaticBitmap* control, int x0, int y0, int x1, int y1, VoCommId imageId);
// The size a picture is shown at in a control of that size: unchanged when it fits, else
// scaled down keeping its aspect ratio.
wxSize FitAppImageSize(const wxSize& picture, const wxSize& control);
