// A VoGraphCanvas that writes each call as one line of text, for tests and fuzzing.
// Text is measured as a fixed-width face: charWidth pixels a byte, textHeight high.
#pragma once

#include <string>
#include <vector>

#include "VoGraphCanvas.h"

class VoGraphRecorder : public VoGraphCanvas {
public:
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

  // Calls whose line starts with the prefix ("line", "rect" ...).
  std::vector<std::string> Calls(const std::string& prefix) const;

  std::vector<std::string> calls;
  double charWidth = 5.0;
  double textHeight = 10.0;

private:
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
