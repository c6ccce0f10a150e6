/*
 * Registers the fields that graphics have in common, so that derived types describe only what they
 * add.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<UiElement>()
      .Field("color", &Graphic::color)
      .Field("material", &Graphic::material)
      .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace Engine
