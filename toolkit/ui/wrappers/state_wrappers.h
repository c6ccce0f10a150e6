/// Wrappers of one property of a widget, which they also report.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/toggle.h"
#include "toolkit/ui/binding/wrapper_base.h"

namespace BrumelToolkit::ObservableTemplates::Wrappers {

/// `kGet` and `kSet` are the property's methods, or `kGet` alone is its field.
template <class Widget, class Value, auto kGet, auto kSet = nullptr>
class PropertyWrapper : public Wrapper<Widget, Value> {
 public:
  using Wrapper<Widget, Value>::Wrapper;

 private:
  // The branch has to be settled at compile time: a null kSet cannot be invoked, and the result of
  // a getter that returns by value cannot be assigned to. For a field, std::invoke gives a
  // reference to the member, so the assignment reaches the widget.
  void Show(const Value& value) final {
    if constexpr (std::is_null_pointer_v<decltype(kSet)>) {
      std::invoke(kGet, *this->Source()) = value;
    } else {
      std::invoke(kSet, *this->Source(), value);
    }
  }
  // Needs no branch, since std::invoke calls a method and reads a field in the same way.
  void Read(Value& value) const final { value = std::invoke(kGet, *this->Source()); }
};

struct ToggleWrapper final : PropertyWrapper<Toggle, bool, &Toggle::IsOn, &Toggle::SetOn> {
  static void Describe(TypeBuilder<ToggleWrapper>& type);
  using PropertyWrapper::PropertyWrapper;
};

// Hands the index to SetValue as it comes, without comparing it with the number of entries.
struct DropdownWrapper final
    : PropertyWrapper<Dropdown, int, &Dropdown::Value, &Dropdown::SetValue> {
  static void Describe(TypeBuilder<DropdownWrapper>& type);
  using PropertyWrapper::PropertyWrapper;
};

// No setter is given because interactable is a field, so Show assigns it directly.
struct ButtonInterectableWrapper final : PropertyWrapper<Button, bool, &Button::interactable> {
  static void Describe(TypeBuilder<ButtonInterectableWrapper>& type);
  using PropertyWrapper::PropertyWrapper;
};

// Bound to Component itself, so it isn't tied to one kind of widget.
struct BehaviourEnableWrapper final
    : PropertyWrapper<Component, bool, &Component::Enabled, &Component::SetEnabled> {
  static void Describe(TypeBuilder<BehaviourEnableWrapper>& type);
  using PropertyWrapper::PropertyWrapper;
};

// Stores the number unchanged in the field: a bound 1.5 is not cut to 1 here.
struct CanvasGroupWrapper final : PropertyWrapper<CanvasGroup, float, &CanvasGroup::alpha> {
  static void Describe(TypeBuilder<CanvasGroupWrapper>& type);
  using PropertyWrapper::PropertyWrapper;
};

struct SceneObjectActiveWrapper final
    : PropertyWrapper<SceneObject, bool, &SceneObject::ActiveSelf, &SceneObject::SetActive> {
  static void Describe(TypeBuilder<SceneObjectActiveWrapper>& type);
  using PropertyWrapper::PropertyWrapper;
};

}  // namespace BrumelToolkit::ObservableTemplates::Wrappers
