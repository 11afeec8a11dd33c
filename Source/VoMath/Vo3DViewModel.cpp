/*
 * Keeps the state of a 3D view of coloured points and records it as drawing calls. RecordScene
 * runs the script, then draws the frame lines and the points, choosing a point style and size if
 * none is set yet. OnMouse and OnSpinTick change zoom and rotation and return what the caller has
 * to do: refresh, start the spin timer or stop it. They build on the pointer position, drag time
 * and last turn that earlier events left behind.
 */
#include "Vo3DViewModel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "Vo3DRenderer.h"
#include "Vo3DScript.h"
#include "VoError.h"
#include "VoString.h"
#include "VoScriptReader.h"
#include "VoTrackball.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Puts the value together byte by byte, so neither the byte order of the machine nor the alignment
// of p matters.
float LittleEndianFloat(const uint8_t* p) {
  const uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                        static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return std::bit_cast<float>(bits);
}

// A request of 0 steps on in the circle 1, 2, 3, 1; from the unset mode 0 it leads to 1. Other
// values are taken as they are.
int StepMode(int current, int requested) { return requested == 0 ? current % 3 + 1 : requested; }

// Emits 24 corners, four for each face, into a batch of quadrilaterals that the caller has begun.
// Seen from outside, each face runs counter-clockwise, in agreement with its normal; keep that
// order when changing corners.
void Cube(Vo3DRenderer& gl, float cx, float cy, float cz, float half) {
  const float x0 = cx - half, x1 = cx + half, y0 = cy - half, y1 = cy + half, z0 = cz - half,
              z1 = cz + half;
  gl.Normal3f(0, 0, 1);
  gl.Vertex3f(x0, y0, z1), gl.Vertex3f(x1, y0, z1), gl.Vertex3f(x1, y1, z1), gl.Vertex3f(x0, y1, z1);
  gl.Normal3f(0, 0, -1);
  gl.Vertex3f(x0, y0, z0), gl.Vertex3f(x0, y1, z0), gl.Vertex3f(x1, y1, z0), gl.Vertex3f(x1, y0, z0);
  gl.Normal3f(1, 0, 0);
  gl.Vertex3f(x1, y0, z0), gl.Vertex3f(x1, y1, z0), gl.Vertex3f(x1, y1, z1), gl.Vertex3f(x1, y0, z1);
  gl.Normal3f(-1, 0, 0);
  gl.Vertex3f(x0, y0, z0), gl.Vertex3f(x0, y0, z1), gl.Vertex3f(x0, y1, z1), gl.Vertex3f(x0, y1, z0);
  gl.Normal3f(0, 1, 0);
  gl.Vertex3f(x0, y1, z0), gl.Vertex3f(x0, y1, z1), gl.Vertex3f(x1, y1, z1), gl.Vertex3f(x1, y1, z0);
  gl.Normal3f(0, -1, 0);
  gl.Vertex3f(x0, y0, z0), gl.Vertex3f(x1, y0, z0), gl.Vertex3f(x1, y0, z1), gl.Vertex3f(x0, y0, z1);
}

// The unit normals of a sphere's bands between latitudes, as quadrilaterals, corner by corner.
// Every point of a scene shares one table.
std::vector<float> SphereCorners(int n) {
  std::vector<float> corners;
  // Each of the n / 2 bands has n quadrilaterals of 4 corners with 3 values: 600 floats for n =
  // 10, 9600 for n = 40.
  corners.reserve(static_cast<size_t>(n / 2) * n * 12);
  for (int i = 0; i < n / 2; ++i) {
    // Latitudes run from -pi/2 to pi/2 in steps of 2 pi / n. This closes the sphere at both poles
    // for an even n, such as the 10 and 40 used here.
    const float phi1 = i * 2 * kPi / n - kPi / 2, phi2 = (i + 1) * 2 * kPi / n - kPi / 2;
    auto corner = [&](float phi, float theta) {
      corners.push_back(std::cos(phi) * std::cos(theta));
      corners.push_back(std::sin(phi));
      corners.push_back(std::cos(phi) * std::sin(theta));
    };
    for (int j = 0; j < n; ++j) {
      const float t1 = j * 2 * kPi / n, t2 = (j + 1) * 2 * kPi / n;
      corner(phi1, t1);
      corner(phi2, t1);
      corner(phi2, t2);
      corner(phi1, t2);
    }
  }
  return corners;
}

