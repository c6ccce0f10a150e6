/*
 * Checks ray casts against box and mesh colliders, and the motion of a 2D body. Scenes are spawned
 * from JSON, then queried or stepped, and changed again to see that the next query follows. The
 * numbers are picked so that a wrong transform, a lost bit of precision or an outdated mesh
 * changes the result.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/mesh.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace Engine {
namespace {

using Testing::Near;

using PhysicsTest = Testing::EngineTest;

TEST_F(PhysicsTest, HitsComeNearestFirstFromActiveCollidersThatTheRayEnters) {
  const auto root = Spawn(R"({"children": {
      "Far": {"position": [9, 0, 0], "BoxCollider": {}},
      "Near": {"position": [5, 0, 0], "rotation": 90, "scale": [1, 4, 1],
               "BoxCollider": {"center": [0, 0.25, 0]}},
      "Around": {"BoxCollider": {}},
      "Behind": {"position": [-3, 0, 0], "BoxCollider": {}},
      "Beside": {"position": [3, 0.6, 0], "BoxCollider": {}},
      "Off": {"position": [1, 0, 0], "BoxCollider": {"enabled": false}}}})");
  const Ray ray({}, kRight);
  const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2);
  // Near's centre offset 0.25 is scaled to 1 and turned to point along -x, which puts the centre
  // at 4. Its height of 4 now lies along x, so the box spans 2 to 6. Around holds the ray's start
  // and so is not entered, and Beside begins at y = 0.1, just above the ray.
  EXPECT_TRUE(Near(hits[0].point, {2, 0, 0}));
  EXPECT_TRUE(Near(hits[0].normal, -kRight));
  EXPECT_NEAR(hits[0].distance, 2, 1e-4F);
  EXPECT_EQ(hits[1].collider->Name(), "Far");

  // No step runs between these changes and the queries, so each has to take effect at once.
  DestroyImmediate(hits[0].collider);
  EXPECT_EQ(Physics::Raycast(ray).value().collider->Name(), "Far");
  // A ray without a direction hits nothing.
  EXPECT_FALSE(Physics::Raycast(Ray({9, 0, 0}, {})));
  root->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, AMeshIsHitExactlyFarFromTheOriginEvenOnASeamButNotFromBehind) {
  const auto object = Spawn(R"({"position": [0, 0, -10000], "scale": [0.2, 0.2, 0.4],
                                "MeshCollider": {}})");
  // A roof with its ridge along y, facing the camera.
  object->GetComponent<MeshCollider>()->mesh = std::make_shared<Mesh>(
      MeshData{.vertices = {{0, -1, -0.5F}, {0, 1, -0.5F}, {-1, 0, 0}, {1, 0, 0}},
               .triangles = {0, 2, 1, 0, 1, 3}});
  // The scaled ridge is at z = -10000.2 and the surface falls back by 1 for each unit of x, so at
  // x = 0.1 it is met at -10000.1, 4.9 from the start.
  const RaycastHit hit = Physics::Raycast(Ray({0.1F, 0.01F, -10005}, kForward)).value();
  EXPECT_EQ(hit.triangleIndex, 1);
  // Floats near 10000 are about 0.001 apart, so this tolerance cannot be met by subtracting world
  // positions.
  EXPECT_NEAR(hit.distance, 4.9F, 1e-5F);
  EXPECT_TRUE(Near(hit.point, {0.1F, 0.01F, -10000.1F}));
  // The scale is uneven: the local normal (0.5, 0, -1) must be divided by it, giving (2.5, 0,
  // -2.5). Multiplying would tilt it wrongly.
  EXPECT_TRUE(Near(hit.normal, Normalized(Vector3(1, 0, -1))));

  // Meets the end of the ridge, a corner that both triangles share.
  EXPECT_TRUE(Physics::Raycast(Ray({0, 0.2F, -10005}, kForward)));
  // Inside the mesh's bounding box but beyond its slanted outline.
  EXPECT_FALSE(Physics::Raycast(Ray({0.15F, 0.15F, -10005}, kForward)));
  EXPECT_FALSE(Physics::Raycast(Ray({0.1F, 0, -9990}, -kForward)));
}

TEST_F(PhysicsTest, EveryTriangleOfALongMeshIsHitAlsoAfterTheMeshIsReplaced) {
  constexpr int kTriangles = 41;
  const auto collider = Spawn(R"({"MeshCollider": {}})")->GetComponent<MeshCollider>();
  // The second row lies where the first has nothing, so leftovers of the first mesh would show as
  // misses.
  for (const float y : {0.0F, 5.0F}) {
    MeshData row;
    for (int i = 0; i < kTriangles; ++i) {
      row.vertices.insert(row.vertices.end(), {{i, y, 0}, {i, y + 1, 0}, {i + 1, y, 0}});
      row.triangles.insert(row.triangles.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    }
    collider->mesh = std::make_shared<Mesh>(row);
    for (int i = 0; i < kTriangles; ++i) {
      const Ray ray(Vector3(i, y, -1) + Vector3(0.2F, 0.2F, 0), kForward);
      // A miss becomes a default hit instead of an exception, so the loop goes on to the other
      // triangles.
      EXPECT_EQ(Physics::Raycast(ray).value_or(RaycastHit()).triangleIndex, i);
    }
  }
}

TEST_F(PhysicsTest, ARigidBodyFollowsForcesAlongItsOwnAxesAndTorque) {
  const auto object = Spawn(R"({"position": [0, 0, 7], "rotation": 90,
                                "Rigidbody2D": {"mass": 2, "angularDrag": 0}})");
  const auto body = object->GetComponent<Rigidbody2D>();
  // Over one fixed step these give 1 unit and half a radian a second.
  body->AddRelativeForce({0, 100});
  body->AddTorque(25);
  StepSeconds(1);
  // The body's own y axis points along world -x. The force acts for one step only, after which the
  // speed stays at 1 and the later spin does not bend the path. The depth of 7 is kept.
  EXPECT_TRUE(Near(object->GetTransform().Position(), {-1, 0, 7}, 0.03F));
  EXPECT_NEAR(object->GetTransform().EulerAngles().z, 90 + glm::degrees(0.5F), 1);

  object->SetActive(false);
  body->AddForce({100, 0});
  StepSeconds(1);
  // While inactive, the body takes up no force and its earlier speed does not carry it on.
  EXPECT_TRUE(Near(object->GetTransform().Position(), {-1, 0, 7}, 0.03F));
}

}  // namespace
}  // namespace Engine
