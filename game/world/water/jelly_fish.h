/// Small groups of tinted jellyfish on a layer of the sea.
#pragma once

#include <vector>

#include "engine/render/skeleton_animation.h"
#include "game/prelude.h"

namespace Ovanta::WaterEnvironment {

class MapJellyFish final : public Component {
 public:
  static void Describe(TypeBuilder<MapJellyFish>& type);

  /// Replaces all its jellyfish.
  void InitializeJellyFish();
  static Vector2 RandomPos(Vector2 size);

  std::vector<Ref<SceneObject>> jellyFishs;
  std::vector<Color> jellyColor;
  float minAlpha = 0;
  float maxAlpha = 1;
  float minScale = 1;
  float maxScale = 1;
  int groupCount = 0;

 private:
  void OnStart() override { InitializeJellyFish(); }

  std::vector<Ref<SceneObject>> _jellys;
};

class JellyFish final : public Component {
 public:
  /// Draws its tint from the map's.
  void Init(MapJellyFish& map);

  Ref<MapJellyFish> mapJelly;
  Ref<SkeletonAnimation> skeletonAnim;
  Color color;
};

}  // namespace Ovanta::WaterEnvironment
