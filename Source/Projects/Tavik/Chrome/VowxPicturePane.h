// What the splash pane and the about pane share: a picture at the top left with one line of text
// on it, and a click that asks the application library to close the window the pane belongs to.
#pragma once

#include <wx/wx.h>

#include "VoAppLibrary.h"
#include "VoString.h"

// The picture at (0, 0) without its mask when it is valid, then the text at the position in the
// colour of the language key (the default text when that does not read), in the window's font
// at 80 %.
void DrawPictureText(wxDC& dc, wxWindow* window, const wxBitmap& picture, const VoString& colourKey,
                     const VoString& colourDefault, const VoString& text, const wxPoint& position);

// Message 1101 to the library with the target, sent by a message object that lives only for the
// call. A target of 0 or less sends nothing: such a pane ignores clicks.
void SendCloseRequest(VoCommId target);
