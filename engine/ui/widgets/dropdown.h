/// A choice of one text from a list that opens on a click.
#pragma once

#include <vector>

#include "engine/ui/widgets/button.h"

namespace Engine {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Dropdown>& type);

  /// The index of the chosen option.
  int Value() const { return value; }
  /// Holds it to the options, and raises `onValueChanged` when that is a change.
  void SetValue(int index);

  void Show();
  void Hide();

  std::vector<std::string> options;
  Event<int> onValueChanged;

 private:
  void OnPointerClick(const PointerEvent& event) override;
  void Arrange() override;

  int value = 0;
  Ref<Text> caption;
  /// Active while the list is open.
  Ref<SceneObject> popup;
  /// An inactive button with a text, which is copied beside itself for each option.
  Ref<Button> item;

  std::vector<Ref<SceneObject>> _items;
};

}  // namespace Engine
