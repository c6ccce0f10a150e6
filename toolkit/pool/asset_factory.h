/// Scene objects from pools that are made on demand, one for each template.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/assets/asset.h"
#include "toolkit/pool/pool_events.h"

namespace BrumelToolkit::ObjectPool {

template <class T = void>
class AssetFactory;

template <>
class AssetFactory<void> {
 public:
  static Ref<SceneObject> Spawn(std::string_view assetPath);
  static void Despawn(const Ref<SceneObject>& item, std::string_view assetPath);

  /// The forms without a path take it from the type's `AssetPathAttribute`.
  static Ref<Component> SpawnComponent(const Type& type, std::string_view assetPath);
  static Ref<Component> SpawnComponent(const Type& type);
  static void DespawnComponent(const Component& item, std::string_view assetPath);
  static void DespawnComponent(const Component& item);

  /// Disposes the pools that it has made.
  static void Clear();

  /// Returns `assetPath`, or throws a `PoolingException` with `message` when it is empty.
  static std::string_view Require(std::string_view assetPath, const char* message);
};

/// By the component `T` on the template's root, whose attribute gives the default path.
template <class T>
class AssetFactory {
 public:
  static Ref<T> Spawn(std::string_view assetPath = OwnPath()) {
    return AssetFactory<>::Spawn(Require(assetPath))->template GetComponent<T>();
  }

  static void Despawn(const T& item, std::string_view assetPath = OwnPath()) {
    AssetFactory<>::Despawn(item.GetSceneObject(), Require(assetPath));
  }

 private:
  static std::string OwnPath() { return AssetManagement::Asset::GetPathByAttribute(TypeOf<T>()); }
  static std::string_view Require(std::string_view assetPath) {
    return AssetFactory<>::Require(assetPath, "Argument cannot be null");
  }
};

}  // namespace BrumelToolkit::ObjectPool
