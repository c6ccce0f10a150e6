/*
 * On start, queues an endless repeat of a slide followed by its own reverse.
 */
#include "game/actions/scene/test_vx_actions.h"

#include "engine/reflect/type_builder.h"
#include "game/actions/action_extension.h"
#include "game/actions/interval/move_actions.h"

namespace VxActions {

void TestVxActions::Describe(TypeBuilder<TestVxActions>& type) {
  type.Base<Component>().Field("cube", &TestVxActions::cube);
}

void TestVxActions::OnStart() {
  // The reverse is made from this same slide, so the distance is set in one place.
  const TimedPtr slide = std::make_shared<VxMoveBy>(3, kRight * 5.0F);
  VxActionExtension::RepeatForever(cube, TimedList{slide, slide->Reverse()});
}

}  // namespace VxActions
