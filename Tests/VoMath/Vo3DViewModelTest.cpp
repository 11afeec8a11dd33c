#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Vo3DRecorder.h"
#include "Vo3DViewModel.h"
#include "VoString.h"

namespace {

std::vector<uint8_t> Records(size_t count, size_t extraBytes = 0) {
  std::vector<uint8_t> bytes(count * 24 + extraBytes, 0);
  for (size_t i = 0; i < count; ++i) {
    const float f[6] = {255, 128, 0, 0.25f, 0.5f, 1.0f};
    std::memcpy(&bytes[i * 24], f, sizeof f);  // the build machines are little-endian
  }
  return bytes;
}

Vo3DMouseEvent Mouse(Vo3DMouseEvent::Kind kind, int x, int y, bool button = false) {
  Vo3DMouseEvent e;
  e.kind = kind;
  e.x = x;
  e.y = y;
  e.anyButton = button;
  return e;
}

}  // namespace

TEST(View3D, PointDecodingAndAutomaticSizes) {
  Vo3DViewModel m;
  std::vector<uint8_t> b = Records(1, 23);  // 47 bytes: one point, the rest ignored
  m.SetPointBytes(b.data(), b.size());
  ASSERT_EQ(m.GetPoints().size(), 1u);
  const Vo3DPoint& p = m.GetPoints()[0];
  EXPECT_EQ(p.r, 255);
  EXPECT_EQ(p.g, 128);
  EXPECT_EQ(p.x, 0.25f);
  EXPECT_EQ(p.z, 1.0f);
  EXPECT_EQ(m.GetPointSize(), 3.0f);

  struct {
    size_t count;
    float size;
  } sizes[] = {{0, -1.0f}, {500, 3.0f}, {501, 2.0f}, {4000, 2.0f}, {4001, 2.0f / 1.5f}};
  for (const auto& c : sizes) {
    Vo3DViewModel v;
    b = Records(c.count);
    v.SetPointBytes(b.data(), b.size());
    EXPECT_FLOAT_EQ(v.GetPointSize(), c.size) << c.count;
  }
  // A size once set automatically stays.
  b = Records(5000);
  m.SetPointBytes(b.data(), b.size());
  EXPECT_EQ(m.GetPointSize(), 3.0f);
}

TEST(View3D, HexPointText) {
  Vo3DViewModel m;
  std::vector<uint8_t> b = Records(1, 23);
  VoString hex;
  hex.AssignHex(b.data(), static_cast<int>(b.size()));  // 94 digits: one point and 23 bytes
  EXPECT_TRUE(m.SetPointsHex(hex));
  ASSERT_EQ(m.GetPoints().size(), 1u);
  EXPECT_EQ(m.GetPoints()[0].y, 0.5f);
  // Lower-case digits read as well.
  EXPECT_TRUE(m.SetPointsHex(VoString("0000807F000000000000000000000000000000000000803f")));
  ASSERT_EQ(m.GetPoints().size(), 1u);
  EXPECT_EQ(m.GetPoints()[0].z, 1.0f);

  const char* bad[] = {"0", "000000000000000000000000000000000000000000000000g0", "zz"};
  for (const char* text : bad) {
    m.SetPointBytes(b.data(), b.size());
    EXPECT_FALSE(m.SetPointsHex(VoString(text))) << text;
    EXPECT_TRUE(m.GetPoints().empty()) << text;
  }
  EXPECT_TRUE(m.SetPointsHex(VoString("")));
  EXPECT_TRUE(m.GetPoints().empty());
}

TEST(View3D, SettingsMessages) {
  Vo3DViewModel m;
  m.PointSizeUp();
  EXPECT_FLOAT_EQ(m.GetPointSize(), -1.5f);  // still automatic
  m.SetPointSize(-1);
  m.PointSizeDown();
  EXPECT_FLOAT_EQ(m.GetPointSize(), 0.1f / 1.5f);
  m.PointSizeDown();
  EXPECT_FLOAT_EQ(m.GetPointSize(), 0.1f / 1.5f);

  int modes[4];
  for (int& mode : modes) m.SetColourMode(0), mode = m.GetColourMode();
  EXPECT_EQ(std::vector<int>(modes, modes + 4), (std::vector<int>{1, 2, 3, 1}));
  m.SetColourMode(7);
  EXPECT_EQ(m.GetColourMode(), 7);
  m.SetPointStyle(0);
  EXPECT_EQ(m.GetPointStyle(), 1);

  m.ToggleFrame();
  EXPECT_EQ(m.GetDrawFlags(), 1);
  m.SetDrawFlags(4, 0);
  EXPECT_EQ(m.GetFieldOfView(), 45.0f);
  m.SetDrawFlags(5, 30);
  EXPECT_EQ(m.GetFieldOfView(), 30.0f);

  m.SetHiddenPoints("3  7 ");  // an empty field is index 0; nothing follows a trailing blank
  EXPECT_EQ(m.GetHiddenPoints(), (std::vector<int>{3, 0, 7}));
  m.SetHiddenPoints("");
  EXPECT_TRUE(m.GetHiddenPoints().empty());

  struct {
    float percent, distance;
  } zoom[] = {{-1, -5.0f}, {0, -5.0f}, {50, -2.55f}, {100, -0.1f}, {101, -0.1f}};
  for (const auto& z : zoom) {
    m.SetZoomPercent(z.percent);
    EXPECT_NEAR(m.GetDistance(), z.distance, 1e-5f) << z.percent;
  }
  EXPECT_NEAR(m.GetZoomPercent(), 100.0f, 1e-3f);
}

