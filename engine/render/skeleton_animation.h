/// Shows a flat, animated figure, such as a jellyfish.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/skeleton_data.h"

namespace Engine {

/// Template fields: `skeleton`, `color` (the tint), `speed`, and `randomStart`, which keeps copies
/// from moving in step.
class SkeletonAnimation final : public Renderer {
 public:
  static void Describe(TypeBuilder<SkeletonAnimation>& type);

  Color GetColor() const { return color; }
  void SetColor(Color tint) { color = tint; }

  std::optional<Bounds> WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  void OnWake() override;
  void OnUpdate() override;

  std::shared_ptr<SkeletonData> skeleton;
  Color color;
  float speed = 1;
  bool randomStart = true;

  float _seconds = 0;
};

}  // namespace Engine
