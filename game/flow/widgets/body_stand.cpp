#include "game/flow/widgets/body_stand.h"

#include "engine/scene/scene_object.h"
#include "game/world/properties/property_data.h"

namespace Ovanta::UI {
namespace {

/// The pages are 1920 high, and the camera at rest sees 4 units of the world.
constexpr float kPageUnitsPerWorldUnit = 480;
constexpr float kBodyScale = 0.1F;

}  // namespace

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
  return body;
}

}  // namespace Ovanta::UI
