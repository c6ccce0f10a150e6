#include "toolkit/ui/access/ui_ext.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/input_field.h"
#include "toolkit/ui/widgets/switchers.h"

namespace BrumelToolkit::UiExt {

using UI::Components::ImageSwitcher;

namespace {

template <class T>
T& Require(const Ref<T>& found, std::string_view path) {
  if (!found) throw std::invalid_argument("There is no object at \"" + std::string(path) + "\"");
  return *found;
}

SceneObject& Below(const Transform& parent, std::string_view path) {
  return Require(parent.Find(path), path).GetSceneObject();
}

template <class T>
T* As(Component& component) {
  return dynamic_cast<T*>(&component);
}

}  // namespace

Target::Target(const std::string& path) : Target(Require(Scene::Instance().Find(path), path)) {}

Target::Target(const Transform& parent, std::string_view path) : Target(Below(parent, path)) {}

std::optional<std::string> GetText(const Target& target) {
  return GetProperty(target, [](Component& component) -> std::optional<std::string> {
    if (auto* label = As<Text>(component)) return label->text;
    if (auto* field = As<InputField>(component)) return field->GetText();
    if (auto* provider = As<ITextProvider>(component)) return provider->GetText();
    return std::nullopt;
  });
}

void SetText(const Target& target, const std::string& content) {
  SetProperty(target, content, [](Component& component, const std::string& value) {
    if (auto* label = As<Text>(component)) {
      label->text = value;
    } else if (auto* field = As<InputField>(component)) {
      field->SetText(value);
    } else if (auto* provider = As<ITextProvider>(component)) {
      provider->SetText(value);
    }
  });
}

std::shared_ptr<Sprite> GetSprite(const Target& target) {
  return GetProperty(target, [](Component& component) -> std::shared_ptr<Sprite> {
    if (auto* image = As<Image>(component)) return image->sprite;
    if (auto* renderer = As<SpriteRenderer>(component)) return renderer->GetSprite();
    if (auto* provider = As<ISpriteProvider>(component)) return provider->GetSprite();
    return nullptr;
  });
}

void SetSprite(const Target& target, const std::shared_ptr<Sprite>& sprite) {
  SetProperty(target, sprite, [](Component& component, const std::shared_ptr<Sprite>& value) {
    if (auto* image = As<Image>(component)) {
      image->sprite = value;
    } else if (auto* renderer = As<SpriteRenderer>(component)) {
      renderer->SetSprite(value);
    } else if (auto* provider = As<ISpriteProvider>(component)) {
      provider->SetSprite(value);
    }
  });
}

Color GetColor(const Target& target) {
  const auto color = GetProperty(target, [](Component& component) -> std::optional<Color> {
    if (auto* graphic = As<Graphic>(component)) return graphic->color;
    if (auto* provider = As<IColorProvider>(component)) return provider->GetColor();
    return std::nullopt;
  });
  return color.value_or(kClear);
}

void SetColor(const Target& target, Color color) {
  SetProperty(target, color, [](Component& component, Color value) {
    if (auto* graphic = As<Graphic>(component)) {
      graphic->color = value;
    } else if (auto* provider = As<IColorProvider>(component)) {
      provider->SetColor(value);
    }
  });
}

float GetOpacity(const Target& target) {
  const auto opacity = GetProperty(target, [](Component& component) -> std::optional<float> {
    if (auto* graphic = As<Graphic>(component)) return graphic->color.a;
    if (auto* group = As<CanvasGroup>(component)) return group->alpha;
    if (auto* provider = As<IOpacityProvider>(component)) return provider->Opacity();
    return std::nullopt;
  });
  return opacity.value_or(0);
}

void SetOpacity(const Target& target, float opacity) {
  SetProperty(target, opacity, [](Component& component, float value) {
    if (auto* graphic = As<Graphic>(component)) {
      graphic->color.a = value;
    } else if (auto* group = As<CanvasGroup>(component)) {
      group->alpha = value;
    } else if (auto* provider = As<IOpacityProvider>(component)) {
      provider->SetOpacity(value);
    }
  });
}

std::optional<std::string> GetImageKey(const Target& target) {
  return GetProperty(target, [](Component& component) -> std::optional<std::string> {
    const auto* switcher = As<ImageSwitcher>(component);
    if (switcher == nullptr || !switcher->Current()) return std::nullopt;
    return switcher->Current()->key;
  });
}

void SetImageKey(const Target& target, const std::string& key) {
  SetProperty(target, key, [](Component& component, const std::string& value) {
    if (auto* switcher = As<ImageSwitcher>(component)) switcher->SetImage(value);
  });
}

bool GetActive(const Transform& parent, std::string_view path) {
  return Below(parent, path).ActiveSelf();
}

void SetActive(const Transform& parent, std::string_view path, bool active) {
  Below(parent, path).SetActive(active);
}

}  // namespace BrumelToolkit::UiExt
