// The program's small built-in icons, numbered; among them the colour-space icons the control
// accessor shows beside a profile.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// 0: 8 x 16 three-colour arrow; 1: 16 x 16 with alpha; 2 gray, 3 RGB, 4 CMYK, 5-12 one to eight
// colorants, 13 Lab (16 x 16 with alpha); 14, 16, 18, 19 (also 10092, 10094, 10096, 10097):
// 16 x 16 with (240, 240, 240) as mask colour, 17 (10095) the same at 32 x 32; 15 (10093) a
// transparent 16 x 16; 20 (10098) a seven-colour picture. Any other index: an empty bitmap.
wxBitmap IconBitmapsFunc(int index);

// The program's icon resources by name: "Icon16", the 16 x 16 window icon of its windows and
// dialogs, and "FrameIcon", the same picture at 32 x 32 for the splash screen. Any other name:
// an empty icon.
wxIcon IconResource(const wxString& name);
