/// Ties an animated value to the transform or property that it drives in the scene.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/transform.h"

namespace Engine {

class ChannelBinding {
 public:
  /// Drives nothing.
  ChannelBinding() = default;
  /// Throws `std::invalid_argument` when `root` has no such object, component or property.
  ChannelBinding(const AnimationChannel& channel, const SceneObject& root);

  /// The value that leaves the target as it was found.
  Vector4 Rest() const { return _rest; }
  /// Touches the target only when the value has changed, so a still animator disturbs nobody.
  void Write(Vector4 value);

 private:
  Vector4 ReadProperty() const;
  void WriteProperty(Vector4 value) const;

  AnimationChannel::Kind _kind = AnimationChannel::Kind::Property;
  Vector4 _rest;
  Vector4 _value;

  Ref<Transform> _transform;
  Vector3 _base;  ///< The position or scale at rest.
  Vector3 _placed;
  Quaternion _baseRotation;

  Ref<Component> _component;
  const Member* _property = nullptr;
};

}  // namespace Engine
