/// Vectors and scalars. x points right, y up and z away from the camera; angles are degrees.
/// Zero and parallel vectors give defined results everywhere.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

inline float Clamp01(float value) { return glm::clamp(value, 0.0F, 1.0F); }

/// Between `from` and `to`; `t` is held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, held to 0..1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

/// Equal but for rounding, relative to the larger magnitude.
bool Approximately(float a, float b);

/// The unit vector, or zero for a vector too short to have a direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
  const float length = glm::length(vector);
  return length > 1e-5F ? vector / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
glm::vec<N, float> ClampMagnitude(const glm::vec<N, float>& vector, float limit) {
  const float length = glm::length(vector);
  return length > limit ? vector * (limit / length) : vector;
}

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& vector) {
  return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

/// The unsigned angle, 0 to 180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);

/// `Angle`, negative when `from` x `to` points against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// The part of `vector` along `onto`.
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

/// A unit vector at right angles to `vector`.
Vector3 AnyPerpendicular(Vector3 vector);

/// Turns the direction evenly and interpolates the length; `t` is held to 0..1. It stays accurate
/// for long, nearly parallel vectors.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

}  // namespace Engine
