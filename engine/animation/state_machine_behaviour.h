/// Code that runs while an animator is in a state.
#pragma once

#include "engine/assets/asset.h"

namespace Engine {

class Animator;

/// Listed in the state's "behaviours". Each animator works on a copy of its own, which it makes
/// anew whenever it is switched on.
class StateMachineBehaviour : public Asset {
 public:
  static void Describe(TypeBuilder<StateMachineBehaviour>& type) { type.Base<Asset>(); }

  virtual void OnStateEnter(Animator& /*animator*/) {}
  /// Every frame.
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace Engine
