/*
 * Keeps a local pose per transform and derives the world pose on demand. Setters mark a transform
 * and all below it as stale, and the next read refreshes the stale parents first. A fresh
 * transform therefore has fresh ancestors, which lets Invalidate() stop at one that is already
 * stale. The hierarchy lives here too: `_parent` tells which list owns the object, so pointer and
 * list have to change together.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// An axis with almost no divisor gives 0, not infinity: (6, 5, 4) / (2, 0, 4) is (3, 0, 1).
Vector3 DivideOrZero(Vector3 a, Vector3 b) {
  Vector3 quotient;
  for (int i = 0; i < 3; ++i) quotient[i] = std::abs(b[i]) > 1e-20F ? a[i] / b[i] : 0;
  return quotient;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Base<Component>()
      .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(Vector3 position) {
  if (std::exchange(_position, position) != position) Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (std::exchange(_scale, scale) != scale) Invalidate();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(Parent() != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
  if (_stale) Refresh();
  return _worldRotation;
}

void Transform::SetRotation(Quaternion rotation) {
  if (Parent() != nullptr) rotation = glm::conjugate(_parent->Rotation()) * rotation;
  // Conjugation inverts only unit quaternions, so the result is normalized before rounding errors
  // add up.
  SetLocalRotation(glm::normalize(rotation));
}

Vector3 Transform::LossyScale() const {
  // Undoing the rotation leaves the scale on the diagonal: (1, 3, 1) below a parent scaled by 2
  // gives (2, 6, 2).
  const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
  return {unturned[0].x, unturned[1].y, unturned[2].z};
}

Matrix4 Transform::WorldToLocal() const {
  return {Vector4(InverseTransformVector(kRight), 0), Vector4(InverseTransformVector(kUp), 0),
          Vector4(InverseTransformVector(kForward), 0), Vector4(InverseTransformPoint({}), 1)};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Subtracting first keeps the result exact far from the origin.
  return InverseTransformVector(world - Position());
}

// Undoes each level from the root down, rotation before scale. With scales of 2 in the parent and
// 4 here, and no rotation, a length of 8 becomes 4 and then 1.
Vector3 Transform::InverseTransformVector(Vector3 world) const {
  const Vector3 inParent = Parent() != nullptr ? _parent->InverseTransformVector(world) : world;
  return DivideOrZero(glm::conjugate(_rotation) * inParent, _scale);
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  return glm::conjugate(Rotation()) * world;
}

void Transform::Invalidate() {
  // Everything below a stale transform is stale already.
  if (std::exchange(_stale, true)) return;
  for (const auto& child : _children) child->_transform->Invalidate();
}

void Transform::Refresh() const {
  _world = Compose(LocalPosition(), _rotation, _scale);
  _worldRotation = _rotation;
  if (Parent() != nullptr) {
    // LocalToWorld() refreshes the parent, which is why its `_worldRotation` can be read directly
    // afterwards.
    _world = _parent->LocalToWorld() * _world;
    _worldRotation = _parent->_worldRotation * _rotation;
  }
  _stale = false;
}

void Transform::CopyPose(const Transform& original) {
  _position = original._position;
  _rotation = original._rotation;
  _scale = original._scale;
  Invalidate();
}

void Transform::KeepWorldPose(const std::function<void()>& move) {
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();
  move();
  SetPosition(position);
  SetRotation(rotation);
  // With its own scale at 1, LossyScale() gives what the new parents contribute. To keep a world
  // scale of 6 below a parent scaled by 2, the local scale becomes 3. The rotation is restored
  // earlier because LossyScale() depends on it.
  SetLocalScale(Vector3(1));
  SetLocalScale(DivideOrZero(scale, LossyScale()));
}

Transform* Transform::Parent() const {
  if (IsDestroyed()) [[unlikely]]
    Detail::ThrowDeadReference(true);
  return _parent;
}

Transform& Transform::Root() const {
  return Parent() != nullptr ? _parent->Root() : GetTransform();
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
  Transform* target = parent.Get();
  if (target == Parent()) return;
  if (target != nullptr && target->IsChildOf(*this)) {
    throw std::invalid_argument(Name() + " cannot become its own descendant");
  }
  const auto move = [this, target] {
    // Detach() finds the old list through `_parent`, so it has to run before the new parent is
    // set.
    auto object = Detach();
    _parent = target;
    Siblings().push_back(std::move(object));
    Invalidate();
  };
  if (keepWorldPose) {
    KeepWorldPose(move);
  } else {
    move();
  }
  // Comes last, so that callbacks see the object in its new place and pose.
  GetSceneObject().RefreshActivity();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (Parent() != nullptr && _parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const { return *_children.at(index)->_transform; }

std::vector<Ref<Transform>> Transform::Children() const {
  std::vector<Ref<Transform>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(child->_transform);
  return children;
}

Ref<Transform> Transform::Find(std::string_view path) const {
  if (path.empty()) return GetTransform();
  const auto slash = path.find('/');
  for (const auto& child : _children) {
    if (child->Name() != path.substr(0, slash)) continue;
    // The first child of that name decides: with two named "Arm", "Arm/Hand" is looked up in the
    // first only.
    return child->_transform->Find(slash == path.npos ? "" : path.substr(slash + 1));
  }
  return nullptr;
}

int Transform::SiblingIndex() const { return static_cast<int>(Place() - Siblings().begin()); }

void Transform::SetSiblingIndex(int index) {
  auto object = Detach();
  Objects& siblings = Siblings();
  // Clamped after the removal, so the size means the end: of four siblings three remain, and index
  // 9 becomes 3, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(object));
}

Transform::Objects& Transform::Siblings() const {
  return Parent() != nullptr ? _parent->_children : Scene::Instance()._roots;
}

Transform::Objects::iterator Transform::Place() const {
  // What moves is mostly young, so the search starts at the end.
  Objects& siblings = Siblings();
  const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& object) {
    return object->_transform == this;
  });
  // A reverse iterator's base() lies one past its element, hence the extra step. The object has to
  // be in the list.
  return std::next(found).base();
}

std::shared_ptr<SceneObject> Transform::Detach() {
  const auto place = Place();
  auto object = std::move(*place);
  Siblings().erase(place);
  return object;
}

}  // namespace Engine
