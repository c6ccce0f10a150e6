/// Turns what a creature does into the parameters of its animators.
#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/prelude.h"

namespace Engine {
class Transform;
}

namespace Ovanta::Body {

class BodyController;

class IBodyAnimationController {
 public:
  /// Gets the mouth's position in the world.
  using MouthFound = std::function<void(Vector3)>;
  using MouthNotFound = std::function<void()>;

  virtual ~IBodyAnimationController() = default;

  virtual void SetSpeed(float speed) = 0;
  /// 1 is a hard clockwise turn.
  virtual void SetDirection(float direction) = 0;
  /// Either callback may be empty.
  virtual void Eat(int mouthId, const MouthFound& onMouthFound,
                   const MouthNotFound& onMouthNotFound) = 0;
  /// From the front (1), the left (2) or the right (3).
  virtual void Hurt(int dir) = 0;
  virtual void Dead() = 0;
};

class BodyAnimationController final : public IBodyAnimationController {
 public:
  explicit BodyAnimationController(BodyController& body);

  void SetSpeed(float speed) override;
  void SetDirection(float direction) override;
  void Eat(int mouthId, const MouthFound& onMouthFound,
           const MouthNotFound& onMouthNotFound) override;
  void Hurt(int dir) override;
  void Dead() override;

 private:
  Ref<BodyController> _body;
};

/// For what stands in for a body: it does nothing, and has every mouth at its own position.
class FakeAnimator final : public IBodyAnimationController {
 public:
  FakeAnimator() = default;
  explicit FakeAnimator(Ref<Transform> transform) : _transform(std::move(transform)) {}

  void SetSpeed(float) override {}
  void SetDirection(float) override {}
  void Eat(int mouthId, const MouthFound& onMouthFound, const MouthNotFound&) override;
  void Hurt(int) override {}
  void Dead() override {}

 private:
  Ref<Transform> _transform;
};

}  // namespace Ovanta::Body
