/*
 * Turns each drawing call into one line of text, a word for the call followed by its arguments,
 * and appends it to calls in the order made. Most methods format through Add; polygons build their
 * own line. Measuring text records nothing and answers from charWidth and textHeight, so results
 * do not depend on installed fonts.
 */
#include "VoGraphRecorder.h"

#include <cstdarg>
#include <algorithm>
#include <cstdio>

// A line longer than 255 bytes is cut there by vsnprintf.
void VoGraphRecorder::Add(const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  calls.emplace_back(buf);
}

void VoGraphRecorder::SetColour(const VoRGBA& c) { Add("colour %d %d %d %d", c.r, c.g, c.b, c.a); }

void VoGraphRecorder::SetPenWidth(int width) { Add("pen %d", width); }

void VoGraphRecorder::SetFont(int points, VoFontWeight weight, const VoRGBA& c) {
  const char* w = weight == VoFontWeight::Bold ? "bold" : weight == VoFontWeight::Light ? "light" : "normal";
  Add("font %d %s %d %d %d %d", points, w, c.r, c.g, c.b, c.a);
}

void VoGraphRecorder::DrawLine(int x1, int y1, int x2, int y2) {
  Add("line %d %d %d %d", x1, y1, x2, y2);
}

void VoGraphRecorder::DrawRectangle(int x, int y, int width, int height) {
  Add("rect %d %d %d %d", x, y, width, height);
}

void VoGraphRecorder::DrawEllipse(int x, int y, int width, int height) {
  Add("ellipse %d %d %d %d", x, y, width, height);
}

void VoGraphRecorder::DrawPolygon(const std::vector<VoGraphPoint>& points) {
  // Long polygons are recorded by their count and first points only.
  char buf[256];
  // The buffer cannot overflow: at most 25 characters for word and count and 24 for each of eight
  // points make 217.
  int n = snprintf(buf, sizeof buf, "poly %zu", points.size());
  for (size_t i = 0; i < points.size() && i < 8; ++i)
    n += snprintf(buf + n, sizeof buf - static_cast<size_t>(n), " %d,%d", points[i].x, points[i].y);
  calls.emplace_back(buf);
}

void VoGraphRecorder::GetTextExtent(std::string_view text, double* width, double* height) {
  *width = charWidth * static_cast<double>(text.size());
  *height = textHeight;
}

void VoGraphRecorder::DrawText(std::string_view text, int x, int y, double radians) {
  // The cap of 100 bytes leaves room for position and angle in Add's buffer. The precision also
  // bounds the read, as a string_view need not end in a NUL.
  Add("text \"%.*s\" %d %d %.4f", static_cast<int>(std::min<size_t>(text.size(), 100)), text.data(), x, y,
      radians);
}

void VoGraphRecorder::Clip(int x, int y, int width, int height) {
  Add("clip %d %d %d %d", x, y, width, height);
}

void VoGraphRecorder::ResetClip() { Add("unclip"); }

void VoGraphRecorder::DrawImage(int x, int y, int width, int height) {
  Add("image %d %d %d %d", x, y, width, height);
}

// The prefix must end at a word boundary: "rect 1" finds "rect 1 0 5 5" but not "rect 10 0 5 5".
std::vector<std::string> VoGraphRecorder::Calls(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const std::string& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0 &&
        (c.size() == prefix.size() || c[prefix.size()] == ' '))
      out.push_back(c);
  return out;
}
