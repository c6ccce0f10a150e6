/*
 * Acts out a creature's events with sound, particles and body animation. The handlers for eating,
 * attacking and being attacked do nothing while the creature is out of view or has no view yet.
 * Death instead decides when the driver may be recycled: at once if out of view, otherwise after a
 * short delay. Callbacks that may run later capture values or a checked reference, not the bare
 * driver.
 */
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/streams.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/effects/particle_manager.h"
#include "game/core/game.h"
#include "game/world/drivers/actor_data_driver.h"

namespace Ovanta::GamePlay::DataDriven {
namespace {

// How long a creature that dies in view is kept before it may be recycled.
constexpr float kDeathSeconds = 0.5F;
/// Puts blood in front of the body.
constexpr Vector3 kBleedOffset{0, 0, -3};

/// As `IBodyAnimationController::Hurt` numbers them.
int HurtSide(Vector2 up, Vector2 attackDir) {
  constexpr float kFrontAngle = 45;
  // A blow straight against the body's up direction gives 0 and so side 1; exactly 45 degrees
  // either way still counts as 1.
  const float angle = SignedAngle({up, 0}, {-attackDir, 0}, kForward);
  if (angle > kFrontAngle) return 3;
  return angle < -kFrontAngle ? 2 : 1;
}

}  // namespace

void ActorDataDriver::OnEat(const AvatarEvent::EatEvent& event) {
  if (IsCulled() || !view) return;
  PlayAudioIfFocusing("Sound/eat_grass");
  // The food learns that it was eaten only once the mouth's position is known, and that event is
  // what finishes its driver.
  const auto onMouthFound = [foodId = event.foodId](Vector3 mouth) {
    PlayGroundController::SendLocalEvent(foodId, AvatarEvent::AteEvent(mouth));
  };
  const auto onMouthNotFound = [ground = playGroundController, id = Id(), event] {
    Log::Error("没有在对象{0}找到指定的嘴部件{1}", id, event.mouthId);
    if (const auto food = ground->FindDriver(event.foodId)) {
      // No AteEvent will be sent in this case, so the food is finished directly.
      food->waitRecover = true;
    } else {
      Log::Error("没有找到吃食物事件对应的食物id:{}", event.foodId);
    }
  };
  view->AnimationController().Eat(event.mouthId, onMouthFound, onMouthNotFound);
}

void ActorDataDriver::OnAttack(const AvatarEvent::AttackEvent& event) {
  if (IsCulled() || !view) return;
  PlayAudioIfFocusing("Sound/attack");
  view->AnimationController().Eat(
      event.mouthId, [](Vector3 mouth) { Game::Particle()->PlayAt("attack", mouth); }, {});
}

void ActorDataDriver::OnAttacked(const AvatarEvent::AttackedEvent& event) {
  if (IsCulled() || !view) return;
  PlayAudioIfFocusing("Sound/attack");
  // An attacker without a driver costs only the blood; the sound and the hurt animation do not
  // depend on it.
  if (const auto attacker = playGroundController->FindDriver(event.attackerId)) {
    Bleed(attacker->WorldPosition());
  }
  if (event.isBack) {
    view->AnimationController().Hurt(HurtSide(view->Rotation() * kUp, event.attackDir));
  }
}

void ActorDataDriver::OnDead(const AvatarEvent::DeadEvent&) {
  // A repeated event must not start a second timer or play the death again.
  if (_isDying || waitRecover) return;
  if (IsCulled()) {
    waitRecover = true;
    return;
  }
  _isDying = true;
  // A build that ended now would replace the dying body with a fresh one.
  CancelBuild();
  // Tied to the link, so the timer cannot mark the driver after it is unlinked.
  DisposeOnUnlink(Timer(kDeathSeconds, {this, [this] { waitRecover = true; }}));
  PlayDeath();
}

void ActorDataDriver::Bleed(Vector3 attackerPosition) {
  const std::vector<RaycastHit> hits =
      Physics::RaycastAll({attackerPosition, WorldPosition() - attackerPosition});
  if (hits.empty()) return;
  const auto wound = std::ranges::find_if(
      hits, [](const RaycastHit& hit) { return hit.collider->GetSceneObject().Tag() == "Body"; });
  // The view is used unchecked here and must be present, which OnAttacked ensures.
  const Ref<Util::ParticleController> effect =
      Game::Particle()->PlayAt("bleed", wound != hits.end() ? wound->point : view->Position());
  effect->onUpdate.Add([self = Ref(this), effect] {
    // The effect stops following once the driver, its view or its model is gone.
    if (!self || !self->view || !IsAlive(self->Model())) return effect->onUpdate.Clear();
    effect->GetTransform().SetPosition(self->view->Position() + kBleedOffset);
  });
}

void ActorDataDriver::PlayDeath() {
  // Needs a linked model for the id, and OnModelDestroy still has one: the driver holds the
  // destroyed model until Unlink.
  PlayAudioIfFocusing("Sound/animal_die");
  if (!view) return;
  Game::Particle()->PlayAt("dead", view->Position());
  view->AnimationController().Dead();
}

void ActorDataDriver::PlayAudioIfFocusing(std::string_view key) const {
  if (Id() == playGroundController->focusingAvatar) Game::Audio()->PlayOnce(key);
}

}  // namespace Ovanta::GamePlay::DataDriven
