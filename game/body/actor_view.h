/// A creature as the playground sees it: a body, or something that stands in for one.
#pragma once

#include <memory>
#include <vector>

#include "game/body/animation/body_animation_controller.h"
#include "game/world/avatar_view.h"

namespace Ovanta::Body {

class AttachController;

using AttachList = std::vector<std::shared_ptr<AttachController>>;

class IActorView : public GamePlay::IAvatarView {
 public:
  virtual IBodyAnimationController& AnimationController() = 0;
  /// Without their mirror copies.
  virtual const AttachList& Attaches() const = 0;
  /// Takes it out of the scene.
  virtual void Recovery() = 0;
};

using ActorViewComponent = GamePlay::AvatarViewComponent<IActorView>;

}  // namespace Ovanta::Body
