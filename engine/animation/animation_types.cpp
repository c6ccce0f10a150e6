/*
 * Registers the animator, its controller and its clips together.
 */
#include "engine/animation/animation_types.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"

namespace Engine {

void RegisterAnimationTypes() { RegisterTypes<Animator, AnimatorController, AnimationClip>(); }

}  // namespace Engine
