#include "game/flow/widgets/body_stand.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/body/shown_extent.h"
#include "game/world/properties/property_data.h"

namespace Ovanta::UI {
namespace {

/// The pages are 1920 high, and the camera at rest sees 4 units of the world.
constexpr float kPageUnitsPerWorldUnit = 480;
constexpr float kBodyScale = 0.1F;
/// About two strokes of a swimming creature.
constexpr int kMeasuredFrames = 45;

}  // namespace

void BodyStand::Describe(TypeBuilder<BodyStand>& type) {
  type.Base<Component>().Field("room", &BodyStand::room);
}

void BodyStand::Hold(Ref<Body::BodyController> body) {
  _body = std::move(body);
  _framesLeft = kMeasuredFrames;
  _isPlaced = false;
}

void BodyStand::OnLateUpdate() {
  if (_framesLeft <= 0 || !_body) return;
  // Recycled, and perhaps already standing somewhere else.
  Transform& body = _body->GetTransform();
  if (body.Parent() != &GetTransform()) {
    _body = {};
    return;
  }
  --_framesLeft;
  const Vector2 centre(body.Position());
  const auto [low, high] =
      Body::ShownExtent(_body->GetSceneObject().GetComponentsInChildren<Renderer>(), centre);
  const Vector2 size = high - low;
  if (size.x <= 0 || size.y <= 0) return;
  const std::array<Vector3, 4> corners = room->WorldCorners();
  const Vector2 roomLow = glm::min(Vector2(corners[0]), Vector2(corners[2]));
  const Vector2 roomSize = glm::abs(Vector2(corners[2] - corners[0]));
  const Vector2 ratio = roomSize / size;
  const float shrink = std::min(1.0F, std::min(ratio.x, ratio.y));
  // Only ever smaller while it is measured, so that a stroke of its fins does not make it pulse.
  if (_isPlaced && shrink >= 1) return;
  _isPlaced = true;
  body.SetLocalScale(body.LocalScale() * shrink);
  const Vector2 shown = centre + (low + high) / 2.0F * shrink;
  const Vector2 wanted = roomLow + roomSize / 2.0F;
  body.SetPosition(body.Position() + Vector3(wanted - shown, 0));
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
