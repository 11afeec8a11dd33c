/*
 * Builds a GLSL program that turns each GL point into a shaded sphere with its own depth, and
 * brackets batches of points with the state it needs. Create compiles and links through entry
 * points looked up once per process, then keeps the program and its uniform locations. Begin binds
 * the program and End returns to fixed-function drawing. Create must succeed before Begin, and
 * SetViewport must follow Create before spheres are drawn, since the point size is computed from
 * that uniform. A failed step in Create leaves IsReady false.
 */
#include "VowxGLSphereSprites.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>

#include <cstdio>

#include "VoDebug.h"

namespace {

// Holds the one flag that SetForcePolygons writes and Create reads; a change acts at the next
// Create, not on a program already built.
bool& ForcePolygons() {
  static bool force = false;
  return force;
}

// The OpenGL 2.0 entry points, looked up by name: the system's GL library need not export them.
struct Gl20 {
  PFNGLCREATESHADERPROC CreateShader;
  PFNGLSHADERSOURCEPROC ShaderSource;
  PFNGLCOMPILESHADERPROC CompileShader;
  PFNGLGETSHADERIVPROC GetShaderiv;
  PFNGLGETSHADERINFOLOGPROC GetShaderInfoLog;
  PFNGLDELETESHADERPROC DeleteShader;
  PFNGLCREATEPROGRAMPROC CreateProgram;
  PFNGLATTACHSHADERPROC AttachShader;
  PFNGLLINKPROGRAMPROC LinkProgram;
  PFNGLGETPROGRAMIVPROC GetProgramiv;
  PFNGLGETPROGRAMINFOLOGPROC GetProgramInfoLog;
  PFNGLDELETEPROGRAMPROC DeleteProgram;
  PFNGLUSEPROGRAMPROC UseProgram;
  PFNGLGETUNIFORMLOCATIONPROC GetUniformLocation;
  PFNGLUNIFORM1FPROC Uniform1f;
  PFNGLUNIFORM1IPROC Uniform1i;
  PFNGLUNIFORM2FPROC Uniform2f;
  bool ok = false;
};

template <typename F>
bool Resolve(F& f, const char* name) {
  f = reinterpret_cast<F>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
  return f != nullptr;
}

const Gl20& Functions() {
  static const Gl20 gl = [] {
    Gl20 f{};
    // The chain stops at the first name not found and leaves the later pointers null, so Create
    // tests ok before it uses the table.
    f.ok = Resolve(f.CreateShader, "glCreateShader") && Resolve(f.ShaderSource, "glShaderSource") &&
           Resolve(f.CompileShader, "glCompileShader") && Resolve(f.GetShaderiv, "glGetShaderiv") &&
           Resolve(f.GetShaderInfoLog, "glGetShaderInfoLog") &&
           Resolve(f.DeleteShader, "glDeleteShader") && Resolve(f.CreateProgram, "glCreateProgram") &&
           Resolve(f.AttachShader, "glAttachShader") && Resolve(f.LinkProgram, "glLinkProgram") &&
           Resolve(f.GetProgramiv, "glGetProgramiv") &&
           Resolve(f.GetProgramInfoLog, "glGetProgramInfoLog") &&
           Resolve(f.DeleteProgram, "glDeleteProgram") && Resolve(f.UseProgram, "glUseProgram") &&
           Resolve(f.GetUniformLocation, "glGetUniformLocation") &&
           Resolve(f.Uniform1f, "glUniform1f") && Resolve(f.Uniform1i, "glUniform1i") &&
           Resolve(f.Uniform2f, "glUniform2f");
    return f;
  }();
  return gl;
}

// The look-up gives an address for any name, so the context's version says whether it works.
bool HasOpenGL20() {
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  int major = 0;
  // Only the leading number is read: "4.6" gives 4 and passes, "1.4" gives 1 and fails, and a null
  // or unparsable string counts as no support.
  return version && std::sscanf(version, "%d", &major) == 1 && major >= 2;
}

// The sphere's projected width and height at the centre's depth: they differ where the
// viewport is not square, since the projection keeps an aspect of 1.
const char* const kVertexShader = R"(#version 120
uniform float radius;
uniform vec2 halfViewport;
varying vec3 centre;
varying vec2 stretch;
void main() {
  vec4 eye = gl_ModelViewMatrix * gl_Vertex;
  centre = eye.xyz;
  gl_Position = gl_ProjectionMatrix * eye;
  vec2 focal = vec2(gl_ProjectionMatrix[0][0], gl_ProjectionMatrix[1][1]);
  vec2 diameter = 2.0 * radius * focal * halfViewport / max(-eye.z, 1e-4);
  gl_PointSize = max(diameter.x, diameter.y);
  stretch = gl_PointSize / max(diameter, 1e-4);
  gl_FrontColor = gl_Color;
}
)";

// The front half of the sphere under the pixel: its normal for the fixed-function lighting
// formula (colour material on ambient and diffuse, light 0 directional, viewer at infinity) and
// its depth, so spheres cut each other and the script's surfaces where the polygons would.
const char* const kFragmentShader = R"(#version 120
uniform float radius;
uniform bool lit;
varying vec3 centre;
varying vec2 stretch;
void main() {
  vec2 d = (gl_PointCoord * 2.0 - 1.0) * stretch;
  d.y = -d.y;
  float rr = dot(d, d);
  if (rr > 1.0) discard;
  vec3 n = vec3(d, sqrt(1.0 - rr));
  vec4 clip = gl_ProjectionMatrix * vec4(centre + radius * n, 1.0);
  float z = clip.z / clip.w;
  if (z < -1.0) discard;
  gl_FragDepth = 0.5 * (gl_DepthRange.diff * z + gl_DepthRange.near + gl_DepthRange.far);
  vec4 c = gl_Color;
  if (lit) {
    vec3 l = normalize(gl_LightSource[0].position.xyz);
    float diffuse = max(dot(n, l), 0.0);
    vec3 shade = (gl_LightModel.ambient.rgb + gl_LightSource[0].ambient.rgb +
                  diffuse * gl_LightSource[0].diffuse.rgb) * c.rgb + gl_FrontMaterial.emission.rgb;
    if (diffuse > 0.0) {
      float h = max(dot(n, normalize(l + vec3(0.0, 0.0, 1.0))), 0.0);
      shade += pow(h, gl_FrontMaterial.shininess) * gl_LightSource[0].specular.rgb *
               gl_FrontMaterial.specular.rgb;
    }
    c.rgb = shade;
  }
  gl_FragColor = clamp(c, 0.0, 1.0);
}
)";

