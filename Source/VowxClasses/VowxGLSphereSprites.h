// Spheres as point sprites: one point per sphere, as wide as the sphere's projected diameter,
// shaded per pixel with the fixed-function lights and writing the depth of the sphere's
// surface. Tens of thousands of polygon spheres are too many vertices for a software
// rasteriser; one point each is not. Needs OpenGL 2.0 with GLSL 1.20; the program belongs to
// the context that was current at Create.
#pragma once

class VowxGLSphereSprites {
public:
  // Builds the program in the current context; false where the context cannot (the spheres
  // then stay polygons).
  bool Create();
  // Frees the program; the context it was made in must be current.
  void Destroy();
  bool IsReady() const { return m_program != 0; }

  // The widest sprite in pixels the context draws.
  float GetMaxDiameter() const { return m_maxDiameter; }
  // Once per frame, before the spheres are drawn: the viewport in pixels.
  void SetViewport(int width, int height);

  // Recordable into a display list: a batch of spheres of the given radius (model units),
  // lit or in their flat colours; the caller issues a colour and a centre per sphere.
  void Begin(float radius, bool lit);
  void End();

  // Tests: Create fails as on a context without GLSL 1.20.
  static void SetForcePolygons(bool on);

private:
  unsigned m_program = 0;
  int m_radius = -1, m_lit = -1, m_halfViewport = -1;  // uniform locations
  float m_maxDiameter = 0;
};
