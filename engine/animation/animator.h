/// Moves the objects below it as an `AnimatorController` says. See docs/animation.md.
#pragma once

#include <memory>
#include <span>

#include "engine/animation/animator_parameter.h"
#include "engine/scene/component.h"

namespace Engine {

class AnimatorController;

struct AnimatorStateInfo {
  /// By "State" or "Layer.State".
  bool IsName(AnimatorKey name) const { return name.hash == nameHash || name.hash == fullPathHash; }

  int nameHash = 0;
  int fullPathHash = 0;
  /// Passes through the state's clip so far: 2.5 is the middle of the third.
  float normalizedTime = 0;
};

/// Switching it or its object off puts back the pose at rest, the first states and the parameters'
/// defaults. A parameter that it lacks reads as 0 and logs a warning; a bad layer throws.
class Animator final : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& type);

  std::span<const AnimatorParameter> Parameters() const;
  float GetFloat(AnimatorKey key) const { return static_cast<float>(Get(key)); }
  void SetFloat(AnimatorKey key, float value) { Set(key, value); }
  int GetInteger(AnimatorKey key) const { return static_cast<int>(Get(key)); }
  void SetInteger(AnimatorKey key, int value) { Set(key, value); }
  /// Also tells whether a trigger is waiting.
  bool GetBool(AnimatorKey key) const { return Get(key) != 0; }
  void SetBool(AnimatorKey key, bool value) { Set(key, value ? 1 : 0); }
  /// It stays set until a transition uses it.
  void SetTrigger(AnimatorKey key) { Set(key, 1); }
  void ResetTrigger(AnimatorKey key) { Set(key, 0); }

  int LayerCount() const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);
  /// During a cross-fade, the state that is fading in.
  AnimatorStateInfo GetCurrentStateInfo(int layer) const;
  /// Enters a state ("State" or "Layer.State") at a time, or only sets the time when the layer is
  /// in it. Throws for a state that the layer lacks.
  void Play(AnimatorKey state, int layer = 0, float normalizedTime = 0);
  /// What it plays; none until one is given.
  const AnimatorController* Controller() const { return controller.get(); }

 private:
  struct Playback;

  void OnEnable() override;
  void OnDisable() override;

  double Get(AnimatorKey key) const;
  void Set(AnimatorKey key, double value);
  double* Find(AnimatorKey key) const;
  Playback& Current() const;
  void Tick();

  std::shared_ptr<const AnimatorController> controller;

  /// Made on first use, since parameters may be set before the animator runs.
  mutable std::shared_ptr<Playback> _playback;
  ScopedDisposable _ticking;
};

}  // namespace Engine
