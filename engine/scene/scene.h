/// The owner of every scene object, and the loading of named scenes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Scene {
 public:
  static Scene& Instance() { return Service<Scene>(); }

  ~Scene();

  /// The objects without a parent, templates left out.
  std::vector<Ref<SceneObject>> Roots() const;

  /// The first active object at a path of names, the first of which may lie at any depth.
  Ref<SceneObject> Find(std::string_view path) const;

  /// The components of active objects, in the order of the hierarchy.
  template <class T>
  std::vector<Ref<T>> FindComponents() const {
    std::vector<Ref<T>> found;
    for (const SceneObject* object : ActiveObjects()) object->Collect(found);
    return found;
  }

  template <class T>
  Ref<T> FindComponent() const {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
  }

  /// At the end of the frame, replaces all that is not kept across scenes with the children of the
  /// template "Scenes/" + `name`. Throws at once when there is no such scene.
  void Load(std::string_view name);
  /// The same without waiting, for use between frames.
  void LoadNow(std::string_view name);

  /// The root of a new template: never active, and not found by any lookup.
  SceneObject& CreateTemplateRoot(std::string name, bool isRect);

  // The rest is the engine's own.

  void StartComponents();
  void UpdateComponents(UpdateKind kind);
  void NotifyPause(bool paused);
  void NotifyQuit();
  void DestroyLater(Ref<Object> object) { _doomed.push_back(std::move(object)); }
  /// Destroys what is due, changes the scene if asked to, and frees the memory of the destroyed.
  void FinishFrame();
  void DestroyAll();
  /// Copies a tree and returns what stands for `wanted` in the copy.
  Ref<Object> Copy(const SceneObject& original, Transform* parent, const Object& wanted);

 private:
  friend class Component;
  friend class SceneObject;
  friend class Transform;
  class Copier;

  std::vector<SceneObject*> ActiveObjects() const;
  void Enlist(Component& component);
  /// Keeps the memory of a destroyed object to the end of the frame.
  void Bury(Object& object) { _buried.push_back(object.shared_from_this()); }
  void Replace(const SceneObject& sceneTemplate);

  std::vector<std::shared_ptr<SceneObject>> _roots;
  std::vector<Ref<Component>> _unstarted;
  std::array<std::vector<Ref<Component>>, 3> _updated;  ///< By `UpdateKind`.
  std::vector<Ref<Object>> _doomed;
  std::vector<std::shared_ptr<Object>> _buried;
  Ref<SceneObject> _nextScene;
};

}  // namespace Engine
