// What the graph script draws on: a toolkit drawing context in the chart window, a recording
// in tests and fuzzing. Coordinates are pixels, y growing downward.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct VoRGBA {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const VoRGBA&) const = default;
};

struct VoGraphPoint {
  int x = 0, y = 0;
  bool operator==(const VoGraphPoint&) const = default;
};

enum class VoFontWeight { Normal, Light, Bold };

class VoGraphCanvas {
public:
  virtual ~VoGraphCanvas() = default;
  // Colour of pen, brush and text at once.
  virtual void SetColour(const VoRGBA& colour) = 0;
  virtual void SetPenWidth(int width) = 0;
  // Font and, with it, the text colour.
  virtual void SetFont(int points, VoFontWeight weight, const VoRGBA& textColour) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2) = 0;
  // Rectangles and ellipses are filled with the brush and outlined with the pen.
  virtual void DrawRectangle(int x, int y, int width, int height) = 0;
  virtual void DrawEllipse(int x, int y, int width, int height) = 0;
  // A closed polygon filled by the even-odd rule.
  virtual void DrawPolygon(const std::vector<VoGraphPoint>& points) = 0;
  virtual void GetTextExtent(std::string_view text, double* width, double* height) = 0;
  // Top-left corner of the text at (x, y), turned counter-clockwise by the angle.
  virtual void DrawText(std::string_view text, int x, int y, double radians) = 0;
  virtual void Clip(int x, int y, int width, int height) = 0;
  virtual void ResetClip() = 0;
  // The chart's background image, scaled to the size, its top-left corner at (x, y).
  virtual void DrawImage(int x, int y, int width, int height) = 0;
};
