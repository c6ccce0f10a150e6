/// Plays one layer of a controller for one animator.
#pragma once

#include <span>

#include "engine/animation/animator_controller.h"

namespace Engine {

class LayerPlayer {
 public:
  /// The values of the controller's parameters.
  using Parameters = std::span<const double>;

  /// `layer` must outlive the player.
  LayerPlayer(const AnimatorLayer& layer, std::size_t channelCount);

  const AnimatorState& State() const { return _layer->states[_state]; }
  /// Passes through the state's clip so far.
  double Time() const { return _time; }
  float Weight() const { return _weight; }
  void SetWeight(float weight) { _weight = weight; }

  /// Returns false when the layer has no such state.
  bool Play(AnimatorKey state, double time);

  /// Moves on in time, and adds the events that it passes to `events`.
  void Advance(float seconds, Parameters parameters, std::vector<const AnimationEvent*>& events);
  /// Lays its motion over `pose`, which holds the result of the layers below.
  void Apply(std::span<Vector4> pose, std::span<const Vector4> rest);
  /// Takes the first transition that is due and returns it; null when none is.
  const AnimatorTransition* TakeTransition(Parameters parameters);

  /// Tells the behaviours of any change of state, then updates those of the current one.
  void RunBehaviours(Animator& animator);

 private:
  /// The two clips on either side of the blend value, and the share of the second.
  struct Mix {
    const AnimatorMotion* first = nullptr;
    const AnimatorMotion* second = nullptr;
    float share = 0;
  };

  void Enter(int state);
  Mix CurrentMix() const;
  void Accumulate(const AnimatorMotion& motion, float share, std::span<const Vector4> base);

  const AnimatorLayer* _layer;
  float _weight;
  int _state = 0;
  double _time = 0;
  float _secondsInState = 0;
  std::optional<float> _blend;
  /// What the layer adds to each channel, now and when the state was entered.
  std::vector<Vector4> _offsets;
  std::vector<Vector4> _fadingOffsets;

  std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> _behaviours;  ///< By state.
  std::optional<int> _announcedState;
  bool _entered = true;
};

}  // namespace Engine
