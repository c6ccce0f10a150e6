/// The base of a component that exists once, and makes its own object on first use.
#pragma once

#include <mutex>

#include "engine/core/service.h"
#include "engine/scene/scene_object.h"
#include "game/prelude.h"

namespace Ovanta::Util {

template <class T>
class Singleton : public Component {
 public:
  /// Empty once the instance has been destroyed: nothing makes a new one during the shutdown.
  static Ref<T> Instance() {
    State& state = Service<State>();
    if (state.applicationIsQuitting) return nullptr;
    if (state.instance) return state.instance;
    const std::scoped_lock lock(state.lock);
    if (!state.instance) {
      const auto object = SceneObject::Create("(singleton) " + TypeOf<T>().FullName());
      state.instance = object->template AddComponent<T>();
      object->KeepAcrossScenes();
    }
    return state.instance;
  }

  static bool IsInstantiated() { return static_cast<bool>(Service<State>().instance); }

 protected:
  void OnDestroy() override { Service<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> instance;
    std::mutex lock;
    bool applicationIsQuitting = false;
  };
};

}  // namespace Ovanta::Util
