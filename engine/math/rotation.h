/// Rotations and affine matrices. A positive angle about +z turns +x towards +y.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/vector.h"

namespace Engine {

/// A default-constructed rotation or matrix is the identity.
using Quaternion = glm::quat;
/// Indexed `[column][row]`.
using Matrix4 = glm::mat4;

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The angles that `FromEuler` takes, each from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);

/// Points +z along `forward` and +y as near to `up` as it can; the identity for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// The shortest turn from one direction to another.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Along the shorter arc; `t` is held to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// The angle of the turn between two rotations, 0 to 180.
float Angle(Quaternion from, Quaternion to);

/// Scales, then rotates, then translates.
Matrix4 Compose(Vector3 translation, Quaternion rotation, Vector3 scale);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
  return matrix * Vector4(point, 1);
}

inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
  return matrix * Vector4(vector, 0);
}

}  // namespace Engine
