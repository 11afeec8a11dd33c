/*
 * Interprets a script word by word: Run reads a command, takes its operands from the reader and
 * either draws on the canvas or changes state that later commands use. Data coordinates go through
 * X and Y, which map m_range onto the pixel box, so SetPixelBox has to come before drawing. State
 * outlives a run: a paint first clears with the range, grid and colours the last run left, and
 * Resume hands a new canvas what it needs to continue.
 */
#include "VoGraphScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "VoScriptReader.h"

namespace {

// Far outside any window, yet well inside what the drawing layer computes with.
constexpr double kPixelLimit = 4000000.0;
// The grid step follows the span's decade, so an axis has about a hundred lines at most;
// more only come from rounding at extreme ranges.
constexpr double kMaxGridSteps = 1000.0;

constexpr VoRGBA kBlack{0, 0, 0, 255};

// Going through unsigned makes negative values wrap as well: 256 gives 0 and -1 gives 255.
uint8_t Low8(int v) { return static_cast<uint8_t>(static_cast<unsigned>(v) & 0xFFu); }

// Red, green and blue words, each taken modulo 256, with the alpha the colour keeps.
VoRGBA ReadColour(VoScriptReader& in, uint8_t alpha) {
  // Initialisers in one declaration run left to right, so the words are read in script order.
  const int r = in.Int(), g = in.Int(), b = in.Int();
  return {Low8(r), Low8(g), Low8(b), alpha};
}

// Each end is stripped on its own. A lone quote is emptied by the first test, which is why the
// second checks for empty again.
std::string_view StripQuotes(std::string_view s) {
  if (!s.empty() && s.front() == '"') s.remove_prefix(1);
  if (!s.empty() && s.back() == '"') s.remove_suffix(1);
  return s;
}

}  // namespace

VoGraphScript::VoGraphScript() { Clear(); }

// Converting an out-of-range double to int is undefined, so the value is clamped first. NaN would
// pass through clamp unchanged and needs its own test.
int VoGraphScript::ToPixel(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -kPixelLimit, kPixelLimit));
}

// m_py0 is the bottom row and m_py1 the top, which is what turns the y axis upward in Y and DataY.
void VoGraphScript::SetPixelBox(int width, int height) {
  m_width = width;
  m_height = height;
  m_px0 = 0;
  m_px1 = width;
  m_py0 = height;
  m_py1 = 0;
}

// The added 0.5 rounds to the nearest pixel for positive results: with range 0..1 and width 200, x
// = 0.25 gives 50.5 and so 50.
int VoGraphScript::X(double x) const {
  if (m_range.x1 == m_range.x0) return 0;
  return ToPixel((x - m_range.x0) / (m_range.x1 - m_range.x0) * (m_px1 - m_px0) + m_px0 + 0.5);
}

int VoGraphScript::Y(double y) const {
  if (m_range.y1 == m_range.y0) return 0;
  return ToPixel((y - m_range.y0) / (m_range.y1 - m_range.y0) * (m_py1 - m_py0) + m_py0 + 0.5);
}

// Inverse of X without its half pixel, so a round trip through both can differ by a fraction of a
// pixel.
double VoGraphScript::DataX(double px) const {
  if (m_px1 == m_px0) return 0.0;
  return (px - m_px0) / (m_px1 - m_px0) * (m_range.x1 - m_range.x0) + m_range.x0;
}

double VoGraphScript::DataY(double py) const {
  if (m_py1 == m_py0) return 0.0;
  return (py - m_py0) / (m_py1 - m_py0) * (m_range.y1 - m_range.y0) + m_range.y0;
}

void VoGraphScript::Clear() {
  m_range = {0, 0, 1, 1};
  m_grid = {};
}

void VoGraphScript::SetRange(double xmin, double ymin, double xmax, double ymax) {
  m_range = {xmin, ymin, xmax, ymax};
}

void VoGraphScript::SetImage(double anchorX, double anchorY, int width, int height) {
  m_hasImage = true;
  m_anchorX = anchorX;
  m_anchorY = anchorY;
  m_imageW = width;
  m_imageH = height;
}

