/// Shells strewn over a layer of the sea.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta::WaterEnvironment {

class MapShell final : public Component {
 public:
  static void Describe(TypeBuilder<MapShell>& type);

  /// Replaces all its shells.
  void InitializeShells();
  /// At least `shrink` from the edges.
  Vector2 RandomPos(Vector2 size) const;

 private:
  void OnStart() override { InitializeShells(); }

  std::vector<std::shared_ptr<Sprite>> shellSprites;
  Ref<SceneObject> shellTemplate;
  int count = 0;
  float minScale = 1;
  float maxScale = 1;
  float shrink = 0;

  std::vector<Ref<SceneObject>> _shells;
};

class Shell final : public Component {
 public:
  void SetSprite(std::shared_ptr<Sprite> sprite) const;
};

}  // namespace Ovanta::WaterEnvironment
