/*
 * Places and turns a creature in the plane z = 0, and describes its fields to the type builder.
 */
#include "game/world/views/monster.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Ovanta::GamePlay {

void Monster::Describe(TypeBuilder<Monster>& type) {
  type.Base<Component>()
      .Field("colors", &Monster::colors)
      .Field("mr", &Monster::mr)
      .Field("id", &Monster::id)
      .Field("color", &Monster::color);
}

void Monster::OnSync(Vector2 pos, Vector2 dir) {
  GetTransform().SetLocalPosition({pos, 0});
  // Forward stays fixed and `dir` serves as up, so the mesh turns only within the plane.
  GetTransform().SetRotation(LookRotation(kForward, {dir, 0}));
}

// Takes the whole object away, not just this component.
void Monster::Dead() { Destroy(GetSceneObject()); }

}  // namespace Ovanta::GamePlay
