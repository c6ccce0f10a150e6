/*
 * Applies an animated value to one target and remembers how that target looked at rest. The
 * constructor finds either a component's property or a transform, never both. Write then sets a
 * property outright, but treats a transform's value as an offset, turn or factor on the stored
 * base.
 */
#include "engine/animation/channel_binding.h"

#include <stdexcept>

#include "engine/math/color.h"
#include "engine/reflect/member.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Kind = AnimationChannel::Kind;

/// The first name of the path may lie at any depth.
Transform& FindTarget(const SceneObject& root, std::string_view path) {
  if (path.empty()) return root.GetTransform();
  for (const SceneObject* object : root.Tree()) {
    if (const Ref<Transform> found = object->GetTransform().Find(path)) return *found;
  }
  throw std::invalid_argument(root.Name() + " has no \"" + std::string(path) + "\" to animate");
}

}  // namespace

ChannelBinding::ChannelBinding(const AnimationChannel& channel, const SceneObject& root)
    : _kind(channel.kind), _rest(channel.Neutral()) {
  Transform& target = FindTarget(root, channel.object);
  if (_kind == Kind::Property) {
    if (const Type* type = FindType(channel.component)) {
      _component = target.GetSceneObject().GetComponent(*type);
    }
    if (_component) _property = _component->GetType().FindMember(channel.property);
    // An unknown type, a missing component and a missing property all arrive here with a null
    // _property, so one error covers them.
    if (_property == nullptr) {
      throw std::invalid_argument(target.Name() + " has no " + channel.component + "." +
                                  channel.property + " to animate");
    }
    _rest = ReadProperty();
  } else {
    _transform = target;
    _base = _placed = _kind == Kind::Scale ? target.LocalScale() : target.LocalPosition();
    _baseRotation = target.LocalRotation();
  }
  // Starting from rest makes a first Write of the rest value do nothing.
  _value = _rest;
}

void ChannelBinding::Write(Vector4 value) {
  if (std::exchange(_value, value) == value) return;
  if (_component) WriteProperty(value);
  Transform* transform = _transform.Get();
  if (transform == nullptr) return;

  if (_kind == Kind::Rotation) {
    transform->SetLocalRotation(_baseRotation * FromEuler(value));
  } else if (_kind == Kind::Scale) {
    transform->SetLocalScale(_base * Vector3(value));
  } else {
    // A layout may have moved it since, and then that is its place of rest.
    if (const Vector3 found = transform->LocalPosition(); found != _placed) _base = found;
    // With base 0 and value 5 the target stands at 5. If something moves it to 20, the next value
    // 6 finds 20 instead of 5, takes 20 as the base and places the target at 26.
    transform->SetLocalPosition(_base + Vector3(value));
    // Read back rather than computed, so that a setter that alters the position is not mistaken
    // for an outside move.
    _placed = transform->LocalPosition();
  }
}

Vector4 ChannelBinding::ReadProperty() const {
  const Reflected owner = Reflected::Of(*_component);
  const std::type_info& type = _property->ValueType();
  if (type == typeid(float)) return Vector4(_property->Get<float>(owner));
  if (type == typeid(Vector2)) return {_property->Get<Vector2>(owner), 0, 0};
  const auto color = _property->Get<Color>(owner);
  return {color.r, color.g, color.b, color.a};
}

void ChannelBinding::WriteProperty(Vector4 value) const {
  const Reflected owner = Reflected::Of(*_component);
  const std::type_info& type = _property->ValueType();
  if (type == typeid(float)) {
    _property->Set(owner, value.x);
  } else if (type == typeid(Vector2)) {
    _property->Set(owner, Vector2(value));
  } else {
    _property->Set(owner, Color{value.x, value.y, value.z, value.w});
  }
}

}  // namespace Engine
