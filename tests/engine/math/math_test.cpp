/*
 * Pins down the conventions and edge cases of the math helpers: the order and sign of turns,
 * results for zero or opposite vectors, precision, colour parsing and rectangle geometry. Each
 * test calls plain functions on constants and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/math/shapes.h"
#include "tests/support/near.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
  EXPECT_TRUE(Near(FromEuler({0, 0, 90}) * kUp, -kRight));
  // Shows the order: turning about z takes right to up, then x takes up to forward. With x first,
  // right would stay put and end as up.
  EXPECT_TRUE(Near(FromEuler({90, 0, 90}) * kRight, kForward));
  // Equal rotations can have several sets of angles, so these fix which one is read back. At x =
  // 90 the turns about y and z share an axis, and z reads as 0.
  for (const Vector3& angles : {Vector3(10, 200, 350), Vector3(0, 0, 180), Vector3(90, 30, 0)}) {
    EXPECT_TRUE(Near(ToEuler(FromEuler(angles)), angles, 0.01F));
  }
}

TEST(Math, LookRotationAimsForwardAndUp) {
  const Quaternion heading = LookRotation(kForward, {3, 0, 0});
  EXPECT_TRUE(Near(heading * kUp, kRight));
  EXPECT_TRUE(Near(heading * kForward, kForward));
}

TEST(Math, ZeroAndParallelVectorsGiveDefinedResults) {
  const Vector3 zero(0);
  EXPECT_EQ(Normalized(zero), zero);
  EXPECT_EQ(Angle(zero, -kUp), 0);
  EXPECT_EQ(Project(kUp, zero), zero);
  EXPECT_EQ(LookRotation(zero), Quaternion());
  EXPECT_TRUE(Near(LookRotation(kUp, kUp) * kForward, kUp));
  // Opposite vectors have no unique axis between them, yet the result must still be a half turn.
  EXPECT_TRUE(Near(FromToRotation(kUp, -kUp) * kUp, -kUp));
  EXPECT_NEAR(Angle(Slerp(kUp, -kUp, 0.5F), kUp), 90, 1e-3);
  // A zero vector has no direction to turn from, so the blend is linear.
  EXPECT_TRUE(Near(Slerp(zero, kUp, 0.5F), kUp * 0.5F));
}

TEST(Math, SlerpIsAccurateForLongNearlyParallelVectors) {
  // The vectors are about 0.0005 radians apart, where a float cosine is almost exactly 1 and says
  // little about the angle. The expected y is 0.7 * 0.0005 * 10001.5, about 3.5005.
  EXPECT_TRUE(Near(Slerp({0, 5, -10000}, {0, 0, -10005}, 0.3F), {0, 3.5005F, -10001.5F}, 2e-3F));
}

TEST(Math, SignedAngleFollowsTheAxis) {
  EXPECT_FLOAT_EQ(SignedAngle(kUp, kRight, -kForward), 90);
  EXPECT_FLOAT_EQ(SignedAngle(kUp, kRight, kForward), -90);
}

TEST(Math, ColoursParseWithAndWithoutOpacity) {
  EXPECT_EQ(Color::Parse("#f07168"), Color::FromBytes(240, 113, 104));
  EXPECT_EQ(Color::Parse("#00000080"), Color::FromBytes(0, 0, 0, 128));
  for (const char* bad : {"", "f07168", "#f0716", "#f0716g"}) EXPECT_FALSE(Color::Parse(bad));
}

TEST(Math, ARectangleIsClampedInsideAnAreaByTheLeastMove) {
  const Rect area{0, 0, 100, 50};
  struct Case {
    Rect rect;
    Rect clamped;
  };
  for (const auto& [rect, clamped] : {
           Case{{10, 10, 20, 10}, {10, 10, 20, 10}},     // already inside
           Case{{90, 10, 20, 10}, {80, 10, 20, 10}},     // over the right edge
           Case{{-5, 45, 20, 10}, {0, 40, 20, 10}},      // over a corner
           Case{{30, -8, 20, 10}, {30, 0, 20, 10}},      // below
           Case{{-40, 10, 120, 10}, {-10, 10, 120, 10}}  // wider than the area: centred
       }) {
    EXPECT_EQ(ClampInside(rect, area), clamped);
    // Touching the border counts as enclosed, as with the case that ends at 80 + 20 = 100. The 120
    // wide rectangle cannot fit and starts at (100 - 120) / 2 = -10.
    EXPECT_EQ(area.Encloses(clamped), rect.width <= area.width) << rect.x << "," << rect.y;
  }
}

TEST(Math, RectanglesOverlapOnlyWhereTheyShareAnArea) {
  const Rect rect{0, 0, 10, 10};
  const Rect inside{2, 2, 1, 1};
  EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
  EXPECT_TRUE(rect.Overlaps(inside));
  EXPECT_TRUE(inside.Overlaps(rect));
  EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));  // edge to edge
  EXPECT_FALSE(rect.Overlaps({0, -5, 5, 5}));
  // The x ranges overlap here but the y ranges do not; both are needed.
  EXPECT_FALSE(rect.Overlaps({3, 12, 2, 2}));
}

}  // namespace
}  // namespace Engine
