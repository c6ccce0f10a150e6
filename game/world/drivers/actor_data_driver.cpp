/*
 * Keeps a creature's view in step with its model from link to unlink. The level of detail decides
 * what is shown: out of view it is the shared empty view, in view a body that a cancellable task
 * builds, with a placeholder until the data has come. Each frame then eases that view towards the
 * model. The view can be null while the task still waits for the owner's data, so code that uses
 * it checks first.
 */
#include "game/world/drivers/actor_data_driver.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "game/body/body_controller.h"
#include "game/body/fake_body.h"
#include "game/core/game.h"
#include "game/flow/hud/gaming_panel.h"
#include "game/flow/hud/name_colors.h"
#include "game/flow/operations/get_biology_info.h"
#include "game/world/properties/property_data.h"
#include "game/world/views/empty_views.h"

namespace Ovanta::GamePlay::DataDriven {
namespace {

Ref<Body::BodyController> BuildBody(int id, GameMode mode,
                                    const Body::Metadata::SharedBody& description) {
  if (!description) throw std::invalid_argument(fmt::format("Creature {} has no body", id));
  const Ref<Body::BodyController> body = Body::BodyController::CreateGameRuntimeBody(mode);
  try {
    body->GetSceneObject().SetName(fmt::format("BodyController_{}", id));
    body->SetID(id);
    body->GetTransform().SetParent(nullptr);
    body->RebuildBody(*description, Body::BodyType::GamePlayRuntime);
    body->AnimationController().SetSpeed(
        Property::PropertyData<>::Speed(mode, description).Value());
  } catch (...) {
    // Nothing else holds the body yet, so it has to be given back here before the error goes on.
    body->Recovery();
    throw;
  }
  return body;
}

}  // namespace

void ActorDataDriver::OnRecover() {
  // The field is emptied first, so a second call finds nothing to give back.
  if (const Ref<Body::IActorView> old = std::exchange(view, nullptr)) old->Recovery();
}

void ActorDataDriver::OnUpdate() {
  // Also skips the base's check for a destroyed model, which would otherwise play the death a
  // second time.
  if (_isDying) return;
  AvatarDataDriver::OnUpdate();
  // The sea fills before the panel that carries the labels has opened.
  if (LOD() == LODLevel::Default && !_nameLayer) ShowName();
  if (IsAlive(Model()) && view) Smooth(Time::DeltaTime());
}

void ActorDataDriver::OnLink() {
  _player = Game::Cache()->Players().Find(Linked().clientId);
  // Thrown before anything is subscribed or shown.
  if (!_player) throw std::runtime_error(fmt::format("未找到玩家({0})数据", Linked().clientId));

  ActorEventHandler& events = *Linked().EventHandler();
  DisposeOnUnlink(events.OnAttack.Subscribe({this, &ActorDataDriver::OnAttack}));
  DisposeOnUnlink(events.OnAttacked.Subscribe({this, &ActorDataDriver::OnAttacked}));
  DisposeOnUnlink(events.OnDead.Subscribe({this, &ActorDataDriver::OnDead}));
  DisposeOnUnlink(events.OnBreed.Subscribe({this, &ActorDataDriver::OnBreed}));
  DisposeOnUnlink(events.OnEat.Subscribe({this, &ActorDataDriver::OnEat}));
  // Called directly because Link stores the first level without reporting a change.
  OnLODLevelChange(LOD());
}

void ActorDataDriver::OnUnlink() {
  CancelBuild();
  HideName();
}

void ActorDataDriver::OnLODLevelChange(LODLevel level) {
  ReplaceViewByLod(level);
  if (level == LODLevel::ViewCulling) HideName();
  if (level == LODLevel::Default) ShowName();
}

void ActorDataDriver::OnModelDestroy() {
  // The base has already set waitRecover, so unlike OnDead this does not hold the driver back
  // until the death has been shown.
  if (!IsCulled()) PlayDeath();
}

void ActorDataDriver::ReplaceViewByLod(LODLevel level) {
  if (level == LODLevel::ViewCulling) {
    CancelBuild();
    ReplaceView(EmptyBodyViewReference::Instance());
  } else if (level == LODLevel::Default && !_buildViewOperation) {
    BuildActorView(_buildViewOperation.emplace().Token()).Forget();
  }
}

void ActorDataDriver::ReplaceView(Ref<Body::IActorView> newView) {
  OnRecover();
  view = std::move(newView);
  // Placed straight at the model, so that a new view does not glide in from elsewhere.
  view->SetPosition(Linked().position);
  view->SetRotation(LookRotation(kForward, Linked().direction));
}

Task<> ActorDataDriver::BuildActorView(CancellationToken token) {
  const OperationHelper::GetBiologyInfo fetch(_player->clientId, Linked().bodyIndex,
                                              playGroundController->seasonId);
  if (!fetch.IsDependentActive()) co_await fetch.ResolveDependent(token);
  // During the wait the creature may have left the view or been unlinked. Going on would put a
  // body over the empty view, or read a model that is gone.
  token.ThrowIfCancelled();
  // The owner could not be had, refused or cut off by a lost connection: the creature is still
  // there to be seen.
  if (!fetch.IsDependentActive()) co_return ReplaceView(Body::FakeBody::Create());
  const bool isCached = fetch.IsActive();
  // With the data at hand the body follows at once, and no placeholder needs to flash up.
  if (!isCached) ReplaceView(Body::FakeBody::Create());
  try {
    const std::shared_ptr<BiologyInfo> info = co_await fetch.GetOrFetch(token);
    token.ThrowIfCancelled();
    // Leaves the present view and keeps the operation set, so no new build starts while the
    // creature stays in view.
    if (!info) co_return;
    ReplaceView(BuildBody(Id(), playGroundController->gameMode, info->bodyMetadata));
    _buildViewOperation.reset();
  } catch (const std::exception&) {
    // A creature whose body cannot be built is still there to be seen.
    if (isCached && !token.IsCancelled()) ReplaceView(Body::FakeBody::Create());
    throw;
  }
}

void ActorDataDriver::CancelBuild() {
  // The field is emptied before Cancel, so that code which the cancellation wakes finds no build
  // under way.
  if (const auto build = std::exchange(_buildViewOperation, std::nullopt)) build->Cancel();
}

void ActorDataDriver::Smooth(float dt) {
  const ActorDataModel& model = Linked();
  Body::IActorView& shown = *view;
  shown.SetRotation(
      Slerp(shown.Rotation(), LookRotation(kForward, model.direction), dt * kRotationLerpSpeed));

  const Vector2 heading = model.direction;
  // Adds this frame's turn to a sum that decays below. At a dt of 0.02 the sum keeps 94% per
  // frame, so a steady turn of 1.5 degrees a frame settles at 25 degrees, a third of the full bend
  // at 75.
  _angularVelocity += SignedAngle({heading, 0}, {std::exchange(_lastDir, heading), 0}, kForward);
  shown.AnimationController().SetDirection(_angularVelocity / maxAngularVelocity);
  _angularVelocity = Lerp(_angularVelocity, 0.0F, dt * angularVelocityAttenuation);

  // The weight is a share of the remaining gap: at a dt of 0.02 the view covers a tenth of it in
  // this frame.
  shown.SetPosition(Lerp(shown.Position(), model.position, dt * kPositionLerpSpeed));
}

void ActorDataDriver::ShowName() {
  const Ref<UI::GamingPanel> panel = UI::OverlayGroup()->Find<UI::GamingPanel>();
  // Leaves _nameLayer null, which makes OnUpdate try again in the next frame.
  if (!panel) return;
  const bool isOwn = Linked().clientId == Game::Cache()->accountInfo.clientId;
  std::function<int()> generation;
  if (playGroundController->gameMode == GameMode::Survival) {
    // A rival's is the negative: the complement of an index is -(index + 1).
    generation = [model = Model(), isOwn] {
      // The cap keeps index + 1 from overflowing. A bodyIndex of 2 gives 3 for the player's own
      // creature and -3 for a rival's.
      const int index = std::min(model->bodyIndex, std::numeric_limits<int>::max() - 1);
      return isOwn ? index + 1 : ~index;
    };
  }
  _nameLayer = panel->nameLayer;
  _nameLayer->Register(
      this, [player = _player] { return player->playerName; },
      [isOwn] { return isOwn ? UI::kLocalPlayerNameColor : kWhite; },
      [ground = playGroundController, id = Id()] {
        return ground && ground->cameraAimTarget->focusTarget && ground->focusingAvatar == id;
      },
      generation);
}

void ActorDataDriver::HideName() {
  if (const auto layer = std::exchange(_nameLayer, nullptr)) layer->UnRegister(this);
}

}  // namespace Ovanta::GamePlay::DataDriven
