#include <GL/gl.h>

#include <cstring>
#include <vector>

#include "VoCommMessage.h"
#include "VoCommObject.h"
#include "VoGuiTest.h"
#include "Vowx3DColorPane.h"
#include "VowxGLSphereSprites.h"

namespace {

std::vector<uint8_t> Point(float r, float g, float b, float x, float y, float z) {
  const float f[6] = {r, g, b, x, y, z};
  std::vector<uint8_t> bytes(24);
  std::memcpy(bytes.data(), f, sizeof f);  // little-endian machines
  return bytes;
}

struct View {
  wxFrame* frame;
  Vowx3DColorPane* pane;
  // The pane fills the frame.
  explicit View(const wxSize& size = wxSize(300, 300))
      : frame(new wxFrame(nullptr, wxID_ANY, "3D", wxDefaultPosition, size)),
        pane(new Vowx3DColorPane(frame, wxID_ANY, wxSize(200, 200), 0)) {
    frame->Show();
    VoPumpEvents();
  }
  ~View() { frame->Destroy(); }
  // A pixel of a freshly rendered frame, y from the top.
  wxColour Pixel(int x, int y) {
    if (!pane->Render()) return wxNullColour;
    GLubyte px[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glReadPixels(x, pane->GetClientSize().GetHeight() - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
    return wxColour(px[0], px[1], px[2]);
  }
  // A freshly rendered frame, top row first.
  wxImage Grab() {
    if (!pane->Render()) return wxImage();
    const wxSize size = pane->GetClientSize();
    const int w = size.GetWidth(), h = size.GetHeight();
    std::vector<GLubyte> rows(static_cast<size_t>(w) * h * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    wxImage image(w, h);
    for (int y = 0; y < h; ++y)
      std::memcpy(image.GetData() + static_cast<size_t>(y) * w * 3,
                  rows.data() + static_cast<size_t>(h - 1 - y) * w * 3, static_cast<size_t>(w) * 3);
    return image;
  }
  void Mouse(wxEventType type, int x, int y, bool left) {
    wxMouseEvent e(type);
    e.m_x = x;
    e.m_y = y;
    e.m_leftDown = left;
    e.SetEventObject(pane);
    pane->GetEventHandler()->ProcessEvent(e);
  }
};

bool IsBackground(const wxColour& c) {
  return std::abs(c.Red() - 192) < 4 && std::abs(c.Green() - 192) < 4 && std::abs(c.Blue() - 192) < 4;
}

}  // namespace

TEST(ColorPane3D, ShowsPointsAndTurnsOnADrag) {
  View v;
  // A red point right of the centre: x' = 0.4.
  std::vector<uint8_t> p = Point(255, 0, 0, 0.9f, 0.5f, 0.5f);
  VoString hex;
  hex.AssignHex(p.data(), static_cast<int>(p.size()));
  v.pane->SetPoints(hex);
  v.pane->SetPointSize(10);
  v.pane->GetModel().SetColourMode(2);  // unlit: the point in its own colour
  v.pane->BuildDisplayList();
  const int w = v.pane->GetClientSize().GetWidth(), h = v.pane->GetClientSize().GetHeight();
  // 0.4 at distance 5 with a 45 degree view: about 0.193 of the half width right of centre.
  const int right = w / 2 + static_cast<int>(0.193 * w / 2), left = w - 1 - right;
  wxColour c = v.Pixel(right, h / 2);
  ASSERT_TRUE(c.IsOk()) << "no OpenGL context";
  EXPECT_GT(c.Red(), 200);
  EXPECT_LT(c.Green(), 60);
  EXPECT_TRUE(IsBackground(v.Pixel(left, h / 2)));
  EXPECT_TRUE(IsBackground(v.Pixel(2, 2)));

  // A drag across the whole width is a half turn: the point moves to the left.
  v.Mouse(wxEVT_LEFT_DOWN, 0, h / 2, true);
  v.Mouse(wxEVT_MOTION, w, h / 2, true);
  EXPECT_TRUE(IsBackground(v.Pixel(right, h / 2)));
  EXPECT_GT(v.Pixel(left, h / 2).Red(), 200);
}

TEST(ColorPane3D, SpinsOnAQuickReleaseAndStopsAfterAMinute) {
  uint32_t now = 5000;
  Vowx3DColorPane::SetClock([&now] { return now; });
  View v;
  v.Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
  v.Mouse(wxEVT_MOTION, 110, 100, true);
  now += 200;
  v.Mouse(wxEVT_LEFT_UP, 110, 100, false);
  EXPECT_FALSE(v.pane->IsSpinning()) << "released too late";

  v.Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
  v.Mouse(wxEVT_MOTION, 110, 100, true);
  now += 100;
  v.Mouse(wxEVT_LEFT_UP, 110, 100, false);
  ASSERT_TRUE(v.pane->IsSpinning());
  const float before = v.pane->GetModel().GetRotation()[1];
  now += 60001;
  // The spin's timer ends it; a loaded machine may take far longer than its interval.
  const wxLongLong end = wxGetLocalTimeMillis() + 60000;
  while (v.pane->IsSpinning() && wxGetLocalTimeMillis() < end) {
    wxMilliSleep(10);
    VoPumpEvents();
  }
  EXPECT_FALSE(v.pane->IsSpinning());
  EXPECT_NE(v.pane->GetModel().GetRotation()[1], before) << "the last tick still turns";

  // A press stops a spin at once.
  now += 1;
  v.Mouse(wxEVT_MOTION, 120, 100, true);
  now += 1;
  v.Mouse(wxEVT_LEFT_UP, 120, 100, false);
  ASSERT_TRUE(v.pane->IsSpinning());
  v.Mouse(wxEVT_LEFT_DOWN, 120, 100, true);
  EXPECT_FALSE(v.pane->IsSpinning());
  Vowx3DColorPane::SetClock(nullptr);
}

TEST(ColorPane3D, EveryPaneKeepsItsOwnScene) {
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "five", wxDefaultPosition, wxSize(700, 200));
  wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
  std::vector<Vowx3DColorPane*> panes;
  for (int i = 0; i < 5; ++i) {
    panes.push_back(new Vowx3DColorPane(frame, wxID_ANY, wxSize(120, 120), 0));
    row->Add(panes.back());
  }
  frame->SetSizer(row);
  frame->Show();
  VoPumpEvents();
  for (int i = 0; i < 5; ++i) {
    std::vector<uint8_t> p = Point(i == 0 ? 255 : 0, i == 4 ? 255 : 0, 0, 0.5f, 0.5f, 0.5f);
    panes[i]->SetPointBytes(p.data(), p.size());
    panes[i]->SetPointSize(30);
    panes[i]->GetModel().SetColourMode(2);
    panes[i]->BuildDisplayList();
    ASSERT_TRUE(panes[i]->Render());
  }
  // The first pane still shows its red point after the fifth recorded its green one.
  ASSERT_TRUE(panes[0]->Render());
  GLubyte px[3];
  const wxSize size = panes[0]->GetClientSize();
  glReadPixels(size.GetWidth() / 2, size.GetHeight() / 2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_GT(px[0], 200);
  EXPECT_LT(px[1], 60);
  ASSERT_TRUE(panes[4]->Render());
  glReadPixels(size.GetWidth() / 2, size.GetHeight() / 2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_GT(px[1], 200);
  // Panes come and go; their lists go with their contexts.
  panes[2]->Destroy();
  VoPumpEvents();
  EXPECT_TRUE(panes[3]->Render());
  frame->Destroy();
}

TEST(ColorPane3D, HiddenPaneDrawsNothing) {
  View v;
  v.pane->Hide();
  EXPECT_FALSE(v.pane->Render());
  v.pane->Show();
  VoPumpEvents();
  EXPECT_TRUE(v.pane->Render());
}

TEST(ColorPane3D, Messages) {
  View v;
  Vo3DViewModel& m = v.pane->GetModel();
  std::vector<uint8_t> p = Point(0, 0, 255, 0.5f, 0.5f, 0.5f);
  VoString hex;
  hex.AssignHex(p.data(), static_cast<int>(p.size()));
  EXPECT_TRUE(v.pane->HandleViewMessage(3011, 0, hex));
  EXPECT_EQ(m.GetPoints().size(), 1u);
  EXPECT_EQ(m.GetPointSize(), 3.0f);
  EXPECT_TRUE(v.pane->HandleViewMessage(4440, 0, ""));
  EXPECT_FLOAT_EQ(m.GetPointSize(), 4.5f);
  EXPECT_TRUE(v.pane->HandleViewMessage(4441, 0, ""));
  EXPECT_FLOAT_EQ(m.GetPointSize(), 3.0f);
  EXPECT_TRUE(v.pane->HandleViewMessage(4442, 0, ""));
  EXPECT_EQ(m.GetColourMode(), 1);
  EXPECT_TRUE(v.pane->HandleViewMessage(4447, 2, ""));
  EXPECT_EQ(m.GetPointStyle(), 2);
  EXPECT_TRUE(v.pane->HandleViewMessage(4443, 0, ""));
  EXPECT_EQ(m.GetDrawFlags(), 1);
  EXPECT_TRUE(v.pane->HandleViewMessage(3018, 0, "0"));
  EXPECT_EQ(m.GetHiddenPoints(), std::vector<int>{0});
  EXPECT_TRUE(v.pane->HandleViewMessage(4445, 0, "c 255 0 0 z 30"));
  EXPECT_EQ(m.GetScript(), "c 255 0 0 z 30");
  EXPECT_FALSE(v.pane->HandleViewMessage(4444, 0, ""));
  // Through the broadcast: messages without a target reach a pane without a comm id.
  VoCommObject::Broadcast(VoCommMessage(4447, 0, 3));
  EXPECT_EQ(m.GetPointStyle(), 3);
  VoCommObject::Broadcast(VoCommMessage(4447, 12345, 1));
  EXPECT_EQ(m.GetPointStyle(), 3);

  // The hidden point is not drawn; the script's field of view takes effect at the next record.
  const wxSize size = v.pane->GetClientSize();
  ASSERT_TRUE(v.pane->Render());
  GLubyte px[3];
  glReadPixels(size.GetWidth() / 2, size.GetHeight() / 2, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
  EXPECT_EQ(px[2], 192);
  EXPECT_EQ(m.GetFieldOfView(), 30.0f);
  // A bad hex text leaves no points.
  EXPECT_TRUE(v.pane->HandleViewMessage(3011, 0, "0g"));
  EXPECT_TRUE(m.GetPoints().empty());
}

namespace {

// One lit red sphere of radius 0.25 at the centre, seen from the default distance in a wide
// pane (the projection's aspect stays 1, so the sphere is drawn wider than high); with the blue
// square, a plane 0.8 radii in front of the sphere's centre.
struct SphereShot {
  wxImage lit, cut;
  bool sprites = false;
  float rx = 0, ry = 0;  // projected radii, in pixels
};

SphereShot ShootSphere(bool forcePolygons) {
  VowxGLSphereSprites::SetForcePolygons(forcePolygons);
  SphereShot shot;
  View v(wxSize(360, 240));
  std::vector<uint8_t> p = Point(255, 0, 0, 0.5f, 0.5f, 0.5f);
  v.pane->SetPointBytes(p.data(), p.size());
  v.pane->SetPointSize(25);
  shot.lit = v.Grab();
  shot.sprites = v.pane->UsesSprites();
  v.pane->SetScript("q 0 0 255 -0.8 -0.8 0.2 0 0 255 0.8 -0.8 0.2 0 0 255 0.8 0.8 0.2 0 0 255 -0.8 0.8 0.2");
  shot.cut = v.Grab();
  // 45 degrees: the focal length is 1 / tan(22.5 degrees) = 2.4142.
  const wxSize client = v.pane->GetClientSize();
  shot.rx = 0.25f * 2.4142f / 5.0f * static_cast<float>(client.GetWidth()) / 2;
  shot.ry = 0.25f * 2.4142f / 5.0f * static_cast<float>(client.GetHeight()) / 2;
  VowxGLSphereSprites::SetForcePolygons(false);
  return shot;
}

bool IsSoftwareRenderer() {
  View v;
  if (!v.pane->Render()) return false;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return renderer && std::strstr(renderer, "llvmpipe");
}

}  // namespace

// Sprites stand for the polygon spheres: the same size, the pane's lights, the surface's depth.
TEST(ColorPane3D, SpheresLookAlikeAsSpritesAndPolygons) {
  const SphereShot sprites = ShootSphere(false), polygons = ShootSphere(true);
  ASSERT_TRUE(sprites.lit.IsOk()) << "no OpenGL context";
  if (IsSoftwareRenderer()) {
    EXPECT_TRUE(sprites.sprites) << "llvmpipe has GLSL 1.20";
  }
  EXPECT_FALSE(polygons.sprites);

  struct Sample {
    const char* what;
    float dx, dy;  // in projected radii from the centre, y downwards
    bool cut;
    wxColour want;
    int tolerance;
  } samples[] = {
      // Ambient, diffuse and the specular highlight of the light from the upper right front.
      {"centre", 0, 0, false, wxColour(255, 73, 73), 24},
      // Turned from the light: diffuse only, darker.
      {"lower left", -0.6f, 0.6f, false, wxColour(219, 0, 0), 24},
      {"outside, beside", 1.15f, 0, false, wxColour(192, 192, 192), 4},
      {"outside, above", 0, -1.2f, false, wxColour(192, 192, 192), 4},
      {"inside, near the bottom", 0, 0.85f, false, wxColour(190, 0, 0), 40},
      // The plane cuts the sphere where its surface falls behind it.
      {"centre before the plane", 0, 0, true, wxColour(255, 73, 73), 24},
      {"a third out before the plane", -0.35f, 0, true, wxColour(230, 0, 0), 40},
      {"further out behind the plane", -0.8f, 0, true, wxColour(0, 0, 255), 4},
  };
  for (const SphereShot* shot : {&sprites, &polygons}) {
    const int cx = shot->lit.GetWidth() / 2, cy = shot->lit.GetHeight() / 2;
    for (const Sample& s : samples) {
      const int x = cx + static_cast<int>(s.dx * shot->rx), y = cy + static_cast<int>(s.dy * shot->ry);
      EXPECT_TRUE(VoPixelNear(s.cut ? shot->cut : shot->lit, x, y, s.want, s.tolerance))
          << s.what << (shot->sprites ? " (sprites)" : " (polygons)");
    }
  }
}

// A sphere wider on screen than the widest sprite stays polygons; the field of view and the
// size decide, so a script's zoom or a larger point size switches paths.
TEST(ColorPane3D, SpheresWiderThanTheWidestSpriteArePolygons) {
  View v;
  std::vector<uint8_t> p = Point(0, 255, 0, 0.5f, 0.5f, 0.5f);
  v.pane->SetPointBytes(p.data(), p.size());
  ASSERT_TRUE(v.pane->Render());
  if (!v.pane->UsesSprites()) GTEST_SKIP() << "no sprites on this context";
  // Radius 1: about 73 pixels on screen, but 2.4 times that at the near plane.
  v.pane->SetPointSize(100);
  ASSERT_TRUE(v.pane->Render());
  EXPECT_FALSE(v.pane->UsesSprites());
  const wxSize client = v.pane->GetClientSize();
  EXPECT_GT(v.Pixel(client.GetWidth() / 2 - 60, client.GetHeight() / 2).Green(), 150);
  v.pane->SetPointSize(3);
  ASSERT_TRUE(v.pane->Render());
  EXPECT_TRUE(v.pane->UsesSprites());
  // A narrow view enlarges everything: known only once the script ran.
  v.pane->SetScript("z 0.5");
  ASSERT_TRUE(v.pane->Render());
  EXPECT_FALSE(v.pane->UsesSprites());
}
