#include "game/flow/widgets/body_stand.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/body/placement/swept_shape.h"
#include "game/body/shown_extent.h"
#include "game/world/properties/property_data.h"

namespace Ovanta::UI {
namespace {

/// The pages are 1920 high, and the camera at rest sees 4 units of the world.
constexpr float kPageUnitsPerWorldUnit = 480;
constexpr float kBodyScale = 0.1F;

}  // namespace

void BodyStand::Describe(TypeBuilder<BodyStand>& type) {
  type.Base<Component>().Field("room", &BodyStand::room);
}

void BodyStand::Hold(Ref<Body::BodyController> body) {
  _body = std::move(body);
  _isPlaced = false;
}

void BodyStand::OnLateUpdate() {
  if (_isPlaced || !_body) return;
  // Recycled, and perhaps already standing somewhere else.
  Transform& body = _body->GetTransform();
  if (body.Parent() != &GetTransform()) {
    _body = {};
    return;
  }
  // Once, by all the space that its motions sweep, so that no later stroke or frolic spills out.
  _isPlaced = true;
  const std::array<Vector3, 4> corners = room->WorldCorners();
  const std::optional<Body::Fit> fit =
      Body::FitInto(Body::SweptExtent(*_body), glm::abs(Vector2(corners[2] - corners[0])), 1);
  if (!fit) return;
  body.SetLocalScale(body.LocalScale() * fit->scale);
  const Vector2 roomCentre = (Vector2(corners[0]) + Vector2(corners[2])) / 2.0F;
  body.SetPosition({roomCentre + fit->shift, body.Position().z});
}

void StandIn(Transform& slot, Transform& body) {
  body.SetParent(slot, /*keepWorldPose=*/false);
  body.SetLocalPosition(-kForward * kPageUnitsPerWorldUnit);
  body.SetLocalScale(Vector3(kBodyScale * kPageUnitsPerWorldUnit));
}

Ref<Body::BodyController> StandBody(Transform& slot, GameMode mode,
                                    const Body::Metadata::SharedBody& metadata) {
  const auto body = Body::BodyController::CreateGameRuntimeBody(mode);
  try {
    body->RebuildBody(*metadata, Body::BodyType::GamePlayRuntime);
    body->AnimationController().SetSpeed(
        GamePlay::Property::PropertyData<>::Speed(mode, metadata).Value());
  } catch (...) {
    body->Recovery();
    throw;
  }
  StandIn(slot, body->GetTransform());
  if (const auto stand = slot.GetComponent<BodyStand>()) stand->Hold(body);
  return body;
}

}  // namespace Ovanta::UI