// Quadrilaterals inside the one batch of all points: the same surface as a quad strip per band,
// but one draw instead of one per band and point.
void Sphere(Vo3DRenderer& gl, float cx, float cy, float cz, float radius,
            const std::vector<float>& corners) {
  for (size_t k = 0; k + 2 < corners.size(); k += 3) {
    // On a unit sphere the normal is also the direction from the centre, so one triple serves for
    // both normal and position.
    const float nx = corners[k], ny = corners[k + 1], nz = corners[k + 2];
    gl.Normal3f(nx, ny, nz);
    gl.Vertex3f(cx + radius * nx, cy + radius * ny, cz + radius * nz);
  }
}

}  // namespace

Vo3DViewModel::Vo3DViewModel() = default;

void Vo3DViewModel::SetPointBytes(const uint8_t* data, size_t size) {
  // Bytes at the end that do not fill a whole record are dropped, and null data gives no points.
  // Each record is read as six floats from its start, so kPatchBytes must be at least 24.
  const size_t count = data ? size / kPatchBytes : 0;
  m_points.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = data + i * kPatchBytes;
    m_points[i] = {LittleEndianFloat(p), LittleEndianFloat(p + 4), LittleEndianFloat(p + 8),
                   LittleEndianFloat(p + 12), LittleEndianFloat(p + 16), LittleEndianFloat(p + 20)};
  }
  AutoPointSize();
}

bool Vo3DViewModel::SetPointsHex(const VoString& hex) {
  try {
    const int count = hex.GetHexByteCount();
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    hex.HexToBytes(bytes.data(), nullptr, count);
    SetPointBytes(bytes.data(), bytes.size());
    return true;
  } catch (const VoError&) {
    // After a failed conversion the view is empty instead of showing the points from before.
    ClearPoints();
    return false;
  }
}

void Vo3DViewModel::ClearPoints() { m_points.clear(); }

void Vo3DViewModel::AutoPointSize() {
  // A size already set stays when new points arrive. Otherwise it depends on their number: 300
  // points get 3, 600 get 2, and 5000 get 2 / 1.5, about 1.33.
  if (m_pointSize > 0 || m_points.empty()) return;
  m_pointSize = m_points.size() > 500 ? 2.0f : 3.0f;
  if (m_points.size() > 4000) m_pointSize /= 1.5f;
}

void Vo3DViewModel::PointSizeUp() { m_pointSize *= 1.5f; }

void Vo3DViewModel::PointSizeDown() {
  // The lower bound is applied before the division, so repeated calls settle at 0.1 / 1.5, about
  // 0.067.
  if (m_pointSize < 0.1f) m_pointSize = 0.1f;
  m_pointSize /= 1.5f;
}

void Vo3DViewModel::SetColourMode(int mode) { m_colourMode = StepMode(m_colourMode, mode); }

void Vo3DViewModel::SetPointStyle(int style) { m_pointStyle = StepMode(m_pointStyle, style); }

void Vo3DViewModel::SetDrawFlags(int flags, float angle) {
  m_drawFlags = flags;
  if (angle > 0) m_fieldOfView = angle;
}

// Replaces the list by the numbers in a text separated by blanks. "3 7 " gives 3 and 7, as a
// single blank at the end starts no further field; tabs and line ends in front of a number are
// skipped.
void Vo3DViewModel::SetHiddenPoints(std::string_view text) {
  m_hidden.clear();
  if (text.empty()) return;
  size_t start = 0;
  for (;;) {
    const size_t blank = text.find(' ', start);
    const std::string_view field = text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start);
    std::string_view digits = field;
    while (!digits.empty() && (digits.front() == '\t' || digits.front() == '\r' || digits.front() == '\n'))
      digits.remove_prefix(1);
    m_hidden.push_back(VoScriptReader::ParseInt(digits));
    if (blank == std::string_view::npos || blank + 1 == text.size()) break;
    start = blank + 1;
  }
}

