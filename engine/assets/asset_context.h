/// Resolves the references, assets and handlers that a JSON asset names.
#pragma once

#include "engine/reflect/load_context.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class AssetContext final : public ILoadContext {
 public:
  /// Outside a template, where only other assets can be named.
  AssetContext() = default;
  /// For the fields of a component on `object`, written in the file whose root is `fileRoot`.
  AssetContext(SceneObject& object, SceneObject& fileRoot) : _object(object), _fileRoot(fileRoot) {}

  Ref<Object> FindObject(std::string_view reference, bool (*fits)(Object&)) override;
  std::shared_ptr<Object> LoadAsset(const JsonReader& json, const Type& type) override;
  WiredListener Wire(const JsonReader& json, const std::type_info& argument) override;

 private:
  SceneObject& Resolve(std::string_view path) const;

  Ref<SceneObject> _object;
  Ref<SceneObject> _fileRoot;
};

/// The registered type of that name. Throws `JsonError`.
const Type& RequireType(std::string_view name);

/// The type that the key "asset" names, or `fallback` without one.
const Type& AssetTypeOf(const JsonReader& json, const Type& fallback);

}  // namespace Engine
