/*
 * Takes effects from a pool, tracks those playing and gives them back when their `onDestroy` is
 * raised.
 */
#include "game/core/effects/particle_manager.h"

#include "toolkit/pool/asset_factory.h"

namespace Ovanta::Util {

Ref<ParticleController> ParticleManager::PlayAt(std::string_view name, Vector3 worldPosition) {
  using Effects = ObjectPool::AssetFactory<ParticleController>;
  const std::string path = "Effects/Prefabs/" + std::string(name);
  const Ref<ParticleController> effect = Effects::Spawn(path);
  // The path is captured by value because despawning needs the one used to spawn.
  effect->onDestroy.Add({this, [this, effect, path] {
                           std::erase(_particleControllers, effect);
                           Effects::Despawn(*effect, path);
                         }});
  effect->GetTransform().SetPosition(worldPosition);
  _particleControllers.push_back(effect);
  return effect;
}

void ParticleManager::DisposeAll() {
  // The list is emptied first, since each listener erases from the member while this loop runs.
  for (const Ref<ParticleController>& effect : std::exchange(_particleControllers, {})) {
    if (effect) effect->onDestroy();
  }
}

}  // namespace Ovanta::Util
