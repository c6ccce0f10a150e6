/// The playground's scenery: layers that shift with the camera, and so seem to lie deeper.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/transform.h"
#include "game/prelude.h"

namespace Ovanta::WaterEnvironment {

class SeaLayer;

class SeaMap final : public Component {
 public:
  static void Describe(TypeBuilder<SeaMap>& type);

  Ref<SeaLayer> ActorLayer() const { return layers.at(0); }

  Vector2 size;
  Ref<Transform> cameraTransform;
  std::vector<Ref<SeaLayer>> layers;

 private:
  void OnWake() override;
  /// Late, after the camera has moved, or the layers would tremble behind it.
  void OnLateUpdate() override;
};

class SeaLayer final : public Component {
 public:
  static void Describe(TypeBuilder<SeaLayer>& type);

  /// The one above it, if there is one.
  Ref<SeaMap> Map() const;
  /// What passes in front of the camera as that crosses the map.
  Vector2 Size() const { return Map()->size * (1 - offsetPercent); }
  void UpdateCameraPos(Vector3 pos);
  /// Outlines it for this frame.
  void DrawGizmos() const;

  std::string layerName;
  /// The share of the camera's movement that it follows.
  float offsetPercent = 0;
  Color gizmoColor;

 private:
  mutable Ref<SeaMap> _map;
};

/// Marks out an area, and does nothing in play.
class EnvLayer final : public Component {
 public:
  static void Describe(TypeBuilder<EnvLayer>& type);

  void DrawGizmos() const;

  Vector2 size;
  Color layerColor;
};

/// Marks an edge of the map, and does nothing in play.
class SeaWall final : public Component {
 public:
  static void Describe(TypeBuilder<SeaWall>& type);

  float originOffset = 0;
};

/// Switches another object of the scene off while it is enabled: the menus' scenery, during play.
class SceneryCover final : public Component {
 public:
  static void Describe(TypeBuilder<SceneryCover>& type);

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// A path for `Scene::Find`.
  std::string hides;
  Ref<SceneObject> _hidden;
};

}  // namespace Ovanta::WaterEnvironment
