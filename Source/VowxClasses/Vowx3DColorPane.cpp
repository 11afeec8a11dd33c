/*
 * Renders the view model's scene through one OpenGL display list and feeds mouse and timer input
 * back into that model. Changed content only marks the list stale and asks for a repaint; the next
 * frame records it again if it is stale or its spheres no longer suit the sprite limit, then
 * replays it under the current turn and distance. Turning and zooming therefore repaint without
 * marking it stale. Context, list and sprites are created by the first frame that can be drawn,
 * with the pane on screen.
 */
#include "Vowx3DColorPane.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "VoDebug.h"
#include "VoSystem.h"
#include "VowxGLRenderer.h"

namespace {

std::function<uint32_t()>& Clock() {
  static std::function<uint32_t()> clock;
  return clock;
}

uint32_t Now() {
  return Clock() ? Clock()() : static_cast<uint32_t>(GetMilliseconds());
}

// Asks for a double buffer and 16 depth bits, since frames are depth-tested and shown by a buffer
// swap; a display that lacks them gets the toolkit's default attributes instead.
wxGLAttributes CanvasAttributes() {
  wxGLAttributes attrs;
  attrs.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
  if (wxGLCanvas::IsDisplaySupported(attrs)) return attrs;
  wxGLAttributes fallback;
  fallback.Defaults().EndList();
  return fallback;
}

}  // namespace

wxBEGIN_EVENT_TABLE(Vowx3DColorPane, wxGLCanvas)
  EVT_PAINT(Vowx3DColorPane::OnPaint)
  EVT_SIZE(Vowx3DColorPane::OnSize)
  EVT_ERASE_BACKGROUND(Vowx3DColorPane::OnEraseBackground)
  EVT_MOUSE_EVENTS(Vowx3DColorPane::OnMouse)
  EVT_TIMER(wxID_ANY, Vowx3DColorPane::OnTimer)
wxEND_EVENT_TABLE()

Vowx3DColorPane::Vowx3DColorPane(wxWindow* parent, wxWindowID id, const wxSize& size, intptr_t commId)
    : wxGLCanvas(parent, CanvasAttributes(), id, wxDefaultPosition, size,
                 wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "GLCanvas"),
      VoCommObject(commId, true) {
  m_spinTimer.SetOwner(this);
}

Vowx3DColorPane::~Vowx3DColorPane() {
  m_spinTimer.Stop();
  if (m_context) {
    // The list lives in this pane's own context; deleting the context would free it as well,
    // but say so where we can.
    if (m_list && IsShownOnScreen() && m_context->SetCurrent(*this)) {
      glDeleteLists(m_list, 1);
      m_sprites.Destroy();
    }
    delete m_context;
  }
}

void Vowx3DColorPane::SetClock(std::function<uint32_t()> clock) { Clock() = std::move(clock); }

void Vowx3DColorPane::Changed() {
  BuildDisplayList();
  Refresh(true);
  Update();
}

void Vowx3DColorPane::SetPointBytes(const uint8_t* data, size_t size) {
  m_model.SetPointBytes(data, size);
  Changed();
}

void Vowx3DColorPane::SetPoints(const VoString& hex) {
  m_model.SetPointsHex(hex);
  Changed();
}

void Vowx3DColorPane::SetScript(const VoString& text) {
  m_model.SetScript(std::string_view(text.GetCString(), static_cast<size_t>(text.GetLength())));
  Changed();
}

void Vowx3DColorPane::SetPointSize(float size) {
  m_model.SetPointSize(size);
  Changed();
}

void Vowx3DColorPane::SetDrawFlags(int flags, float angle) { m_model.SetDrawFlags(flags, angle); }

void Vowx3DColorPane::SetZoomPercent(float percent) {
  m_model.SetZoomPercent(percent);
  Refresh(false);
}

void Vowx3DColorPane::BuildDisplayList() { m_dirty = true; }

