/// The phases of a frame, and work that is repeated in one of them.
#pragma once

#include <functional>

#include "engine/core/disposable.h"

namespace Engine {

/// In the order in which they run. Destruction follows the last.
enum class Phase {
  Input,
  Fixed,  ///< Once per fixed step, after the components' `OnFixedUpdate`.
  Physics,
  Streams,  ///< After the components' `OnUpdate`.
  Waits,
  Tweens,
  Animators,
  Late,  ///< After the components' `OnLateUpdate`.
  BeforeDraw,
  Draw,
  EndOfFrame,
};

/// Runs `step` at every pass of `phase`, from the next one on, until it returns false or the handle
/// is disposed. A step that throws is logged and keeps its place.
Disposable Schedule(Phase phase, std::function<bool()> step);

/// For the `Runtime`.
void RunPhase(Phase phase);
void ClearSchedule();

}  // namespace Engine
