/// What a driver moves about the playground.
#pragma once

#include "engine/math/rotation.h"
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

}  // namespace Ovanta::GamePlay
