// A Vo3DRenderer that writes each call as one line of text, for tests and fuzzing.
// Vertices and normals are counted only unless keepVertices is set; spheres are taken as
// centres when acceptSpheres is set.
#pragma once

#include <string>
#include <vector>

#include "Vo3DRenderer.h"

class Vo3DRecorder : public Vo3DRenderer {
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
  bool BeginSpheres(float radius) override;

  size_t Count(const std::string& prefix) const;

  std::vector<std::string> calls;
  bool keepVertices = true;
  bool acceptSpheres = false;
  size_t vertices = 0;
  size_t normals = 0;

private:
  void Add(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
