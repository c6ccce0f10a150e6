/*
 * Turns a profile into rings of vertices and the triangles between them. `Vertices` walks the
 * rings and asks for position, normal, texture coordinates and paint at each place, all of which
 * rest on the smooth line through the profile. `Triangles` works from the numbering alone, so both
 * must agree that vertex `ring * sides + side` is the one meant. A swell moves vertices but never
 * changes their number or order.
 */
#include "game/body/meshes/lathe.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reflect/type_builder.h"

namespace Ovanta::Body {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// 1 in the middle of the swell, and 0 beyond its reach.
float Strength(const Swell& swell, float y) {
  // Half the reach away, the strength is 0.5. `reach` is a divisor and has to be above 0.
  return 0.5F + 0.5F * std::cos(kPi * Clamp01(std::abs(y - swell.y) / swell.reach));
}

}  // namespace

void Swell::Describe(TypeBuilder<Swell>& type) {
  type.Field("y", &Swell::y)
      .Field("reach", &Swell::reach)
      .Field("width", &Swell::width)
      .Field("depth", &Swell::depth);
}

void Lathe::Describe(TypeBuilder<Lathe>& type) {
  type.Field("profile", &Lathe::profile)
      .Field("steps", &Lathe::steps)
      .Field("sides", &Lathe::sides)
      .Field("depth", &Lathe::depth)
      .Field("plumpness", &Lathe::plumpness)
      .Field("curl", &Lathe::curl)
      .Field("paint", &Lathe::paint)
      .Field("mapping", &Lathe::mapping);
}

// The other methods count on these minimums: the spline reads a point and its successor, and
// `steps` divides the ring number.
void Lathe::OnAfterLoad() const {
  if (profile.size() < 2 || steps < 1 || sides < 3) {
    throw JsonError("a lathe needs two points, a step between them and three sides");
  }
}

// Four points with 3 steps give 3 * 3 + 1 = 10 rings; the extra one is the last point's own.
int Lathe::Rings() const { return (static_cast<int>(profile.size()) - 1) * steps + 1; }

/// A Catmull-Rom spline; `along` counts the profile's points.
Vector2 Lathe::ProfileAt(float along) const {
  const int last = static_cast<int>(profile.size()) - 1;
  const auto slope = [&](int i) {
    // At an end the clamped indices leave only the one neighbouring stretch as the chord, so it is
    // not halved.
    const Vector2 chord = profile[std::min(i + 1, last)] - profile[std::max(i - 1, 0)];
    if (i > 0 && i < last) return chord / 2.0F;
    return profile[i].x == 0 ? Vector2(chord.x, 0) : chord;  // A closed end is round.
  };
  // The last point is reached as t = 1 of the last stretch, which keeps `i + 1` inside the
  // profile.
  const int i = std::clamp(static_cast<int>(along), 0, last - 1);
  const float t = along - static_cast<float>(i);
  // The slopes' part vanishes at t = 0 and t = 1, so the line runs exactly through the profile's
  // points.
  return glm::mix(profile[i], profile[i + 1], t * t * (3 - 2 * t)) +
         (slope(i) * (1 - t) - slope(i + 1) * t) * (t * (1 - t));
}

Vector3 Lathe::PointAt(float along, float angle, const Swell& swell, float deepening) const {
  const Vector2 point = ProfileAt(along);
  // Towards a closed end there is less and less to swell, which keeps it round.
  const float swelling = Strength(swell, point.y) * std::tanh(0.9F * point.x);
  const float x = (point.x + swell.width * swelling) * std::cos(angle);
  const float z = (point.x * depth + swell.depth * swelling) * std::sin(angle) * deepening;
  // Without curl the radius below would be a division by zero.
  if (curl == 0) return {x, point.y, z};

  // The axis is bent into an arc about a centre at x = `radius`, keeping its length. With a curl
  // of 90 and y = 1, the radius is about 0.64 and the turn 90 degrees, so a point on the axis
  // lands at (0.64, 0.64). A negative curl bends towards -x.
  const float radius = 1 / glm::radians(curl);
  const float turn = point.y / radius;
  return {radius - (radius - x) * std::cos(turn), (radius - x) * std::sin(turn), z};
}

