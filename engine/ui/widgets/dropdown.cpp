/*
 * Shows a list of options as buttons copied from a template item, and holds the index of the
 * chosen one. A click on the control builds the list anew; a click on an option hides it and sets
 * the value. The caption is refreshed from the value in Arrange.
 */
#include "engine/ui/widgets/dropdown.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Engine {

void Dropdown::Describe(TypeBuilder<Dropdown>& type) {
  type.Base<Selectable>()
      .Field("options", &Dropdown::options)
      .Field("value", &Dropdown::value)
      .Field("caption", &Dropdown::caption)
      .Field("popup", &Dropdown::popup)
      .Field("item", &Dropdown::item)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Handler("Hide", &Dropdown::Hide);
}

void Dropdown::SetValue(int index) {
  // Without options the upper bound is -1, and the outer maximum turns that into 0.
  const int held = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  if (std::exchange(value, held) != held) onValueChanged(held);
}

void Dropdown::Show() {
  // Removes the buttons of an earlier showing, which would otherwise appear twice.
  Hide();
  for (int index = 0; const std::string& option : options) {
    const Ref<Button> button = Instantiate(item, item->GetTransform().Parent());
    SceneObject& object = *_items.emplace_back(button->GetSceneObject());
    object.SetName(option);
    object.SetActive(true);
    object.GetComponentInChildren<Text>()->text = option;
    button->onClick.Add({this, [this, index] {
                           Hide();
                           SetValue(index);
                         }});
    ++index;
  }
  popup->SetActive(true);
}

void Dropdown::Hide() {
  for (const Ref<SceneObject>& object : std::exchange(_items, {})) DestroyImmediate(object);
  popup->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) Show();
}

void Dropdown::Arrange() {
  if (!caption) return;
  const auto index = static_cast<std::size_t>(value);
  // A negative value becomes a huge index in the cast, so it too gives an empty caption.
  caption->text = index < options.size() ? options[index] : "";
}

}  // namespace Engine
