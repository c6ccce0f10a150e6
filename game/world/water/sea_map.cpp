/*
 * Shifts the sea's layers with the camera to give them depth. `SeaMap` gathers its layers on
 * waking and passes them the camera's position in each late update, and each `SeaLayer` follows by
 * its own share. The other components outline areas for debugging, hold settings, or switch
 * scenery off and on.
 */
#include "game/world/water/sea_map.h"

#include "engine/core/application.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene.h"

namespace Ovanta::WaterEnvironment {

void SeaMap::Describe(TypeBuilder<SeaMap>& type) {
  type.Base<Component>().Field("size", &SeaMap::size);
}

void SeaMap::OnWake() {
  // Gathered once, so a layer added later does not shift.
  layers = GetSceneObject().GetComponentsInChildren<SeaLayer>();
  cameraTransform = Camera::Main()->GetTransform();
}

void SeaMap::OnLateUpdate() {
  for (const Ref<SeaLayer>& layer : layers) layer->UpdateCameraPos(cameraTransform->Position());
}

void SeaLayer::Describe(TypeBuilder<SeaLayer>& type) {
  type.Base<Component>()
      .Field("layerName", &SeaLayer::layerName)
      .Field("offsetPercent", &SeaLayer::offsetPercent)
      .Field("gizmoColor", &SeaLayer::gizmoColor);
}

Ref<SeaMap> SeaLayer::Map() const {
  // Looked up on first use and then kept; while no map is found, each call looks again.
  if (!_map) _map = GetSceneObject().GetComponentInParent<SeaMap>();
  return _map;
}

void SeaLayer::UpdateCameraPos(Vector3 pos) {
  Transform& transform = GetTransform();
  // With a share of 0.25 and the camera at (8, 4), the layer goes to (2, 1). Its z is kept, since
  // that is not the camera's to change.
  const Vector3 shifted(Vector2(pos) * offsetPercent, transform.LocalPosition().z);
  // A move makes the hundreds of objects on a layer work out their places again.
  if (shifted != transform.LocalPosition()) transform.SetLocalPosition(shifted);
}

void SeaLayer::DrawGizmos() const {
  // `Size` reads the map through `Map`, so a layer without one must not get that far.
  if (Map()) DebugDraw::WireBox(GetTransform().Position(), {Size(), 0.01F}, gizmoColor);
}

void EnvLayer::Describe(TypeBuilder<EnvLayer>& type) {
  type.Base<Component>().Field("size", &EnvLayer::size).Field("layerColor", &EnvLayer::layerColor);
}

void EnvLayer::DrawGizmos() const {
  // This box lies flat, with `size.y` along z, unlike the upright outline of a `SeaLayer`.
  DebugDraw::WireBox(GetTransform().Position(), {size.x, 0.1F, size.y}, layerColor);
}

void SeaWall::Describe(TypeBuilder<SeaWall>& type) {
  type.Base<Component>().Field("originOffset", &SeaWall::originOffset);
}

void SceneryCover::Describe(TypeBuilder<SceneryCover>& type) {
  type.Base<Component>().Field("hides", &SceneryCover::hides);
}

void SceneryCover::OnEnable() {
  // Kept so that `OnDisable` switches the same object back on without another search.
  _hidden = Scene::Instance().Find(hides);
  if (_hidden) _hidden->SetActive(false);
}

void SceneryCover::OnDisable() {
  // Nothing is switched back on while the application quits.
  if (_hidden && !Application::Instance().IsQuitting()) _hidden->SetActive(true);
}

}  // namespace Ovanta::WaterEnvironment
