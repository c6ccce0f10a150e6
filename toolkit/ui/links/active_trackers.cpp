#include "toolkit/ui/links/active_trackers.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "toolkit/extensions/bit_compare.h"

namespace BrumelToolkit::ObservableTemplates::Components {

void SceneObjectActiveBitCompare::Describe(TypeBuilder<SceneObjectActiveBitCompare>& type) {
  type.Base<Component>().Field("compareTo", &SceneObjectActiveBitCompare::compareTo);
}

void SceneObjectActiveBitCompare::Show(const int& value) {
  GetSceneObject().SetActive(CoreExtensions::CoreExt::BitCompare(value, compareTo));
}

void SceneObjectActiveController::Describe(TypeBuilder<SceneObjectActiveController>& type) {
  type.Base<Component>()
      .Field("mode", &SceneObjectActiveController::mode)
      .Field("compareTo", &SceneObjectActiveController::compareTo);
}

void SceneObjectActiveController::Show(const bool& value) {
  GetSceneObject().SetActive(value == compareTo);
}

}  // namespace BrumelToolkit::ObservableTemplates::Components
