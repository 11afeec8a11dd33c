// Virtual trackball: a drag in view coordinates (-1 to 1) becomes a rotation quaternion.
// Quaternions are x, y, z, w; (0, 0, 0, 1) is no rotation. Matrices are column after column,
// as OpenGL reads them.
#pragma once

// The rotation of a drag from (p1x, p1y) to (p2x, p2y).
void Trackball(float q[4], float p1x, float p1y, float p2x, float p2y);

// Height above (x, y) of a ball of radius r that blends into a hyperbolic sheet.
float ProjectToSphere(float r, float x, float y);

// Rotation by phi radians about the axis; a zero or undefined axis gives no rotation.
void AxisToQuaternion(const float axis[3], float phi, float q[4]);

// The single rotation equal to q1 followed by q2; out may be q2. Every 98th call
// renormalises the result.
void AddQuaternions(const float q1[4], const float q2[4], float out[4]);

void BuildRotationMatrix(float m[16], const float q[4]);
