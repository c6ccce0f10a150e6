/// A point of view that the real camera takes up, through its `CameraBrain`.
#pragma once

#include "engine/scene/transform.h"

namespace Engine {

/// The one that was enabled last is live.
class VirtualCamera final : public Component {
 public:
  static void Describe(TypeBuilder<VirtualCamera>& type);

  /// Null when none is enabled.
  static Ref<VirtualCamera> Live();

  /// Moves it after its target. The first move is a jump.
  void Track(float seconds);

  Ref<Transform> follow;
  /// From the target, in the world.
  Vector3 offset{0, 0, -10};
  /// The seconds by which it trails the target.
  float damping = 0;
  /// Half the height that it sees.
  float orthographicSize = 5;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool _tracking = false;
};

}  // namespace Engine