TEST(View3D, SceneStylesAndHiddenPoints) {
  auto scene = [](size_t count, int style, const char* hidden, int mode = 0) {
    Vo3DViewModel m;
    std::vector<uint8_t> b = Records(count);
    m.SetPointBytes(b.data(), b.size());
    if (style) m.SetPointStyle(style);
    m.SetHiddenPoints(hidden);
    m.SetColourMode(mode == 0 ? 3 : mode);
    Vo3DRecorder rec;
    rec.keepVertices = false;
    m.RecordScene(rec);
    return std::make_pair(rec, m.GetPointStyle());
  };
  // Dots: one batch of point size * 10.
  auto [dots, s1] = scene(3, 1, "1");
  EXPECT_EQ(dots.vertices, 2u);
  EXPECT_EQ(dots.Count("pointsize 30"), 1u);
  // Cubes: six faces of four corners, each face with its normal.
  auto [cubes, s2] = scene(3, 2, "0 2");
  EXPECT_EQ(cubes.vertices, 24u);
  EXPECT_EQ(cubes.normals, 6u);
  // Spheres: 40 segments under 200 points, 10 from 200 on; n / 2 bands of n quadrilaterals.
  auto [fine, s3] = scene(2, 0, "");
  EXPECT_EQ(s3, 3);
  EXPECT_EQ(fine.vertices, 2u * 20 * 40 * 4);
  EXPECT_EQ(fine.Count("begin quads"), 1u);
  auto [coarse, s4] = scene(200, 0, "5");
  EXPECT_EQ(coarse.vertices, 199u * 5 * 10 * 4);
  // Above 10,000 points the automatic style is cubes.
  EXPECT_EQ(scene(10001, 0, "").second, 2);
  // Lit modes switch lighting on around the points; mode 1 paints them all black.
  EXPECT_EQ(fine.Count("lighting 1"), 1u);
  auto [black, s5] = scene(2, 1, "", 1);
  EXPECT_EQ(black.Count("lighting"), 0u);
  EXPECT_EQ(black.Count("color3"), 1u);
}

// A renderer that draws whole spheres gets one centre per shown point, in its colour, in one
// batch; the other styles are unchanged by it.
TEST(View3D, SpheresAsCentres) {
  Vo3DViewModel m;
  std::vector<uint8_t> b = Records(3);
  m.SetPointBytes(b.data(), b.size());
  m.SetHiddenPoints("1");
  Vo3DRecorder rec;
  rec.acceptSpheres = true;
  m.RecordScene(rec);
  EXPECT_EQ(m.GetPointStyle(), 3);
  const std::vector<std::string> expected = {
      "color4 0 0 0 1",     "lighting 1",          "color3 0 0 0",        "spheres 0.03",
      "color3 1 0.501961 0", "vertex -0.25 0 0.5", "color3 1 0.501961 0", "vertex -0.25 0 0.5",
      "end",                "lighting 0"};
  EXPECT_EQ(rec.calls, expected);
  EXPECT_EQ(rec.normals, 0u);

  m.SetPointStyle(2);
  Vo3DRecorder cubes;
  cubes.acceptSpheres = true;
  cubes.keepVertices = false;
  m.RecordScene(cubes);
  EXPECT_EQ(cubes.Count("spheres"), 0u);
  EXPECT_EQ(cubes.vertices, 2u * 24);
}

TEST(View3D, SceneOrderFrameAndScript) {
  Vo3DViewModel m;
  m.SetScript("z 20 glRotate 90 0 0 1");
  m.SetDrawFlags(1 | 4, 0);
  Vo3DRecorder rec;
  rec.keepVertices = false;
  m.RecordScene(rec);
  EXPECT_EQ(m.GetFieldOfView(), 20.0f);
  ASSERT_GE(rec.calls.size(), 9u);
  EXPECT_EQ(rec.calls[1], "rotate 90 0 0 1");  // the script first
  EXPECT_EQ(rec.calls[2], "color3 0 0 0");     // then the cube outline
  EXPECT_EQ(rec.calls[5], "color4 1 1 1 0.5"); // and the grid lines
  EXPECT_EQ(rec.vertices, 24u + 54u);
}

