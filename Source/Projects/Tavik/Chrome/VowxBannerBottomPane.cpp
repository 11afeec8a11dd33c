/*
 * Draws a one-line bar: the centre text first, then the application text at the left, shortened
 * until it fits. Draw works out both positions anew from the current size and stores where the
 * centre text went, so that a click handler can test against it. Clicks are not handled here but
 * passed to the parent.
 */
#include "VowxBannerBottomPane.h"

#include <vector>

#include "VoStringTools.h"
#include "VoTavikTexts.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxBannerBottomPane, wxWindow)
  EVT_PAINT(VowxBannerBottomPane::OnPaint)
  EVT_SIZE(VowxBannerBottomPane::OnSize)
  EVT_LEFT_DOWN(VowxBannerBottomPane::OnLeftDown)
wxEND_EVENT_TABLE()

namespace {

int Centred(int room, int extent) { return static_cast<int>((room - extent) * 0.5 + 0.5); }

} // namespace

VowxBannerBottomPane::VowxBannerBottomPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, kHeight), 0, "panel") {}

void VowxBannerBottomPane::SetCentreText(const VoString& text) {
  std::vector<VoString> lines;
  ClipLabelText(text).Split(lines, '\n');
  VoString line;
  for (const VoString& part : lines) {
    // The CR goes before the test for emptiness, so a blank CR LF line adds no separator: "A", a
    // blank line and "B" become "A - B".
    const VoString shown = part.Trim("\r");
    if (shown.IsEmpty()) continue;
    if (!line.IsEmpty()) line += " - ";
    line += shown;
  }
  // Clipped again because each " - " is longer than the line break it replaces.
  centreText = ClipLabelText(line);
}

void VowxBannerBottomPane::Draw(wxDC& dc, const wxSize& size) {
  const int w = size.x;
  const int h = size.y;
  // GetTextExtent measures with the font selected in the context, so this has to come before any
  // measuring below.
  dc.SetFont(MakeFont(GetFont(), 110, 8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxEmptyString));
  const wxColour back = LookupColour("BottomBannerBackColor2", "0 43 71");
  dc.SetPen(wxPen(back, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(back, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(0, 0, w, h);
  dc.SetTextForeground(LookupColour("BottomBannerTextColor", "240 240 240"));
  leftText = GetAppInfoText(false);

  const wxSize centre = dc.GetTextExtent(ToWxString(centreText));
  centreRect = wxRect(Centred(w, centre.x), Centred(h, centre.y), centre.x, centre.y);
  if (!centreText.IsEmpty()) dc.DrawText(ToWxString(centreText), centreRect.GetPosition());

  // Shortened in the middle to the most bytes that end left of the batch status (one byte at
  // least); each shortening is measured, so the lengths are halved rather than stepped.
  const int room = centreText.IsEmpty() ? w - 20 : centreRect.x;
  const VoString shown = ClipLabelText(leftText);
  const auto fits = [&](const VoString& text) { return dc.GetTextExtent(ToWxString(text)).x <= room; };
  VoString fitted = shown;
  if (!fits(fitted)) {
    int longest = 1;  // fits, or the shortest there is
    // With 40 bytes the first try is 20; if that fits, the range becomes 21 to 40 and the next try
    // is 30. When no length fits, longest stays 1 and the shortest form is drawn.
    for (int low = 1, high = shown.GetLength(); low <= high;) {
      const int middle = low + (high - low) / 2;
      if (fits(ShortenPath(shown, middle))) {
        longest = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    fitted = ShortenPath(shown, longest);
  }
  drawnLeftText = fitted;
  if (!leftText.IsEmpty()) dc.DrawText(ToWxString(fitted), 10, Centred(h, dc.GetTextExtent(ToWxString(fitted)).y));
}

void VowxBannerBottomPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Draw(dc, GetClientSize());
}

void VowxBannerBottomPane::OnSize(wxSizeEvent& event) {
  Refresh(false);
  event.Skip();
}

// The event goes on unchanged, so its position is still relative to this pane, as centreRect is.
void VowxBannerBottomPane::OnLeftDown(wxMouseEvent& event) {
  // The main window's mouse handler decides what a click on the batch status does.
  if (GetParent())
    GetParent()->GetEventHandler()->ProcessEvent(event);
  else
    event.Skip();
}
