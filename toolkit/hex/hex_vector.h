/// Cells of a grid of hexagons in rows, with every odd row half a cell to the right.
#pragma once

#include <array>
#include <ranges>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::HexVector {

using Vector3Int = glm::ivec3;

/// The top is towards higher rows.
enum class HexDir { Left, LeftTop, RightTop, Right, RightBottom, LeftBottom };

class HexVector {
 public:
  static const HexVector kZero;
  /// The six steps in cube coordinates: clockwise, starting to the right.
  static constexpr std::array<Vector3Int, 6> kCubeDirs{
      {{1, -1, 0}, {1, 0, -1}, {0, 1, -1}, {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}}};

  constexpr HexVector(int x, int y) : _x(x), _y(y) {}

  /// These copy the column and the row; they are not the conversions to and from the cube.
  explicit HexVector(Vector2Int vector) : HexVector(vector.x, vector.y) {}
  explicit HexVector(Vector3Int vector) : HexVector(vector.x, vector.y) {}
  Vector2Int ToVector2Int() const { return {_x, _y}; }
  Vector3Int ToVector3Int() const { return {_x, _y, 0}; }

  int X() const { return _x; }
  int Y() const { return _y; }
  /// Whether its row is odd.
  bool IsSingular() const { return _y % 2 != 0; }

  /// The step to a neighbour from an odd or an even row. Throws `std::out_of_range`.
  static HexVector GetDirection(bool isSingular, HexDir dir);
  HexVector DirectionBy(HexDir dir) const { return *this + GetDirection(IsSingular(), dir); }
  HexVector Left() const { return DirectionBy(HexDir::Left); }
  HexVector LeftTop() const { return DirectionBy(HexDir::LeftTop); }
  HexVector RightTop() const { return DirectionBy(HexDir::RightTop); }
  HexVector Right() const { return DirectionBy(HexDir::Right); }
  HexVector RightBottom() const { return DirectionBy(HexDir::RightBottom); }
  HexVector LeftBottom() const { return DirectionBy(HexDir::LeftBottom); }

  static Vector3Int ToCube(HexVector hex);
  static HexVector FromCube(Vector3Int cube);

  /// In steps.
  static int Distance(HexVector a, HexVector b);
  int Magnitude() const { return Distance(kZero, *this); }

  /// The cells exactly `radius` steps away, clockwise from the upper left corner. A negative radius
  /// throws `std::overflow_error`.
  static std::vector<Vector3Int> CubeRing(Vector3Int center, int radius);
  static auto HexRing(HexVector center, int radius) {
    return CubeRing(ToCube(center), radius) | std::views::transform(&FromCube);
  }
  auto Ring(int radius) const { return HexRing(*this, radius); }

  /// The centre, then each ring up to `radius`.
  static std::vector<HexVector> HexSpiralRing(HexVector center, int radius);
  std::vector<HexVector> SpiralRing(int radius) const { return HexSpiralRing(*this, radius); }

  HexVector operator+(HexVector other) const { return {_x + other._x, _y + other._y}; }
  HexVector operator-(HexVector other) const { return {_x - other._x, _y - other._y}; }
  bool operator==(const HexVector&) const = default;

  int GetHashCode() const { return _x ^ (_y << 2); }
  std::string ToString() const;

 private:
  int _x;
  int _y;
};

inline constexpr HexVector HexVector::kZero{0, 0};

}  // namespace BrumelToolkit::HexVector

template <>
struct std::hash<BrumelToolkit::HexVector::HexVector> {
  std::size_t operator()(BrumelToolkit::HexVector::HexVector hex) const {
    return static_cast<std::size_t>(hex.GetHashCode());
  }
};
