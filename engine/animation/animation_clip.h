/// A stretch of motion: curves for the transforms and properties below an animator, and events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/assets/asset.h"

namespace Engine {

/// One animated value. Those of a transform count from its pose at rest.
struct AnimationChannel {
  enum class Kind { Position, Rotation, Scale, Property };

  float Neutral() const { return kind == Kind::Scale ? 1 : 0; }
  bool operator==(const AnimationChannel&) const = default;

  std::string object;
  Kind kind = Kind::Property;
  std::string component;
  std::string property;
};

struct AnimationTrack {
  /// From a key such as "Tail:scale.x" or "Label:Text.color.a", and its curve.
  static AnimationTrack Read(std::string_view key, const JsonReader& json);

  AnimationChannel channel;
  Vector4 mask{1};  ///< 1 for each number of the channel that the track drives.
  AnimationCurve curve;
};

/// Calls a handler of the components beside the animator.
struct AnimationEvent {
  static void Describe(TypeBuilder<AnimationEvent>& type);

  float at = 0;  ///< The fraction of the clip.
  std::string call;
  std::string arg;
};

class AnimationClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);
  void OnAfterLoad() const;

  float length = 1;  ///< In seconds.
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

}  // namespace Engine
