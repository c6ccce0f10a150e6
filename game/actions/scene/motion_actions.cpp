/*
 * Shakes a target or carries it around a circle. The shake follows the progress it is given; both
 * circling actions ignore that and keep a clock of their own, which adds the frame time after each
 * write, so their first update uses time 0. They share `Place`, which moves the target itself but
 * leaves the returned rotation for the caller to apply.
 */
#include "game/actions/scene/motion_actions.h"

#include "engine/core/time.h"
#include "game/actions/math/math_helper.h"

namespace VxActions {
namespace {

using VxMathHelper::Cos;
using VxMathHelper::Sin;

class VxShakeState final : public VxFiniteTimeActionState {
 public:
  VxShakeState(const VxShake& action, const Target& target, Writer writer)
      : VxFiniteTimeActionState(action, target, std::move(writer)) {
    if (target) _origin = target->GetTransform().LocalPosition();
  }

  // Puts back the position found when the state was made, wherever in a swing the shake stops.
  void Stop() override {
    if (GetTarget()) GetTarget()->GetTransform().SetLocalPosition(_origin);
    VxFiniteTimeActionState::Stop();
  }

 private:
  Vector3 _origin;
};

}  // namespace

StatePtr VxShake::StartAction(const Target& target) const {
  // `Begin` takes a reference, so a null target gets an empty writer instead.
  return std::make_shared<VxShakeState>(*this, target, target ? Begin(*target) : Writer());
}

Writer VxShake::Begin(SceneObject&) const {
  return [this](SceneObject& object, float t) {
    // Each whole swing is half a sine wave, so the offset then changes sides. With 4 bounces, `t`
    // of 0.125 gives 0.5, the full `Power`.
    const float swings = static_cast<float>(BounceCnt) * t;
    const Vector3 offset = Normalized(Dir) * (Sin(swings * VxMathHelper::Pi) * Power);
    Transform& transform = object.GetTransform();
    transform.SetLocalPosition(Lerp(transform.LocalPosition(), offset, swings * 2));
  };
}

Quaternion VxRotateRoundTo::Place(Transform& transform, float curTime, float radius) const {
  const float angle = glm::radians(StartAngle + curTime / Duration() * AngleDuration);
  const Vector2 arm = Vector2(Cos(angle), Sin(angle)) * radius;
  transform.SetLocalPosition({Vector2(Center) + arm, 0});
  return AngleAxis(glm::degrees(std::atan2(arm.y, arm.x)), kForward);
}

Writer VxRotateRoundTo::Begin(SceneObject&) const {
  return [this, curTime = 0.0F](SceneObject& object, float) mutable {
    object.GetTransform().SetLocalRotation(Place(object.GetTransform(), curTime, Radius));
    curTime += Time::DeltaTime();
  };
}

Writer VxRotateMoveRoundTo::Begin(SceneObject&) const {
  constexpr float kInwardShare = 0.85F;
  constexpr float kOutwardPace = 1.5F;
  constexpr float kDegreesAFrame = 0.3F;
  return [this, curTime = 0.0F, radius = RadiusOri](SceneObject& object, float) mutable {
    const float step = (RadiusOri - Radius) * Time::DeltaTime() / Duration();
    // Dividing by the share fits the whole way in into 85% of the time, say from 10 to 2. The rest
    // gives back 0.15 * 1.5 of those 8, ending near 3.8.
    radius += curTime / Duration() < kInwardShare ? step / -kInwardShare : step * kOutwardPace;

    Transform& transform = object.GetTransform();
    const Quaternion from = transform.LocalRotation();
    const Quaternion to = Place(transform, curTime, radius);
    const float turn = Angle(from, to);
    // Caps the turn for one update: 3 degrees apart, it goes a tenth of the way.
    transform.SetRotation(turn > kDegreesAFrame ? Slerp(from, to, kDegreesAFrame / turn) : to);
    curTime += Time::DeltaTime();
  };
}

}  // namespace VxActions
