/// Components that make other graphics show whether a control can be used.
#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "game/prelude.h"

namespace Ovanta::UI {

/// Gives a graphic `disableColor` while a button is not interactable.
class FollowColor final : public Component {
 public:
  static void Describe(TypeBuilder<FollowColor>& type);

 private:
  void OnStart() override { _startColor = self->color; }
  void OnUpdate() override { self->color = follow->interactable ? _startColor : disableColor; }

  Ref<Graphic> self;
  Ref<Button> follow;
  Color disableColor;

  Color _startColor;
};

/// Gives a group the alpha of a control's graphic, whenever the control's flag has changed.
class AlphaWithInterractable final : public Component {
 public:
  static void Describe(TypeBuilder<AlphaWithInterractable>& type);

 private:
  void OnUpdate() override;

  Ref<Selectable> selectable;
  Ref<CanvasGroup> target;

  bool _cache = false;
};

}  // namespace Ovanta::UI
