/// Where a scene object is, and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace Engine {

class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  virtual Vector3 LocalPosition() const { return _position; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _rotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return ToEuler(_rotation); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vector3 LocalScale() const { return _scale; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return LocalToWorld()[3]; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The world scale along its own axes: exact unless a rotated parent is scaled unevenly.
  Vector3 LossyScale() const;

  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }

  const Matrix4& LocalToWorld() const {
    if (_stale) Refresh();
    return _world;
  }
  /// An axis that is scaled to nothing maps to 0.
  Matrix4 WorldToLocal() const;

  Vector3 TransformPoint(Vector3 local) const { return MultiplyPoint(LocalToWorld(), local); }
  Vector3 TransformVector(Vector3 local) const { return MultiplyVector(LocalToWorld(), local); }
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 InverseTransformVector(Vector3 world) const;
  Vector3 InverseTransformDirection(Vector3 world) const;

  /// Null for a root. Like every plain pointer into the scene, good until the end of the frame.
  Transform* Parent() const;
  Transform& Root() const;
  /// Makes it the last child of `parent`, or a root when that is empty. Throws for a parent inside
  /// its own tree.
  void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
  /// Whether it is `ancestor` or lies below it.
  bool IsChildOf(const Transform& ancestor) const;

  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& GetChild(int index) const;
  /// A snapshot, so the hierarchy may change while it is walked.
  std::vector<Ref<Transform>> Children() const;
  /// The descendant at a path of names such as "Spine/Head"; itself for an empty path.
  Ref<Transform> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);

 protected:
  /// Marks the cached state of the whole tree below as out of date.
  void Invalidate();
  virtual void Refresh() const;
  /// Takes over the local pose of a transform of the same class.
  virtual void CopyPose(const Transform& original);
  /// Puts the world pose back after a change of parent, which `move` makes.
  virtual void KeepWorldPose(const std::function<void()>& move);

 private:
  friend class Scene;
  friend class SceneObject;
  using Objects = std::vector<std::shared_ptr<SceneObject>>;

  /// The list that owns its object: its parent's children, or the scene's roots.
  Objects& Siblings() const;
  Objects::iterator Place() const;
  std::shared_ptr<SceneObject> Detach();

  Vector3 _position;
  Quaternion _rotation;
  Vector3 _scale{1};
  Transform* _parent = nullptr;
  Objects _children;

  mutable bool _stale = true;
  mutable Matrix4 _world;
  mutable Quaternion _worldRotation;
};

}  // namespace Engine
