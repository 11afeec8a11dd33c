// VowxBannerBottomPane: the bottom banner of both editions (window 10234): the application's name,
// version and rights notice at the left, shortened in the middle to leave room for the batch
// status the main window sets in the middle.
#pragma once

#include <wx/wx.h>

#include "VoString.h"
#include "VowxUIHelpers.h"

class VowxBannerBottomPane : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  static constexpr int kHeight = 22;

  VowxBannerBottomPane(wxWindow* parent, wxWindowID id);

  const VoString& GetCentreText() const { return centreText; }
  // One line, its lines joined, as the bar is one line high; cut as a label's text is: the
  // library's batch line is measured at every paint.
  void SetCentreText(const VoString& text);
  // Where the centre text was drawn last; a click there opens the batch page.
  const wxRect& GetCentreRect() const { return centreRect; }
  void SetCentreRect(const wxRect& rect) { centreRect = rect; }
  // The left text as last drawn, shortened to its room.
  const VoString& GetDrawnLeftText() const { return drawnLeftText; }

  void Draw(wxDC& dc, const wxSize& size);

private:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  VoString leftText;
  VoString drawnLeftText;
  VoString centreText;
  wxRect centreRect;

  wxDECLARE_EVENT_TABLE();
};
