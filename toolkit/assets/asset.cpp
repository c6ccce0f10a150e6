/*
 * Resolves a path to an asset by asking a shared list of loaders in turn and taking the first live
 * object. A component type is requested as `SceneObject`, and the component is then looked up on
 * the result. The loader list and the cache of attribute paths sit together in one service state.
 * `InstantiateLoaded` then copies what was loaded.
 */
#include "toolkit/assets/asset.h"

#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/service.h"
#include "toolkit/pool/pooling_exception.h"

namespace BrumelToolkit::AssetManagement::Asset {
namespace {

struct State {
  std::vector<std::shared_ptr<IAssetLoader>> loaders{std::make_shared<LoaderResources>()};
  std::unordered_map<const Type*, std::string> pathCache;
};

bool IsComponent(const Type& type) { return type.Is(TypeOf<Component>()); }

const Type& LoadType(const Type& type) { return IsComponent(type) ? TypeOf<SceneObject>() : type; }

// A shared pointer can still hold an object that was destroyed, so being non-null is not enough.
bool Exists(const std::shared_ptr<Object>& asset) { return asset && !asset->IsDestroyed(); }

std::shared_ptr<Object> Pick(const std::shared_ptr<Object>& asset, const Type& type) {
  if (!IsComponent(type)) return asset;
  const Ref<Component> component = dynamic_cast<SceneObject&>(*asset).GetComponent(type);
  return component ? Pin(component) : nullptr;
}

[[noreturn]] void ThrowMissing(std::string_view path) {
  throw std::runtime_error("The object you want Instantiate is Null, " + std::string(path));
}

}  // namespace

std::vector<std::shared_ptr<IAssetLoader>>& Loaders() { return Service<State>().loaders; }

std::string GetPathByAttribute(const Type& type, bool allowCache) {
  auto& cache = Service<State>().pathCache;
  if (allowCache && cache.contains(&type)) return cache[&type];
  const auto* attribute = type.FindAttribute<AssetPathAttribute>();
  if (attribute == nullptr) {
    throw ObjectPool::PoolingException(
        fmt::format("Not found AssetPathAttribute of type {0}.", type.FullName()));
  }
  if (allowCache) cache[&type] = attribute->Path();
  return attribute->Path();
}

std::shared_ptr<Object> Load(std::string_view path, const Type& type) {
  // Walks a copy, so a loader that edits `Loaders()` while it loads cannot invalidate the loop.
  for (const auto& loader : std::vector(Loaders())) {
    if (const auto asset = loader->Load(path, LoadType(type)); Exists(asset)) {
      // The first live asset decides: if it lacks the component, the result is null and later
      // loaders are not asked.
      return Pick(asset, type);
    }
  }
  ThrowMissing(path);
}

Task<std::shared_ptr<Object>> LoadAsync(std::string path, const Type* type, CancellationToken ct) {
  for (const auto& loader : std::vector(Loaders())) {
    const auto async = std::dynamic_pointer_cast<IAsyncAssetLoader>(loader);
    // An asset known only to loaders without the async interface therefore ends in `ThrowMissing`.
    if (!async) continue;
    const auto asset = co_await async->LoadAsync(path, &LoadType(*type), ct);
    if (Exists(asset)) co_return Pick(asset, *type);
  }
  ThrowMissing(path);
}

Ref<Object> InstantiateLoaded(const std::shared_ptr<Object>& loaded) {
  // A null pointer fails both casts and so reaches the throw below.
  if (const auto* object = dynamic_cast<SceneObject*>(loaded.get())) {
    return Engine::Instantiate(*object);
  }
  if (const auto* component = dynamic_cast<Component*>(loaded.get())) {
    return Engine::Instantiate(*component);
  }
  throw std::invalid_argument("Only a template or one of its components can be instantiated");
}

void UnloadAllUnused() {
  for (const auto& loader : std::vector(Loaders())) loader->UnloadAllUnused();
}

}  // namespace BrumelToolkit::AssetManagement::Asset
