/// The root of an effect's template, which reports when the effect is over.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/render/particle_system.h"
#include "game/prelude.h"
#include "toolkit/pool/pool_events.h"

namespace Ovanta::Util {

class ParticleController final : public Component, public ObjectPool::IPoolCollectEvent {
 public:
  static void Describe(TypeBuilder<ParticleController>& type);

  /// A reused effect starts without the listeners of its last use.
  void OnCollect() override;

  /// Raises `onDestroy` once all its particle systems have stopped.
  bool destroyOnStop = false;
  Event<> onUpdate;
  Event<> onDestroy;

 private:
  void OnWake() override;
  void OnUpdate() override;

  std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace Ovanta::Util
