#include <gtest/gtest.h>

#include <cmath>

#include "VoTrackball.h"

namespace {

constexpr float kTol = 1e-5f;

void ExpectQuat(const float q[4], float x, float y, float z, float w) {
  EXPECT_NEAR(q[0], x, kTol);
  EXPECT_NEAR(q[1], y, kTol);
  EXPECT_NEAR(q[2], z, kTol);
  EXPECT_NEAR(q[3], w, kTol);
}

}  // namespace

TEST(Trackball, ProjectToSphere) {
  EXPECT_NEAR(ProjectToSphere(0.8f, 0, 0), 0.8f, kTol);
  EXPECT_NEAR(ProjectToSphere(0.8f, 0.4f, 0), 0.69282f, kTol);
  // Beyond r / sqrt 2 the hyperbola: (0.8 / sqrt 2)^2 / 1.
  EXPECT_NEAR(ProjectToSphere(0.8f, 1, 0), 0.32f, kTol);
  EXPECT_NEAR(ProjectToSphere(0.8f, 0, -2), 0.16f, kTol);
}

TEST(Trackball, HandWorkedDrags) {
  float q[4] = {9, 9, 9, 9};
  Trackball(q, 0.3f, -0.2f, 0.3f, -0.2f);  // no movement
  ExpectQuat(q, 0, 0, 0, 1);

  // Centre to (0.4, 0): 30 degrees about -y.
  Trackball(q, 0, 0, 0.4f, 0);
  ExpectQuat(q, 0, -0.258819f, 0, 0.965926f);

  // Across the whole view: a half turn about the y axis.
  Trackball(q, -1, 0, 1, 0);
  ExpectQuat(q, 0, -1, 0, 0);

  // Upward drag from the centre turns about +x.
  Trackball(q, 0, 0, 0, 0.4f);
  ExpectQuat(q, 0.258819f, 0, 0, 0.965926f);
}

TEST(Trackball, UndefinedAxisGivesNoRotation) {
  float q[4];
  const float zero[3] = {0, 0, 0};
  AxisToQuaternion(zero, 1.0f, q);
  ExpectQuat(q, 0, 0, 0, 1);
  const float nan[3] = {NAN, 0, 1};
  AxisToQuaternion(nan, 1.0f, q);
  ExpectQuat(q, 0, 0, 0, 1);
  // Points from a view of no size.
  Trackball(q, NAN, NAN, 0.5f, 0.5f);
  ExpectQuat(q, 0, 0, 0, 1);
  // Two points so close that their cross product vanishes in single precision.
  Trackball(q, 0.1f, 0.1f, 0.1f, std::nextafter(0.1f, 1.0f));
  EXPECT_FALSE(std::isnan(q[0] + q[1] + q[2] + q[3]));
}

TEST(Trackball, CompositionAndMatrix) {
  const float axis[3] = {0, 0, 2};
  float quarter[4], rot[4] = {0, 0, 0, 1};
  AxisToQuaternion(axis, static_cast<float>(M_PI / 2), quarter);
  ExpectQuat(quarter, 0, 0, 0.707107f, 0.707107f);
  AddQuaternions(quarter, rot, rot);  // output may be the second input
  AddQuaternions(quarter, rot, rot);
  ExpectQuat(rot, 0, 0, 1, 0);  // two quarter turns about z

  float m[16];
  BuildRotationMatrix(m, quarter);
  const float expected[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], kTol) << i;

  // q1 then q2 is the product q2 * q1: x then y differs from y then x.
  const float ax[3] = {1, 0, 0}, ay[3] = {0, 1, 0};
  float qx[4], qy[4], xy[4], yx[4];
  AxisToQuaternion(ax, static_cast<float>(M_PI / 2), qx);
  AxisToQuaternion(ay, static_cast<float>(M_PI / 2), qy);
  AddQuaternions(qx, qy, xy);
  AddQuaternions(qy, qx, yx);
  ExpectQuat(xy, 0.5f, 0.5f, -0.5f, 0.5f);
  ExpectQuat(yx, 0.5f, 0.5f, 0.5f, 0.5f);
}

TEST(Trackball, EveryNinetyEighthCompositionIsRenormalised) {
  // A slightly long quaternion shows when the division by its squared norm happens.
  const float id[4] = {0, 0, 0, 1};
  float out[4];
  const float longer[4] = {0, 0, 0, 2};
  // Find the counter's phase: it is shared by the whole process.
  int calls = 0;
  do {
    AddQuaternions(longer, id, out);
    ++calls;
  } while (out[3] == 2.0f && calls < 200);
  ASSERT_EQ(out[3], 0.5f);  // 2 / 4
  for (int i = 1; i < 98; ++i) {
    AddQuaternions(longer, id, out);
    ASSERT_EQ(out[3], 2.0f) << i;
  }
  AddQuaternions(longer, id, out);
  EXPECT_EQ(out[3], 0.5f);
}
