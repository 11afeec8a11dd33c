/*
 * Passes scene calls to the current OpenGL context, and hands a batch of spheres to the sprites
 * when they are ready and the radius fits. BeginSpheres and End share m_inSprites, so one End
 * closes whichever kind of batch is open. SetLighting has to come before BeginSpheres, which
 * passes the remembered lit flag on.
 */
#include "VowxGLRenderer.h"

#include <GL/gl.h>

#include <algorithm>

#include "VowxGLSphereSprites.h"

void VowxGLRenderer::Color3f(float r, float g, float b) { glColor3f(r, g, b); }

void VowxGLRenderer::Color4f(float r, float g, float b, float a) {
  const GLfloat c[4] = {r, g, b, a};
  glColor4fv(c);
}

void VowxGLRenderer::Begin(Vo3DPrimitive primitive) {
  switch (primitive) {
    case Vo3DPrimitive::Lines: glBegin(GL_LINES); break;
    case Vo3DPrimitive::Points: glBegin(GL_POINTS); break;
    case Vo3DPrimitive::Triangles: glBegin(GL_TRIANGLES); break;
    case Vo3DPrimitive::Quads: glBegin(GL_QUADS); break;
    case Vo3DPrimitive::QuadStrip: glBegin(GL_QUAD_STRIP); break;
  }
}

void VowxGLRenderer::End() {
  if (m_inSprites) {
    m_sprites->End();
    m_inSprites = false;
  } else {
    glEnd();
  }
}

bool VowxGLRenderer::BeginSpheres(float radius) {
  // Noted before the refusal below, so spheres left to polygons count too: with a limit of 2,
  // asking for 1 and then 3 leaves 3 here, though the second call returns false.
  m_sphereRadius = std::max(m_sphereRadius, radius);
  if (!m_sprites || !m_sprites->IsReady() || radius > m_maxRadius) return false;
  m_sprites->Begin(radius, m_lit);
  m_inSprites = m_drewSprites = true;
  return true;
}

void VowxGLRenderer::Vertex3f(float x, float y, float z) { glVertex3f(x, y, z); }
void VowxGLRenderer::Normal3f(float x, float y, float z) { glNormal3f(x, y, z); }
void VowxGLRenderer::PointSize(float size) { glPointSize(size); }

void VowxGLRenderer::SetLighting(bool on) {
  m_lit = on;
  if (on) {
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHTING);
  } else {
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
  }
}

void VowxGLRenderer::Clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }
void VowxGLRenderer::LoadIdentity() { glLoadIdentity(); }
void VowxGLRenderer::Translatef(float x, float y, float z) { glTranslatef(x, y, z); }
void VowxGLRenderer::Rotatef(float angle, float x, float y, float z) { glRotatef(angle, x, y, z); }