void Vo3DViewModel::SetZoomPercent(float percent) {
  // The percentage maps in a straight line to a distance from -5 (0) to -0.1 (100), with 50 at
  // -2.55; values outside are held at the ends.
  if (percent < 0)
    m_distance = -5.0f;
  else if (percent > 100)
    m_distance = -0.1f;
  else
    m_distance = percent / 100.0f * 4.9f - 5.0f;
}

void Vo3DViewModel::GetRotationMatrix(float m[16]) const { BuildRotationMatrix(m, m_rotation); }

// The script can set the field of view through the handler, so m_fieldOfView is up to date for
// this scene after the call, not before it.
void Vo3DViewModel::RecordScene(Vo3DRenderer& gl) {
  Vo3DScript script(gl);
  script.SetFieldOfViewHandler([this](float angle) { m_fieldOfView = angle; });
  script.Run(m_script);
  RecordFrame(gl);
  RecordPoints(gl);
}

void Vo3DViewModel::RecordFrame(Vo3DRenderer& gl) const {
  // Four pairs of a and b with three lines each make the 12 edges of a cube around the origin.
  if (m_drawFlags & 1) {
    gl.Color3f(0, 0, 0);
    gl.Begin(Vo3DPrimitive::Lines);
    const float h = 0.5f;
    for (float a : {-h, h})
      for (float b : {-h, h}) {
        gl.Vertex3f(a, b, -h), gl.Vertex3f(a, b, h);
        gl.Vertex3f(a, -h, b), gl.Vertex3f(a, h, b);
        gl.Vertex3f(-h, a, b), gl.Vertex3f(h, a, b);
      }
    gl.End();
  }
  // The same scheme with three values for each coordinate gives a grid of 27 half-transparent
  // lines.
  if (m_drawFlags & 4) {
    gl.Color4f(1, 1, 1, 0.5f);
    gl.Begin(Vo3DPrimitive::Lines);
    for (float a : {-0.5f, 0.0f, 0.5f})
      for (float b : {-0.5f, 0.0f, 0.5f}) {
        gl.Vertex3f(a, b, -0.5f), gl.Vertex3f(a, b, 0.5f);
        gl.Vertex3f(a, -0.5f, b), gl.Vertex3f(a, 0.5f, b);
        gl.Vertex3f(-0.5f, a, b), gl.Vertex3f(0.5f, a, b);
      }
    gl.End();
  }
}

void Vo3DViewModel::RecordPoints(Vo3DRenderer& gl) {
  const size_t count = m_points.size();
  // The choice is stored, so it stays when the number of points changes later: spheres for up to
  // 10000 points, cubes for more.
  if (m_pointStyle == 0 && count > 0) m_pointStyle = count <= 10000 ? 3 : 2;
  AutoPointSize();
  const bool lit = m_colourMode == 0 || m_colourMode == 3;
  if (lit) gl.SetLighting(true);
  gl.Color3f(0, 0, 0);

  // One flag for each point saves searching the list inside the loop. Indexes out of range are
  // ignored and duplicates do no harm.
  std::vector<bool> hidden(count, false);
  for (int i : m_hidden)
    if (i >= 0 && static_cast<size_t>(i) < count) hidden[static_cast<size_t>(i)] = true;

  const float size = m_pointSize;
  // A size of 3 gives a radius of 0.03 and the same half edge for cubes, so both styles look
  // equally large. The minimum applies to spheres alone.
  const float radius = std::max(size * 0.01f, 0.001f);
  const float half = size * 0.02f / 2;
  // Where the renderer draws whole spheres, a sphere is its centre.
  const bool centres = m_pointStyle == 3 && count > 0 && gl.BeginSpheres(radius);
  // Below 200 points the spheres are finely divided; from there on 10 segments keep it to 200
  // corners for each point.
  const int segments = std::max(count < 200 ? 40 : 10, 4);
  const std::vector<float> corners =
      m_pointStyle == 3 && !centres ? SphereCorners(segments) : std::vector<float>();
  if (m_pointStyle == 1) {
    gl.PointSize(size * 10);
    gl.Begin(Vo3DPrimitive::Points);
  } else if ((m_pointStyle == 2 || m_pointStyle == 3) && !centres) {
    gl.Begin(Vo3DPrimitive::Quads);
  }
  for (size_t i = 0; i < count; ++i) {
    if (hidden[i]) continue;
    const Vo3DPoint& p = m_points[i];
    // Colour mode 1 sets no colour here, which leaves the points in the black set above.
    if (m_colourMode != 1) gl.Color3f(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f);
    // Moves coordinates from 0 to 1 into the cube that RecordFrame draws from -0.5 to 0.5.
    const float x = p.x - 0.5f, y = p.y - 0.5f, z = p.z - 0.5f;
    if (m_pointStyle == 1 || centres)
      gl.Vertex3f(x, y, z);
    else if (m_pointStyle == 2)
      Cube(gl, x, y, z, half);
    else if (m_pointStyle == 3)
      Sphere(gl, x, y, z, radius, corners);
  }
  // Styles 1 to 3 have each opened one batch, through Begin or BeginSpheres, and it is closed here
  // even when no point was drawn.
  if (m_pointStyle >= 1 && m_pointStyle <= 3) gl.End();
  if (lit) gl.SetLighting(false);
}

