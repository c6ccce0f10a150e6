/*
 * Runs while an animator is in a given state. The cycle behaviours count down a random interval
 * and then call `Fire`, which sets a trigger on the state's own animator or through the body. The
 * sync behaviour copies listed parameters from the body's animator to the part's on each update.
 */
#include "game/body/animation/state_behaviours.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/body/body_controller.h"

namespace Ovanta::AnimatorStateMachineBehaviour {

using Body::BodyController;

void CycleTriggerBase::Describe(TypeBuilder<CycleTriggerBase>& type) {
  type.Base<StateMachineBehaviour>()
      .Field("triggerName", &CycleTriggerBase::triggerName)
      .Field("minInterval", &CycleTriggerBase::minInterval)
      .Field("maxInterval", &CycleTriggerBase::maxInterval);
}

void CycleTriggerBase::OnStateUpdate(Animator& animator) {
  // The update that takes the timer to 0 or below still returns, so the trigger fires on the next
  // one. With both intervals at 0 it fires on every update.
  if (_timer > 0) {
    _timer -= Time::DeltaTime();
    return;
  }
  Fire(animator);
  ResetTimer();
}

void CycleTriggerBase::ResetTimer() { _timer = Random::Range(minInterval, maxInterval); }

void CycleTrigger::Fire(Animator& animator) { animator.SetTrigger(triggerName); }

// Clears a trigger that no transition has used yet, so that it cannot act after the state has been
// left.
void CycleTrigger::OnStateExit(Animator& animator) { animator.ResetTrigger(triggerName); }

void CycleBodyTrigger::OnStateEnter(Animator& animator) {
  // This override replaces the base's, so it must restart the timer itself; otherwise the time
  // left from the last visit would carry over.
  ResetTimer();
  _body = animator.GetSceneObject().GetComponentInParent<BodyController>();
}

void CycleBodyTrigger::Fire(Animator&) {
  if (_body) _body->SetAnimatorTrigger(triggerName, true);
}

void SyncBodyAnimatorProperty::Property::Describe(TypeBuilder<Property>& type) {
  type.Field("name", &Property::name).Field("type", &Property::type);
}

void SyncBodyAnimatorProperty::Describe(TypeBuilder<SyncBodyAnimatorProperty>& type) {
  type.Base<StateMachineBehaviour>().Field("properties", &SyncBodyAnimatorProperty::properties);
}

void SyncBodyAnimatorProperty::OnStateEnter(Animator& animator) {
  // Looked up on entry only while unset, then kept for later visits.
  if (!_source) _source = animator.GetSceneObject().GetComponentInParent<BodyController>();
}

void SyncBodyAnimatorProperty::OnStateUpdate(Animator& animator) {
  if (!_source) return;
  const Util::IAnimator& source = _source->Animator();
  // Types other than these three are skipped, so a trigger listed here is not copied. A value set
  // on the part's own animator under a listed name is overwritten at the next update.
  for (const auto& [name, type] : properties) {
    if (type == AnimatorParameterType::Bool) {
      animator.SetBool(name, source.GetBool(name, false));
    } else if (type == AnimatorParameterType::Int) {
      animator.SetInteger(name, source.GetInteger(name, 0));
    } else if (type == AnimatorParameterType::Float) {
      animator.SetFloat(name, source.GetFloat(name, 0));
    }
  }
}

}  // namespace Ovanta::AnimatorStateMachineBehaviour
