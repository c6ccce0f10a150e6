/// From the world to the screen: pixels from the bottom left, and the distance from the camera.
#pragma once

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "game/core/util/providers.h"

/// Without a camera, the main one.
namespace Ovanta::Util::PositionConverter {

inline Vector3 GetScreenPoint(Vector3 worldPosition, const Ref<Camera>& camera = {}) {
  return (camera ? camera : Camera::Main())->WorldToScreenPoint(worldPosition);
}

inline Vector3 GetScreenPoint(const IWorldPositionProvider& provider,
                              const Ref<Camera>& camera = {}) {
  return GetScreenPoint(provider.WorldPosition(), camera);
}

inline Vector3 GetScreenPoint(const SceneObject& sceneObject, const Ref<Camera>& camera = {}) {
  return GetScreenPoint(sceneObject.GetTransform().Position(), camera);
}

inline bool IsInScreen(Vector3 screenPosition) {
  return Rect::FromCorners({}, Screen::Instance().Size()).Contains(screenPosition);
}

}  // namespace Ovanta::Util::PositionConverter
