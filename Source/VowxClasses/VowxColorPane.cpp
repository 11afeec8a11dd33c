/*
 * Paints a small window as a colour swatch whose shape depends on displayType. The colour setters
 * store their values and invalidate the window; all but SetBorderLater also force the repaint at
 * once. Each repaint goes through OnPaint into PaintSwatch, which needs only the stored colours,
 * border width and type and so can draw into other contexts too. Text colours pass through
 * ParseColourText and reach SetColour only when three numbers were read.
 */
#include "VowxColorPane.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

wxBEGIN_EVENT_TABLE(VowxColorPane, wxWindow)
  EVT_PAINT(VowxColorPane::OnPaint)
  EVT_SIZE(VowxColorPane::OnSize)
wxEND_EVENT_TABLE()

VowxColorPane::VowxColorPane(wxWindow* parent, wxWindowID id, const wxSize& size,
                             const wxColour& border, const wxColour& fill, int borderWidth,
                             int displayType)
    : wxWindow(parent, id, wxDefaultPosition, size, 0, "panel"),
      fillColour(fill),
      borderColour(border),
      borderWidth(borderWidth),
      displayType(displayType) {}

VowxColorPane::~VowxColorPane() = default;

void VowxColorPane::RedrawNow() {
  Refresh(false);
  Update();
}

void VowxColorPane::SetColour(const wxColour& colour) {
  fillColour = colour;
  RedrawNow();
}

void VowxColorPane::SetBorder(const wxColour& colour, int width) {
  SetBorderLater(colour, width);
  Update();
}

void VowxColorPane::SetBorderLater(const wxColour& colour, int width) {
  borderColour = colour;
  if (width >= 0) {
    borderWidth = width;
  }
  Refresh(false);
}

void VowxColorPane::SetColours(const wxColour& fill, const wxColour& border, int width) {
  fillColour = fill;
  borderColour = border;
  if (width >= 0) {
    borderWidth = width;
  }
  RedrawNow();
}

bool VowxColorPane::ParseColourText(const char* text, int& red, int& green, int& blue) {
  int* out[3] = {&red, &green, &blue};
  // Results collect here and are copied out only after the third number, so a failed read leaves
  // the caller's variables untouched. No separator is needed before a sign: "1-2+3" reads as 1, -2
  // and 3.
  int values[3] = {0, 0, 0};
  const char* p = text ? text : "";
  for (int& value : values) {
    while (std::isspace(static_cast<unsigned char>(*p))) {
      ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
      negative = *p == '-';
      ++p;
    }
    if (!std::isdigit(static_cast<unsigned char>(*p))) {
      return false;
    }
    int64_t v = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
      // Stops growing at INT_MAX + 1, so long digit strings cannot overflow, yet -2147483648 is
      // still reachable once the sign is applied.
      v = std::min<int64_t>(v * 10 + (*p - '0'), int64_t{INT_MAX} + 1);
    }
    value = static_cast<int>(std::clamp<int64_t>(negative ? -v : v, INT_MIN, INT_MAX));
  }
  for (int i = 0; i < 3; ++i) {
    *out[i] = values[i];
  }
  return true;
}

void VowxColorPane::SetColourText(const wxString& text) {
  SetColourText(text.utf8_str().data());
}

void VowxColorPane::SetColourText(const char* text) {
  int red = 0;
  int green = 0;
  int blue = 0;
  if (ParseColourText(text, red, green, blue)) {
    // The casts wrap modulo 256: 300 becomes 44 and -1 becomes 255.
    SetColour(wxColour(static_cast<unsigned char>(red), static_cast<unsigned char>(green),
                       static_cast<unsigned char>(blue), 255));
  }
}

void VowxColorPane::OnSize(wxSizeEvent& event) {
  Refresh(true);
  event.Skip();
}

void VowxColorPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  PrepareDC(dc);
  const wxSize size = GetSize();
  PaintSwatch(dc, size.GetWidth(), size.GetHeight());
}

void VowxColorPane::PaintEllipse(wxDC& dc, int width, int height) {
  dc.SetPen(wxPen(borderColour, borderWidth, wxPENSTYLE_SOLID));
  dc.SetBrush(wxBrush(fillColour, wxBRUSHSTYLE_SOLID));
  dc.DrawEllipse(3, 3, width - 6, height - 6);
}

void VowxColorPane::PaintSwatch(wxDC& dc, int w, int h) {
  auto polygon = [&dc](const wxColour& colour, std::initializer_list<wxPoint> points) {
    // Pen and brush share the colour, so no foreign outline appears. The array holds four points,
    // the most that a shape below passes.
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    wxPoint pts[4];
    int n = 0;
    for (const wxPoint& p : points) {
      pts[n++] = p;
    }
    dc.DrawPolygon(n, pts);
  };
  switch (displayType) {
  case 1:
    polygon(fillColour, {{0, 0}, {w - 1, 0}, {0, h - 1}});
    // Drawn second, so the shared diagonal ends up in the border colour.
    polygon(borderColour, {{w - 1, 0}, {0, h - 1}, {w - 1, h - 1}});
    return;
  case 2:
    PaintEllipse(dc, w, h);
    return;
  case 3: {
    // A pane 40 wide and 30 high gives b = 13, t = 9 and m = 19. The fill part comes last and
    // covers the others along row b.
    const int b = static_cast<int>(h / 2.2);
    const int t = h / 3 - 1;
    const int m = w / 2 - 1;
    polygon(borderColour, {{0, h - 1}, {0, t}, {m, b}, {m, h - 1}});
    polygon(thirdColour, {{m, b}, {m, h - 1}, {w - 1, h - 1}, {w - 1, b}});
    polygon(fillColour, {{w - 1, b}, {w - 1, 0}, {0, 0}, {0, b}});
    return;
  }
  default:
    break;
  }
  // A pane one pixel wide or high has no interior, so a line in the border colour stands for it.
  if (w == 1 || h == 1) {
    dc.SetPen(wxPen(borderColour, borderWidth, wxPENSTYLE_SOLID));
    dc.DrawLine(0, 0, w - 1, h - 1);
  } else if (w > 0 && h > 0) {
    dc.SetPen(wxPen(borderColour, borderWidth, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(fillColour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(0, 0, w, h);
  }
}
