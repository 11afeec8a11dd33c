/*
 * Turns a mouse drag into a rotation: both ends of the drag are lifted onto a ball, the axis and
 * angle between them become a quaternion, and quaternions are composed and written out as a 4x4
 * matrix. The only state kept between calls is the composition count, which all callers share.
 */
#include "VoTrackball.h"

#include <atomic>
#include <cmath>

namespace {

constexpr float kBallRadius = 0.8f;
constexpr int kRenormaliseCount = 97;
std::atomic<int> g_compositions{0};

void SetIdentity(float q[4]) {
  q[0] = q[1] = q[2] = 0.0f;
  q[3] = 1.0f;
}

}  // namespace

// The ball is used within r/sqrt(2) of the centre, the sheet r*r/(2*d) beyond it. For r = 0.8 both
// give 0.566 at the joint, so the height does not jump there.
float ProjectToSphere(float r, float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  if (static_cast<double>(r) * 0.70710678118654752440 > d) return std::sqrt(r * r - d * d);
  const float t = r / 1.4142135f;
  return t * t / d;
}

void AxisToQuaternion(const float axis[3], float phi, float q[4]) {
  const float len = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
  // Two lifted points in one direction have no axis between them; NaN would poison the
  // accumulated rotation for good.
  if (!(len > 0.0f) || !std::isfinite(len) || !std::isfinite(phi)) {
    SetIdentity(q);
    return;
  }
  const float s = std::sin(phi / 2.0f);
  q[0] = axis[0] / len * s;
  q[1] = axis[1] / len * s;
  q[2] = axis[2] / len * s;
  q[3] = std::cos(phi / 2.0f);
}

void Trackball(float q[4], float p1x, float p1y, float p2x, float p2y) {
  if (p1x == p2x && p1y == p2y) {
    SetIdentity(q);
    return;
  }
  const float p1[3] = {p1x, p1y, ProjectToSphere(kBallRadius, p1x, p1y)};
  const float p2[3] = {p2x, p2y, ProjectToSphere(kBallRadius, p2x, p2y)};
  const float a[3] = {p2[1] * p1[2] - p2[2] * p1[1], p2[2] * p1[0] - p2[0] * p1[2],
                      p2[0] * p1[1] - p2[1] * p1[0]};
  const float d[3] = {p1[0] - p2[0], p1[1] - p2[1], p1[2] - p2[2]};
  // Half the chord over the radius is the sine of half the angle: 0.5 gives 60 degrees. Points on
  // the sheet can lie further apart than the ball's diameter, and the clamp then keeps asin from
  // returning NaN.
  float t = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / (2.0f * kBallRadius);
  if (t > 1.0f) t = 1.0f;
  if (t < -1.0f) t = -1.0f;
  AxisToQuaternion(a, 2.0f * std::asin(t), q);
}

void AddQuaternions(const float q1[4], const float q2[4], float out[4]) {
  // Both inputs are copied before out is written, so out may be either of them.
  const float x1 = q1[0], y1 = q1[1], z1 = q1[2], w1 = q1[3];
  const float x2 = q2[0], y2 = q2[1], z2 = q2[2], w2 = q2[3];
  out[0] = x1 * w2 + x2 * w1 + (y2 * z1 - z2 * y1);
  out[1] = y1 * w2 + y2 * w1 + (z2 * x1 - x2 * z1);
  out[2] = z1 * w2 + z2 * w1 + (x2 * y1 - y2 * x1);
  out[3] = w1 * w2 - (x1 * x2 + y1 * y2 + z1 * z2);
  if (++g_compositions > kRenormaliseCount) {
    g_compositions = 0;
    const float mag = out[0] * out[0] + out[1] * out[1] + out[2] * out[2] + out[3] * out[3];
    if (mag > 0.0f && std::isfinite(mag))
      for (int i = 0; i < 4; ++i) out[i] /= mag;
    else
      SetIdentity(out);
  }
}

// Expects a unit quaternion. Read by columns, this is the transpose of the usual matrix; that
// reverses the turn and cancels the p2 x p1 order of the axis in Trackball.
void BuildRotationMatrix(float m[16], const float q[4]) {
  const float x = q[0], y = q[1], z = q[2], w = q[3];
  m[0] = 1.0f - 2.0f * (y * y + z * z);
  m[1] = 2.0f * (x * y - z * w);
  m[2] = 2.0f * (z * x + y * w);
  m[3] = 0.0f;
  m[4] = 2.0f * (x * y + z * w);
  m[5] = 1.0f - 2.0f * (z * z + x * x);
  m[6] = 2.0f * (y * z - x * w);
  m[7] = 0.0f;
  m[8] = 2.0f * (z * x - y * w);
  m[9] = 2.0f * (y * z + x * w);
  m[10] = 1.0f - 2.0f * (y * y + x * x);
  m[11] = 0.0f;
  m[12] = m[13] = m[14] = 0.0f;
  m[15] = 1.0f;
}