Vector3 Lathe::NormalAt(float along, float angle, const Swell& swell) const {
  // Stepping in from the ends gives the poles a normal too.
  constexpr float kStep = 0.02F;
  // At a pole all angles share one point, so a step around it would have no length to normalize.
  // The margin also keeps the steps along the line within the profile.
  along = std::clamp(along, kStep, static_cast<float>(profile.size() - 1) - kStep);
  const auto change = [&](float byAlong, float byAngle) {
    return Normalized(PointAt(along + byAlong, angle + byAngle, swell, plumpness) -
                      PointAt(along - byAlong, angle - byAngle, swell, plumpness));
  };
  // The order of the factors makes the normal point outwards for a profile that runs upwards;
  // swapping them would turn the lighting inside out.
  return Normalized(glm::cross(change(kStep, 0), change(0, 10 * kStep)));
}

Vector2 Lathe::UvAt(Vector2 point, float angle) const {
  const auto [low, high] = std::ranges::minmax(profile, {}, [](Vector2 at) { return at.y; });
  const float widest = std::ranges::max(profile, {}, [](Vector2 at) { return at.x; }).x;
  const float v = InverseLerp(low.y, high.y, point.y);
  const Vector2 outward = Vector2(std::cos(angle), std::sin(angle)) * point.x;
  switch (mapping) {
    case LatheMapping::Above:
      // Dividing x by the height gives u the same scale as v, so the texture is not stretched.
      return {0.5F + outward.x / (high.y - low.y), v};
    case LatheMapping::Axial:
      // The axis falls on the texture's middle and the widest profile point on its edge: with a
      // widest radius of 2, x = 2 gives u = 0.5 + 2 / 4 = 1.
      return 0.5F + outward / (2 * widest);
    case LatheMapping::Wrapped:
      // u falls from 1 at angle 0 to 0 at half a turn and rises again, so the halves mirror each
      // other and no seam shows where the ring closes.
      return {std::abs(angle / kPi - 1), v};
    case LatheMapping::None:
      break;
  }
  return {0, v};
}

Color Lathe::PaintAt(float along) const {
  if (paint.empty()) return kClear;
  const std::size_t last = paint.size() - 1;
  // With 5 profile points and 3 colours, along = 1 gives 1 * 2 / 4 = 0.5, halfway between the
  // first two colours.
  const float place = along * static_cast<float>(last) / static_cast<float>(profile.size() - 1);
  const auto i = static_cast<std::size_t>(place);
  return Lerp(paint[i], paint[std::min(i + 1, last)], glm::fract(place));
}

std::vector<LatheVertex> Lathe::Vertices(const Swell& swell) const {
  std::vector<LatheVertex> vertices;
  for (int ring = 0; ring < Rings(); ++ring) {
    const float along = static_cast<float>(ring) / static_cast<float>(steps);
    // Texture and paint go by the profile before swelling, so they stay on the same vertices when
    // the shape swells.
    const Vector2 point = ProfileAt(along);
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(sides);
      vertices.push_back({PointAt(along, angle, swell, 1), NormalAt(along, angle, swell),
                          UvAt(point, angle), PaintAt(along), point.y});
    }
  }
  return vertices;
}

std::vector<int> Lathe::Triangles() const {
  std::vector<int> triangles;
  for (int ring = 0; ring + 1 < Rings(); ++ring) {
    // At a pole a whole ring lies in one point, though it keeps all its vertices. The triangle
    // with two corners on that ring would have no area and is left out.
    const bool leavesPole = ring == 0 && profile.front().x == 0;
    const bool meetsPole = ring + 2 == Rings() && profile.back().x == 0;
    for (int side = 0; side < sides; ++side) {
      const int a = ring * sides + side;
      // The remainder joins the last side to the first: with 12 sides, side 11 is followed by side
      // 0 of the same ring.
      const int b = ring * sides + (side + 1) % sides;
      if (!leavesPole) triangles.insert(triangles.end(), {a, a + sides, b});
      if (!meetsPole) triangles.insert(triangles.end(), {b, a + sides, b + sides});
    }
  }
  return triangles;
}

}  // namespace Ovanta::Body
