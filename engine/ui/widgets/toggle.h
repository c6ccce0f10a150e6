/// A control that is on or off.
#pragma once

#include "engine/ui/widgets/selectable.h"

namespace Engine {

class CanvasGroup;

/// Of the toggles below it, only one is on at a time, and a click cannot turn that one off.
class ToggleGroup final : public Component {};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` when that is a change.
  void SetOn(bool on);
  /// Shows a state without raising `onValueChanged`, as a window does with the one it opens with.
  void SetOnWithoutNotify(bool on);

  Event<bool> onValueChanged;

 private:
  void OnUpdate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void Arrange() override;

  Ref<ToggleGroup> Group() const;
  void Switch(bool on, bool notify);

  bool isOn = false;
  /// Fades in as it turns on.
  Ref<CanvasGroup> mark;
  /// Slides from the left of its parent to the right.
  Ref<RectTransform> knob;

  /// How far its look has got from off to on. Unset while it has not been shown.
  std::optional<float> _progress;
};

}  // namespace Engine
