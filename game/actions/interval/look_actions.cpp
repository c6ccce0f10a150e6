#include "game/actions/interval/look_actions.h"

#include <cmath>

#include "game/actions/action_extension.h"

namespace VxActions {
namespace {

using namespace VxActionExtension;

Writer Fade(float from, float to) {
  return [from, to](SceneObject& object, float t) { SetOpacity(object, from + (to - from) * t); };
}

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

TimedPtr VxFadeIn::Reverse() const { return std::make_shared<VxFadeOut>(Duration()); }
Writer VxFadeIn::Begin(SceneObject&) const { return Fade(0, 1); }

TimedPtr VxFadeOut::Reverse() const { return std::make_shared<VxFadeIn>(Duration()); }
Writer VxFadeOut::Begin(SceneObject&) const { return Fade(1, 0); }

Writer VxFadeTo::Begin(SceneObject& target) const { return Fade(GetOpacity(target), ToOpacity); }

TimedPtr VxTintBy::Reverse() const {
  return std::make_shared<VxTintBy>(Duration(), -Delta.r, -Delta.g, -Delta.b);
}
Writer VxTintBy::Begin(SceneObject& target) const { return Tint(GetColor(target), Delta); }

Writer VxTintTo::Begin(SceneObject& target) const {
  return Tint(GetColor(target), ColorTo - GetColor(target));
}

StatePtr VxBlink::StartAction(const Target& target) const {
  return std::make_shared<VxBlinkState>(*this, target);
}

}  // namespace VxActions