// Whether a shader compiled or a program linked (the two share their query shapes); the
// driver's log goes to the debug channel.
bool Succeeded(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getStatus,
               PFNGLGETSHADERINFOLOGPROC getLog, const char* what) {
  GLint ok = GL_FALSE;
  getStatus(object, status, &ok);
  if (ok == GL_TRUE) return true;
  // Holds at most 511 characters and the terminator; starting empty keeps it printable if the
  // driver writes nothing.
  char log[512] = "";
  getLog(object, sizeof log, nullptr, log);
  DebugPrint(0, "3D view: sphere shader not %s: %s", what, log);
  return false;
}

// Returns a shader the caller must delete, or 0 once a failed one has been deleted here.
GLuint Compile(const Gl20& gl, GLenum type, const char* source) {
  const GLuint shader = gl.CreateShader(type);
  if (!shader) return 0;
  gl.ShaderSource(shader, 1, &source, nullptr);
  gl.CompileShader(shader);
  if (Succeeded(shader, GL_COMPILE_STATUS, gl.GetShaderiv, gl.GetShaderInfoLog, "compiled"))
    return shader;
  gl.DeleteShader(shader);
  return 0;
}

}  // namespace

void VowxGLSphereSprites::SetForcePolygons(bool on) { ForcePolygons() = on; }

bool VowxGLSphereSprites::Create() {
  // An earlier program is freed first, so m_program is 0 at every early return below.
  Destroy();
  if (ForcePolygons() || !HasOpenGL20()) return false;
  const Gl20& gl = Functions();
  if (!gl.ok) return false;
  const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, kVertexShader);
  // Each stage runs only if the one before gave a nonzero name, so a failed vertex shader leaves
  // fragment and program at 0 and still reaches the shared clean-up.
  const GLuint fragment = vertex ? Compile(gl, GL_FRAGMENT_SHADER, kFragmentShader) : 0;
  GLuint program = fragment ? gl.CreateProgram() : 0;
  if (program) {
    gl.AttachShader(program, vertex);
    gl.AttachShader(program, fragment);
    gl.LinkProgram(program);
    if (!Succeeded(program, GL_LINK_STATUS, gl.GetProgramiv, gl.GetProgramInfoLog, "linked")) {
      gl.DeleteProgram(program);
      program = 0;
    }
  }
  // Attached shaders go with the program.
  if (vertex) gl.DeleteShader(vertex);
  if (fragment) gl.DeleteShader(fragment);
  if (!program) return false;
  m_program = program;
  m_radius = gl.GetUniformLocation(program, "radius");
  m_lit = gl.GetUniformLocation(program, "lit");
  m_halfViewport = gl.GetUniformLocation(program, "halfViewport");
  // Preset so that a query that writes nothing leaves a limit of one pixel; the second element is
  // the upper end.
  GLfloat range[2] = {1, 1};
  glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
  m_maxDiameter = range[1];
  return true;
}

void VowxGLSphereSprites::Destroy() {
  // Without a program no GL call is made, so Destroy may run before Create or twice in a row.
  if (m_program) Functions().DeleteProgram(m_program);
  m_program = 0;
  m_maxDiameter = 0;
}

void VowxGLSphereSprites::SetViewport(int width, int height) {
  if (!m_program) return;
  const Gl20& gl = Functions();
  // glUniform acts on the program in use, hence the binding; the value stays with the program
  // afterwards, so Begin need not set it again.
  gl.UseProgram(m_program);
  // Half the viewport, because normalised device coordinates span -1 to 1: with a width of 800,
  // radius 1, projection factor 2 and depth 10, the shader gets a diameter of 2 * 1 * 2 * 400 / 10
  // = 160 pixels.
  gl.Uniform2f(m_halfViewport, static_cast<float>(width) / 2, static_cast<float>(height) / 2);
  gl.UseProgram(0);
}

void VowxGLSphereSprites::Begin(float radius, bool lit) {
  const Gl20& gl = Functions();
  // Without this the gl_PointSize written by the vertex shader is ignored; point sprite mode in
  // turn makes gl_PointCoord vary across the point.
  glEnable(GL_VERTEX_PROGRAM_POINT_SIZE);
  glEnable(GL_POINT_SPRITE);
  gl.UseProgram(m_program);
  // Uniforms cannot change between glBegin and glEnd, so radius and lighting hold for the whole
  // batch, and another radius needs its own Begin.
  gl.Uniform1f(m_radius, radius);
  gl.Uniform1i(m_lit, lit ? 1 : 0);
  glBegin(GL_POINTS);
}

void VowxGLSphereSprites::End() {
  // The batch is closed first, since changing the program between glBegin and glEnd is a GL error.
  glEnd();
  Functions().UseProgram(0);
  glDisable(GL_POINT_SPRITE);
  glDisable(GL_VERTEX_PROGRAM_POINT_SIZE);
}