void VoGraphScript::ResizeImage(int dw, int dh) {
  // Adding as double keeps the sum from overflowing int. The size may become zero or negative;
  // ImageDrawn then keeps the image from being drawn.
  m_imageW = ToPixel(static_cast<double>(m_imageW) + dw);
  m_imageH = ToPixel(static_cast<double>(m_imageH) + dh);
}

// m_drawColour is left alone, so the background and grid can use their own colours without losing
// the one the script chose.
void VoGraphScript::Apply(VoGraphCanvas& canvas, const VoRGBA& colour) {
  m_applied = colour;
  m_textColour = colour;
  canvas.SetColour(colour);
}

// Only the text takes the drawing colour here; pen and brush keep m_applied.
void VoGraphScript::ApplyFont(VoGraphCanvas& canvas) {
  m_textColour = m_drawColour;
  canvas.SetFont(m_fontPoints, m_fontWeight, m_drawColour);
}

void VoGraphScript::Paint(VoGraphCanvas& canvas, std::string_view script) {
  BeginPaint(canvas);
  Run(canvas, script);
}

void VoGraphScript::Resume(VoGraphCanvas& canvas) {
  canvas.SetPenWidth(m_penWidth);
  canvas.SetColour(m_applied);
  // The font must follow SetColour, which also sets the text colour and would overwrite
  // m_textColour.
  canvas.SetFont(m_fontPoints, m_fontWeight, m_textColour);
  if (m_clipped) canvas.Clip(m_clipX, m_clipY, m_clipW, m_clipH);
}

// Pen width, drawing colour, background colours and the grid switch survive from the last run. The
// clip is only forgotten, not lifted on the canvas, so the canvas has to arrive unclipped.
void VoGraphScript::BeginPaint(VoGraphCanvas& canvas) {
  m_clipped = false;
  m_fontPoints = 6;
  m_fontWeight = VoFontWeight::Normal;
  canvas.SetFont(m_fontPoints, m_fontWeight, kBlack);
  canvas.SetPenWidth(m_penWidth);
  Apply(canvas, kBlack);
  // Must come before the resets below: the clear uses the last run's range and grid range.
  ClearArea(canvas);
  m_range = {0, 0, 1, 1};
  // Reset after the clear, because grid lines drawn through Line move the current position.
  m_curX = m_curY = 0;
  m_grid = {};
  m_pointSize = 2.0;
  m_alignH = 0;
  m_alignV = 3;
  m_rotation = 0;
}

void VoGraphScript::ClearArea(VoGraphCanvas& canvas) {
  m_curX = m_curY = 0;
  // A copy, since the background and grid each overwrite m_applied.
  VoRGBA keep = m_applied;
  DrawBackground(canvas);
  if (m_gridOn) DrawGrid(canvas);
  Apply(canvas, keep);
}

bool VoGraphScript::SameGrid(const GridState& a, const GridState& b) {
  auto same = [](double p, double q) { return p == q || (std::isnan(p) && std::isnan(q)); };
  auto sameRange = [&same](const Range& p, const Range& q) {
    return same(p.x0, q.x0) && same(p.y0, q.y0) && same(p.x1, q.x1) && same(p.y1, q.y1);
  };
  if (a.on != b.on) return false;
  // With both grids off, the other fields have no effect on the picture and are not compared.
  return !a.on || (sameRange(a.range, b.range) && sameRange(a.grid, b.grid) && a.back == b.back &&
                   a.lineAlpha == b.lineAlpha);
}

void VoGraphScript::DrawBackground(VoGraphCanvas& canvas) {
  Apply(canvas, m_backColour);
  canvas.DrawRectangle(0, 0, m_width, m_height);
  // The anchor is in data units and moves with the range, while the size stays in pixels.
  if (ImageDrawn()) canvas.DrawImage(X(m_anchorX), Y(m_anchorY), m_imageW, m_imageH);
}

