// The graph script: the drawing language of the chart window. This class holds the chart's
// drawing state and interprets scripts onto a VoGraphCanvas; the window keeps the script text,
// its picture, the image and the toolkit objects.
#pragma once

#include <cstdint>
#include <string_view>

#include "VoGraphCanvas.h"

class VoScriptReader;

class VoGraphScript {
public:
  struct Range {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // xmin, ymin, xmax, ymax
  };

  VoGraphScript();
  virtual ~VoGraphScript() = default;

  // The pixel box of a window of this size: data y grows upward.
  void SetPixelBox(int width, int height);
  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }

  // Data to pixel, truncated toward zero; 0 on an axis whose bounds are equal.
  int X(double x) const;
  int Y(double y) const;
  // Pixel to data, no rounding; 0 when the pixel extent is 0.
  double DataX(double px) const;
  double DataY(double py) const;

  // One repaint: reset what a paint resets, clear the area with the state the last run left,
  // then run the whole script.
  void Paint(VoGraphCanvas& canvas, std::string_view script);
  // What Paint does before it runs the script.
  void BeginPaint(VoGraphCanvas& canvas);
  // Gives a new canvas over the same picture the colour, pen, font and clip the last run left,
  // so that the next run draws on as if it had never stopped.
  void Resume(VoGraphCanvas& canvas);
  // Runs script words with the current state. With a limit, stops before the first command that
  // starts at or past it and returns where that command starts, else the script's size.
  size_t Run(VoGraphCanvas& canvas, std::string_view script, size_t limit = SIZE_MAX);

  // Background, then the grid when it is on; the remembered colour is applied again after.
  void ClearArea(VoGraphCanvas& canvas);
  // What ClearArea's grid is drawn from. A paint clears with what the last run left: a picture
  // whose run ended with another grid began with a grid its script does not hold.
  struct GridState {
    bool on = true;
    Range range, grid;
    VoRGBA back;
    uint8_t lineAlpha = 255;
  };
  GridState GetGridState() const { return {m_gridOn, m_range, m_grid, m_gridBackColour, m_drawColour.a}; }
  // Both draw the same grid. NaN equals NaN here, so that a run that leaves one repeats alike.
  static bool SameGrid(const GridState& a, const GridState& b);
  virtual void DrawBackground(VoGraphCanvas& canvas);
  virtual void DrawGrid(VoGraphCanvas& canvas);

  // Data range 0..1, grid range zeros.
  void Clear();
  void SetRange(double xmin, double ymin, double xmax, double ymax);
  const Range& GetRange() const { return m_range; }
  const Range& GetGridRange() const { return m_grid; }
  void ShowGrid(bool on) { m_gridOn = on; }
  bool IsGridShown() const { return m_gridOn; }

  // Background image geometry; the window owns the picture itself.
  void SetImage(double anchorX, double anchorY, int width, int height);
  void RemoveImage() { m_hasImage = false; }
  bool HasImage() const { return m_hasImage; }
  void ResizeImage(int dw, int dh);
  int GetImageWidth() const { return m_imageW; }
  int GetImageHeight() const { return m_imageH; }
  double GetImageAnchorX() const { return m_anchorX; }
  double GetImageAnchorY() const { return m_anchorY; }

  const VoRGBA& GetDrawColour() const { return m_drawColour; }
  const VoRGBA& GetBackgroundColour() const { return m_backColour; }
  const VoRGBA& GetGridBackgroundColour() const { return m_gridBackColour; }
  double GetPointSize() const { return m_pointSize; }
  int GetPenWidth() const { return m_penWidth; }
  double GetCurrentX() const { return m_curX; }
  double GetCurrentY() const { return m_curY; }

  // Pixel coordinates stay within what the drawing layer handles; NaN reads 0.
  static int ToPixel(double v);

private:
  void Apply(VoGraphCanvas& canvas, const VoRGBA& colour);
  void ApplyFont(VoGraphCanvas& canvas);
  void Line(VoGraphCanvas& canvas, double x1, double y1, double x2, double y2);
  void FilledRect(VoGraphCanvas& canvas, double x1, double y1, double x2, double y2);
  void Text(VoGraphCanvas& canvas, std::string_view text, double x, double y);
  void Polygon(VoGraphCanvas& canvas, VoScriptReader& in);
  bool ImageDrawn() const { return m_hasImage && m_imageW > 0 && m_imageH > 0; }

  int m_width = 0, m_height = 0;
  int m_px0 = 0, m_py0 = 0, m_px1 = 0, m_py1 = 0;
  Range m_range;
  Range m_grid;
  double m_curX = 0, m_curY = 0;
  bool m_gridOn = true;
  double m_pointSize = 2.0;
  int m_alignH = 0, m_alignV = 3;
  int m_rotation = 0;
  int m_penWidth = 1;
  int m_fontPoints = 6;
  VoFontWeight m_fontWeight = VoFontWeight::Normal;
  VoRGBA m_drawColour{0, 0, 0, 255};
  VoRGBA m_backColour{224, 224, 224, 255};
  VoRGBA m_gridBackColour{255, 255, 255, 255};
  VoRGBA m_applied{0, 0, 0, 255};  // last colour given to pen, brush and text
  VoRGBA m_textColour{0, 0, 0, 255};  // the text's: the font takes the drawing colour with it
  bool m_clipped = false;
  int m_clipX = 0, m_clipY = 0, m_clipW = 0, m_clipH = 0;
  bool m_hasImage = false;
  double m_anchorX = 0, m_anchorY = 0;
  int m_imageW = 0, m_imageH = 0;
};
