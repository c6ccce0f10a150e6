/// The script of the "Actions" scene: it slides a cube five units and back, for ever.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

class TestVxActions final : public Component {
 public:
  static void Describe(TypeBuilder<TestVxActions>& type);

 private:
  void OnStart() override;

  Ref<SceneObject> cube;
};

}  // namespace VxActions
