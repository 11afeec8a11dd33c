// VowxBannerTopPane: the top banner of the maker's edition (window 10200). For now a band of the
// banner's height; its pictures and the task band come with the banners' drawing.
#pragma once

#include <wx/wx.h>

class VowxBannerTopPane : public wxWindow {
public:
  static constexpr int kHeight = 102;

  VowxBannerTopPane(wxWindow* parent, wxWindowID id);
};
