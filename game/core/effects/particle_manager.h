/// Plays the pooled effects under "Effects/Prefabs/".
#pragma once

#include <string_view>
#include <vector>

#include "game/core/effects/particle_controller.h"

namespace Ovanta::Util {

class ParticleManager final : public Trackable {
 public:
  /// The caller may add listeners to the effect; they last until it is over.
  Ref<ParticleController> PlayAt(std::string_view name, Vector3 worldPosition);
  /// Ends every effect that is playing.
  void DisposeAll();

 private:
  std::vector<Ref<ParticleController>> _particleControllers;
};

}  // namespace Ovanta::Util