TEST(View3D, DragTurnsAndZoomMoves) {
  Vo3DViewModel m;
  m.OnMouse(Mouse(Vo3DMouseEvent::Press, 100, 100, true), 200, 200, 0);
  Vo3DViewAction a = m.OnMouse(Mouse(Vo3DMouseEvent::Motion, 140, 100, true), 200, 200, 10);
  EXPECT_TRUE(a.refresh && a.stopTimer);
  // From the centre to (0.4, 0): 30 degrees about -y.
  EXPECT_NEAR(m.GetRotation()[1], -0.258819f, 1e-5f);
  EXPECT_NEAR(m.GetRotation()[3], 0.965926f, 1e-5f);

  // Right button: moving down brings the camera nearer, by 10 per window height.
  Vo3DMouseEvent e = Mouse(Vo3DMouseEvent::Motion, 140, 120, true);
  e.right = true;
  m.OnMouse(e, 200, 200, 20);
  EXPECT_FLOAT_EQ(m.GetDistance(), -4.0f);
  // With the zoom limit the camera stops at 100 percent.
  m.SetZoomLimited(true);
  e.y = 400;
  m.OnMouse(e, 200, 200, 30);
  EXPECT_FLOAT_EQ(m.GetDistance(), -0.1f);
  e.y = -1000;
  m.OnMouse(e, 200, 200, 40);
  EXPECT_FLOAT_EQ(m.GetDistance(), -5.0f);
}

TEST(View3D, WindowOfNoSizeIsIgnoredSafely) {
  Vo3DViewModel m;
  m.OnMouse(Mouse(Vo3DMouseEvent::Motion, 5, 5, true), 0, 0, 0);
  Vo3DMouseEvent e = Mouse(Vo3DMouseEvent::Motion, 9, 9, true);
  e.ctrl = true;
  m.OnMouse(e, 0, 0, 0);
  EXPECT_EQ(m.GetDistance(), -5.0f);
  const float* q = m.GetRotation();
  EXPECT_EQ(q[0], 0);
  EXPECT_EQ(q[3], 1);
}

TEST(View3D, SpinRules) {
  struct {
    uint32_t releaseAfter;  // milliseconds from the last drag step to the release
    bool spins;
  } cases[] = {{0, true}, {149, true}, {150, false}, {1000, false}};
  for (const auto& c : cases) {
    Vo3DViewModel m;
    const uint32_t t0 = 0xFFFFFFF0u;  // the 32-bit clock may wrap in between
    m.OnMouse(Mouse(Vo3DMouseEvent::Press, 100, 100, true), 200, 200, t0);
    m.OnMouse(Mouse(Vo3DMouseEvent::Motion, 120, 100, true), 200, 200, t0);
    Vo3DViewAction a = m.OnMouse(Mouse(Vo3DMouseEvent::Release, 120, 100), 200, 200, t0 + c.releaseAfter);
    EXPECT_EQ(a.startTimer, c.spins) << c.releaseAfter;
  }
  // No spin after a press without movement.
  Vo3DViewModel still;
  still.OnMouse(Mouse(Vo3DMouseEvent::Press, 1, 1, true), 200, 200, 0);
  EXPECT_FALSE(still.OnMouse(Mouse(Vo3DMouseEvent::Release, 1, 1), 200, 200, 1).startTimer);

  // Each tick turns by the last step; 60 s after the last drag step the tick stops the timer
  // and still turns once more.
  Vo3DViewModel m;
  m.OnMouse(Mouse(Vo3DMouseEvent::Press, 100, 100, true), 200, 200, 1000);
  m.OnMouse(Mouse(Vo3DMouseEvent::Motion, 140, 100, true), 200, 200, 1000);
  ASSERT_TRUE(m.OnMouse(Mouse(Vo3DMouseEvent::Release, 140, 100), 200, 200, 1050).startTimer);
  Vo3DViewAction tick = m.OnSpinTick(1100);
  EXPECT_FALSE(tick.stopTimer);
  EXPECT_NEAR(m.GetRotation()[1], -0.5f, 1e-5f);  // two 30-degree steps: 60 degrees
  EXPECT_FALSE(m.OnSpinTick(61000).stopTimer);
  tick = m.OnSpinTick(61001);
  EXPECT_TRUE(tick.stopTimer);
  EXPECT_TRUE(tick.refresh);
}
