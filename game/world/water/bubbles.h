/// Bubbles all over the map, each of which fades after a while and turns up somewhere else.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/world/water/sea_map.h"

namespace Ovanta::WaterEnvironment {

class MapBubble;

class Bubble final : public Component {
 public:
  static void Describe(TypeBuilder<Bubble>& type);

  /// Draws its size, its opacity and how long it lasts.
  void Init(MapBubble& map);
  void Show();
  /// Once it has faded, its map takes it back.
  void Hide();

 private:
  void OnUpdate() override;

  Ref<SpriteRenderer> sprite;
  float minAliveDuration = 0;
  float maxAliveDuration = 0;
  float fadeInDuration = 0;
  float fadeOutDuration = 0;

  Ref<MapBubble> _mapBubble;
  float _duration = 0;
  float _time = 0;
  float _alpha = 0;
  bool _isAlive = false;
};

class MapBubble final : public Component {
 public:
  static void Describe(TypeBuilder<MapBubble>& type);

  /// Replaces all its bubbles.
  void InitializeBubble();
  Ref<Bubble> Spawn();
  /// Another fades in for it.
  void Despawn(Bubble& bubble);

 private:
  void OnStart() override { InitializeBubble(); }

  Ref<SceneObject> bubbleTemplate;
  int count = 0;

  Ref<SeaLayer> _seaLayer;
  std::vector<Ref<SceneObject>> _bubbles;
  std::vector<Ref<SceneObject>> _pool;
};

}  // namespace Ovanta::WaterEnvironment
