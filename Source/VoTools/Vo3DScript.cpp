/*
 * Interprets a script of blank-separated words into renderer calls. RunAt takes a command word,
 * reads its numbers from the same reader and draws at once; a word it does not know is passed
 * over. Include reads a file and enters RunAt again one level deeper, with m_includes shared by
 * all levels and reset by Run. Ranges, current point and colour are locals of RunAt, so an
 * included file cannot change those of the script that includes it.
 */
#include "Vo3DScript.h"

#include <fcntl.h>
#include <unistd.h>

#include "VoDebug.h"
#include "VoFile.h"
#include "VoScriptReader.h"

namespace {

// Maps lo..hi linearly to -0.5..0.5: with bounds 0 and 100, 0 gives -0.5, 75 gives 0.25 and 100
// gives 0.5. Values outside the bounds land outside the cube, and the default bounds leave a value
// as it is.
struct Axis {
  float lo = -0.5f, hi = 0.5f;
  // An axis with equal bounds maps everything to the centre of the cube.
  float Map(float v) const { return hi == lo ? 0.0f : (v - lo) / (hi - lo) - 0.5f; }
};

struct Point {
  float x = 0, y = 0, z = 0;
};

}  // namespace

Vo3DScript::Vo3DScript(Vo3DRenderer& renderer) : m_gl(renderer), m_readFile(&Vo3DScript::ReadFile) {}

bool Vo3DScript::ReadFile(const std::string& path, size_t maxBytes, std::string* text) {
  int fd = -1;
  uint64_t size = 0;
  if (VoOpenFile(path.c_str(), O_RDONLY, &fd, &size) != VoOpenResult::Opened) return false;
  // Turns a file that is too large away before reading any of it. After a later failure text may
  // hold a part of the file, so the caller must look at the result first.
  bool ok = size <= maxBytes;
  if (ok) {
    text->clear();
    char buf[65536];
    for (;;) {
      ssize_t n = read(fd, buf, sizeof buf);
      if (n < 0) {
        ok = false;
        break;
      }
      if (n == 0) break;
      if (text->size() + static_cast<size_t>(n) > maxBytes) {  // grew while being read
        ok = false;
        break;
      }
      text->append(buf, static_cast<size_t>(n));
    }
  }
  close(fd);
  return ok;
}

void Vo3DScript::Run(std::string_view script) {
  m_includes = 0;
  RunAt(script, 0);
}

void Vo3DScript::Include(const std::string& path, int depth) {
  // The outermost script has depth 0 and its includes depth 1, so eight nested levels run and the
  // ninth is skipped.
  if (depth > kMaxDepth || m_includes >= kMaxIncludes) {
    DebugPrint(28, "3D script: include of \"%s\" skipped, limit reached", path.c_str());
    return;
  }
  // Counted before the read, so a file that cannot be read uses up one of the includes too.
  ++m_includes;
  try {
    // Must outlive the nested run, which gets only a view of it.
    std::string text;
    if (m_readFile && m_readFile(path, kMaxIncludeBytes, &text)) RunAt(text, depth);
  } catch (...) {
    // A failed include is skipped; the including script goes on.
  }
}

