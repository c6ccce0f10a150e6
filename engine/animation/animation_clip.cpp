/*
 * Reads animation clips from JSON. The key of a track says what it drives, and
 * AnimationTrack::Read splits it into an object, a kind of channel and perhaps a single axis, then
 * reads the curve. The Describe methods list the fields of clips and events.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/keyed_list.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

/// Takes a last ".x" or ".a" off `name`, and tells which number of a vector or colour it means.
std::optional<int> TakeAxis(std::string_view& name) {
  if (name.size() < 2 || name[name.size() - 2] != '.') return std::nullopt;
  // Both spellings share an index modulo 4: "x" and "r" give 0, "w" and "a" give 3. The size check
  // above keeps the look at the last but one letter in bounds.
  const std::size_t letter = std::string_view("xyzwrgba").find(name.back());
  if (letter == std::string_view::npos) return std::nullopt;
  name.remove_suffix(2);
  return static_cast<int>(letter % 4);
}

}  // namespace

// Declared ahead of AnimationClip::Describe, since a specialisation must come before the first use
// that would instantiate the general template.
template <>
struct Codec<std::vector<AnimationTrack>> : KeyedListCodec<AnimationTrack, &AnimationTrack::Read> {
};

// "Text.color.a" after the colon loses its ".a" first, which leaves component Text, property color
// and a mask of 0, 0, 0, 1.
AnimationTrack AnimationTrack::Read(std::string_view key, const JsonReader& json) {
  using Kind = AnimationChannel::Kind;
  const std::size_t colon = key.find(':');
  if (colon == key.npos) throw JsonError("a track is named \"Object:value\"");
  std::string_view value = key.substr(colon + 1);
  std::optional<int> axis = TakeAxis(value);

  AnimationTrack track;
  AnimationChannel& channel = track.channel;
  channel.object = key.substr(0, colon);
  if (value == "position") {
    channel.kind = Kind::Position;
  } else if (value == "rotation") {
    channel.kind = Kind::Rotation;
    // A rotation without an axis turns about z alone.
    axis = axis.value_or(2);
  } else if (value == "scale") {
    channel.kind = Kind::Scale;
  } else if (const std::size_t dot = value.find('.'); dot != value.npos) {
    channel.component = value.substr(0, dot);
    channel.property = value.substr(dot + 1);
  } else {
    throw JsonError("a track drives position, rotation, scale or \"Component.property\"");
  }
  // Without an axis the mask keeps its default, and the track drives the whole channel.
  if (axis) {
    track.mask = Vector4(0);
    track.mask[*axis] = 1;
  }
  // Neutral depends on the kind, so the curve is read after it is set: a wave on a scale swings
  // about 1, on other channels about 0.
  track.curve = AnimationCurve::Read(json, channel.Neutral());
  return track;
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
  type.Field("at", &AnimationEvent::at)
      .Field("call", &AnimationEvent::call)
      .Field("arg", &AnimationEvent::arg);
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Base<Asset>()
      .Field("length", &AnimationClip::length)
      .Field("loop", &AnimationClip::loop)
      .Field("tracks", &AnimationClip::tracks)
      .Field("events", &AnimationClip::events);
}

void AnimationClip::OnAfterLoad() const {
  if (length <= 0) throw JsonError("a clip's length must be above 0");
}

}  // namespace Engine
