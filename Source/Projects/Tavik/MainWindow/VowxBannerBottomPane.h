// VowxBannerBottomPane: the bottom banner of both editions (window 10234). It holds the batch
// status text that the main window sets; drawing it comes with the banners' drawing.
#pragma once

#include <wx/wx.h>

#include "VoString.h"

class VowxBannerBottomPane : public wxWindow {
public:
  static constexpr int kHeight = 22;

  VowxBannerBottomPane(wxWindow* parent, wxWindowID id);

  const VoString& GetCentreText() const { return centreText; }
  void SetCentreText(const VoString& text) { centreText = text; }
  // Where the centre text was drawn last; a click there opens the batch page.
  const wxRect& GetCentreRect() const { return centreRect; }
  void SetCentreRect(const wxRect& rect) { centreRect = rect; }

private:
  VoString centreText;
  wxRect centreRect;
};