// Ctrl or the right button means zoom, whatever the kind of event, and is therefore tested first.
// Otherwise a drag turns the scene, a press stops it and a release may let it spin on. The pointer
// position is stored after each event, so the next one measures its step from there.
Vo3DViewAction Vo3DViewModel::OnMouse(const Vo3DMouseEvent& e, int width, int height,
                                      uint32_t now) {
  Vo3DViewAction act;
  if (e.ctrl || e.right) {
    // A client area of no height has no zoom scale.
    if (height > 0) {
      // Moving down by the full height adds 10 to the distance: 50 pixels in a height of 500 take
      // it from -5 to -4, which is nearer.
      m_distance -= static_cast<float>(m_lastY - e.y) * 10.0f / static_cast<float>(height);
      if (m_zoomLimited) {
        const float percent = GetZoomPercent();
        if (percent > 100)
          m_distance = -0.1f;
        else if (percent < 0)
          m_distance = -5.0f;
      }
    }
    act.refresh = true;
  } else if (e.kind == Vo3DMouseEvent::Motion && e.anyButton) {
    act.stopTimer = true;
    if (width > 0 && height > 0) {
      const float w = static_cast<float>(width), h = static_cast<float>(height);
      // Pixels become coordinates from -1 to 1 with y pointing up: in a width of 200, x = 150 is
      // 0.5.
      Trackball(m_spin, (2.0f * m_lastX - w) / w, (h - 2.0f * m_lastY) / h, (2.0f * e.x - w) / w,
                (h - 2.0f * e.y) / h);
      // m_spin keeps this last step, which OnSpinTick repeats after the release.
      AddQuaternions(m_spin, m_rotation, m_rotation);
    }
    act.refresh = true;
    m_lastDrag = now;
  } else if (e.kind == Vo3DMouseEvent::Press) {
    act.stopTimer = true;
    // With these three at zero a release finds no turning, so a click without a drag starts no
    // spin.
    m_spin[0] = m_spin[1] = m_spin[2] = 0;
  } else if (e.kind == Vo3DMouseEvent::Release) {
    const bool turning = m_spin[0] != 0 || m_spin[1] != 0 || m_spin[2] != 0;
    // The scene spins on if the pointer was still being dragged shortly before the release. The
    // unsigned difference stays right when the clock wraps around.
    if (turning && now - m_lastDrag < kSpinRelease) act.startTimer = true;
  }
  m_lastX = e.x;
  m_lastY = e.y;
  return act;
}

Vo3DViewAction Vo3DViewModel::OnSpinTick(uint32_t now) {
  Vo3DViewAction act;
  // The time counts from the last drag, and the tick that asks for the stop still turns the scene
  // by one step.
  if (now - m_lastDrag > kSpinTimeout) act.stopTimer = true;
  AddQuaternions(m_spin, m_rotation, m_rotation);
  act.refresh = true;
  return act;
}
