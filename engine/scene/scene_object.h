/// A named node of the scene that carries components.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/rect_transform.h"

namespace Engine {

/// Lookups take a component class or an interface, and go through components in the order they were
/// added and through children depth first.
class SceneObject final : public Object {
  struct Key {};

 public:
  static void Describe(TypeBuilder<SceneObject>& type);

  /// A new, active object, owned by the scene.
  static Ref<SceneObject> Create(std::string name, const Ref<Transform>& parent = {});
  /// The same with a `RectTransform`.
  static Ref<SceneObject> CreateRect(std::string name, const Ref<Transform>& parent = {});

  SceneObject(Key, std::string name) : _name(std::move(name)) {}

  const std::string& Name() const override { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  Transform& GetTransform() const {
    if (IsDestroyed()) [[unlikely]]
      Detail::ThrowDeadReference(true);
    return *_transform;
  }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// Lets a root object outlast the loading of another scene.
  void KeepAcrossScenes() { _kept = true; }

  /// On an active object the component wakes inside the call.
  Ref<Component> AddComponent(const Type& type);
  template <class T>
  Ref<T> AddComponent() {
    return AddComponent(TypeOf<T>()).template As<T>();
  }

  /// The transform first. Adding or destroying a component ends the view.
  std::span<const std::shared_ptr<Component>> Components() const { return _components; }

  Ref<Component> GetComponent(const Type& type) const;

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }

  /// On itself and below. Unless `includeInactive`, descendants that are switched off are skipped.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Ref<T>> found;
    for (const SceneObject* object : Tree(includeInactive)) object->Collect(found);
    return found;
  }

  template <class T>
  Ref<T> GetComponentInChildren(bool includeInactive = false) const {
    for (const SceneObject* object : Tree(includeInactive)) {
      if (Ref<T> match = object->GetComponent<T>()) return match;
    }
    return nullptr;
  }

  /// On itself or the nearest ancestor.
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (const Transform* at = &GetTransform(); at != nullptr; at = at->Parent()) {
      if (Ref<T> match = at->GetSceneObject().GetComponent<T>()) return match;
    }
    return nullptr;
  }

  /// Itself and its descendants, depth first. The pointers are good until the end of the frame.
  std::vector<SceneObject*> Tree(bool includeInactive = true) const;

 private:
  friend class Component;
  friend class Scene;
  friend class Transform;

  static SceneObject& Make(std::string name, bool isRect, Transform* parent, bool dormant);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  Component& Attach(std::shared_ptr<Component> component);
  void Release(Component& component);
  void AppendTree(std::vector<SceneObject*>& tree, bool includeInactive) const;

  /// Sets the flags of the whole tree before it makes any callback.
  void RefreshActivity();
  void UpdateActivityFlags(std::vector<Component*>& affected);
  void DestroyNow() override;

  std::string _name;
  std::string _tag;
  Transform* _transform = nullptr;
  std::vector<std::shared_ptr<Component>> _components;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _dormant = false;  ///< The root of a template, or of a copy that is still being made.
  bool _kept = false;
  bool _dying = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  return GetSceneObject().GetComponent<T>();
}

/// A copy of a template or a live object with all below it, at the same local pose under `parent`.
/// Described fields are copied, and references into the tree follow the copy. It wakes in place.
Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent = {});

/// Copies the component's whole object, and returns the copy of the component.
Ref<Component> Instantiate(const Component& original, const Ref<Transform>& parent = {});

template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = {}) {
  return Instantiate(*original, parent).template As<T>();
}

}  // namespace Engine
