#include "toolkit/pool/asset_factory.h"

#include "engine/core/service.h"
#include "toolkit/pool/pool.h"
#include "toolkit/pool/scene_object_pool.h"

namespace BrumelToolkit::ObjectPool {
namespace {

using AssetManagement::Asset::GetPathByAttribute;

constexpr const char* kEmptyPath = "Argument is empty/null";

struct MadePools : std::vector<std::string> {};

void EnsurePoolExist(std::string_view assetPath) {
  if (Pool::IsPoolExist(assetPath)) return;
  const std::string path(assetPath);
  const auto pool = std::make_shared<SceneObjectPool>(
      path, [path] { return AssetManagement::Asset::Instantiate<SceneObject>(path); });
  pool->SetUseIndependentContainer(true);
  Pool::AddPool(pool);
  Service<MadePools>().push_back(path);
}

}  // namespace

Ref<SceneObject> AssetFactory<>::Spawn(std::string_view assetPath) {
  EnsurePoolExist(assetPath);
  return Pool::Get<SceneObject>(assetPath);
}

void AssetFactory<>::Despawn(const Ref<SceneObject>& item, std::string_view assetPath) {
  EnsurePoolExist(assetPath);
  Pool::Collect(assetPath, Reflected::Of(item));
}

Ref<Component> AssetFactory<>::SpawnComponent(const Type& type, std::string_view assetPath) {
  return Spawn(Require(assetPath, kEmptyPath))->GetComponent(type);
}

Ref<Component> AssetFactory<>::SpawnComponent(const Type& type) {
  return SpawnComponent(type, GetPathByAttribute(type));
}

void AssetFactory<>::DespawnComponent(const Component& item, std::string_view assetPath) {
  Despawn(item.GetSceneObject(), Require(assetPath, kEmptyPath));
}

void AssetFactory<>::DespawnComponent(const Component& item) {
  DespawnComponent(item, GetPathByAttribute(item.GetType()));
}

void AssetFactory<>::Clear() {
  for (const std::string& id : std::exchange(Service<MadePools>(), {})) Pool::RemovePool(id, true);
}

std::string_view AssetFactory<>::Require(std::string_view assetPath, const char* message) {
  if (assetPath.empty()) throw PoolingException(message);
  return assetPath;
}

}  // namespace BrumelToolkit::ObjectPool
