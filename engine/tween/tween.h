/// Values that move to a goal over frame time.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/handler.h"
#include "engine/scene/rect_transform.h"
#include "engine/tasks/task.h"
#include "engine/tween/ease.h"

namespace Engine {

/// A handle to a running tween or sequence; dropping it changes nothing. A tween takes its start
/// value when it first moves, and ends quietly when its target is destroyed.
class Tween {
 public:
  /// Called once at the start; returns what is called with the eased progress from then on.
  using Begin = std::function<std::function<void(float)>()>;

  /// Stands for no tween: it is not active, and killing it does nothing.
  Tween() = default;
  Tween(Ref<Trackable> target, float seconds, Begin begin);

  /// An empty sequence, which ends on its first step unless something is added.
  static Tween Sequence();

  /// The default is `Ease::OutQuad`.
  const Tween& SetEase(Ease ease) const;
  /// Not called for a tween that is killed.
  const Tween& OnComplete(Handler<> handler) const;

  /// For a sequence: `part` starts when all before it has ended.
  const Tween& Append(const Tween& part) const;
  /// For a sequence: `part` starts with the one appended last.
  const Tween& Join(const Tween& part) const;

  bool IsActive() const;
  /// Stops it where it is.
  void Kill() const;

  /// Until it has completed or been killed. Cancelling `ct` kills it, and cancels the wait.
  Task<> Wait(CancellationToken ct = {}) const;

 private:
  friend void KillTweens(const Ref<Trackable>& target);
  struct State;
  class Player;

  State& Require() const;

  std::shared_ptr<State> _state;
};

void KillTweens(const Ref<Trackable>& target);

/// Moves a property of `target`, given by its getter and setter, to `goal`.
template <class T, class Getter, class Setter, class Value>
Tween TweenProperty(T& target, Getter get, Setter set, Value goal, float seconds) {
  // The tween never steps once its target is gone.
  return Tween(target, seconds, [&target, get, set, goal] {
    const Value start = std::invoke(get, target);
    return [&target, set, start, goal](float t) {
      std::invoke(set, target, start * (1 - t) + goal * t);
    };
  });
}

inline Tween TweenLocalPosition(Transform& target, Vector3 goal, float seconds) {
  return TweenProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, goal,
                       seconds);
}

inline Tween TweenScale(Transform& target, Vector3 goal, float seconds) {
  return TweenProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, goal, seconds);
}

inline Tween TweenAnchoredPosition(RectTransform& target, Vector2 goal, float seconds) {
  return TweenProperty(target, &RectTransform::AnchoredPosition,
                       &RectTransform::SetAnchoredPosition, goal, seconds);
}

}  // namespace Engine
