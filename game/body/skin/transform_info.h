/// The pose of a part, which always faces the camera and only turns in the plane of the screen.
#pragma once

#include "engine/scene/transform.h"
#include "game/prelude.h"

namespace Ovanta::Body {

struct TransformInfo {
  static TransformInfo CopyFrom(const Transform& transform) {
    return {transform.Position(), transform.Up(), transform.LocalScale()};
  }

  void SetTo(Transform& target) const {
    target.SetPosition(position);
    target.SetRotation(LookRotation(kForward, normal));
    target.SetLocalScale(scale);
  }

  Vector3 position;
  Vector3 normal;  ///< The part's up direction in the world.
  Vector3 scale;
};

}  // namespace Ovanta::Body
