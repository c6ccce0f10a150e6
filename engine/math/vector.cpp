/*
 * Measures angles and projects and interpolates vectors, with a fallback wherever a direction is
 * missing. `Angle` and `Slerp` share `Radians`, which works in double precision, and `SignedAngle`
 * adds a sign to `Angle`.
 */
#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

/// Exact near 0 and 180 degrees, where the arc cosine of the dot product is not.
double Radians(glm::dvec3 a, glm::dvec3 b) {
  // Both values carry the factor |a||b|, which cancels in the arc tangent, so the inputs need not
  // be of unit length.
  const double sine = glm::length(glm::cross(a, b));
  const double cosine = glm::dot(a, b);
  return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
  // The comparison is strict, so the tiny floor is what lets two zeros count as equal. For 1000
  // the tolerance is 0.001.
  return std::abs(b - a) < std::max(1e-6F * std::max(std::abs(a), std::abs(b)),
                                    8 * std::numeric_limits<float>::denorm_min());
}

float Angle(Vector3 from, Vector3 to) {
  return static_cast<float>(glm::degrees(Radians(from, to)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vector3 Project(Vector3 vector, Vector3 onto) {
  const float squared = glm::dot(onto, onto);
  return squared > 1e-20F ? onto * (glm::dot(vector, onto) / squared) : Vector3(0);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) { return vector - Project(vector, normal); }

Vector3 AnyPerpendicular(Vector3 vector) {
  // A vector along z, or a zero one, has no cross product with `kForward`; `kUp` is perpendicular
  // to z.
  const Vector3 side = Normalized(glm::cross(kForward, Normalized(vector)));
  return side == Vector3(0) ? kUp : side;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  const double share = Clamp01(t);
  const glm::dvec3 a = from;
  const glm::dvec3 b = to;
  const double lengthA = glm::length(a);
  const double lengthB = glm::length(b);
  // An end without a direction cannot be turned towards, so the vectors are mixed in a straight
  // line.
  if (lengthA < 1e-9 || lengthB < 1e-9) return glm::mix(a, b, share);

  const glm::dvec3 start = a / lengthA;
  // What is left of the target direction once its share along `start` is removed. Halfway from (1,
  // 0, 0) to (0, 2, 0), the result is turned by 45 degrees and 1.5 long.
  const glm::dvec3 across = b / lengthB - start * glm::dot(start, b / lengthB);
  const double sine = glm::length(across);
  const glm::dvec3 side = sine > 1e-12 ? across / sine : glm::dvec3(AnyPerpendicular(from));
  const double turn = Radians(a, b) * share;
  return (start * std::cos(turn) + side * std::sin(turn)) * glm::mix(lengthA, lengthB, share);
}

}  // namespace Engine
