// What the 3D view records its scene into: OpenGL in the view, a recording in tests and
// fuzzing. The calls mirror the fixed-function GL calls they stand for.
#pragma once

enum class Vo3DPrimitive { Lines, Points, Triangles, Quads, QuadStrip };

class Vo3DRenderer {
public:
  virtual ~Vo3DRenderer() = default;
  virtual void Color3f(float r, float g, float b) = 0;
  virtual void Color4f(float r, float g, float b, float a) = 0;
  virtual void Begin(Vo3DPrimitive primitive) = 0;
  virtual void End() = 0;
  virtual void Vertex3f(float x, float y, float z) = 0;
  virtual void Normal3f(float x, float y, float z) = 0;
  virtual void PointSize(float size) = 0;
  // Colour-material tracking and lighting together.
  virtual void SetLighting(bool on) = 0;
  virtual void Clear() = 0;
  virtual void LoadIdentity() = 0;
  virtual void Translatef(float x, float y, float z) = 0;
  virtual void Rotatef(float angle, float x, float y, float z) = 0;
  // Starts a batch of spheres of one radius, one Vertex3f (the centre, after its Color3f) per
  // sphere, ended by End(), for a renderer that draws a whole sphere per point. False leaves
  // the spheres to polygons.
  virtual bool BeginSpheres(float radius) {
    (void)radius;
    return false;
  }
};
