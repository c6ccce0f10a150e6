/// The data that an `Animator` plays: parameters, and layers of states. docs/animation.md has the
/// format.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameter.h"
#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

// In these records, what follows the blank line is worked out when the controller is loaded.

struct AnimatorCondition {
  bool Holds(double value) const;

  int parameter = 0;
  char comparison = '=';  ///< One of = < > and ! for unequal.
  double operand = 0;
};

struct AnimatorTransition {
  static void Describe(TypeBuilder<AnimatorTransition>& type);

  std::string to;
  std::string when;
  std::optional<float> after;  ///< Passes through the state's clip that must be over.

  int target = 0;
  std::vector<AnimatorCondition> conditions;
  std::vector<int> triggers;  ///< The parameters that taking it uses up.
};

struct AnimatorMotion {
  static void Describe(TypeBuilder<AnimatorMotion>& type);

  float at = 0;  ///< The value of the blend parameter at which it plays alone.
  std::shared_ptr<const AnimationClip> clip;

  std::vector<int> channels;  ///< Of the controller, by track.
};

struct AnimatorState {
  static void Describe(TypeBuilder<AnimatorState>& type);

  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  std::string blend;
  std::vector<AnimatorMotion> clips;  ///< A lone `clip` joins them.
  float smoothing = 0;
  std::string hurry;
  float fade = 0;
  bool randomStart = false;
  bool isFinal = false;
  std::vector<AnimatorTransition> transitions;
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;

  int nameHash = 0;
  int fullPathHash = 0;
  std::optional<int> blendParameter;
  std::optional<int> hurryParameter;
};

struct AnimatorLayer {
  static void Describe(TypeBuilder<AnimatorLayer>& type);

  std::string name;
  float weight = 1;
  bool additive = false;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> any;
};

class AnimatorController final : public Asset {
 public:
  static void Describe(TypeBuilder<AnimatorController>& type);
  /// Resolves the names, and throws for one that stands for nothing.
  void OnAfterLoad();

  const std::vector<AnimatorParameter>& Parameters() const { return parameters; }
  const std::vector<AnimatorLayer>& Layers() const { return layers; }
  /// Everything that any of its clips drives, each once.
  const std::vector<AnimationChannel>& Channels() const { return _channels; }
  std::optional<int> FindParameter(AnimatorKey key) const;

 private:
  void Inherit();
  int RequireParameter(std::string_view name) const;
  void Resolve(AnimatorState& state, const AnimatorLayer& layer);
  void Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const;

  std::shared_ptr<const AnimatorController> base;
  /// In place of the clips of the base's states, by their names.
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  std::vector<int> _parameterHashes;
  std::vector<AnimationChannel> _channels;
};

}  // namespace Engine
