/*
 * Copies templates into the scene, runs the components' updates and carries out destruction. A
 * copy stays dormant until its whole tree stands and its references are mapped, and only then is
 * its activity worked out. Running components arrive through Enlist, wait for StartComponents, and
 * then stay in one list per update kind until UpdateComponents drops them. Load and queued
 * destruction wait for FinishFrame, while LoadNow acts at once.
 */
#include "engine/scene/scene.h"

#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/reflect/member.h"

namespace Engine {
namespace {

SceneObject& SceneTemplate(std::string_view name) {
  const auto found = Resources::Load<SceneObject>("Scenes/" + std::string(name));
  if (!found) throw std::invalid_argument(fmt::format("There is no scene \"{}\"", name));
  return *found;
}

}  // namespace

/// Makes a dormant copy: first every object and component, then their fields.
class Scene::Copier final : public IRemap {
 public:
  // Works in two passes because a field may refer to an object that is copied later, so `_copies`
  // must be complete before the first field is filled.
  SceneObject& Run(const SceneObject& original, Transform* parent) {
    // Built apart, since `parent` may lie inside the original.
    SceneObject& root = CopyStructure(original, nullptr);
    try {
      for (const auto& [copy, source] : _components) {
        CopyMembers(Reflected::Of(*copy), Reflected::Of(*source), *this);
      }
    } catch (...) {
      // Leaves no half-filled copy behind when a field fails to copy.
      DestroyImmediate(root);
      throw;
    }
    root.GetTransform().SetParent(parent, false);
    return root;
  }

  // Turns a reference into the original tree to its counterpart in the copy. One that points
  // outside the tree, such as to a shared asset, stays as it is.
  Ref<Trackable> Map(const Ref<Trackable>& original) const override {
    const auto found = _copies.find(original.Get());
    return found != _copies.end() ? found->second : original;
  }

 private:
  SceneObject& CopyStructure(const SceneObject& original, Transform* parent) {
    const Transform& pose = original.GetTransform();
    const bool isRect = dynamic_cast<const RectTransform*>(&pose) != nullptr;
    SceneObject& copy = SceneObject::Make(original._name, isRect, parent, parent == nullptr);
    copy._tag = original._tag;
    copy._activeSelf = original._activeSelf;
    copy._transform->CopyPose(pose);
    _copies.emplace(&original, &copy);
    _copies.emplace(&pose, copy._transform);
    // The first component is the transform, which the new object already has and which is mapped
    // above.
    for (const auto& source : original.Components().subspan(1)) {
      Component& component = copy.Attach(source->GetType().Construct().Share<Component>());
      _copies.emplace(source.get(), &component);
      // Only noted here; its fields keep their defaults until Run's second pass.
      _components.emplace_back(&component, source.get());
    }
    for (const auto& child : pose._children) CopyStructure(*child, copy._transform);
    return copy;
  }

  std::unordered_map<const Trackable*, Trackable*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

Scene::~Scene() { DestroyAll(); }

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : _roots) {
    if (!root->_dormant) roots.emplace_back(root.get());
  }
  return roots;
}

std::vector<SceneObject*> Scene::ActiveObjects() const {
  std::vector<SceneObject*> objects;
  for (const auto& root : _roots) {
    if (root->ActiveInHierarchy()) root->AppendTree(objects, false);
  }
  return objects;
}

// For "Menu/Title", each active object named "Menu" is tried, at whatever depth, and "Title" is
// sought from there. When that is missing or inactive, the search goes on with the next "Menu".
Ref<SceneObject> Scene::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const SceneObject* object : ActiveObjects()) {
    if (object->Name() != path.substr(0, slash)) continue;
    const auto end = object->GetTransform().Find(slash == path.npos ? "" : path.substr(slash + 1));
    if (end && end->GetSceneObject().ActiveInHierarchy()) return end->GetSceneObject();
  }
  return nullptr;
}

// The name is looked up at once, so an unknown one throws here and not at the end of the frame. A
// second call before then replaces the first.
void Scene::Load(std::string_view name) { _nextScene = SceneTemplate(name); }

void Scene::LoadNow(std::string_view name) { Replace(SceneTemplate(name)); }

void Scene::Replace(const SceneObject& sceneTemplate) {
  for (const Ref<SceneObject>& root : Roots()) {
    // Destroying one root can run callbacks that destroy another in this list, so each is tested
    // again. Kept roots live on into the next scene.
    if (root && !root->_kept) DestroyImmediate(root);
  }
  // Every object of the scene is in place and active before the first of them wakes.
  SceneObject& holder = Copier().Run(sceneTemplate, nullptr);
  std::vector<Component*> affected;
  for (const Ref<Transform>& child : holder.GetTransform().Children()) {
    SceneObject& root = child->GetSceneObject();
    // Dormant while it leaves the holder, so that the move itself wakes nothing.
    // UpdateActivityFlags then gathers the components whose callbacks are due after the loop.
    root._dormant = true;
    child->SetParent(nullptr, false);
    root._dormant = false;
    root.UpdateActivityFlags(affected);
  }
  // Its children have moved out by now, so only the empty holder goes.
  DestroyImmediate(holder);
  for (Component* component : affected) component->Reconcile();
}

