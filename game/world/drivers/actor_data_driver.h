/// Shows a creature: builds its body while it is in view, moves that smoothly after the model,
/// acts out its events and keeps its name label.
#pragma once

#include <optional>

#include "engine/tasks/task.h"
#include "game/body/actor_view.h"
#include "game/world/drivers/avatar_data_driver.h"

namespace Ovanta::Network::Client {
struct PlayerData;
}

namespace Ovanta::UI {
class FloatingTextLayer;
}

namespace Ovanta::GamePlay::DataDriven {

class ActorDataDriver final : public AvatarDataDriver<ActorDataModel> {
 public:
  static constexpr float kPositionLerpSpeed = 5;
  static constexpr float kRotationLerpSpeed = 5;
  static constexpr float kBaseScale = 0.2F;

  /// How large its view is beside a body of the smallest size: 0 while it is out of view.
  float Scaler() const { return view ? view->Scale().x / kBaseScale : 1; }
  void OnRecover() override;

  /// Its body, the placeholder, or the empty view.
  Ref<Body::IActorView> view;
  /// The accumulated turn, in degrees, that bends the body fully.
  float maxAngularVelocity = 75;
  float angularVelocityAttenuation = 3;

 private:
  void OnUpdate() override;
  void OnLink() override;
  void OnUnlink() override;
  void OnLODLevelChange(LODLevel level) override;
  void OnModelDestroy() override;

  void ReplaceViewByLod(LODLevel level);
  void ReplaceView(Ref<Body::IActorView> newView);
  Task<> BuildActorView(CancellationToken token);
  void CancelBuild();
  void Smooth(float dt);
  void ShowName();
  void HideName();

  // In actor_data_driver_events.cpp.
  void OnEat(const AvatarEvent::EatEvent& event);
  void OnAttack(const AvatarEvent::AttackEvent& event);
  void OnAttacked(const AvatarEvent::AttackedEvent& event);
  void OnDead(const AvatarEvent::DeadEvent& event);
  void OnBreed(const AvatarEvent::BreedEvent&) {}
  void Bleed(Vector3 attackerPosition);
  void PlayDeath();
  void PlayAudioIfFocusing(std::string_view key) const;

  float _angularVelocity = 0;
  Vector2 _lastDir;
  std::shared_ptr<Network::Client::PlayerData> _player;
  /// Set while a build is under way, or has ended without a body.
  std::optional<CancellationSource> _buildViewOperation;
  Ref<UI::FloatingTextLayer> _nameLayer;
  /// Its death is being shown, and it outlasts its model for that long.
  bool _isDying = false;
};

}  // namespace Ovanta::GamePlay::DataDriven
