/*
 * Moves objects by a Box2D simulation that all enabled bodies share through the `World` service.
 * `OnEnable` creates a body and lists it, and `OnDisable` removes both. In each physics step the
 * transforms are copied into the bodies, the simulation advances, and the results are copied back.
 * Position and angle thus belong to the transform between steps, while velocity lives in the Box2D
 * body.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/transform.h"

namespace Engine {

class Rigidbody2D::World {
 public:
  b2World simulation{{0, 0}};
  std::vector<Ref<Rigidbody2D>> bodies;

 private:
  bool Step() {
    constexpr int kVelocityIterations = 8;
    constexpr int kPositionIterations = 3;
    // Reading the poses first keeps moves that other code has made since the last step.
    for (const Ref<Rigidbody2D>& body : bodies) body->ReadPose();
    simulation.Step(Time::kFixedDeltaTime, kVelocityIterations, kPositionIterations);
    for (const Ref<Rigidbody2D>& body : bodies) body->WritePose();
    return true;
  }

  // Declared last, so that it is destroyed before the simulation and the list that its callback
  // uses.
  ScopedDisposable _stepping = Schedule(Phase::Physics, [this] { return Step(); });
};

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type) {
  type.Base<Component>()
      .Field("mass", &Rigidbody2D::mass)
      .Field("linearDrag", &Rigidbody2D::linearDrag)
      .Field("angularDrag", &Rigidbody2D::angularDrag);
}

void Rigidbody2D::AddForce(Vector2 force) {
  // `true` wakes a body that Box2D has put to sleep, which would otherwise ignore the force.
  if (_body != nullptr) _body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddRelativeForce(Vector2 force) {
  AddForce(GetTransform().TransformDirection({force, 0}));
}

void Rigidbody2D::AddTorque(float torque) {
  if (_body != nullptr) _body->ApplyTorque(torque, true);
}

void Rigidbody2D::OnEnable() {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  // Drag and mass are read only here, so a later change to them counts from the next time the
  // component is enabled.
  definition.linearDamping = linearDrag;
  definition.angularDamping = angularDrag;
  auto& world = Service<World>();
  _body = world.simulation.CreateBody(&definition);
  // The body has no fixture from which Box2D could work out its mass. A disc of radius 1 has
  // inertia m/2, so a mass of 1 gives 0.5.
  const b2MassData disc{.mass = mass, .center = {0, 0}, .I = mass / 2};
  _body->SetMassData(&disc);
  world.bodies.emplace_back(this);
}

void Rigidbody2D::OnDisable() {
  auto& world = Service<World>();
  // Clearing the pointer makes `AddForce` and `AddTorque` do nothing from here on.
  world.simulation.DestroyBody(std::exchange(_body, nullptr));
  std::erase_if(world.bodies, [this](const Ref<Rigidbody2D>& body) { return body.Get() == this; });
}

void Rigidbody2D::ReadPose() {
  const Vector3 position = GetTransform().Position();
  // Sets the pose without touching the body's velocity.
  _body->SetTransform({position.x, position.y}, glm::radians(GetTransform().EulerAngles().z));
}

void Rigidbody2D::WritePose() {
  Transform& transform = GetTransform();
  // The simulation knows no depth, so z is kept from the transform. The rotation is replaced by
  // one about z alone.
  transform.SetPosition({_body->GetPosition().x, _body->GetPosition().y, transform.Position().z});
  transform.SetRotation(AngleAxis(glm::degrees(_body->GetAngle()), kForward));
}

}  // namespace Engine
