/*
 * Shows the state of the season and of the focused creature, and turns pointer input into camera
 * movement or a change of focus. `Initialize` must come first, as it supplies the controller, the
 * data sources and the view model. From then on `OnUpdate` polls: it notices a new focus, copies
 * the season's figures, then the creature's. Dragging enters free aim, where the camera target is
 * moved by hand; a tap on one's own creature or the focus button ends it.
 */
#include "game/flow/hud/gaming_panel.h"

#include "engine/physics/box_collider.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "game/body/body_controller.h"
#include "game/core/game.h"
#include "game/core/global_events.h"
#include "game/flow/home/tutorial.h"
#include "toolkit/ui/links/link_base.h"
#include "toolkit/ui/selection/selection_provider.h"

namespace Ovanta::UI {
namespace {

using BrumelToolkit::ObservableTemplates::Components::LinkBase;
using GamePlay::DataDriven::ActorDataModel;

constexpr float kLongestDragOffset = 7;
/// In pixels.
constexpr float kTapTolerance = 0.5F;

// Gives null when the ray hits nothing, when the collider has no selection provider, or when the
// provider's target is empty or has no body.
Ref<Body::BodyController> BodyAt(Vector2 screen) {
  const auto hit = Physics::Raycast(Game::Make<Camera>()->ScreenPointToRay(screen));
  const auto provider = hit ? hit->collider->GetComponent<Selection::SelectionProvider>() : nullptr;
  if (!provider || !provider->target) return nullptr;
  return provider->target->GetComponent<Body::BodyController>();
}

}  // namespace

void GamingPanelModel::Describe(TypeBuilder<GamingPanelModel>& type) {
  using Self = GamingPanelModel;
  type.Base<ObservableTemplate>()
      .RuntimeField("gameMode", &Self::gameMode)
      .RuntimeField("isBreedAbleMode", &Self::isBreedAbleMode)
      .RuntimeField("isSpectateMode", &Self::isSpectateMode)
      .RuntimeField("dna", &Self::dna)
      .RuntimeField("agentState", &Self::agentState)
      .RuntimeField("seasonCountdown", &Self::seasonCountdown)
      .RuntimeField("breedTimeLeft", &Self::breedTimeLeft)
      .RuntimeField("canBreed", &Self::canBreed)
      .RuntimeField("focusIndex", &Self::focusIndex)
      .RuntimeField("actorCount", &Self::actorCount)
      .RuntimeField("hp", &Self::hp)
      .RuntimeField("energy", &Self::energy)
      .RuntimeField("attack", &Self::attack)
      .RuntimeField("speed", &Self::speed)
      .RuntimeField("defence", &Self::defence)
      .RuntimeField("size", &Self::size)
      .RuntimeField("consume", &Self::consume)
      .RuntimeField("figuresKnown", &Self::figuresKnown);
}

void GamingPanel::Describe(TypeBuilder<GamingPanel>& type) {
  using Self = GamingPanel;
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/GamingPanel"))
      .Field("rootBreed", &Self::rootBreed)
      .Field("nameLayer", &Self::nameLayer)
      .Field("cameraMoveSpeed", &Self::cameraMoveSpeed)
      .Handler("OnReeditBodyButtonClick", &Self::OnReeditBodyButtonClick)
      .Handler("OnBtnQuitSpectateClick", &Self::OnBtnQuitSpectateClick)
      .Handler("OnFocusTargetChange", &Self::OnFocusTargetChange)
      .Handler("OnBeginDrag", &Self::OnBeginDrag)
      .Handler("OnDrag", &Self::OnDrag)
      .Handler("OnEndDrag", &Self::OnEndDrag)
      .Handler("OnClick", &Self::OnClick);
}

void GamingPanel::Initialize(Ref<GamePlay::PlayGroundController> controller) {
  _controller = std::move(controller);
  // The layer measures this rectangle whenever it places a label, so it has to be set before
  // labels are registered.
  nameLayer->Init(GetRectTransform());
  ViewModel& model = CreateTemplate();
  model.gameMode.SetEnumValue(_controller->gameMode);
  model.isBreedAbleMode.SetValue(_controller->gameMode == GameMode::Survival);
  DisposeOnClose(EventSystem::Subscribe<>(*Game::Events(),
                                          Events::GlobalEvents::Keys::AvatarDataDriverCountChanged,
                                          {this, &GamingPanel::RefreshFocusIndex}));
  _clientCache = Game::Cache().Shared();
  _dataBuffer = Game::DataBuffer().Shared();
  // Fills the model ahead of the binding below, so that the widgets find values at once.
  ShowTheSeason();
  // Bound now rather than in the first frame, so that the panel never shows a frame of empty
  // widgets.
  for (const auto& link : GetSceneObject().GetComponentsInChildren<LinkBase>()) link->TryBind();
}

void GamingPanel::SetSpectateMode() {
  // Has to follow `Initialize`, which creates the model and would otherwise set `isBreedAbleMode`
  // again from the game mode.
  Model().isSpectateMode.SetValue(true);
  Model().isBreedAbleMode.SetValue(false);
}

void GamingPanel::SetFreeAimMode(bool enable) {
  if (!_controller) return;
  // `focusTarget` and `_isFreeAimMode` are kept opposite: either the camera target follows the
  // creature or the player moves it.
  _controller->cameraAimTarget->focusTarget = !enable;
  _isFreeAimMode = enable;
  // `Alive` is written without a look at the creature. If it has been destroyed, `OnUpdate` puts
  // `Dead` back.
  Model().agentState.SetEnumValue(enable ? AgentState::UnFocus : AgentState::Alive);
}

void GamingPanel::LocateFocusingActor() {
  // Returns to the creature shown last if it still lives and the controller accepts it; otherwise
  // the focus moves on to the next.
  if (!IsAlive(_targetData) || !_controller->FocusDriverEntity(_targetData->id))
    _controller->FocusNext();
  SetFreeAimMode(false);
}

void GamingPanel::OnFocusTargetChange() {
  if (!_controller) return;
  // After a drag, the first press only brings the camera back to the creature. The next press
  // moves on to another.
  if (_isFreeAimMode) {
    LocateFocusingActor();
  } else {
    _controller->FocusNext();
  }
}

void GamingPanel::OnBeginDrag(const PointerEvent& event) {
  SetFreeAimMode(true);
  // The event that begins the drag carries movement as well, which would be lost if only later
  // events were applied.
  OnDrag(event);
}

void GamingPanel::OnDrag(const PointerEvent& event) {
  if (!_controller) return;
  const Vector2 offset = ClampMagnitude(-event.delta * cameraMoveSpeed, kLongestDragOffset);
  // The area is taken as centred on the origin, so half its size bounds each side: a width of 100
  // lets x run from -50 to 50.
  const Vector2 limit = _controller->cameraArea->Size() * 0.5F;
  Transform& aim = _controller->cameraAimTarget->GetTransform();
  const Vector3 from = aim.Position();
  aim.SetPosition({glm::clamp(Vector2(from) + offset * cameraMoveSpeed, -limit, limit), from.z});
}

void GamingPanel::OnClick(const PointerEvent& event) {
  // A press that has moved is no tap: from (100, 100) to (100, 101) the distance is 1, above the
  // tolerance, and the event is ignored.
  if (!_controller || glm::distance(event.pressPosition, event.position) > kTapTolerance) return;
  const Ref<Body::BodyController> body = BodyAt(event.position);
  if (!body) return;
  // Only a creature of the local account can take the focus. A tap on another's returns early and
  // leaves free aim as it was, while a tap on the focused one just ends free aim.
  if (body->ID() != _controller->focusingAvatar) {
    const auto actor = _dataBuffer->GetDataModel<ActorDataModel>(body->ID());
    if (!actor || actor->clientId != _clientCache->accountInfo.clientId) return;
    _controller->FocusDriverEntity(actor->id);
  }
  SetFreeAimMode(false);
}

void GamingPanel::OnBeforeOpen() {
  // The tutorial explains breeding, so it is offered in survival alone, and only if `Initialize`
  // has run before the panel opens.
  if (_controller && _controller->gameMode == GameMode::Survival) {
    TutoMgr::Instance().OnMsg(TutoMsgType::Pool, {rootBreed});
  }
}

void GamingPanel::ShowTheSeason() {
  ViewModel& model = Model();
  // While the time is unknown, the countdown keeps its last value.
  if (_dataBuffer->seasonTimeLeft) model.seasonCountdown.SetValue(*_dataBuffer->seasonTimeLeft);
  const auto local = _clientCache->Players().LocalPlayerData();
  if (!local) return;
  model.dna.SetValue({local->dna, local->dnaMax});
  model.breedTimeLeft.SetValue(local->breedTimeLeft);
  model.canBreed.SetValue(local->breedTimeLeft <= TimeSpan::zero());
}

void GamingPanel::OnUpdate() {
  // The playground goes first when play ends, while the panel is still fading.
  if (!_controller) return;
  UpdateCurrentFocusingAvatar();
  ViewModel& model = Model();
  ShowTheSeason();
  const auto local = _clientCache->Players().LocalPlayerData();
  if (!local) return;

  if (_targetData) {
    // A dead creature shows no health out of its full amount. The early return leaves its last
    // energy standing, and skips the breeding check below.
    if (_targetData->isDestroyed) {
      model.agentState.SetEnumValue(AgentState::Dead);
      model.hp.SetValue({0, _targetProperty->hp.Value()});
      return;
    }
    model.hp.SetValue({_targetData->health, _targetProperty->hp.Value()});
    model.energy.SetValue({_targetData->energy, _targetProperty->energy.Value()});
  }
  const auto timeLeft = _dataBuffer->seasonTimeLeft;
  // Breeding is switched off once the season will end before the wait does: with 20 seconds left
  // and a wait of 30 it goes, while at equal times it stays. Nothing in the update switches it on
  // again.
  if (model.isBreedAbleMode.Value() && timeLeft && *timeLeft < local->breedTimeLeft) {
    model.isBreedAbleMode.SetValue(false);
  }
}

void GamingPanel::UpdateCurrentFocusingAvatar() {
  const int id = _controller->focusingAvatar;
  // `_current` changes only once owner and body are both found, so each early return below means
  // another attempt in the next frame.
  if (id == _current) return;
  const auto actor = _dataBuffer->GetDataModel<ActorDataModel>(id);
  const auto owner = actor ? _clientCache->Players().Find(actor->clientId) : nullptr;
  if (!owner) return;
  const auto found = owner->biologyInfos.find(actor->bodyIndex);
  if (found == owner->biologyInfos.end() || !found->second->bodyMetadata) return;
  const GamePlay::BiologyInfo& body = *found->second;
  // Set first, so that a body whose figures cannot be worked out is reported once.
  _current = id;
  // Cleared before the figures are worked out and set only afterwards. If `SetupInfo` throws,
  // `_targetProperty` may be empty, and the missing target keeps `OnUpdate` from reading it.
  _targetData.reset();
  SetupInfo(body);
  _targetData = actor;
  RefreshFocusIndex();
}

void GamingPanel::SetupInfo(const GamePlay::BiologyInfo& body) {
  ViewModel& model = Model();
  // The template is kept in the member because `OnUpdate` needs its maxima in later frames. The
  // next change of focus replaces it, so no reference to it should be held across one.
  const GamePlay::PropertyTemplate& property =
      _targetProperty.emplace(model.gameMode.EnumValue(), body.bodyMetadata, false);
  // Health and energy start at 0 of their maxima; the present amounts follow from `OnUpdate` once
  // `_targetData` is set.
  model.hp.SetValue({0, property.hp.Value()});
  model.energy.SetValue({0, property.energy.Value()});
  model.attack.SetValue(property.attack.Value());
  model.speed.SetValue(property.speed.Value());
  model.defence.SetValue(property.defence.Value());
  model.size.SetValue(property.size.Value());
  model.consume.SetValue(property.basicConsume.Value());
  model.agentState.SetEnumValue(AgentState::Alive);
  model.figuresKnown.SetValue(true);
}

void GamingPanel::RefreshFocusIndex() {
  if (!_targetData) return;
  // By id, as the next-creature button goes, since the game data keeps no order.
  const std::set<int> ids = _dataBuffer->ActorIdsOf(_targetData->clientId);
  // With ids 4, 9 and 12, creature 9 shows as 2 of 3. Once it has died and left the set, the panel
  // shows 1 of 2, and with no creature left, 0 of 0.
  const auto shown = ids.find(_targetData->id);
  // Once it has died, the place of the one that the button goes to next, which is the first.
  const auto index = shown != ids.end() ? std::distance(ids.begin(), shown) + 1
                                        : std::min<std::ptrdiff_t>(1, std::ssize(ids));
  Model().focusIndex.SetValue(static_cast<int>(index));
  Model().actorCount.SetValue(static_cast<int>(ids.size()));
}

}  // namespace Ovanta::UI
