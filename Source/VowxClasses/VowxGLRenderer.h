// The 3D view's scene calls on the current OpenGL context (fixed-function GL).
#pragma once

#include "Vo3DRenderer.h"

class VowxGLRenderer : public Vo3DRenderer {
public:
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
};
