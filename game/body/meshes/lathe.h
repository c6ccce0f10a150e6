/// The one shape that creatures are made of: a profile turned about the y axis, then flattened,
/// swollen and curled.
#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/reflect/type.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// How a texture lies on a lathe: not at all (the texture's left edge), projected from above or
/// along the axis, or wrapped around each half. But for `Axial`, v runs with y.
BOOST_DEFINE_ENUM_CLASS(LatheMapping, None, Above, Axial, Wrapped)

/// A smooth thickening of one stretch.
struct Swell {
  static void Describe(TypeBuilder<Swell>& type);

  float y = 0;
  float reach = 1;  ///< How far to either side of `y` it is felt.
  float width = 0;  ///< What it adds to the radius along x, and along z.
  float depth = 0;
};

struct LatheVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color paint;
  float y = 0;  ///< Before curling.
};

struct Lathe {
  static void Describe(TypeBuilder<Lathe>& type);
  void OnAfterLoad() const;

  /// Ring after ring. Stored creatures name the body's vertices by number, so this order is fixed.
  std::vector<LatheVertex> Vertices(const Swell& swell = {}) const;
  std::vector<int> Triangles() const;

  /// (radius, y) for the points that a smooth line runs through, upwards for an outside. A radius
  /// of 0 closes an end.
  std::vector<Vector2> profile;
  int steps = 1;  ///< Rings from one point of the profile to the next.
  int sides = 12;
  float depth = 1;  ///< The radius along z, as a share of that along x.
  /// Lights it as if it were this many times as deep, so that a flat shape still looks plump.
  float plumpness = 1;
  float curl = 0;  ///< Degrees towards +x for each unit along y.
  /// Spread evenly over the profile's points. Where it is clear, the creature's dye shows.
  std::vector<Color> paint;
  LatheMapping mapping = LatheMapping::None;

 private:
  int Rings() const;
  Vector2 ProfileAt(float along) const;
  Vector3 PointAt(float along, float angle, const Swell& swell, float deepening) const;
  Vector3 NormalAt(float along, float angle, const Swell& swell) const;
  Vector2 UvAt(Vector2 point, float angle) const;
  Color PaintAt(float along) const;
};

}  // namespace Ovanta::Body
