/*
 * Holds the drawing and the click action that the picture panes share, as free functions that keep
 * no state between calls.
 */
#include "VowxPicturePane.h"

#include "VoCommObject.h"
#include "VowxMessageIds.h"
#include "VowxUIHelpers.h"

void DrawPictureText(wxDC& dc, wxWindow* window, const wxBitmap& picture, const VoString& colourKey,
                     const VoString& colourDefault, const VoString& text, const wxPoint& position) {
  if (picture.IsOk()) dc.DrawBitmap(picture, 0, 0, false);
  dc.SetTextForeground(LookupColour(colourKey, colourDefault));
  // Derived from the window's font, not the context's, so repeated drawing does not shrink it
  // further.
  dc.SetFont(DeriveFont(window->GetFont(), 80, 0, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                        wxFONTWEIGHT_NORMAL, false, wxEmptyString));
  dc.DrawText(ToWxString(text), position);
}

void SendCloseRequest(VoCommId target) {
  if (target <= 0) return;
  VoCommObject sender;
  sender.SendToApp(VoCommMessage(MsgCloseRequest, target, 0, VoString(), 0));
}
