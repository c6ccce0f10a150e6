/// A pool of scene objects, which wait switched off.
#pragma once

#include "toolkit/pool/object_pool.h"

namespace BrumelToolkit::ObjectPool {

class SceneObjectPool final : public ObjectPool<SceneObject>, public Trackable {
 public:
  using ObjectPool::ObjectPool;

  /// The parent of the waiting items in container mode.
  Ref<Transform> Container;

  bool UseIndependentContainer() const { return _useIndependentContainer; }
  void SetUseIndependentContainer(bool use);
  /// Needs container mode.
  void KeepAcrossSceneLoads();

  Item GetItem() override;
  void Collect(const Item& item) override;
  /// Destroys the waiting items and the container.
  void Dispose() override;

 private:
  void MoveWaitingItems(const Ref<Transform>& parent);

  bool _useIndependentContainer = false;
};

/// Leads from a container to its pool.
class PoolHelpBox final : public Component {
 public:
  Ref<IObjectPool> pool;
};

}  // namespace BrumelToolkit::ObjectPool
