/// Shows an icon for each kind of food in a bound diet.
#pragma once

#include "game/prelude.h"
#include "toolkit/ui/binding/tracker_component.h"

namespace Ovanta::UI::BiologyEdit {

class DietLabel final : public ObservableTemplates::TrackerComponent<int> {
 public:
  static void Describe(TypeBuilder<DietLabel>& type);

 private:
  void Show(const int& dietFlags) override;

  Ref<SceneObject> vegetarian;
  Ref<SceneObject> carnivores;
};

}  // namespace Ovanta::UI::BiologyEdit
