/*
 * Builds, copies, switches and destroys the nodes of the scene tree. A list owns each node, either
 * its parent's children or the scene's roots, and the node in turn owns its components, the
 * transform first. A change of activity sets the flags of the whole tree before components react.
 * Destruction likewise notifies the tree before taking it apart, and the scene buries what was
 * destroyed, so plain pointers last until the end of the frame.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene.h"

namespace Engine {

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  type.Base<Object>()
      .Property("active", &SceneObject::ActiveSelf, &SceneObject::SetActive)
      .Handler("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
  return Make(std::move(name), false, parent.Get(), false);
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, const Ref<Transform>& parent) {
  return Make(std::move(name), true, parent.Get(), false);
}

SceneObject& SceneObject::Make(std::string name, bool isRect, Transform* parent, bool dormant) {
  const auto object = std::make_shared<SceneObject>(Key(), std::move(name));
  const auto transform = isRect ? std::make_shared<RectTransform>() : std::make_shared<Transform>();
  object->_transform = transform.get();
  object->_dormant = dormant;
  object->Attach(transform);
  // Siblings() picks the owning list by `_parent`, and RefreshActivity() reads the parent's flag
  // and `_dormant`, so these are set first.
  transform->_parent = parent;
  transform->Siblings().push_back(object);
  object->RefreshActivity();
  return *object;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) != active) RefreshActivity();
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
  if (_dying) throw DeadReferenceError(_name + " has been destroyed");
  // An object has its one transform from Make(), at index 0, where UpdateActivityFlags() skips it.
  if (!type.Is(TypeOf<Component>()) || type.Is(TypeOf<Transform>())) {
    throw std::invalid_argument(type.FullName() + " cannot be added to a scene object");
  }
  Component& component = Attach(type.Construct().Share<Component>());
  component.Reconcile();
  return component;
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
  for (const auto& component : _components) {
    if (component->GetType().Is(type)) return component.get();
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Tree(bool includeInactive) const {
  std::vector<SceneObject*> tree;
  AppendTree(tree, includeInactive);
  return tree;
}

void SceneObject::AppendTree(std::vector<SceneObject*>& tree, bool includeInactive) const {
  tree.push_back(const_cast<SceneObject*>(this));
  for (const auto& child : GetTransform()._children) {
    // Only children are tested, so a switched-off starting object is still in its own tree.
    if (includeInactive || child->_activeSelf) child->AppendTree(tree, includeInactive);
  }
}

Component& SceneObject::Attach(std::shared_ptr<Component> component) {
  component->_owner = this;
  return *_components.emplace_back(std::move(component));
}

void SceneObject::Release(Component& component) {
  // Burying takes a share, which keeps `component` valid after the list drops it below.
  Scene::Instance().Bury(component);
  component.EndLife();
  std::erase_if(_components, [&](const auto& held) { return held.get() == &component; });
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  UpdateActivityFlags(affected);
  for (Component* component : affected) component->Reconcile();
}

void SceneObject::UpdateActivityFlags(std::vector<Component*>& affected) {
  const Transform* parent = GetTransform()._parent;
  const bool active =
      _activeSelf && !_dormant && (parent == nullptr || parent->_owner->_activeInHierarchy);
  // An unchanged flag ends the descent: when a parent goes off, a child that was off already needs
  // no visit, nor does anything below it.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  // The transform comes first, and has no callbacks.
  for (const auto& component : Components().subspan(1)) affected.push_back(component.get());
  for (const auto& child : _transform->_children) child->UpdateActivityFlags(affected);
}

void SceneObject::DestroyNow() {
  if (_dying) return;
  // A callback may move children out of the tree, which saves them, or put new ones in.
  for (bool notified = true; notified;) {
    notified = false;
    for (SceneObject* object : Tree()) {
      if (object->_dying || !object->_transform->IsChildOf(*_transform)) continue;
      object->_dying = notified = true;
      // Walks a copy, since a callback may lead to Release(), which erases from the list.
      for (const auto& component : std::vector(object->_components)) component->NotifyDestruction();
      if (IsDestroyed()) return;  // With an ancestor, which a callback has destroyed.
    }
  }

  const std::vector<SceneObject*> tree = Tree();
  Scene& scene = Scene::Instance();
  for (SceneObject* object : tree) scene.Bury(*object);
  // Detach() hands back the owning pointer, which is dropped here, so the burial has to come
  // first.
  _transform->Detach();
  for (SceneObject* object : tree) {
    object->_transform->_children.clear();
    // Sends later reads of the world pose through Transform::Refresh(), where Parent() throws for
    // a destroyed transform.
    object->_transform->_stale = true;
    for (const auto& component : std::exchange(object->_components, {})) {
      component->NotifyDestruction();
      scene.Bury(*component);
      component->EndLife();
    }
    object->_activeInHierarchy = false;
    object->EndLife();
  }
}

Ref<SceneObject> Instantiate(const SceneObject& original, const Ref<Transform>& parent) {
  return Scene::Instance().Copy(original, parent.Get(), original).As<SceneObject>();
}

Ref<Component> Instantiate(const Component& original, const Ref<Transform>& parent) {
  return Scene::Instance().Copy(original.GetSceneObject(), parent.Get(), original).As<Component>();
}

}  // namespace Engine
