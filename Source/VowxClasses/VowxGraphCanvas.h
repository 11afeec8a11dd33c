// The graph script's drawing surface on a toolkit graphics context.
#pragma once

#include <wx/graphics.h>
#include <wx/wx.h>

#include <string>
#include <unordered_map>
#include <utility>

#include "VoGraphCanvas.h"

class VowxGraphCanvas : public VoGraphCanvas {
public:
  // The context stays the caller's; baseFont gives the face that sizes and weights derive from.
  VowxGraphCanvas(wxGraphicsContext* gc, const wxFont& baseFont);
  // Strokes lines still pending; the context must outlive the canvas.
  ~VowxGraphCanvas() override;
  void Flush();

  // The background image at the size the chart draws it; the caller keeps it alive.
  void SetImage(const wxImage* image, wxBitmap* scaledCache);

  void SetColour(const VoRGBA& colour) override;
  void SetPenWidth(int width) override;
  void SetFont(int points, VoFontWeight weight, const VoRGBA& textColour) override;
  void DrawLine(int x1, int y1, int x2, int y2) override;
  void DrawRectangle(int x, int y, int width, int height) override;
  void DrawEllipse(int x, int y, int width, int height) override;
  void DrawPolygon(const std::vector<VoGraphPoint>& points) override;
  void GetTextExtent(std::string_view text, double* width, double* height) override;
  void DrawText(std::string_view text, int x, int y, double radians) override;
  void Clip(int x, int y, int width, int height) override;
  void ResetClip() override;
  void DrawImage(int x, int y, int width, int height) override;

private:
  void ApplyPen();
  void ApplyFont();

  // Connected lines are stroked as one path: a chart's curves are hundreds of short segments,
  // and each stroke has a fixed cost.
  wxGraphicsPath m_lines;
  bool m_pending = false;
  int m_lastX = 0, m_lastY = 0;
  int m_segments = 0;

  wxGraphicsContext* m_gc;
  wxFont m_font;
  wxColour m_textColour{0, 0, 0};
  bool m_fontChanged = true;
  std::unordered_map<std::string, std::pair<double, double>> m_extents;  // for m_font
  wxColour m_colour{0, 0, 0};
  int m_penWidth = 1;
  bool m_clipped = false;
  const wxImage* m_image = nullptr;
  wxBitmap* m_scaled = nullptr;
};
