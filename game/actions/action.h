/// An action holds only parameters, and can be started any number of times. Starting it on a target
/// makes a state, which holds what that one run needs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace VxActions {

using namespace Engine;

class VxAction;
class VxActionState;
class VxFiniteTimeAction;

using Target = Ref<SceneObject>;
using StatePtr = std::shared_ptr<VxActionState>;
using TimedPtr = std::shared_ptr<VxFiniteTimeAction>;
using TimedList = std::vector<TimedPtr>;

enum class VxActionTag { Invalid = -1 };

class VxActionState {
 public:
  VxActionState(const VxAction& action, const Target& target);
  virtual ~VxActionState() = default;

  /// Cleared by `Stop`.
  const Target& GetTarget() const { return _target; }
  const Target& OriginalTarget() const { return _originalTarget; }
  const std::shared_ptr<const VxAction>& Action() const { return _action; }

  virtual bool IsDone() const { return true; }
  virtual void Stop() { _target = nullptr; }
  /// With the seconds since the last step.
  virtual void Step(float /*dt*/) {}
  /// With the progress: 0 at the start and 1 at the end, though an ease may overshoot.
  virtual void Update(float /*time*/) {}

 private:
  Target _target;
  Target _originalTarget;
  std::shared_ptr<const VxAction> _action;
};

/// Always held in a `shared_ptr`.
class VxAction : public std::enable_shared_from_this<VxAction> {
 public:
  virtual ~VxAction() = default;

  /// The state reads its start values from the target now.
  virtual StatePtr StartAction(const Target& target) const = 0;

  int Tag = static_cast<int>(VxActionTag::Invalid);
};

/// Writes the value for a progress to a live target.
using Writer = std::function<void(SceneObject& target, float t)>;

class VxFiniteTimeAction : public VxAction {
 public:
  explicit VxFiniteTimeAction(float seconds = 0) { SetDuration(seconds); }

  /// Never exactly 0.
  float Duration() const { return duration; }
  void SetDuration(float seconds);

  StatePtr StartAction(const Target& target) const override;
  /// A new action that undoes this one. Throws `std::logic_error` where there is none.
  virtual TimedPtr Reverse() const;

 protected:
  /// All that most actions define: it reads the start values, and returns what writes the rest. The
  /// state keeps the action alive, so the writer may capture `this`.
  virtual Writer Begin(SceneObject& /*target*/) const { return {}; }

  TimedPtr Self() const;

 private:
  float duration = 0;
};

/// Gets progress 0 in its first frame, and 1 in the frame that reaches its duration.
class VxFiniteTimeActionState : public VxActionState {
 public:
  VxFiniteTimeActionState(const VxFiniteTimeAction& action, const Target& target,
                          Writer writer = {})
      : VxActionState(action, target), Duration(action.Duration()), _writer(std::move(writer)) {}

  bool IsDone() const override { return Elapsed >= Duration; }
  void Step(float dt) override;
  void Update(float time) override;

  float Duration;
  float Elapsed = 0;

 private:
  Writer _writer;
  bool firstTick = true;
};

class VxAmplitudeAction : public VxFiniteTimeAction {
 public:
  float Amplitude;

 protected:
  VxAmplitudeAction(float seconds, float amplitude)
      : VxFiniteTimeAction(seconds), Amplitude(amplitude) {}
};

class VxAmplitudeActionState : public VxFiniteTimeActionState {
 public:
  float Amplitude;
  float AmplitudeRate = 1;

 protected:
  VxAmplitudeActionState(const VxAmplitudeAction& action, const Target& target)
      : VxFiniteTimeActionState(action, target), Amplitude(action.Amplitude) {}
};

class VxDelayTime final : public VxFiniteTimeAction {
 public:
  explicit VxDelayTime(float seconds) : VxFiniteTimeAction(seconds) {}
  TimedPtr Reverse() const override { return std::make_shared<VxDelayTime>(Duration()); }
};

}  // namespace VxActions
