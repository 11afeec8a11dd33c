/*
 * Formats renderer calls into text lines that gather in calls in the order they were made, for
 * Count to find by prefix. Nothing here empties the list or the counters, so a second scene adds
 * to the record of the first.
 */
#include "Vo3DRecorder.h"

#include <cstdarg>
#include <cstdio>

void Vo3DRecorder::Add(const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  // Text past 255 characters is cut.
  vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  calls.emplace_back(buf);
}

void Vo3DRecorder::Color3f(float r, float g, float b) { Add("color3 %g %g %g", r, g, b); }

void Vo3DRecorder::Color4f(float r, float g, float b, float a) {
  Add("color4 %g %g %g %g", r, g, b, a);
}

void Vo3DRecorder::Begin(Vo3DPrimitive p) {
  // Indexed by the enumerator's value, so the names must follow the order of Vo3DPrimitive:
  // QuadStrip is 4 and gives "quadstrip".
  static const char* const names[] = {"lines", "points", "triangles", "quads", "quadstrip"};
  Add("begin %s", names[static_cast<int>(p)]);
}

void Vo3DRecorder::End() { Add("end"); }

void Vo3DRecorder::Vertex3f(float x, float y, float z) {
  ++vertices;
  if (keepVertices) Add("vertex %g %g %g", x, y, z);
}

void Vo3DRecorder::Normal3f(float x, float y, float z) {
  ++normals;
  if (keepVertices) Add("normal %g %g %g", x, y, z);
}

void Vo3DRecorder::PointSize(float size) { Add("pointsize %g", size); }
void Vo3DRecorder::SetLighting(bool on) { Add("lighting %d", on ? 1 : 0); }
void Vo3DRecorder::Clear() { Add("clear"); }
void Vo3DRecorder::LoadIdentity() { Add("identity"); }
void Vo3DRecorder::Translatef(float x, float y, float z) { Add("translate %g %g %g", x, y, z); }

void Vo3DRecorder::Rotatef(float angle, float x, float y, float z) {
  Add("rotate %g %g %g %g", angle, x, y, z);
}

bool Vo3DRecorder::BeginSpheres(float radius) {
  // A refused batch leaves no line, as the caller then draws polygons instead.
  if (acceptSpheres) Add("spheres %g", radius);
  return acceptSpheres;
}

// Matches the start of a line, so "color" counts both color3 and color4 lines.
size_t Vo3DRecorder::Count(const std::string& prefix) const {
  size_t n = 0;
  for (const std::string& c : calls)
    if (c.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}
