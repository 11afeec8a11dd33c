// VowxColorPane: a small swatch showing one or two colours as a framed rectangle (type 0), two
// triangles split along the diagonal (1), an ellipse (2) or a three-part block (3).
#pragma once

#include "VoString.h"

#include <wx/window.h>

class VowxColorPane : public wxWindow {
public:
  // Only drawn: Tab passes it by to the controls, which a focus stop nobody sees would hide.
  bool AcceptsFocus() const override { return false; }
  // Note the order: the border colour comes before the fill colour.
  VowxColorPane(wxWindow* parent, wxWindowID id, const wxSize& size, const wxColour& border,
                const wxColour& fill, int borderWidth, int displayType);
  ~VowxColorPane() override;

  void SetColour(const wxColour& colour);
  // A negative width keeps the current one.
  void SetBorder(const wxColour& colour, int width);
  // As SetBorder, but painted with the window's next repaint: for a caller changing much of the
  // window at once, which would otherwise paint all it has changed so far here.
  void SetBorderLater(const wxColour& colour, int width);
  void SetColours(const wxColour& fill, const wxColour& border, int width);
  // "red green blue" in decimal; each number's low byte is taken. Anything that does not read as
  // three numbers leaves the colour as it is.
  void SetColourText(const wxString& text);
  void SetColourText(const VoString& text) { SetColourText(text.GetCString()); }
  void SetColourText(const char* text);
  // Reads "%d%d%d" like the C library, pinning each number to the int range; false when fewer
  // than three numbers read.
  static bool ParseColourText(const char* text, int& red, int& green, int& blue);

  void SetDisplayType(int type) { displayType = type; }
  int GetDisplayType() const { return displayType; }
  const wxColour& GetColour() const { return fillColour; }
  const wxColour& GetBorderColour() const { return borderColour; }
  int GetBorderWidth() const { return borderWidth; }

  // Paints the swatch of the given outer size into any context.
  void PaintSwatch(wxDC& dc, int width, int height);

protected:
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void PaintEllipse(wxDC& dc, int width, int height);
  void RedrawNow();

private:
  wxColour fillColour;
  wxColour borderColour;
  wxColour thirdColour{128, 128, 128};
  int borderWidth;
  int displayType;

  wxDECLARE_EVENT_TABLE();
};
