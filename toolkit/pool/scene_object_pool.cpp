#include "toolkit/pool/scene_object_pool.h"

namespace BrumelToolkit::ObjectPool {

void SceneObjectPool::SetUseIndependentContainer(bool use) {
  if (std::exchange(_useIndependentContainer, use) == use) return;
  if (use && !Container) {
    const Ref<SceneObject> container = SceneObject::Create("ObjectPool--" + Name());
    container->AddComponent<PoolHelpBox>()->pool = this;
    Container = container->GetTransform();
    Container->SetPosition(Vector3(10000));
  }
  MoveWaitingItems(use ? Container : nullptr);
  if (!use && Container) Destroy(std::exchange(Container, {})->GetSceneObject());
}

void SceneObjectPool::KeepAcrossSceneLoads() {
  if (!_useIndependentContainer) throw PoolingException("Set UseIndependentContainer before!");
  Container->GetSceneObject().KeepAcrossScenes();
}

SceneObjectPool::Item SceneObjectPool::GetItem() {
  const Item item = ObjectPool::GetItem();
  if (_useIndependentContainer) item->GetTransform().SetParent(nullptr, false);
  item->SetActive(true);
  return item;
}

void SceneObjectPool::Collect(const Item& item) {
  // `item` may be the very reference that the collect hook clears.
  const Item held = item;  // NOLINT(performance-unnecessary-copy-initialization)
  if (held) {
    held->SetActive(false);
    if (_useIndependentContainer) held->GetTransform().SetParent(Container, false);
  }
  ObjectPool::Collect(held);
}

void SceneObjectPool::Dispose() {
  for (const Item& item : stack) Destroy(item);
  if (Container) {
    Destroy(std::exchange(Container, {})->GetSceneObject());
    _useIndependentContainer = false;
  }
  ObjectPool::Dispose();
}

void SceneObjectPool::MoveWaitingItems(const Ref<Transform>& parent) {
  for (const Item& item : stack) {
    if (item) item->GetTransform().SetParent(parent);
  }
}

}  // namespace BrumelToolkit::ObjectPool
