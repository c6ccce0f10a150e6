/// What the names inside an asset's JSON stand for.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/reflect/json.h"

namespace Engine {

/// Each operation throws `JsonError` for a name that stands for nothing.
class ILoadContext {
 public:
  virtual ~ILoadContext() = default;

  /// The scene object that `reference` names, or the first of its components, that `fits`.
  virtual Ref<Object> FindObject(std::string_view reference, bool (*fits)(Object&)) = 0;

  /// The asset at the resource path in `json`, or the one that `json` spells out.
  virtual std::shared_ptr<Object> LoadAsset(const JsonReader& json, const Type& type) = 0;

  /// A listener for an event whose first argument is of type `argument`, or `void`.
  virtual WiredListener Wire(const JsonReader& json, const std::type_info& argument) = 0;
};

/// The context of `json`. Throws when there is none: only assets may name objects.
ILoadContext& RequireContext(const JsonReader& json);

}  // namespace Engine
