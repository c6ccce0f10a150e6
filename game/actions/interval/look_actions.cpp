/*
 * Fades, tints and blinks a target, working out each update from values fixed at the start and the
 * progress alone. Fades and tints return a `Writer` that holds those values; a blink has a state
 * of its own, because it must put the visibility back on `Stop`.
 */
#include "game/actions/interval/look_actions.h"

#include <cmath>

#include "game/actions/action_extension.h"

namespace VxActions {
namespace {

using namespace VxActionExtension;

Writer Tint(Color from, Color delta) {
  return [=](SceneObject& object, float t) { SetColor(object, (from + delta * t).WithAlpha(1)); };
}

class VxBlinkState final : public VxFiniteTimeActionState {
 public:
  VxBlinkState(const VxBlink& action, const Target& target)
      : VxFiniteTimeActionState(action, target),
        _slice(1 / static_cast<float>(action.Times)),
        _originalState(GetVisible(target)) {}

  void Update(float time) override {
    // With two blinks `_slice` is 0.5: progress 0.6 leaves 0.1, under 0.25, so hidden; 0.9 leaves
    // 0.4, so visible.
    if (!IsDone()) SetVisible(GetTarget(), std::fmod(time, _slice) > _slice / 2);
  }

  void Stop() override {
    SetVisible(GetTarget(), _originalState);
    VxFiniteTimeActionState::Stop();
  }

 private:
  float _slice;
  bool _originalState;
};

}  // namespace

Writer Detail::Fade(float fromOpacity, float toOpacity) {
  return [from = fromOpacity, to = toOpacity](SceneObject& object, float t) {
    SetOpacity(object, from + (to - from) * t);
  };
}

Writer Detail::FadeObjectTo(SceneObject& target, float toOpacity) {
  return Fade(GetOpacity(target), toOpacity);
}

TimedPtr VxTintBy::Reverse() const {
  return std::make_shared<VxTintBy>(Duration(), -Delta.r, -Delta.g, -Delta.b);
}
Writer VxTintBy::Begin(SceneObject& target) const { return Tint(GetColor(target), Delta); }

Writer VxTintTo::Begin(SceneObject& target) const {
  // As a difference, so that `Tint` serves both actions and arrives at `ColorTo` when `t` is 1.
  return Tint(GetColor(target), ColorTo - GetColor(target));
}

StatePtr VxBlink::StartAction(const Target& target) const {
  return std::make_shared<VxBlinkState>(*this, target);
}

}  // namespace VxActions
