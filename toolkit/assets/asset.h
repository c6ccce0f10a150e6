/// Loading and instantiating by resource path, or by the path in a type's `AssetPathAttribute`.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "toolkit/assets/asset_loader.h"
#include "toolkit/assets/asset_path.h"

/// A component type is loaded as the template that carries it, and is null when the template has
/// none. A path that no loader knows throws `std::runtime_error`.
namespace BrumelToolkit::AssetManagement::Asset {

/// In the order in which they are asked; at first only the built-in resources.
std::vector<std::shared_ptr<IAssetLoader>>& Loaders();

/// Throws `PoolingException` for a type without the attribute.
std::string GetPathByAttribute(const Type& type, bool allowCache = true);

std::shared_ptr<Object> Load(std::string_view path, const Type& type);

/// A cancelled load fails like a missing asset.
Task<std::shared_ptr<Object>> LoadAsync(std::string path, const Type* type,
                                        CancellationToken ct = {});

/// A copy of a loaded template, or of the object of one of its components. Throws for anything
/// else.
Ref<Object> InstantiateLoaded(const std::shared_ptr<Object>& loaded);

inline Ref<Object> Instantiate(std::string_view path, const Type& type) {
  return InstantiateLoaded(Load(path, type));
}

void UnloadAllUnused();

template <class T>
std::shared_ptr<T> Load(std::string_view path = GetPathByAttribute(TypeOf<T>())) {
  return std::dynamic_pointer_cast<T>(Load(path, TypeOf<T>()));
}

template <class T>
Task<std::shared_ptr<T>> LoadAsync(std::string path, CancellationToken ct = {}) {
  co_return std::dynamic_pointer_cast<T>(co_await LoadAsync(path, &TypeOf<T>(), ct));
}

template <class T>
Task<std::shared_ptr<T>> LoadAsync(CancellationToken ct = {}) {
  co_return co_await LoadAsync<T>(GetPathByAttribute(TypeOf<T>()), ct);
}

template <class T>
Ref<T> Instantiate(std::string_view path = GetPathByAttribute(TypeOf<T>())) {
  return InstantiateLoaded(Load<T>(path)).template As<T>();
}

/// The token stops neither the load nor the copy.
template <class T>
Task<Ref<T>> InstantiateAsync(std::string path, CancellationToken = {}) {
  co_return InstantiateLoaded(co_await LoadAsync<T>(path)).template As<T>();
}

template <class T>
Task<Ref<T>> InstantiateAsync(CancellationToken ct = {}) {
  co_return co_await InstantiateAsync<T>(GetPathByAttribute(TypeOf<T>()), ct);
}

}  // namespace BrumelToolkit::AssetManagement::Asset
