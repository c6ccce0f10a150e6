/*
 * Watches the particle systems below its object and raises an event in each update in which all
 * have stopped, if asked to.
 */
#include "game/core/effects/particle_controller.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Ovanta::Util {

void ParticleController::Describe(TypeBuilder<ParticleController>& type) {
  type.Base<Component>()
      .Field("destroyOnStop", &ParticleController::destroyOnStop)
      .Field("onUpdate", &ParticleController::onUpdate)
      .Field("onDestroy", &ParticleController::onDestroy);
}

void ParticleController::OnCollect() {
  onUpdate.Clear();
  onDestroy.Clear();
}

void ParticleController::OnWake() {
  // Collected once, so systems added later are not watched.
  particleSystems = GetSceneObject().GetComponentsInChildren<ParticleSystem>();
}

void ParticleController::OnUpdate() {
  onUpdate();
  // With no particle systems this is true at once, and the effect ends in its first update.
  if (destroyOnStop && std::ranges::all_of(particleSystems, &ParticleSystem::IsStopped))
    onDestroy();
}

}  // namespace Ovanta::Util
