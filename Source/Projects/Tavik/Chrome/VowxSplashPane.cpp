/*
 * Paints the start-up picture with the application's name, version and build on it, and turns a
 * left click into a close request. The picture, loaded once at construction, sets the pane's size,
 * while the text is fetched anew at each paint.
 */
#include "VowxSplashPane.h"

#if __has_include("VoTavikTexts.h")
#include "VoTavikTexts.h"
#else
// Name, " v", version, optionally " build " and the build number, then "; " and the copyright.
VoString GetAppInfoText(bool withBuild);
#endif
#include "VowxPicturePane.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxSplashPane, wxWindow)
  EVT_PAINT(VowxSplashPane::OnPaint)
  EVT_SIZE(VowxSplashPane::OnSize)
  EVT_LEFT_DOWN(VowxSplashPane::OnLeftDown)
wxEND_EVENT_TABLE()

VowxSplashPane::VowxSplashPane(wxWindow* parent, wxWindowID id, VoCommId closeTarget,
                               const VoString& pictureFile)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel"),
      picture(VoSkinBitmap(ToWxString(pictureFile))),
      closeTarget(closeTarget) {
  const wxSize size = picture.IsOk() ? picture.GetSize() : wxSize(0, 0);
  SetInitialSize(size);
  SetSize(size);
  // Erasing is left to the toolkit here, so this white shows wherever the picture does not cover
  // the pane.
  SetBackgroundColour(wxColour(255, 255, 255));
}

void VowxSplashPane::Draw(wxDC& dc) {
  // The text starts 22 pixels above the picture's lower edge: a height of 300 puts it at y = 278.
  const int height = picture.IsOk() ? picture.GetHeight() : 0;
  DrawPictureText(dc, this, picture, "SplashTextColor", "240 240 240", GetAppInfoText(true),
                  wxPoint(10, height - 22));
}

void VowxSplashPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Draw(dc);
}

void VowxSplashPane::OnSize(wxSizeEvent& event) {
  Refresh(false);
  event.Skip();
}

void VowxSplashPane::OnLeftDown(wxMouseEvent&) { SendCloseRequest(closeTarget); }
