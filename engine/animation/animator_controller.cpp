/*
 * Turns the JSON description of an animator into records whose names are already resolved to
 * indices. The keyed codecs take the names of parameters, states and layers from the JSON keys,
 * and the Describe functions list the fields read from the values. OnAfterLoad then merges the
 * base, hashes the parameter names and resolves states and transitions, in that order, because
 * each step reads what the one before has filled.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <sstream>

#include "engine/animation/keyed_list.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

// The kind of JSON value decides: a string such as "Trigger" names the type and leaves the default
// at 0, a number makes a Float with that default, and the rest is read as a Bool.
AnimatorParameter ReadParameter(std::string_view name, const JsonReader& json) {
  AnimatorParameter parameter{.name = std::string(name)};
  if (json.IsString()) {
    LoadValue(parameter.type, json);
  } else if (json.IsNumber()) {
    parameter.defaultFloat = json.Float();
  } else {
    parameter.type = AnimatorParameterType::Bool;
    parameter.defaultBool = json.Bool();
  }
  return parameter;
}

template <class T>
T ReadNamed(std::string_view name, const JsonReader& json) {
  T record{.name = std::string(name)};
  LoadValue(record, json);
  return record;
}

}  // namespace

template <>
struct Codec<std::vector<AnimatorParameter>> : KeyedListCodec<AnimatorParameter, &ReadParameter> {};
template <>
struct Codec<std::vector<AnimatorState>>
    : KeyedListCodec<AnimatorState, &ReadNamed<AnimatorState>> {};
template <>
struct Codec<std::vector<AnimatorLayer>>
    : KeyedListCodec<AnimatorLayer, &ReadNamed<AnimatorLayer>> {};

bool AnimatorCondition::Holds(double value) const {
  if (comparison == '<') return value < operand;
  if (comparison == '>') return value > operand;
  // Covers = and !. For !, value 1 against operand 0 gives false == false, which is true. NaN
  // therefore fails <, > and =, but satisfies !.
  return (value == operand) == (comparison == '=');
}

void AnimatorTransition::Describe(TypeBuilder<AnimatorTransition>& type) {
  type.Field("to", &AnimatorTransition::to)
      .Field("when", &AnimatorTransition::when)
      .Field("after", &AnimatorTransition::after);
}

void AnimatorMotion::Describe(TypeBuilder<AnimatorMotion>& type) {
  type.Field("at", &AnimatorMotion::at).Field("clip", &AnimatorMotion::clip);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
  type.Field("clip", &AnimatorState::clip)
      .Field("blend", &AnimatorState::blend)
      .Field("clips", &AnimatorState::clips)
      .Field("smoothing", &AnimatorState::smoothing)
      .Field("hurry", &AnimatorState::hurry)
      .Field("fade", &AnimatorState::fade)
      .Field("randomStart", &AnimatorState::randomStart)
      .Field("final", &AnimatorState::isFinal)
      .Field("transitions", &AnimatorState::transitions)
      .Field("behaviours", &AnimatorState::behaviours);
}

void AnimatorLayer::Describe(TypeBuilder<AnimatorLayer>& type) {
  type.Field("weight", &AnimatorLayer::weight)
      .Field("additive", &AnimatorLayer::additive)
      .Field("states", &AnimatorLayer::states)
      .Field("any", &AnimatorLayer::any);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
  type.Base<Asset>()
      .Field("base", &AnimatorController::base)
      .Field("clips", &AnimatorController::clips)
      .Field("parameters", &AnimatorController::parameters)
      .Field("layers", &AnimatorController::layers);
}

void AnimatorController::Inherit() {
  for (const AnimatorParameter& parameter : base->parameters) {
    // Own parameters come first and keep their type and default, so an inherited parameter can
    // have another index here than in the base.
    if (std::ranges::count(parameters, parameter.name, &AnimatorParameter::name) == 0) {
      parameters.push_back(parameter);
    }
  }
  layers.insert(layers.begin(), base->layers.begin(), base->layers.end());
  for (AnimatorLayer& layer : layers) {
    for (AnimatorState& state : layer.states) {
      // Extracting the entry lets OnAfterLoad see which names matched no state. The first state of
      // that name takes the clip, as a single motion at 0 in place of its whole blend list.
      if (const auto own = clips.extract(state.name)) state.clips = {{.clip = own.mapped()}};
    }
  }
}

// Runs once per controller, since a second run would insert the base's layers again.
void AnimatorController::OnAfterLoad() {
  if (base) Inherit();
  if (!clips.empty()) throw JsonError("there is no state \"" + clips.begin()->first + "\"");
  for (const AnimatorParameter& parameter : parameters) {
    _parameterHashes.push_back(parameter.NameHash());
  }
  for (AnimatorLayer& layer : layers) {
    // LayerPlayer starts in state 0, so that state has to exist.
    if (layer.states.empty()) throw JsonError("the layer \"" + layer.name + "\" has no state");
    for (AnimatorState& state : layer.states) Resolve(state, layer);
    for (AnimatorTransition& transition : layer.any) Resolve(transition, layer);
  }
}

std::optional<int> AnimatorController::FindParameter(AnimatorKey key) const {
  const auto found = std::ranges::find(_parameterHashes, key.hash);
  if (found == _parameterHashes.end()) return std::nullopt;
  return static_cast<int>(found - _parameterHashes.begin());
}

int AnimatorController::RequireParameter(std::string_view name) const {
  const std::optional<int> index = FindParameter(name);
  if (!index) throw JsonError("there is no parameter \"" + std::string(name) + "\"");
  return *index;
}

void AnimatorController::Resolve(AnimatorState& state, const AnimatorLayer& layer) {
  state.nameHash = AnimatorHash(state.name);
  state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
  if (!state.blend.empty()) state.blendParameter = RequireParameter(state.blend);
  if (!state.hurry.empty()) state.hurryParameter = RequireParameter(state.hurry);
  for (AnimatorTransition& transition : state.transitions) Resolve(transition, layer);

  if (state.clips.empty()) state.clips.push_back({.clip = state.clip});
  // LayerPlayer finds the neighbours of a blend value by binary search, which needs this order.
  std::ranges::sort(state.clips, {}, &AnimatorMotion::at);
  for (AnimatorMotion& motion : state.clips) {
    if (!motion.clip) motion.clip = std::make_shared<AnimationClip>();
    // A state copied from a base can carry indices into the base's channel list, which mean
    // nothing here.
    motion.channels.clear();
    for (const AnimationTrack& track : motion.clip->tracks) {
      // An unknown channel gets the list's size as its index, which push_back then makes valid:
      // with two channels known, a new one becomes 2. The indices run parallel to the clip's
      // tracks.
      const auto index = std::ranges::find(_channels, track.channel) - _channels.begin();
      if (index == std::ssize(_channels)) _channels.push_back(track.channel);
      motion.channels.push_back(static_cast<int>(index));
    }
  }
}

void AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer) const {
  const auto target = std::ranges::find(layer.states, transition.to, &AnimatorState::name);
  if (target == layer.states.end()) throw JsonError("there is no state \"" + transition.to + "\"");
  transition.target = static_cast<int>(target - layer.states.begin());

  transition.conditions.clear();
  transition.triggers.clear();
  // Words are split at white space and must all hold, so a comparison is written without spaces.
  // An empty text gives no conditions, and the transition then depends on time alone.
  std::istringstream words(transition.when);
  for (std::string word; words >> word;) {
    AnimatorCondition& condition = transition.conditions.emplace_back();
    if (const std::size_t sign = word.find_first_of("<=>"); sign != word.npos) {
      condition = {RequireParameter(word.substr(0, sign)), word[sign]};
      // The sign is a single character: in "speed<=3" it is <, and the remaining "=3" is no
      // number, so this throws.
      if (!(std::istringstream(word.substr(sign + 1)) >> condition.operand)) {
        throw JsonError("\"" + word + "\" compares with no number");
      }
    } else if (word.starts_with('!')) {
      condition = {RequireParameter(word.substr(1)), '='};
    } else {
      condition = {RequireParameter(word), '!'};
      // Only the bare word uses a trigger up; "!fire" or "fire=1" just tests it.
      if (parameters[condition.parameter].type == AnimatorParameterType::Trigger) {
        transition.triggers.push_back(condition.parameter);
      }
    }
  }
}

}  // namespace Engine
