/*
 * Switches two icons by testing the bound diet against one flag each, so a diet with both flags
 * shows both icons.
 */
#include "game/flow/editor/diet_label.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/world/records/play_enums.h"
#include "toolkit/extensions/bit_compare.h"

namespace Ovanta::UI::BiologyEdit {

void DietLabel::Describe(TypeBuilder<DietLabel>& type) {
  type.Base<Component>()
      .Field("vegetarian", &DietLabel::vegetarian)
      .Field("carnivores", &DietLabel::carnivores);
}

// Both icons are set at each call, so one left from the former diet goes off.
void DietLabel::Show(const int& dietFlags) {
  using CoreExtensions::CoreExt::BitCompare;
  vegetarian->SetActive(BitCompare(dietFlags, GamePlay::DietType::Vegetarian));
  carnivores->SetActive(BitCompare(dietFlags, GamePlay::DietType::Carnivores));
}

}  // namespace Ovanta::UI::BiologyEdit
