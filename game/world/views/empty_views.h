/// The views that show nothing, which all drivers share while their avatars are out of view.
#pragma once

#include "game/body/actor_view.h"
#include "game/core/util/singleton.h"
#include "game/world/views/food_views.h"

namespace Ovanta::GamePlay {

/// A singleton that lies at the origin whatever it is told.
template <class Self, class Interface>
class EmptyView : public Util::Singleton<Self>, public Interface {
 public:
  Vector3 Position() const final { return {}; }
  void SetPosition(Vector3) final {}
  Quaternion Rotation() const final { return {0, 0, 0, 0}; }
  void SetRotation(Quaternion) final {}
  void SetScale(Vector3) final {}
  void Recovery() final {}
};

class EmptyBodyViewReference final : public EmptyView<EmptyBodyViewReference, Body::IActorView> {
 public:
  Vector3 Scale() const override { return {}; }
  Body::IBodyAnimationController& AnimationController() override { return _animationController; }
  const Body::AttachList& Attaches() const override { return _attaches; }

 private:
  void OnWake() override { _animationController = Body::FakeAnimator(GetTransform()); }

  Body::FakeAnimator _animationController;
  Body::AttachList _attaches;
};

class EmptyFoodViewReference final : public EmptyView<EmptyFoodViewReference, IFoodView> {
 public:
  Vector3 Scale() const override { return Vector3(1); }
  int ID() const override { return -9999; }
  Config::FoodType Type() const override { return Config::FoodType::None; }
  void OnBorn(int) override {}
  void OnSync(Vector3, Vector3) override {}
  void OnAte() override {}
  void OnDead() override {}
};

/// What a body offers, for code that needs no view.
class EmptyBody final : public Util::Singleton<EmptyBody> {
 public:
  void Recovery() {}

  Body::FakeAnimator animationController;
  Body::AttachList attaches;

 private:
  void OnWake() override { animationController = Body::FakeAnimator(GetTransform()); }
};

}  // namespace Ovanta::GamePlay
