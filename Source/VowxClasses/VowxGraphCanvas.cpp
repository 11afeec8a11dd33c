#include "VowxGraphCanvas.h"

#include <algorithm>

#include "VowxUIHelpers.h"

namespace {

// A background picture is never scaled beyond this many pixels.
constexpr int64_t kMaxImagePixels = 64 * 1024 * 1024;
constexpr int kMaxPathSegments = 16;

wxColour ToColour(const VoRGBA& c) { return wxColour(c.r, c.g, c.b, c.a); }

}  // namespace

VowxGraphCanvas::VowxGraphCanvas(wxGraphicsContext* gc, const wxFont& baseFont)
    : m_gc(gc), m_font(baseFont.IsOk() ? baseFont : *wxNORMAL_FONT) {
  ApplyPen();
}

VowxGraphCanvas::~VowxGraphCanvas() { Flush(); }

void VowxGraphCanvas::Flush() {
  if (!m_pending) return;
  m_gc->StrokePath(m_lines);
  m_lines = wxGraphicsPath();
  m_pending = false;
}

void VowxGraphCanvas::SetImage(const wxImage* image, wxBitmap* scaledCache) {
  m_image = image;
  m_scaled = scaledCache;
}

void VowxGraphCanvas::ApplyPen() {
  m_gc->SetPen(wxPen(m_colour, m_penWidth, wxPENSTYLE_SOLID));
  m_gc->SetBrush(wxBrush(m_colour, wxBRUSHSTYLE_SOLID));
}

void VowxGraphCanvas::SetColour(const VoRGBA& colour) {
  Flush();
  m_colour = ToColour(colour);
  ApplyPen();
  m_textColour = m_colour;
  m_fontChanged = true;
}

void VowxGraphCanvas::SetPenWidth(int width) {
  Flush();
  m_penWidth = width;
  ApplyPen();
}

void VowxGraphCanvas::SetFont(int points, VoFontWeight weight, const VoRGBA& textColour) {
  Flush();
  m_font.SetPointSize(points);
  m_font.SetWeight(weight == VoFontWeight::Bold    ? wxFONTWEIGHT_BOLD
                   : weight == VoFontWeight::Light ? wxFONTWEIGHT_LIGHT
                                                   : wxFONTWEIGHT_NORMAL);
  m_textColour = ToColour(textColour);
  m_fontChanged = true;
  m_extents.clear();
}

void VowxGraphCanvas::ApplyFont() {
  // Given to the context only when text is drawn: a chart changes colour far more often than
  // it draws text, and each font the context takes is a new toolkit object.
  if (!m_fontChanged) return;
  m_gc->SetFont(m_font, m_textColour);
  m_fontChanged = false;
}

void VowxGraphCanvas::DrawLine(int x1, int y1, int x2, int y2) {
  // Long paths of crossing segments cost cairo more than separate strokes: keep paths short.
  if (!m_pending || x1 != m_lastX || y1 != m_lastY || m_segments >= kMaxPathSegments) {
    Flush();
    m_lines = m_gc->CreatePath();
    m_lines.MoveToPoint(x1, y1);
    m_pending = true;
    m_segments = 0;
  }
  m_lines.AddLineToPoint(x2, y2);
  ++m_segments;
  m_lastX = x2;
  m_lastY = y2;
}

void VowxGraphCanvas::DrawRectangle(int x, int y, int width, int height) {
  Flush();
  m_gc->DrawRectangle(x, y, width, height);
}

void VowxGraphCanvas::DrawEllipse(int x, int y, int width, int height) {
  Flush();
  m_gc->DrawEllipse(x, y, width, height);
}

void VowxGraphCanvas::DrawPolygon(const std::vector<VoGraphPoint>& points) {
  Flush();
  if (points.empty()) return;
  wxGraphicsPath path = m_gc->CreatePath();
  path.MoveToPoint(points[0].x, points[0].y);
  for (size_t i = 1; i < points.size(); ++i) path.AddLineToPoint(points[i].x, points[i].y);
  path.CloseSubpath();
  m_gc->DrawPath(path, wxODDEVEN_RULE);
}

void VowxGraphCanvas::GetTextExtent(std::string_view text, double* width, double* height) {
  // Charts repeat their labels, and each measuring lays the text out anew.
  auto [at, added] = m_extents.try_emplace(std::string(text));
  if (added) {
    ApplyFont();
    wxDouble w = 0, h = 0;
    m_gc->GetTextExtent(ToWxString(text), &w, &h);
    at->second = {w, h};
  }
  *width = at->second.first;
  *height = at->second.second;
}

void VowxGraphCanvas::DrawText(std::string_view text, int x, int y, double radians) {
  Flush();
  ApplyFont();
  if (radians == 0)
    m_gc->DrawText(ToWxString(text), x, y);
  else
    m_gc->DrawText(ToWxString(text), x, y, radians);
}

void VowxGraphCanvas::Clip(int x, int y, int width, int height) {
  Flush();
  if (m_clipped) m_gc->ResetClip();
  // The graphics layer wants a rectangle of positive extent.
  if (width < 0) x += width, width = -width;
  if (height < 0) y += height, height = -height;
  m_gc->Clip(x, y, width, height);
  m_clipped = true;
}

void VowxGraphCanvas::ResetClip() {
  Flush();
  m_gc->ResetClip();
  m_clipped = false;
}

void VowxGraphCanvas::DrawImage(int x, int y, int width, int height) {
  Flush();
  if (!m_image || !m_image->IsOk() || !m_scaled || width <= 0 || height <= 0) return;
  if (static_cast<int64_t>(width) * height > kMaxImagePixels) return;
  // Scaling is costly: the chart keeps the scaled picture until its drawn size changes.
  if (!m_scaled->IsOk() || m_scaled->GetWidth() != width || m_scaled->GetHeight() != height)
    *m_scaled = wxBitmap(m_image->Scale(width, height, wxIMAGE_QUALITY_HIGH));
  m_gc->DrawBitmap(*m_scaled, x, y, width, height);
}
