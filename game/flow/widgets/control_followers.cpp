/*
 * Registers the fields of both followers and holds the update of the one that copies alpha, which
 * acts only when the control's flag differs from the cached one.
 */
#include "game/flow/widgets/control_followers.h"

#include "engine/reflect/type_builder.h"

namespace Ovanta::UI {

void FollowColor::Describe(TypeBuilder<FollowColor>& type) {
  type.Base<Component>()
      .Field("self", &FollowColor::self)
      .Field("follow", &FollowColor::follow)
      .Field("disableColor", &FollowColor::disableColor);
}

void AlphaWithInterractable::Describe(TypeBuilder<AlphaWithInterractable>& type) {
  type.Base<Component>()
      .Field("selectable", &AlphaWithInterractable::selectable)
      .Field("target", &AlphaWithInterractable::target);
}

void AlphaWithInterractable::OnUpdate() {
  // The cache starts as false, so a control that is usable from the start counts as changed at the
  // first update.
  if (selectable->interactable == _cache) return;
  _cache = selectable->interactable;
  target->alpha = selectable->targetGraphic->color.a;
}

}  // namespace Ovanta::UI
