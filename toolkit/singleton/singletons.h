/// A component that registers itself as the one of its type, and a holder that makes its object on
/// first use.
#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::SingletonHelper {

/// The first to wake is the instance until it is destroyed; later ones are only warned about.
template <class T>
class SingletonBehaviour : public Component {
 public:
  static Ref<T> Instance() { return Service<Slot>().instance; }
  static bool InstanceExists() { return static_cast<bool>(Instance()); }
  static bool TryGetInstance(Ref<T>& result) {
    result = Instance();
    return InstanceExists();
  }

 protected:
  void OnWake() override {
    if (InstanceExists()) {
      Log::Warning("Trying to create a second instance of {0}", TypeOf<T>().FullName());
    } else {
      Service<Slot>().instance = static_cast<T*>(this);
    }
  }

  void OnDestroy() override {
    if (Instance() == this) Service<Slot>().instance = nullptr;
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

template <class T>
class Singleton {
 public:
  T& Instance() { return instance ? *instance : instance.emplace(); }

 private:
  std::optional<T> instance;
};

}  // namespace BrumelToolkit::SingletonHelper