void VoGraphScript::DrawGrid(VoGraphCanvas& canvas) {
  // A reference: the trimmed range is written back to m_grid and is what GetGridRange returns
  // afterwards.
  Range& g = m_grid;
  const Range& r = m_range;
  // An empty or reversed grid range has its upper bound replaced first, then the lower if still
  // needed. With data range 0..10, a grid of 0..0 becomes 0..10, -5..20 becomes 0..10 and 8..3
  // becomes 8..10.
  if (g.x0 >= g.x1 || g.x1 > r.x1) g.x1 = r.x1;
  if (g.x0 >= g.x1 || g.x0 < r.x0) g.x0 = r.x0;
  if (g.y0 >= g.y1 || g.y1 > r.y1) g.y1 = r.y1;
  if (g.y0 >= g.y1 || g.y0 < r.y0) g.y0 = r.y0;

  double lox = r.x0, hix = r.x1, loy = r.y0, hiy = r.y1;
  if (g.x1 > g.x0) lox = g.x0, hix = g.x1;
  if (g.y1 > g.y0) loy = g.y0, hiy = g.y1;

  if (!ImageDrawn() && g.x1 > g.x0 && g.y1 > g.y0) {
    Apply(canvas, m_gridBackColour);
    FilledRect(canvas, g.x0, g.y0, g.x1, g.y1);
  }
  // Written as negated comparisons so that NaN bounds return here too, along with empty and
  // reversed ranges.
  if (!(hix > lox) || !(hiy > loy)) return;
  const double spanX = hix - lox, spanY = hiy - loy;
  if (!std::isfinite(spanX) || !std::isfinite(spanY)) return;

  // The step is a tenth of the span's decade: a span of 50 has exponent 1 and step 1. Exponents
  // one apart both take the larger, giving the axes equal steps: spans 50 and 200 both use step
  // 10.
  int ex = static_cast<int>(std::trunc(std::log10(spanX)));
  int ey = static_cast<int>(std::trunc(std::log10(spanY)));
  if (ex == ey - 1)
    ex = ey;
  else if (ey == ex - 1)
    ey = ex;
  const double sx = std::pow(10.0, ex - 1), sy = std::pow(10.0, ey - 1);

  auto lines = [&](double lo, double hi, double step, bool vertical) {
    // At extremely small spans pow can underflow to 0, which would make the divisions below
    // meaningless.
    if (!(step > 0)) return;
    const double i0 = std::trunc(lo / step), i1 = std::trunc(hi / step);
    if (!std::isfinite(i0) || !std::isfinite(i1) || i1 - i0 > kMaxGridSteps) return;
    // Counting k rather than i guarantees an end: for huge indices, adding 1 to i may not change
    // it.
    for (double k = 0; k <= i1 - i0; k += 1) {
      const double i = i0 + k;
      // Multiplying avoids the rounding error that repeated adding of the step would build up.
      const double v = i * step;
      // Lines on the bounds themselves are left out, as are indices that truncation placed before
      // lo.
      if (!(lo < v && v < hi)) continue;
      // Darkest at zero, medium at every tenth line, light elsewhere: with step 0.1, the line at
      // 1.0 has index 10 and gets 128.
      uint8_t grey = i == 0 ? 64 : std::fmod(i, 10.0) == 0 ? 128 : 192;
      Apply(canvas, {grey, grey, grey, m_drawColour.a});
      if (vertical)
        Line(canvas, v, loy, v, hiy);
      else
        Line(canvas, lox, v, hix, v);
    }
  };
  lines(lox, hix, sx, true);
  lines(loy, hiy, sy, false);

  Apply(canvas, {0, 0, 0, m_drawColour.a});
  // The frame follows the grid's rectangle only when both its lower bounds differ from the data
  // range's; otherwise it runs along the window's edge.
  if (g.x0 != r.x0 && g.y0 != r.y0 && g.x1 > g.x0 && g.y1 > g.y0) {
    Line(canvas, lox, loy, lox, hiy);
    Line(canvas, lox, hiy, hix, hiy);
    Line(canvas, hix, hiy, hix, loy);
    Line(canvas, hix, loy, lox, loy);
  } else {
    // The last visible column and row are one less than the size.
    const int w = m_width - 1, h = m_height - 1;
    canvas.DrawLine(0, 0, w, 0);
    canvas.DrawLine(w, 0, w, h);
    canvas.DrawLine(w, h, 0, h);
    canvas.DrawLine(0, h, 0, 0);
  }
}

