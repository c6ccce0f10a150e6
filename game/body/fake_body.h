/// The pooled placeholder that swims in a creature's place until its body has been fetched.
#pragma once

#include "game/body/actor_view.h"

namespace Ovanta::Body {

class FakeBody final : public ActorViewComponent {
 public:
  static void Describe(TypeBuilder<FakeBody>& type);

  /// Upright and at its template's size, whatever its last user did to it.
  static Ref<FakeBody> Create();
  void Recovery() override;

  IBodyAnimationController& AnimationController() override { return _animationController; }
  const AttachList& Attaches() const override { return _attaches; }

 private:
  FakeAnimator _animationController;
  AttachList _attaches;
};

}  // namespace Ovanta::Body
