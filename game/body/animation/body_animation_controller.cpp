/*
 * Passes movement, eating, hurt and death on to the animators of a body and its parts. Speed and
 * eating reach the body's animator and then each listed part's, while direction goes to the body's
 * alone. Hurt and death are left to the body's `SetAnimatorTrigger`.
 */
#include "game/body/animation/body_animation_controller.h"

#include <array>

#include "game/body/attach/attach_controller.h"
#include "game/body/body_controller.h"

namespace Ovanta::Body {

BodyAnimationController::BodyAnimationController(BodyController& body) : _body(body) {}

void BodyAnimationController::SetSpeed(float speed) {
  _body->Animator().SetFloat("speed", speed);
  for (const auto& attach : _body->Attaches()) attach->Entry()->Animator().SetFloat("speed", speed);
}

void BodyAnimationController::SetDirection(float direction) {
  _body->Animator().SetFloat("direction", direction);
}

void BodyAnimationController::Eat(int mouthId, const MouthFound& onMouthFound,
                                  const MouthNotFound& onMouthNotFound) {
  _body->Animator().SetTrigger("eat");
  bool found = false;
  // Loops over a copy, so a callback that adds or removes parts cannot invalidate the iteration.
  for (const auto& attach : AttachList(_body->Attaches())) {
    const AttachEntry& entry = *attach->Entry();
    const bool isMouth = attach->Id() == mouthId;
    entry.Animator().SetTrigger(isMouth ? "attack" : "attack-coord");
    // Runs for each part with this id, so the callback may come more than once.
    if (isMouth && onMouthFound) onMouthFound(entry.GetTransform().Position());
    found = found || isMouth;
  }
  if (!found && onMouthNotFound) onMouthNotFound();
}

void BodyAnimationController::Hurt(int dir) {
  constexpr std::array kTriggers{"hurt-f", "hurt-l", "hurt-r"};
  // `dir` counts from 1, so 2 picks "hurt-l"; 0 or 4 is ignored.
  if (dir >= 1 && dir <= std::ssize(kTriggers)) _body->SetAnimatorTrigger(kTriggers[dir - 1], true);
}

void BodyAnimationController::Dead() { _body->SetAnimatorTrigger("dead", true); }

void FakeAnimator::Eat(int, const MouthFound& onMouthFound, const MouthNotFound&) {
  if (onMouthFound) onMouthFound(_transform->Position());
}

}  // namespace Ovanta::Body
