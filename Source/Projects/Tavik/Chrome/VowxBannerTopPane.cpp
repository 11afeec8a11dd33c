/*
 * Draws the banner from stored state: the pictures loaded at construction, plus the icon, colours
 * and titles given by the setters. The setters only store their values and request no repaint, so
 * a change shows at the next paint. Draw fills both bands first and puts everything else on top.
 */
#include "VowxBannerTopPane.h"

#include "VoLanguage.h"
#include "VowxTavik_wdr.h"
#include "VowxUIHelpers.h"

wxBEGIN_EVENT_TABLE(VowxBannerTopPane, wxWindow)
  EVT_PAINT(VowxBannerTopPane::OnPaint)
  EVT_SIZE(VowxBannerTopPane::OnSize)
wxEND_EVENT_TABLE()

namespace {

// ConvertToImage needs a valid bitmap, so a failed load gives an empty image instead.
wxImage SkinImage(const wxString& file) {
  const wxBitmap bitmap = VoSkinBitmap(file);
  return bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
}

wxFont BannerFont(wxWindow* window, int percent, int pointSize) {
  return MakeFont(window->GetFont(), percent, pointSize, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                  wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}

// DrawRectangle outlines with the pen, so the pen takes the fill colour too; otherwise a border in
// the context's previous pen would show.
void FillRect(wxDC& dc, const wxColour& colour, int x, int y, int w, int h) {
  dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
  dc.DrawRectangle(x, y, w, h);
}

} // namespace

VowxBannerTopPane::VowxBannerTopPane(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(wxDefaultCoord, kHeight), 0, "panel"),
      rainbow(SkinImage("Rainbow.png")),
      picture(VoSkinBitmap("BannerPict.png")),
      leftPicture(VoSkinBitmap("BannerLeftPict.png")) {}

void VowxBannerTopPane::SetTaskIcon(const VoString& file) {
  // A new file name first gets an empty image, which stays when loading fails, so a missing
  // picture is not looked for again at the next switch to it.
  auto [known, added] = scaledIcons.try_emplace(file.GetCString());
  if (added && !file.IsEmpty()) {
    known->second = SkinImage(ToWxString(file));
    if (known->second.IsOk()) known->second.Rescale(32, 32, wxIMAGE_QUALITY_HIGH);
  }
  icon = known->second;
  iconBitmap = icon.IsOk() ? wxBitmap(icon) : wxNullBitmap;
}

void VowxBannerTopPane::SetColours(const wxColour& text, const wxColour& back) {
  textColour = text;
  backColour = back;
}

void VowxBannerTopPane::SetTitles(const VoString& first, const VoString& second) {
  title = first;
  subtitle = second;
}

void VowxBannerTopPane::Draw(wxDC& dc, const wxSize& size) {
  const int w = size.x;
  FillRect(dc, LookupColour("TopBannerBackColor", "0 43 71"), 0, 0, w, kBandHeight);
  FillRect(dc, backColour, 0, kBandHeight, w, kHeight - kBandHeight);
  if (leftPicture.IsOk()) dc.DrawBitmap(leftPicture, 0, 0, false);
  const int pw = picture.IsOk() ? picture.GetWidth() : 0;
  const int ph = picture.IsOk() ? picture.GetHeight() : 0;
  if (picture.IsOk()) dc.DrawBitmap(picture, w - pw - 20, 4, false);
  // The line runs from x = 20 to the picture's left edge: width 1000 and picture 200 give 760
  // pixels, ending at 780 = 1000 - 200 - 20. Without room there is no positive width to scale to,
  // so it is left out.
  if (rainbow.IsOk() && w - pw - 40 > 0) {
    // Rescaled only when the needed width changes; other paints reuse the bitmap.
    if (!rainbowLine.IsOk() || rainbowLine.GetWidth() != w - pw - 40)
      rainbowLine = wxBitmap(rainbow.Scale(w - pw - 40, 1, wxIMAGE_QUALITY_NORMAL));
    dc.DrawBitmap(rainbowLine, 20, ph + 2, false);
  }
  const int iw = icon.IsOk() ? icon.GetWidth() : 0;
  // A 32-pixel icon in the 36-pixel task band lands at 66 + (36 - 32) / 2 = 68.
  if (iconBitmap.IsOk()) dc.DrawBitmap(iconBitmap, 5, kBandHeight + (kHeight - kBandHeight - icon.GetHeight()) / 2, true);

  dc.SetTextForeground(LookupColour("TopBannerTextColor", "240 240 240"));
  dc.SetFont(BannerFont(this, 120, 12));
  const wxString bannerText = ToWxString(VoLanguage::Instance()->GetString("TopBannerText", VoString()));
  dc.DrawText(bannerText, 20, ph - dc.GetTextExtent(bannerText).y);

  dc.SetTextForeground(textColour);
  dc.SetFont(BannerFont(this, 120, 8));
  dc.DrawText(ToWxString(title), iw + 10, 70);
  dc.SetFont(BannerFont(this, 100, 8));
  const int th = dc.GetTextExtent(ToWxString(title)).y;
  wxString second = ToWxString(subtitle);
  // DrawText would start a new line at each LF; the subtitle has to stay on one.
  second.Replace("\n", " ");
  dc.DrawText(second, iw + 14, 72 + th);
}

void VowxBannerTopPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  Draw(dc, GetClientSize());
}

void VowxBannerTopPane::OnSize(wxSizeEvent& event) {
  Refresh(false);
  event.Skip();
}
