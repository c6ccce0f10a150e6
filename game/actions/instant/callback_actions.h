/// Actions that call a function. An empty function is never called.
#pragma once

#include <any>

#include "game/actions/instant/instant_actions.h"

namespace VxActions {

/// Calls its function once for each start.
class VxCallFunc : public VxActionInstant {
 public:
  explicit VxCallFunc(std::function<void()> selector = {}) {
    if (selector) _call = [selector](const Target&) { selector(); };
  }

 protected:
  std::function<void(const Target&)> _call;

 private:
  void Execute(const Target& target) const final {
    if (_call) _call(target);
  }
};

/// With the target.
class VxCallFuncN : public VxCallFunc {
 public:
  explicit VxCallFuncN(std::function<void(const Target&)> selector = {}) { _call = selector; }
};

/// With the target and a value.
class VxCallFuncND final : public VxCallFuncN {
 public:
  VxCallFuncND(std::function<void(const Target&, const std::any&)> selector, std::any d) {
    if (selector) _call = [selector, d](const Target& target) { selector(target, d); };
  }
};

/// With a value.
template <class T>
class VxCallFuncT final : public VxCallFunc {
 public:
  VxCallFuncT() = default;
  VxCallFuncT(std::function<void(const T&)> selector, T tar) {
    if (selector) _call = [selector, tar](const Target&) { selector(tar); };
  }
};

using VxCallFuncO = VxCallFuncT<std::any>;

/// Hands its progress to a function at every update.
class VxUpdateAction final : public VxFiniteTimeAction {
 public:
  VxUpdateAction(float seconds, std::function<void(float)> updater)
      : VxFiniteTimeAction(seconds), _updater(std::move(updater)) {}

  TimedPtr Reverse() const override { return nullptr; }

 private:
  Writer Begin(SceneObject&) const override {
    return _updater ? Writer([this](SceneObject&, float t) { _updater(t); }) : Writer();
  }

  std::function<void(float)> _updater;
};

}  // namespace VxActions