void Vo3DScript::RunAt(std::string_view script, int depth) {
  Axis ax, ay, az;
  Point cur;
  float r = 0, g = 0, b = 0, a = 1;
  bool batchOpen = false;
  // Starts with opaque black, so that nothing drawn before the first colour command takes on a
  // colour left in the renderer.
  m_gl.Color4f(r, g, b, a);

  VoScriptReader in(script, false);
  auto real = [&in] { return static_cast<float>(in.CommaReal()); };
  auto vertex = [&](const Point& p) { m_gl.Vertex3f(ax.Map(p.x), ay.Map(p.y), az.Map(p.z)); };
  auto readPoint = [&] {
    Point p;
    // One statement per coordinate fixes the reading order; as function arguments the three reads
    // could happen in any order. The gl commands below read into locals for the same reason.
    p.x = real();
    p.y = real();
    p.z = real();
    return p;
  };
  auto readColour = [&] {
    // Script colours run from 0 to 255 and the renderer's from 0 to 1, so 51 becomes 0.2. The
    // opacity is the one the last "o" set.
    r = real() / 255.0f;
    g = real() / 255.0f;
    b = real() / 255.0f;
    m_gl.Color4f(r, g, b, a);
  };
  // Each corner brings three colour values and then three coordinates, so a triangle reads 18
  // numbers and a quad 24. The current point ends at the last corner.
  auto polygon = [&](Vo3DPrimitive kind, int corners) {
    m_gl.Begin(kind);
    for (int i = 0; i < corners; ++i) {
      readColour();
      cur = readPoint();
      vertex(cur);
    }
    m_gl.End();
    batchOpen = false;
  };

  while (!in.AtEnd()) {
    const std::string_view w = in.Next();
    if (VoScriptReader::IsComment(w)) {
      in.SkipComment();
    } else if (w == "m") {
      cur = readPoint();
    } else if (w == "o") {
      // Only stored; it reaches the renderer with the next colour read.
      a = real() / 255.0f;
    } else if (w == "z") {
      const float angle = real();
      if (m_onFieldOfView) m_onFieldOfView(angle);
    } else if (w == "c") {
      readColour();
    } else if (w == "l") {
      const Point to = readPoint();
      m_gl.Begin(Vo3DPrimitive::Lines);
      vertex(cur);
      vertex(to);
      m_gl.End();
      batchOpen = false;
      // The end becomes the current point, so consecutive "l" commands draw a connected line.
      cur = to;
    } else if (w == "p") {
      cur = readPoint();
      m_gl.Begin(Vo3DPrimitive::Points);
      vertex(cur);
      m_gl.End();
      batchOpen = false;
    } else if (w == "t") {
      polygon(Vo3DPrimitive::Triangles, 3);
    } else if (w == "q") {
      polygon(Vo3DPrimitive::Quads, 4);
    } else if (w == "r") {
      // The three lower bounds come first, then the three upper ones: "r 0 0 0 100 100 50" sets z
      // to 0..50.
      ax.lo = real();
      ay.lo = real();
      az.lo = real();
      ax.hi = real();
      ay.hi = real();
      az.hi = real();
    } else if (w == "x") {
      Include(std::string(in.Next()), depth + 1);
    } else if (w.substr(0, 2) == "gl") {
      // These commands read whole numbers and pass them on unscaled: glVertex ignores the ranges
      // and glColor does not divide by 255.
      if (w == "glClear") {
        m_gl.Clear();
      } else if (w == "glLoadIdentity") {
        m_gl.LoadIdentity();
      } else if (w == "glTranslate") {
        const int x = in.Int(), y = in.Int(), z = in.Int();
        m_gl.Translatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
      } else if (w == "glBeginLines" || w == "glBeginPoints" || w == "glBeginTriangles" ||
                 w == "glBeginQuads") {
        const Vo3DPrimitive kind = w == "glBeginLines"    ? Vo3DPrimitive::Lines
                                   : w == "glBeginPoints" ? Vo3DPrimitive::Points
                                   : w == "glBeginTriangles" ? Vo3DPrimitive::Triangles
                                                             : Vo3DPrimitive::Quads;
        m_gl.Begin(kind);
        // Remembered so that a missing glEnd can be made up for when the script ends.
        batchOpen = true;
      } else if (w == "glEnd") {
        m_gl.End();
        batchOpen = false;
      } else if (w == "glVertex") {
        const int x = in.Int(), y = in.Int(), z = in.Int();
        m_gl.Vertex3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
      } else if (w == "glColor") {
        const int cr = in.Int(), cg = in.Int(), cb = in.Int();
        m_gl.Color3f(static_cast<float>(cr), static_cast<float>(cg), static_cast<float>(cb));
      } else if (w == "glRotate") {
        const int angle = in.Int(), x = in.Int(), y = in.Int(), z = in.Int();
        m_gl.Rotatef(static_cast<float>(angle), static_cast<float>(x), static_cast<float>(y),
                     static_cast<float>(z));
      }
    }
  }
  // A batch the script left open would swallow the frame and the points recorded after it.
  if (batchOpen) m_gl.End();
}
