#include "engine/physics/collider.h"
#include "engine/physics/rigidbody_2d.h"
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
  EXPECT_TRUE(Near(hits[0].point, {2, 0, 0}));
  EXPECT_TRUE(Near(hits[0].normal, -kRight));
  EXPECT_NEAR(hits[0].distance, 2, 1e-4F);
  EXPECT_EQ(hits[1].collider->Name(), "Far");

  DestroyImmediate(hits[0].collider);
  EXPECT_EQ(Physics::Raycast(ray).value().collider->Name(), "Far");
  EXPECT_FALSE(Physics::Raycast(Ray({9, 0, 0}, {})));
  root->SetActive(false);
  EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, ARigidBodyFollowsForcesAlongItsOwnAxesAndTorque) {
  const auto object = Spawn(R"({"position": [0, 0, 7], "rotation": 90,
                                "Rigidbody2D": {"mass": 2, "angularDrag": 0}})");
  const auto body = object->GetComponent<Rigidbody2D>();
  // Over one fixed step these give 1 unit and half a radian a second.
  body->AddRelativeForce({0, 100});
  body->AddTorque(25);
  StepSeconds(1);
  EXPECT_TRUE(Near(object->GetTransform().Position(), {-1, 0, 7}, 0.03F));
  EXPECT_NEAR(object->GetTransform().EulerAngles().z, 90 + glm::degrees(0.5F), 1);

  object->SetActive(false);
  body->AddForce({100, 0});
  StepSeconds(1);
  EXPECT_TRUE(Near(object->GetTransform().Position(), {-1, 0, 7}, 0.03F));
}

}  // namespace
}  // namespace Engine
