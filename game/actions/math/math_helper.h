/// Angles, interpolation and splines.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"

namespace VxActions {

namespace VxMathHelper {

inline constexpr float Pi = 3.1415927F;
inline constexpr float TwoPi = 6.2831855F;
inline constexpr float Pi_2 = 1.5707964F;
inline constexpr float Pi_4 = 0.7853982F;

/// Worked out in double precision.
inline float Sin(float radian) { return static_cast<float>(std::sin(double{radian})); }
inline float Cos(float radian) { return static_cast<float>(std::cos(double{radian})); }
inline float ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }
inline float ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }

/// `amount` is not clamped; whole numbers are truncated towards zero.
template <class T>
T Lerp(T value1, T value2, float amount) {
  const auto from = static_cast<float>(value1);
  return static_cast<T>(from + (static_cast<float>(value2) - from) * amount);
}

/// `min` wins when the limits cross.
template <class T>
T Clamp(T value, T min, T max) {
  return std::max(std::min(value, max), min);
}

}  // namespace VxMathHelper

namespace VxSplineMath {

/// Between `p1` and `p2`. The tension runs from 0 to 1.
inline Engine::Vector3 VxCardinalSplineAt(Engine::Vector3 p0, Engine::Vector3 p1,
                                          Engine::Vector3 p2, Engine::Vector3 p3, float tension,
                                          float t) {
  const float s = (1 - Engine::Clamp01(tension)) / 2;
  const float t2 = t * t;
  const float t3 = t2 * t;
  return p0 * (s * (-t3 + 2 * t2 - t)) + p1 * (s * (t2 - t3) + (2 * t3 - 3 * t2 + 1)) +
         p2 * (s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2)) + p3 * (s * (t3 - t2));
}

template <class T>
T CubicBezier(T a, T b, T c, T d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * t * u * u) + c * (3 * t * t * u) + d * (t * t * t);
}

inline float QuadBezier(float a, float b, float c, float t) {
  const float u = 1 - t;
  return a * u * u + b * 2 * t * u + c * t * t;
}

}  // namespace VxSplineMath
}  // namespace VxActions
