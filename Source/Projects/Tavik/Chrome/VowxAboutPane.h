// VowxAboutPane: a picture with one line of text on it, the twin of the splash screen's picture
// pane; a click asks the library to close the window the pane belongs to. It paints without
// letting the toolkit erase its background first, so the picture does not flicker.
#pragma once

#include <wx/wx.h>

#include "VoAppLibrary.h"
#include "VoString.h"

class VowxAboutPane : public wxWindow {
public:
  // The picture is a PNG file beside the program (none when it is missing or unreadable); the
  // pane takes its size. A close target of 0 or less switches clicks off.
  VowxAboutPane(wxWindow* parent, wxWindowID id, VoCommId closeTarget, const VoString& pictureFile,
                const VoString& text);

  // The picture, then the text in "AboutTextColor" at (30, 320), clipped by the pane.
  void Draw(wxDC& dc);
  const wxBitmap& GetPicture() const { return picture; }
  const VoString& GetText() const { return text; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  VoString text;
  wxBitmap picture;
  VoCommId closeTarget;

  wxDECLARE_EVENT_TABLE();
};
