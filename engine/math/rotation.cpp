/*
 * Builds, blends and takes apart rotations on top of glm, with angles in degrees. `AngleAxis` is
 * the base of `FromEuler` and `FromToRotation`, and `LookRotation` falls back on the latter.
 * Directions too short to normalise are caught, so that they do not turn into NaN.
 */
#include "engine/math/rotation.h"

#include <cmath>

namespace Engine {

Quaternion AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion FromEuler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // With the order of `FromEuler`, these elements are cos x sin z and cos x cos z. Their
  // hypotenuse is |cos x|, which keeps x within -90 to 90 before it is wrapped.
  const double cosX = std::hypot(m[0][1], m[1][1]);
  glm::dvec3 radians(std::atan2(-m[2][1], cosX), 0, 0);
  if (cosX > 1e-5) {
    radians.y = std::atan2(m[2][0], m[2][2]);
    radians.z = std::atan2(m[0][1], m[1][1]);
  } else {  // Looking straight up or down, y and z turn about one axis.
    radians.y = std::atan2(-m[0][2], m[0][0]);
  }
  Vector3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // Wraps -90 to 270, but turns a rounding remnant such as -0.00001 into 0.00001 instead of
    // nearly 360.
    degrees[axis] = degrees[axis] < -1e-4F ? degrees[axis] + 360 : std::abs(degrees[axis]);
  }
  return degrees;
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0)) return {};
  const Vector3 x = Normalized(glm::cross(Normalized(up), z));
  // With `up` zero or parallel to `forward` there is no sideways axis to build on.
  if (x == Vector3(0)) return FromToRotation(kForward, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  // Opposite directions have no cross product but still need a half turn, about any perpendicular.
  // For equal ones the angle is 0, so the axis does not matter.
  return AngleAxis(Angle(from, to), axis == Vector3(0) ? AnyPerpendicular(from) : axis);
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Angle(Quaternion from, Quaternion to) {
  const Quaternion turn = glm::conjugate(from) * to;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn.
  return glm::degrees(2 *
                      std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Matrix4 Compose(Vector3 translation, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0),
          Vector4(axes[2] * scale.z, 0), Vector4(translation, 1)};
}

}  // namespace Engine
