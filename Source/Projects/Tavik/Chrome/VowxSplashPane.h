// VowxSplashPane: the picture of the splash screen, "Splash.png", with the application's name,
// version, build and rights notice on it. A click asks the library to close the splash dialog.
#pragma once

#include <wx/wx.h>

#include "VoAppLibrary.h"
#include "VoString.h"

class VowxSplashPane : public wxWindow {
public:
  // The pane takes the picture's size (0 x 0 without a picture) and a white background.
  VowxSplashPane(wxWindow* parent, wxWindowID id, VoCommId closeTarget, const VoString& pictureFile);

  // The picture, then the application text in "SplashTextColor" 22 pixels above its bottom.
  void Draw(wxDC& dc);
  const wxBitmap& GetPicture() const { return picture; }
  VoCommId GetCloseTarget() const { return closeTarget; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  wxBitmap picture;
  VoCommId closeTarget;

  wxDECLARE_EVENT_TABLE();
};
