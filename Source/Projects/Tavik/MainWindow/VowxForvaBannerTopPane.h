// VowxForvaBannerTopPane: the top banner of the OEM edition (window 10200). For now a band of the
// banner's height; its picture comes with the banners' drawing.
#pragma once

#include <wx/wx.h>

class VowxForvaBannerTopPane : public wxWindow {
public:
  static constexpr int kHeight = 85;

  VowxForvaBannerTopPane(wxWindow* parent, wxWindowID id);
};
