// The OpenGL 3D colour view: patch colours as points in a unit cube plus the drawing script's
// hulls and axes, turned with a trackball and spinning on after a quick drag.
#pragma once

#include <wx/glcanvas.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "Vo3DViewModel.h"
#include "VoCommMessage.h"
#include "VoCommObject.h"
#include "VoString.h"
#include "VowxGLSphereSprites.h"

class Vowx3DColorPane : public wxGLCanvas, public VoCommObject {
public:
  // Turned with the pointer only: Tab passes it by rather than stop where no focus shows.
  bool AcceptsFocusFromKeyboard() const override { return false; }
  VO_DECLARE_CLASS(Vowx3DColorPane, VoCommObject)

  Vowx3DColorPane(wxWindow* parent, wxWindowID id, const wxSize& size, intptr_t commId);
  ~Vowx3DColorPane() override;

  // Patch records as hexadecimal text; a bad text leaves the view without points.
  void SetPoints(const VoString& hex);
  void SetPointBytes(const uint8_t* data, size_t size);
  void SetScript(const VoString& text);
  void SetPointSize(float size);
  void SetDrawFlags(int flags, float angle);
  void SetZoomLimited(bool on) { m_model.SetZoomLimited(on); }
  float GetZoomPercent() const { return m_model.GetZoomPercent(); }
  void SetZoomPercent(float percent);
  // Records the scene anew; while no context can be made current, the next paint does it.
  void BuildDisplayList();

  // The view's messages (3011 points, 3018 hidden points, 4440/4441 point size, 4442 colour
  // mode, 4443 cube outline, 4445 script, 4447 point style); false for any other id.
  bool HandleViewMessage(int id, int32_t param, const VoString& text);
  void HandleMessage(const VoCommMessage& message) override;

  // Draws one frame into the back buffer without showing it; false when there is nothing to
  // draw with (hidden, or no rendering context).
  bool Render();

  Vo3DViewModel& GetModel() { return m_model; }
  // Whether the recorded spheres are sprites (where the context has them and they fit), not
  // polygons.
  bool UsesSprites() const { return m_drewSprites; }
  bool IsSpinning() const { return m_spinTimer.IsRunning(); }

  // The clock of the spin rules, in milliseconds; tests set their own, nullptr restores it.
  static void SetClock(std::function<uint32_t()> clock);

protected:
  // Called while the scene is recorded, after the points.
  virtual void DrawExtra() {}
  // Rebuilds, then repaints.
  void Changed();

private:
  bool MakeCurrent();
  void Record();
  float FieldOfView() const;
  float SpriteRadiusLimit() const;
  bool SpritesMisfit() const;
  void SetFixedState();
  void SetLights();
  void Apply(const Vo3DViewAction& action);
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnEraseBackground(wxEraseEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnTimer(wxTimerEvent& event);

  Vo3DViewModel m_model;
  wxGLContext* m_context = nullptr;
  bool m_contextFailed = false;
  unsigned m_list = 0;  // this pane's display list, in this pane's own context
  bool m_dirty = true;
  VowxGLSphereSprites m_sprites;  // in this pane's context, as the list
  float m_sphereRadius = 0;       // of the recorded spheres, 0 for none
  bool m_drewSprites = false;
  wxTimer m_spinTimer;

  wxDECLARE_EVENT_TABLE();
};