void VoGraphScript::Line(VoGraphCanvas& canvas, double x1, double y1, double x2, double y2) {
  canvas.DrawLine(X(x1), Y(y1), X(x2), Y(y2));
  // The position is kept in data units, unrounded, so a chain of lines gathers no pixel error.
  m_curX = x2;
  m_curY = y2;
}

void VoGraphScript::FilledRect(VoGraphCanvas& canvas, double x1, double y1, double x2,
                               double y2) {
  const int left = X(x1), right = X(x2), top1 = Y(y1), top2 = Y(y2);
  // Pixel rows grow downward, so the smaller row is the top, whichever y was given first.
  canvas.DrawRectangle(left, std::min(top1, top2), right - left, std::abs(top1 - top2));
}

void VoGraphScript::Text(VoGraphCanvas& canvas, std::string_view text, double x, double y) {
  int px = X(x), py = Y(y);
  double w = 0, h = 0;
  canvas.GetTextExtent(text, &w, &h);
  const int tw = ToPixel(w + 0.5), th = ToPixel(h + 0.5);
  // At 90 degrees the text runs upward, so its width shifts y and its height shifts x. For a 50 by
  // 10 text at pixel (100, 200) with alignment 2 and 3, the start is (90, 225); unturned it is
  // (75, 190).
  if (m_rotation == 90) {
    if (m_alignH == 1) py += tw;
    else if (m_alignH == 2) py += tw / 2;
    if (m_alignV == 2) px -= th / 2;
    else if (m_alignV == 3) px -= th;
  } else {
    if (m_alignH == 1) px -= tw;
    else if (m_alignH == 2) px -= tw / 2;
    if (m_alignV == 2) py -= th / 2;
    else if (m_alignV == 3) py -= th;
  }
  // A text wholly outside the chart draws nothing: a script may place thousands there. Turned,
  // it lies within its width and height of the anchor whatever the angle.
  const int64_t left = px, top = py, width = tw, height = th, reach = width + height;
  const bool outside =
      m_rotation == 0
          ? left + width < 0 || left > m_width || top + height < 0 || top > m_height
          : left + reach < 0 || left - reach > m_width || top + reach < 0 || top - reach > m_height;
  if (outside) return;
  canvas.DrawText(text, px, py, m_rotation == 0 ? 0.0 : m_rotation * M_PI / 180.0);
}

void VoGraphScript::Polygon(VoGraphCanvas& canvas, VoScriptReader& in) {
  const int n = in.Int();
  // The coordinates are not consumed in this case; Run then meets them as unknown words and skips
  // them.
  if (n <= 0) return;
  // The count comes from the script: never more points than words are left to read.
  const size_t count = std::min(static_cast<size_t>(n), in.WordsLeft());
  std::vector<VoGraphPoint> points;
  points.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const double x = in.Real();
    const double y = in.Real();
    points.push_back({X(x), Y(y)});
  }
  if (!points.empty()) canvas.DrawPolygon(points);
}