// Cases that call a setter return at once because the setter has already called Changed; the
// others alter the model directly and share the Changed below. An unknown id causes no repaint.
bool Vowx3DColorPane::HandleViewMessage(int id, int32_t param, const VoString& text) {
  switch (id) {
    case 3011: SetPoints(text); return true;
    case 4445: SetScript(text); return true;
    case 3018:
      m_model.SetHiddenPoints(std::string_view(text.GetCString(), static_cast<size_t>(text.GetLength())));
      break;
    case 4440: m_model.PointSizeUp(); break;
    case 4441: m_model.PointSizeDown(); break;
    case 4442: m_model.SetColourMode(param); break;
    case 4443: m_model.ToggleFrame(); break;
    case 4447: m_model.SetPointStyle(param); break;
    default: return false;
  }
  Changed();
  return true;
}

void Vowx3DColorPane::HandleMessage(const VoCommMessage& message) {
  HandleViewMessage(message.GetId(), message.GetParam(), message.GetText());
}

bool Vowx3DColorPane::MakeCurrent() {
  if (!IsShownOnScreen()) return false;
  if (!m_context) {
    // A failed creation is remembered, so later paints neither try again nor repeat the message.
    if (m_contextFailed) return false;
    m_context = new wxGLContext(this);
    if (!m_context->IsOK()) {
      delete m_context;
      m_context = nullptr;
      m_contextFailed = true;
      DebugPrint(0, "3D view: no OpenGL rendering context, the view stays empty");
      return false;
    }
  }
  return m_context->SetCurrent(*this);
}

void Vowx3DColorPane::SetFixedState() {
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_DITHER);
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
  glHint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Vowx3DColorPane::SetLights() {
  // Set with an identity model view, so the light stays fixed to the viewer.
  glLoadIdentity();
  const GLfloat ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
  const GLfloat position[4] = {1, 1, 6, 0};
  const GLfloat half[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  const GLfloat specular[4] = {0.4f, 0.4f, 0.4f, 1.0f};
  const GLfloat black[4] = {0, 0, 0, 1.0f};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, half);
  glLightfv(GL_LIGHT0, GL_AMBIENT, half);
  glEnable(GL_LIGHT0);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
  glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 50.0f);
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, black);
}

float Vowx3DColorPane::FieldOfView() const {
  // A script may ask for any angle; outside this range the projection degenerates.
  return std::clamp(m_model.GetFieldOfView(), 0.1f, 179.0f);
}

// Spheres are sprites only while the widest of them fits the widest sprite the context draws.
// Nothing nearer than the near plane (1.0) is drawn, so there a sphere is widest whatever the
// turn and zoom: the limit changes only with the size and the field of view.
float Vowx3DColorPane::SpriteRadiusLimit() const {
  if (!m_sprites.IsReady()) return 0;
  const wxSize client = GetClientSize();
  const float pixels = static_cast<float>(std::max({client.GetWidth(), client.GetHeight(), 1}));
  // Degrees times pi / 360 give half the angle in radians. At the near plane a sphere of radius r
  // is about r * focal * pixels wide: 90 degrees make focal 1, so a 400 by 300 pane and a widest
  // sprite of 64 give 64 / 400 = 0.16.
  const float focal = 1.0f / std::tan(FieldOfView() * 3.14159265f / 360.0f);
  return m_sprites.GetMaxDiameter() / (focal * pixels);
}

bool Vowx3DColorPane::SpritesMisfit() const {
  // True when the recorded kind differs from the one the limit now calls for. Radius 0.1 fits a
  // limit of 0.16 as a sprite; if the pane's longer side doubles, the limit falls to 0.08 and
  // polygons are due. Without spheres nothing misfits.
  return m_sphereRadius > 0 && m_drewSprites != (m_sphereRadius <= SpriteRadiusLimit());
}

