/// Random numbers: one shared source for looks and choices, and a generator that gives the same
/// sequence for a seed on every machine.
#pragma once

#include <array>
#include <cstdint>

namespace Engine {

namespace Random {

/// From `min` up to but not including `max`; `min` when that range is empty.
int Range(int min, int max);
/// Between the two, in either order.
float Range(float min, float max);
inline float Value() { return Range(0.0F, 1.0F); }

/// Makes the draws that follow repeatable.
void Seed(std::uint32_t seed);

}  // namespace Random

/// Knuth's subtractive generator. Every client derives robots from it, so it must never change.
class SeededRandom {
 public:
  explicit SeededRandom(std::int32_t seed);

  /// From 0 up to but not including 1.
  double NextDouble();
  /// From `min` up to but not including `max`. Throws `std::invalid_argument` when `max` < `min`.
  int Next(int min, int max);

 private:
  std::array<std::int32_t, 56> _table{};  ///< Used from index 1.
  int _next = 0;
  int _lagged = 21;
};

}  // namespace Engine