SceneObject& Scene::CreateTemplateRoot(std::string name, bool isRect) {
  return SceneObject::Make(std::move(name), isRect, nullptr, true);
}

Ref<Object> Scene::Copy(const SceneObject& original, Transform* parent, const Object& wanted) {
  Copier copier;
  SceneObject& root = copier.Run(original, parent);
  // `wanted` may be the original object or something inside it, and the caller gets the matching
  // part of the copy. The cast only serves the lookup.
  Ref<Object> result = copier.Map(const_cast<Object*>(&wanted)).As<Object>();
  root._dormant = false;
  // Comes after the mapping and the cleared flag, as this is where the copy can become active.
  root.RefreshActivity();
  return result;
}

// Called when a component begins to run, and again by StartComponents once it is marked as
// started, which is when it reaches the update lists.
void Scene::Enlist(Component& component) {
  if (!component._started) {
    _unstarted.emplace_back(component);
    return;
  }
  for (std::size_t kind = 0; kind < _updated.size(); ++kind) {
    // A component that stops and runs again between two updates is still listed, and `_listed`
    // keeps it from being added twice.
    if (component._wants[kind] && !std::exchange(component._listed[kind], true)) {
      _updated[kind].emplace_back(component);
    }
  }
}

void Scene::StartComponents() {
  while (!_unstarted.empty()) {
    // The queue is swapped out first: components that begin to run during OnStart go to the new
    // one, and the outer loop starts them in the same call.
    for (const Ref<Component>& entry : std::exchange(_unstarted, {})) {
      Component* component = entry.Get();
      // One that has stopped is dropped here, and Enlist queues it again when it next runs.
      if (component == nullptr || !component->_running) continue;
      // Stopping and running again before the start queues a component twice, so the second entry
      // is passed over.
      if (std::exchange(component->_started, true)) continue;
      Enlist(*component);
      Log::Guarded([component] { component->OnStart(); });
    }
  }
}

void Scene::UpdateComponents(UpdateKind kind) {
  constexpr std::array kCallbacks{&Component::OnUpdate, &Component::OnLateUpdate,
                                  &Component::OnFixedUpdate};
  const auto index = static_cast<std::size_t>(kind);
  std::vector<Ref<Component>>& list = _updated[index];
  // The count is fixed beforehand, so what is enlisted during the pass waits for the next one. An
  // index stays valid when the list grows, where an iterator might not.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component != nullptr && component->_running) {
      Log::Guarded([&] { (component->*kCallbacks[index])(); });
    }
  }
  // Drops entries that are gone, stopped or without a callback of this kind, which the default
  // callbacks report by clearing `_wants`. Clearing `_listed` with them lets Enlist add them
  // again.
  std::erase_if(list, [index](const Ref<Component>& entry) {
    if (!entry) return true;
    entry->_listed[index] = entry->_running && entry->_wants[index];
    return !entry->_listed[index];
  });
}

void Scene::NotifyPause(bool paused) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    // An earlier callback may have destroyed this one.
    if (component) Log::Guarded([&] { component->OnApplicationPause(paused); });
  }
}

void Scene::NotifyQuit() {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (component) Log::Guarded([&] { component->OnApplicationQuit(); });
  }
}

void Scene::FinishFrame() {
  // Taken out before the change, so a Load from the new scene's callbacks is kept for the next
  // call.
  if (const Ref<SceneObject> next = std::exchange(_nextScene, {})) {
    Log::Guarded([&] { Replace(*next); });
  }
  // Callbacks can doom further objects, so the rounds go on until both lists stay empty.
  while (!_doomed.empty() || !_buried.empty()) {
    for (const Ref<Object>& object : std::exchange(_doomed, {})) {
      Log::Guarded([&] { DestroyImmediate(object); });
    }
    // Not `clear()`: freeing an object can bury others, which go to the fresh list for the next
    // round instead of into the one being freed.
    std::exchange(_buried, {});
  }
}

void Scene::DestroyAll() {
  // Otherwise the FinishFrame below would load the awaited scene again.
  _nextScene = nullptr;
  // Live objects go before the templates, which their last callbacks may still use.
  for (auto roots = Roots(); !roots.empty(); roots = Roots()) {
    // Later roots go first, and the list is fetched anew afterwards in case callbacks made more.
    for (auto root = roots.rbegin(); root != roots.rend(); ++root) DestroyImmediate(*root);
  }
  while (!_roots.empty()) DestroyImmediate(_roots.back().get());
  FinishFrame();
}

}  // namespace Engine
