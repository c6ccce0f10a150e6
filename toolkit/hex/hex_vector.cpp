#include "toolkit/hex/hex_vector.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace BrumelToolkit::HexVector {
namespace {

/// Rounds down, also below zero.
int Half(int row) { return row >> 1; }

}  // namespace

HexVector HexVector::GetDirection(bool isSingular, HexDir dir) {
  const int shift = isSingular ? 1 : 0;
  switch (dir) {
    case HexDir::Left:
      return {-1, 0};
    case HexDir::LeftTop:
      return {shift - 1, 1};
    case HexDir::RightTop:
      return {shift, 1};
    case HexDir::Right:
      return {1, 0};
    case HexDir::RightBottom:
      return {shift, -1};
    case HexDir::LeftBottom:
      return {shift - 1, -1};
  }
  throw std::out_of_range(fmt::format("dir is out of range: {}", static_cast<int>(dir)));
}

Vector3Int HexVector::ToCube(HexVector hex) {
  const int x = hex._x - Half(hex._y);
  return {x, -x - hex._y, hex._y};
}

HexVector HexVector::FromCube(Vector3Int cube) { return {cube.x + Half(cube.z), cube.z}; }

int HexVector::Distance(HexVector a, HexVector b) {
  const Vector3Int apart = glm::abs(ToCube(b) - ToCube(a));
  return std::max({apart.x, apart.y, apart.z});
}

std::vector<Vector3Int> HexVector::CubeRing(Vector3Int center, int radius) {
  if (radius < 0) throw std::overflow_error("The radius is negative");
  if (radius == 0) return {center};
  std::vector<Vector3Int> ring;
  ring.reserve(kCubeDirs.size() * radius);
  Vector3Int cell = center + kCubeDirs[4] * radius;
  for (const Vector3Int& step : kCubeDirs) {
    for (int i = 0; i < radius; ++i, cell += step) ring.push_back(cell);
  }
  return ring;
}

std::vector<HexVector> HexVector::HexSpiralRing(HexVector center, int radius) {
  std::vector cells{center};
  for (int ring = 1; ring <= radius; ++ring) {
    std::ranges::copy(HexRing(center, ring), std::back_inserter(cells));
  }
  return cells;
}

std::string HexVector::ToString() const { return fmt::format("({0},{1})", _x, _y); }

}  // namespace BrumelToolkit::HexVector
