// VowxBannerTopPane: the top banner of the maker's edition (window 10200): a dark band with the
// product pictures and the banner text over a task band that shows the current task's icon,
// title and subtitle in the task's colours. Missing pictures are left out.
#pragma once

#include <wx/wx.h>

#include <map>
#include <string>

#include "VoString.h"

class VowxBannerTopPane : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  static constexpr int kHeight = 102;
  // The dark band's height; the task band fills the rest.
  static constexpr int kBandHeight = 66;

  VowxBannerTopPane(wxWindow* parent, wxWindowID id);

  // The picture file scaled to 32 x 32; a missing or unreadable file leaves no icon.
  void SetTaskIcon(const VoString& file);
  void SetColours(const wxColour& text, const wxColour& back);
  void SetTitles(const VoString& first, const VoString& second);

  void Draw(wxDC& dc, const wxSize& size);

  const wxImage& GetIcon() const { return icon; }
  const VoString& GetTitle() const { return title; }
  const VoString& GetSubtitle() const { return subtitle; }
  const wxColour& GetTextColour() const { return textColour; }
  const wxColour& GetBackColour() const { return backColour; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxImage rainbow;
  wxBitmap picture;
  wxBitmap leftPicture;
  wxImage icon;
  wxBitmap iconBitmap;
  // Each task's icon is read and scaled once: the banner changes it at every task switch.
  std::map<std::string, wxImage> scaledIcons;
  // The rainbow line as last drawn, scaled to the banner's width then.
  wxBitmap rainbowLine;
  VoString title;
  VoString subtitle;
  wxColour textColour{255, 255, 255};
  wxColour backColour{255, 255, 255};

  wxDECLARE_EVENT_TABLE();
};
