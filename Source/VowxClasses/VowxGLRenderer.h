// The 3D view's scene calls on the current OpenGL context (fixed-function GL, spheres as
// sprites where given).
#pragma once

#include "Vo3DRenderer.h"

class VowxGLSphereSprites;

class VowxGLRenderer : public Vo3DRenderer {
public:
  // Spheres up to maxRadius become the sprites' points; larger ones, and all without sprites,
  // stay polygons.
  explicit VowxGLRenderer(VowxGLSphereSprites* sprites = nullptr, float maxRadius = 0)
      : m_sprites(sprites), m_maxRadius(maxRadius) {}

  void Color3f(float r, float g, float b) override;
  void Color4f(float r, float g, float b, float a) override;
  void Begin(Vo3DPrimitive primitive) override;
  void End() override;
  void Vertex3f(float x, float y, float z) override;
  void Normal3f(float x, float y, float z) override;
  void PointSize(float size) override;
  void SetLighting(bool on) override;
  void Clear() override;
  void LoadIdentity() override;
  void Translatef(float x, float y, float z) override;
  void Rotatef(float angle, float x, float y, float z) override;
  bool BeginSpheres(float radius) override;

  // The largest sphere radius asked for (0 for none), and whether any went to the sprites.
  float GetSphereRadius() const { return m_sphereRadius; }
  bool DrewSprites() const { return m_drewSprites; }

private:
  VowxGLSphereSprites* m_sprites = nullptr;
  float m_maxRadius = 0;
  float m_sphereRadius = 0;
  bool m_drewSprites = false;
  bool m_lit = false;
  bool m_inSprites = false;
};
