/// What the states of the creatures' animators do besides playing their clips. Outside a body,
/// those that need one do nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator_parameter.h"
#include "engine/animation/state_machine_behaviour.h"
#include "game/prelude.h"

namespace Ovanta::Body {
class BodyController;
}

namespace Ovanta::AnimatorStateMachineBehaviour {

/// Fires a trigger again and again, at random intervals.
class CycleTriggerBase : public StateMachineBehaviour {
 public:
  static void Describe(TypeBuilder<CycleTriggerBase>& type);

  void OnStateEnter(Animator&) override { ResetTimer(); }
  void OnStateUpdate(Animator& animator) final;
  void ResetTimer();

 protected:
  virtual void Fire(Animator& animator) = 0;

  std::string triggerName;

 private:
  /// In seconds.
  float minInterval = 0;
  float maxInterval = 0;
  float _timer = 0;
};

/// On its own animator.
class CycleTrigger final : public CycleTriggerBase {
 public:
  void OnStateExit(Animator& animator) override;

 private:
  void Fire(Animator& animator) override;
};

/// On the body and all its parts.
class CycleBodyTrigger final : public CycleTriggerBase {
 public:
  void OnStateEnter(Animator& animator) override;

 private:
  void Fire(Animator& animator) override;

  Ref<Body::BodyController> _body;
};

/// Lets a part's animator follow parameters of the body's.
class SyncBodyAnimatorProperty final : public StateMachineBehaviour {
 public:
  struct Property {
    static void Describe(TypeBuilder<Property>& type);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
  };

  static void Describe(TypeBuilder<SyncBodyAnimatorProperty>& type);

  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;

 private:
  std::vector<Property> properties;

  Ref<Body::BodyController> _source;
};

}  // namespace Ovanta::AnimatorStateMachineBehaviour
