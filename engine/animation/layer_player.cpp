/*
 * Steps one layer through its states and mixes their clips into a pose. Advance moves the time and
 * the blend value, Apply turns them into offsets per channel and adds those to the pose, and
 * TakeTransition or Play changes the state through Enter. Enter keeps the offsets that Apply left
 * last, so that the next state can fade from them. Time is counted in passes through the clip, not
 * in seconds.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/member.h"

namespace Engine {
namespace {

std::shared_ptr<StateMachineBehaviour> CopyOf(StateMachineBehaviour& original) {
  struct SameObjects final : IRemap {
    Ref<Trackable> Map(const Ref<Trackable>& object) const override { return object; }
  };
  const Reflected copy = original.GetType().Construct();
  CopyMembers(copy, Reflected::Of(original), SameObjects());
  return copy.Share<StateMachineBehaviour>();
}

bool IsDue(const AnimatorTransition& transition, double time, LayerPlayer::Parameters parameters) {
  return time >= transition.after.value_or(0) &&
         std::ranges::all_of(transition.conditions, [&](const AnimatorCondition& condition) {
           return condition.Holds(parameters[condition.parameter]);
         });
}

}  // namespace

LayerPlayer::LayerPlayer(const AnimatorLayer& layer, std::size_t channelCount)
    : _layer(&layer), _weight(layer.weight), _offsets(channelCount) {
  for (const AnimatorState& state : layer.states) {
    auto& copies = _behaviours.emplace_back();
    for (const auto& behaviour : state.behaviours) copies.push_back(CopyOf(*behaviour));
  }
  Enter(0);
}

void LayerPlayer::Enter(int state) {
  _state = state;
  _time = State().randomStart ? Random::Value() : 0;
  _secondsInState = 0;
  // Unset, so that the next Advance jumps to the wanted blend value instead of easing from the
  // former state's.
  _blend.reset();
  _fadingOffsets = _offsets;
  _entered = true;
}

bool LayerPlayer::Play(AnimatorKey state, double time) {
  const auto found = std::ranges::find_if(_layer->states, [state](const AnimatorState& candidate) {
    return candidate.fullPathHash == state.hash || candidate.nameHash == state.hash;
  });
  if (found == _layer->states.end()) return false;
  // Playing the current state again only moves its time: no fade starts and no behaviour is told.
  // The time is set last because Enter overwrites it.
  if (&*found != &State()) Enter(static_cast<int>(found - _layer->states.begin()));
  _time = time;
  return true;
}

LayerPlayer::Mix LayerPlayer::CurrentMix() const {
  const std::vector<AnimatorMotion>& clips = State().clips;
  const float value = _blend.value_or(0);
  // With clips at 0, 1 and 3, a value of 2 gives the ones at 1 and 3 with share 0.5. Below 0, or
  // from 3 on, both sides are the same clip.
  const auto above = std::ranges::upper_bound(clips, value, {}, &AnimatorMotion::at);
  const AnimatorMotion& first = above == clips.begin() ? *above : *std::prev(above);
  const AnimatorMotion& second = above == clips.end() ? first : *above;
  return {&first, &second, InverseLerp(first.at, second.at, value)};
}

void LayerPlayer::Advance(float seconds, Parameters parameters,
                          std::vector<const AnimationEvent*>& events) {
  const AnimatorState& state = State();
  if (state.blendParameter) {
    const auto wanted = static_cast<float>(parameters[*state.blendParameter]);
    // The remaining distance shrinks by the same factor in equal times, whatever the frame rate:
    // after as many seconds as smoothing says, about 63% is covered.
    const float step = state.smoothing > 0 ? 1 - std::exp(-seconds / state.smoothing) : 1;
    if (std::isfinite(wanted)) _blend = Lerp(_blend.value_or(wanted), wanted, step);
  }
  const auto [first, second, share] = CurrentMix();
  const double before = _time;
  // Passes per second: clips of 1 and 2 seconds at share 0.5 give 0.75. Both clips use this one
  // time, so they stay in step.
  double pace = Lerp(1 / first->clip->length, 1 / second->clip->length, share);
  if (const double hurry = state.hurryParameter ? parameters[*state.hurryParameter] : 0;
      hurry > 0 && std::isfinite(hurry)) {
    pace *= 1 + hurry;
  }
  _time += seconds * pace;
  _secondsInState += seconds;

  const AnimationClip& leading = *(share < 0.5F ? first : second)->clip;
  for (const AnimationEvent& event : leading.events) {
    // The first repeat at or after the old time: from 2.9, an event at 0.1 gives ceil(2.8) + 0.1 =
    // 3.1. The new time itself is left out, so an event exactly there waits for the next call.
    const double due = event.at + (leading.loop ? std::ceil(before - event.at) : 0);
    if (before <= due && due < _time) events.push_back(&event);
  }
}

void LayerPlayer::Accumulate(const AnimatorMotion& motion, float share,
                             std::span<const Vector4> base) {
  if (share <= 0) return;
  const AnimationClip& clip = *motion.clip;
  const auto time = static_cast<float>(clip.loop ? _time - std::floor(_time) : std::min(_time, 1.));
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const AnimationTrack& track = clip.tracks[i];
    const int channel = motion.channels[i];
    _offsets[channel] += (track.curve.Evaluate(time) - base[channel]) * track.mask * share;
  }
}

void LayerPlayer::Apply(std::span<Vector4> pose, std::span<const Vector4> rest) {
  const bool fading = _secondsInState < State().fade;
  const float arrived = fading ? glm::smoothstep(0.0F, State().fade, _secondsInState) : 1;
  // What the previous state left fades out; once it has, it is not read at all.
  if (fading) {
    // Scales the saved copy, as scaling _offsets itself would compound from call to call.
    for (std::size_t i = 0; i < pose.size(); ++i) _offsets[i] = _fadingOffsets[i] * (1 - arrived);
  } else {
    std::ranges::fill(_offsets, Vector4(0));
  }

  const auto [first, second, share] = CurrentMix();
  // Measured from the pose, a motion at full share and weight replaces it; measured from rest, the
  // motion comes on top. The pose is written last because base may be a view of it.
  const std::span<const Vector4> base = _layer->additive ? rest : pose;
  Accumulate(*first, arrived * (1 - share), base);
  Accumulate(*second, arrived * share, base);
  for (std::size_t i = 0; i < pose.size(); ++i) pose[i] += _offsets[i] * _weight;
}

const AnimatorTransition* LayerPlayer::TakeTransition(Parameters parameters) {
  if (State().isFinal) return nullptr;
  for (const auto* list : {&_layer->any, &State().transitions}) {
    for (const AnimatorTransition& transition : *list) {
      // A condition that stays true would otherwise restart its state at every frame.
      const bool repeats =
          transition.target == _state && transition.triggers.empty() && !transition.after;
      if (repeats || !IsDue(transition, _time, parameters)) continue;
      Enter(transition.target);
      return &transition;
    }
  }
  return nullptr;
}

void LayerPlayer::RunBehaviours(Animator& animator) {
  const auto tell = [&](int state, void (StateMachineBehaviour::*callback)(Animator&)) {
    for (const auto& behaviour : _behaviours[state]) {
      Log::Guarded([&] { ((*behaviour).*callback)(animator); });
    }
  };
  // Taken before the callbacks, and _entered is cleared before them too, so a change of state made
  // by a callback is announced on the next call.
  const int state = _state;
  if (std::exchange(_entered, false)) {
    if (const auto left = std::exchange(_announcedState, state)) {
      tell(*left, &StateMachineBehaviour::OnStateExit);
    }
    tell(state, &StateMachineBehaviour::OnStateEnter);
  }
  tell(state, &StateMachineBehaviour::OnStateUpdate);
}

}  // namespace Engine
