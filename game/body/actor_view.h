/// A creature as the playground sees it: a body, or something that stands in for one.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/transform.h"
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

/// A view whose pose is that of its own object.
class ActorViewComponent : public Component, public IActorView {
 public:
  Vector3 Position() const final { return GetTransform().Position(); }
  void SetPosition(Vector3 position) final { GetTransform().SetPosition(position); }
  Quaternion Rotation() const final { return GetTransform().Rotation(); }
  void SetRotation(Quaternion rotation) final { GetTransform().SetRotation(rotation); }
  Vector3 Scale() const final { return GetTransform().LocalScale(); }
  void SetScale(Vector3 scale) final { GetTransform().SetLocalScale(scale); }
};

}  // namespace Ovanta::Body
