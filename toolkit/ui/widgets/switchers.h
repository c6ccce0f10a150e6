/// Components that give a widget one of several looks, by a bound value or by code.
#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "toolkit/extensions/core_ext.h"
#include "toolkit/ui/binding/boxed.h"
#include "toolkit/ui/binding/tracker_component.h"

namespace BrumelToolkit::UI::Components {

class CanvasGroupAlphaSwitcher final : public ObservableTemplates::TrackerComponent<bool> {
 public:
  static void Describe(TypeBuilder<CanvasGroupAlphaSwitcher>& type);

  /// Takes the target from its own object.
  void Reset() { target = GetComponent<CanvasGroup>(); }

  Ref<CanvasGroup> target;
  float alphaOn = 1;
  float alphaOff = 0;

 private:
  void Show(const bool& on) override { target->alpha = on ? alphaOn : alphaOff; }
};

/// Picks the first option with a given key. A bound number is the key "3", a flag "True" or
/// "False".
template <class Widget, class TOption>
class OptionSwitcher : public ObservableTemplates::TrackerComponent<std::string, int, bool> {
 public:
  using Option = TOption;

  /// Nothing while it shows the fallback.
  const std::optional<Option>& Current() const { return _current; }
  /// Takes the target from its own object.
  void Reset() { target = GetComponent<Widget>(); }

  Ref<Widget> target;
  /// Picked when it wakes, unless it is empty.
  std::string defaultKey;
  std::vector<Option> options;

 protected:
  void Switch(std::string_view key) {
    _current = CoreExtensions::CoreExt::TryFindItem(
        options, [key](const Option& option) { return option.key == key; });
    Apply(_current);
  }

 private:
  virtual void Apply(const std::optional<Option>& option) = 0;

  void OnWake() final {
    if (!defaultKey.empty()) Switch(defaultKey);
  }
  void Show(const std::string& value) final { Switch(value); }
  void Show(const int& value) final { Switch(ObservableTemplates::TextOf(value)); }
  void Show(const bool& value) final { Switch(ObservableTemplates::TextOf(value)); }

  std::optional<Option> _current;
};

struct ColorOption {
  static void Describe(TypeBuilder<ColorOption>& type);

  std::string key;
  Color color;
};

class ColorSwitcher final : public OptionSwitcher<Graphic, ColorOption> {
 public:
  static void Describe(TypeBuilder<ColorSwitcher>& type);

  void SetColor(std::string_view key) { Switch(key); }

  Color fallbackColor = kWhite;

 private:
  void Apply(const std::optional<Option>& option) override {
    target->color = option ? option->color : fallbackColor;
  }
};

struct ImageOption {
  static void Describe(TypeBuilder<ImageOption>& type);

  std::string key;
  std::shared_ptr<Sprite> sprite;
};

class ImageSwitcher final : public OptionSwitcher<Image, ImageOption> {
 public:
  static void Describe(TypeBuilder<ImageSwitcher>& type);

  void SetImage(std::string_view key) { Switch(key); }
  bool Visible() const { return target->Enabled(); }
  void SetVisible(bool visible) { target->SetEnabled(visible); }

  std::shared_ptr<Sprite> fallbackSprite;

 private:
  void Apply(const std::optional<Option>& option) override {
    target->sprite = option ? option->sprite : fallbackSprite;
  }
};

}  // namespace BrumelToolkit::UI::Components
