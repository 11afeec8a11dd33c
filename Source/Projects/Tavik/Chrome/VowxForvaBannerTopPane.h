// VowxForvaBannerTopPane: the top banner of the OEM edition (window 10200): a dark band with the
// partner's picture "BannerPict.png" centred at its top (the band alone without the picture).
#pragma once

#include <wx/wx.h>

class VowxForvaBannerTopPane : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  static constexpr int kHeight = 85;

  VowxForvaBannerTopPane(wxWindow* parent, wxWindowID id);

  void Draw(wxDC& dc, const wxSize& size);
  const wxBitmap& GetPicture() const { return picture; }

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);

  wxBitmap picture;

  wxDECLARE_EVENT_TABLE();
};