size_t VoGraphScript::Run(VoGraphCanvas& canvas, std::string_view script, size_t limit) {
  VoScriptReader in(script, true);
  while (!in.AtEnd()) {
    // Tested only between commands, so a command begun before the limit reads all its operands
    // even beyond it.
    if (in.Offset() >= limit) return in.Offset();
    const std::string_view w = in.Next();
    if (VoScriptReader::IsComment(w)) {
      in.SkipComment();
    } else if (w == "l") {
      // Read into locals first: the order in which call arguments are evaluated is not fixed, so
      // reading inside the call could swap x and y.
      const double x = in.Real(), y = in.Real();
      Line(canvas, m_curX, m_curY, x, y);
    } else if (w == "m") {
      m_curX = in.Real();
      m_curY = in.Real();
    } else if (w == "p") {
      const double x = in.Real(), y = in.Real();
      // The extra 1 centres the dot on its pixel: size 2 gives offset 2 and diameter 5.
      const int r = ToPixel(m_pointSize), d = ToPixel(2 * m_pointSize + 1);
      canvas.DrawEllipse(X(x) - r, Y(y) - r, d, d);
      m_curX = x;
      m_curY = y;
    } else if (w == "f") {
      const double x1 = in.Real(), y1 = in.Real(), x2 = in.Real(), y2 = in.Real();
      FilledRect(canvas, x1, y1, x2, y2);
    } else if (w == "c") {
      // Colour and opacity are set by separate commands, so each keeps the other's part.
      m_drawColour = ReadColour(in, m_drawColour.a);
      Apply(canvas, m_drawColour);
    } else if (w == "o") {
      m_drawColour.a = Low8(in.Int());
      Apply(canvas, m_drawColour);
    } else if (w == "r") {
      const double x0 = in.Real(), y0 = in.Real(), x1 = in.Real(), y1 = in.Real();
      // Affects later commands only; what is already drawn stays, and equal bounds are handled in
      // X and Y.
      m_range = {x0, y0, x1, y1};
    } else if (w == "t") {
      const std::string_view text = StripQuotes(in.Next());
      const double x = in.Real(), y = in.Real();
      Text(canvas, text, x, y);
    } else if (w == "poly") {
      Polygon(canvas, in);
    } else if (w == "ps") {
      m_pointSize = in.Real();
    } else if (w == "clear") {
      ClearArea(canvas);
    } else if (w == "bc") {
      // Only stored: the new colour shows at the next clear, which may be the one that opens the
      // next paint.
      m_backColour = ReadColour(in, m_backColour.a);
    } else if (w == "bo") {
      m_backColour.a = Low8(in.Int());
    } else if (w == "gridbc") {
      m_gridBackColour = ReadColour(in, m_gridBackColour.a);
    } else if (w == "gridbo") {
      m_gridBackColour.a = Low8(in.Int());
    } else if (w == "lw") {
      // A pen wider than any window draws nothing more.
      m_penWidth = std::clamp(in.Int(), 0, 10000);
      canvas.SetPenWidth(m_penWidth);
    } else if (w == "fs") {
      const int n = in.Int();
      // Zero restores the default size. A negative number keeps the size, but ApplyFont still runs
      // and recolours the text.
      if (n == 0) m_fontPoints = 6;
      else if (n > 0) m_fontPoints = std::min(n, 1000);
      ApplyFont(canvas);
    } else if (w == "fw") {
      const int n = in.Int();
      if (n >= 0)
        m_fontWeight = n == 92 ? VoFontWeight::Bold
                     : n == 91 ? VoFontWeight::Light
                               : VoFontWeight::Normal;
      ApplyFont(canvas);
    } else if (w == "ft") {
      ApplyFont(canvas);
    } else if (w == "al") {
      // Codes are stored unchecked; Text applies no shift for those it does not know.
      m_alignH = in.Int();
      m_alignV = in.Int();
    } else if (w == "rot") {
      m_rotation = in.Int();
    } else if (w == "clip") {
      const int x1 = in.Int(), y1 = in.Int(), x2 = in.Int(), y2 = in.Int();
      // Converted once and kept in pixels, so a later range change does not move the clip and
      // Resume can set the same one again.
      m_clipX = X(x1);
      m_clipY = Y(y1);
      m_clipW = X(x2) - m_clipX;
      m_clipH = Y(y2) - m_clipY;
      m_clipped = true;
      canvas.Clip(m_clipX, m_clipY, m_clipW, m_clipH);
    } else if (w == "unclip") {
      m_clipped = false;
      canvas.ResetClip();
    } else if (w == "grid") {
      // Any word but "on" switches the grid off, and nothing is redrawn until the next clear.
      m_gridOn = in.Next() == "on";
    } else if (w == "gridrange") {
      const double x0 = in.Real(), y0 = in.Real(), x1 = in.Real(), y1 = in.Real();
      // Stored as given; DrawGrid trims it to the data range when it next draws.
      m_grid = {x0, y0, x1, y1};
    } else if (w == "e") {
      // The operand is read and dropped so that it is not taken for a command.
      in.Real();
    }
    // Any other word is skipped on its own.
  }
  return script.size();
}
