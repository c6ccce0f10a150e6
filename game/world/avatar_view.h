/// What a driver moves about the playground.
#pragma once

#include "engine/scene/transform.h"
#include "game/prelude.h"

namespace Ovanta::GamePlay {

/// Position and rotation are those in the world; the scale is local.
class IAvatarView {
 public:
  virtual ~IAvatarView() = default;

  virtual Vector3 Position() const = 0;
  virtual void SetPosition(Vector3 position) = 0;
  virtual Quaternion Rotation() const = 0;
  virtual void SetRotation(Quaternion rotation) = 0;
  virtual Vector3 Scale() const = 0;
  virtual void SetScale(Vector3 scale) = 0;
};

/// A view whose pose is that of its own object.
template <std::derived_from<IAvatarView> Interface>
class AvatarViewComponent : public Component, public Interface {
 public:
  Vector3 Position() const final { return GetTransform().Position(); }
  void SetPosition(Vector3 position) final { GetTransform().SetPosition(position); }
  Quaternion Rotation() const final { return GetTransform().Rotation(); }
  void SetRotation(Quaternion rotation) final { GetTransform().SetRotation(rotation); }
  Vector3 Scale() const final { return GetTransform().LocalScale(); }
  void SetScale(Vector3 scale) final { GetTransform().SetLocalScale(scale); }
};

}  // namespace Ovanta::GamePlay