void Vowx3DColorPane::Record() {
  // GL_COMPILE stores the commands without running them, and reusing the name replaces the old
  // list. The sphere radius and kind are read from the renderer only after the scene has passed
  // through it.
  glNewList(m_list, GL_COMPILE);
  VowxGLRenderer gl(&m_sprites, SpriteRadiusLimit());
  m_model.RecordScene(gl);
  DrawExtra();
  glEndList();
  m_sphereRadius = gl.GetSphereRadius();
  m_drewSprites = gl.DrewSprites();
  m_dirty = false;
}

bool Vowx3DColorPane::Render() {
  if (!MakeCurrent()) return false;
  // First frame only: the fixed state stays in the context, so it is not set again. If no list
  // name is to be had, m_list stays 0 and the next paint tries once more.
  if (!m_list) {
    m_list = glGenLists(1);
    if (!m_list) return false;
    SetFixedState();
    m_sprites.Create();
    m_dirty = true;
  }
  if (m_dirty || SpritesMisfit()) {
    Record();
    // The script may have changed the field of view.
    if (SpritesMisfit()) Record();
  }
  const wxSize client = GetClientSize();
  glViewport(0, 0, client.GetWidth(), client.GetHeight());
  m_sprites.SetViewport(client.GetWidth(), client.GetHeight());

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The aspect is 1 whatever the pane's shape, so the picture stretches with the client area;
  // hence the sprite limit reckons with the longer side.
  gluPerspective(FieldOfView(), 1.0, 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  SetLights();

  glClearColor(192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  // OpenGL applies the last matrix first: points are turned about the scene's origin, then moved
  // along the viewing axis. The other order would swing the scene around the viewer.
  glTranslatef(0, 0, m_model.GetDistance());
  GLfloat rotation[16];
  m_model.GetRotationMatrix(rotation);
  glMultMatrixf(rotation);
  glCallList(m_list);
  glFlush();
  return true;
}

void Vowx3DColorPane::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (Render()) SwapBuffers();
}

void Vowx3DColorPane::OnSize(wxSizeEvent& event) {
  if (m_context && IsShownOnScreen() && GetParent() && GetParent()->IsShown() &&
      m_context->SetCurrent(*this)) {
    const wxSize client = GetClientSize();
    glViewport(0, 0, client.GetWidth(), client.GetHeight());
  }
  event.Skip();
}

// Left empty so that no background is painted before the frame, which would flicker; Render clears
// the whole buffer itself.
void Vowx3DColorPane::OnEraseBackground(wxEraseEvent&) {}

void Vowx3DColorPane::Apply(const Vo3DViewAction& action) {
  // Stopping comes first, so an action that asks for both ends with the timer running.
  if (action.stopTimer) m_spinTimer.Stop();
  if (action.startTimer) m_spinTimer.Start(static_cast<int>(Vo3DViewModel::kSpinPeriod), wxTIMER_CONTINUOUS);
  if (action.refresh) Refresh(false);
}

void Vowx3DColorPane::OnMouse(wxMouseEvent& event) {
  Vo3DMouseEvent e;
  const wxEventType type = event.GetEventType();
  // A drag arrives as Motion with anyButton set; events that match no test, such as the wheel,
  // keep the default kind.
  if (type == wxEVT_MOTION)
    e.kind = Vo3DMouseEvent::Motion;
  else if (event.ButtonDown())
    e.kind = Vo3DMouseEvent::Press;
  else if (event.ButtonUp())
    e.kind = Vo3DMouseEvent::Release;
  e.x = event.GetX();
  e.y = event.GetY();
  e.ctrl = event.ControlDown();
  e.right = event.RightIsDown();
  e.anyButton = event.LeftIsDown() || event.MiddleIsDown() || event.RightIsDown();
  const wxSize client = GetClientSize();
  Apply(m_model.OnMouse(e, client.GetWidth(), client.GetHeight(), Now()));
}

void Vowx3DColorPane::OnTimer(wxTimerEvent&) { Apply(m_model.OnSpinTick(Now())); }
