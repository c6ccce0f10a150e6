/// Reads and writes the looks of a piece of UI without knowing which component carries them.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "toolkit/ui/access/property_providers.h"

namespace BrumelToolkit::UiExt {

/// The components that an operation works on. A getter gives the value of the first that carries
/// the property, and a setter sets it on all that do. A path that finds nothing throws.
class Target {
 public:
  /// One component, or none.
  template <std::derived_from<Component> T>
    requires(!std::derived_from<T, Transform>)
  Target(const Ref<T>& component) {
    if (component) _components.push_back(component);
  }
  /// Those of an object.
  Target(const SceneObject& object) : _components(object.GetComponents<Component>()) {}
  Target(const Transform& transform) : Target(transform.GetSceneObject()) {}
  /// Those of the object at a path in the scene.
  Target(const char* path) : Target(std::string(path)) {}
  Target(const std::string& path);
  /// Those of the object at a path below `parent`, written `{parent, "Face/Label"}`.
  Target(const Transform& parent, std::string_view path);

  const std::vector<Ref<Component>>& Components() const { return _components; }

 private:
  std::vector<Ref<Component>> _components;
};

/// `getter` gives an `optional` or a pointer, which is empty for a component without the property.
template <class Getter>
auto GetProperty(const Target& target, Getter getter) {
  std::invoke_result_t<Getter, Component&> value{};
  for (const Ref<Component>& component : target.Components()) {
    if (!value) value = getter(*component);
  }
  return value;
}

template <class T, class Setter>
void SetProperty(const Target& target, const T& value, Setter setter) {
  for (const Ref<Component>& component : target.Components()) {
    if (component) setter(*component, value);
  }
}

/// Of a text, an input field or an `ITextProvider`.
std::optional<std::string> GetText(const Target& target);
void SetText(const Target& target, const std::string& content);

/// Of an image, a sprite renderer or an `ISpriteProvider`.
std::shared_ptr<Sprite> GetSprite(const Target& target);
void SetSprite(const Target& target, const std::shared_ptr<Sprite>& sprite);

/// Of a graphic or an `IColorProvider`; clear when there is none.
Color GetColor(const Target& target);
void SetColor(const Target& target, Color color);

/// Of a graphic, a canvas group or an `IOpacityProvider`; 0 when there is none.
float GetOpacity(const Target& target);
void SetOpacity(const Target& target, float opacity);

/// Of an `ImageSwitcher`; nothing while it shows no option.
std::optional<std::string> GetImageKey(const Target& target);
void SetImageKey(const Target& target, const std::string& key);

/// The own flag of the object at `path` below `parent`.
bool GetActive(const Transform& parent, std::string_view path);
void SetActive(const Transform& parent, std::string_view path, bool active);

}  // namespace BrumelToolkit::UiExt
