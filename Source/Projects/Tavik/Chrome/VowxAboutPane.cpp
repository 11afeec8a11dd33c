/*
 * Paints a picture with a line of text through the shared DrawPictureText and turns a left click
 * into a close request for the stored target. The picture is loaded once, at construction, and
 * sets the pane's size.
 */
#include "VowxAboutPane.h"

#include "VowxPicturePane.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxAboutPane, wxWindow)
  EVT_PAINT(VowxAboutPane::OnPaint)
  EVT_ERASE_BACKGROUND(VowxAboutPane::OnEraseBackground)
  EVT_LEFT_DOWN(VowxAboutPane::OnLeftDown)
wxEND_EVENT_TABLE()

VowxAboutPane::VowxAboutPane(wxWindow* parent, wxWindowID id, VoCommId closeTarget,
                             const VoString& pictureFile, const VoString& text)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel"),
      text(text),
      picture(VoSkinBitmap(ToWxString(pictureFile))),
      closeTarget(closeTarget) {
  // Without a picture the pane asks for 0 x 0. SetInitialSize also makes the size the minimum that
  // a sizer respects.
  const wxSize size = picture.IsOk() ? picture.GetSize() : wxSize(0, 0);
  SetInitialSize(size);
  SetSize(size);
}

void VowxAboutPane::Draw(wxDC& dc) {
  DrawPictureText(dc, this, picture, "AboutTextColor", "0 0 0", text, wxPoint(30, 320));
}

void VowxAboutPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  Draw(dc);
}

void VowxAboutPane::OnEraseBackground(wxEraseEvent&) {}

void VowxAboutPane::OnLeftDown(wxMouseEvent&) { SendCloseRequest(closeTarget); }
