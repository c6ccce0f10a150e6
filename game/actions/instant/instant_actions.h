/// Actions that do one thing and are done.
#pragma once

#include "game/actions/action.h"

namespace VxActions {

class VxActionInstant : public VxFiniteTimeAction {
 public:
  StatePtr StartAction(const Target& target) const final;
  /// Unless overridden, one that does nothing.
  TimedPtr Reverse() const override { return std::make_shared<VxActionInstant>(); }

 private:
  friend class VxActionInstantState;

  /// As it is started.
  virtual void OnStart(const Target& /*target*/) const {}
  /// At its first update.
  virtual void Execute(const Target& /*target*/) const {}
};

class VxActionInstantState final : public VxFiniteTimeActionState {
 public:
  VxActionInstantState(const VxActionInstant& action, const Target& target)
      : VxFiniteTimeActionState(action, target), _pending(&action) {}

  bool IsDone() const override { return true; }
  void Step(float) override { Update(1); }
  void Update(float time) override;

 private:
  const VxActionInstant* _pending;  ///< Kept alive by the base; null once executed.
};

/// Enables the renderer.
class VxShow final : public VxActionInstant {
 public:
  TimedPtr Reverse() const override;

 private:
  void OnStart(const Target& target) const override;
};

/// Makes the renderer's material transparent, which `VxShow` does not undo.
class VxHide final : public VxActionInstant {
 public:
  TimedPtr Reverse() const override { return std::make_shared<VxShow>(); }

 private:
  void OnStart(const Target& target) const override;
};

class VxToggleVisibility final : public VxActionInstant {
  void OnStart(const Target& target) const override;
};

class VxPlace final : public VxActionInstant {
 public:
  VxPlace(Vector3 position, bool isWorld) : Position(position), isWorld(isWorld) {}
  VxPlace(int x, int y, int z) : VxPlace(Vector3(x, y, z), false) {}

  const Vector3 Position;
  const bool isWorld;

 private:
  void OnStart(const Target& target) const override;
};

class VxRemoveSelf final : public VxActionInstant {
 public:
  explicit VxRemoveSelf(bool isNeedCleanUp = true) : IsNeedCleanUp(isNeedCleanUp) {}
  TimedPtr Reverse() const override { return std::make_shared<VxRemoveSelf>(IsNeedCleanUp); }

  const bool IsNeedCleanUp;

 private:
  void Execute(const Target& target) const override { Destroy(target); }
};

/// Destroys its target at once; the delay is only carried along.
class VxDestroy final : public VxActionInstant {
 public:
  explicit VxDestroy(float delayTime) : _delayTime(delayTime) {}
  TimedPtr Reverse() const override { return std::make_shared<VxDestroy>(_delayTime); }

 private:
  void Execute(const Target& target) const override { Destroy(target); }

  float _delayTime;
};

}  // namespace VxActions
