/// Lets a collider stand for a selectable object elsewhere in the hierarchy.
#pragma once

#include "engine/scene/scene_object.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Selection {

class SelectionProvider final : public Component {
 public:
  static void Describe(TypeBuilder<SelectionProvider>& type);

  Ref<SceneObject> target;
};

}  // namespace BrumelToolkit::Selection
