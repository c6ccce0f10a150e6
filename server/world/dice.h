/// The plane that the world lies in, and its seeded source of chance.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Ovanta::Server {

using Point = glm::vec2;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

inline Point Direction(float angle) { return {std::cos(angle), std::sin(angle)}; }
inline float SquareDistance(Point a, Point b) {
  return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

/// Does without the standard distributions, whose results differ between libraries.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : _engine(seed) {}

  /// From 0 up to but not including `count`.
  int Below(int count) { return static_cast<int>(_engine() % static_cast<unsigned>(count)); }
  int Seed() { return static_cast<int>(_engine() >> 1); }
  float Between(float least, float most) {
    return least + (most - least) * static_cast<float>(_engine() >> 8) * 0x1p-24F;
  }
  /// Within `radius` of `centre`, more often near the middle than near the rim.
  Point Around(Point centre, float radius) {
    const float angle = Between(0, kFullTurn);
    return centre + Direction(angle) * radius * std::pow(Between(0, 1), 0.6F);
  }

 private:
  std::mt19937 _engine;
};

}  // namespace Ovanta::Server
