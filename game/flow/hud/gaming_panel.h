/// What lies over the playground during a season: the clock, the player's DNA and breeding, the
/// figures of the creature in focus, and the pointer's hold on the camera.
#pragma once

#include <optional>

#include "engine/ui/pointer_events.h"
#include "game/flow/hud/floating_text_layer.h"
#include "game/flow/view_prelude.h"
#include "game/net/cache/client_cache.h"
#include "game/world/playground/play_ground_controller.h"
#include "game/world/properties/property_template.h"
#include "toolkit/ui/binding/observable_value.h"
#include "toolkit/ui/views/bound_view.h"

namespace Ovanta::UI {

/// Single bits, so that a widget can show for several.
enum class AgentState { Alive = 1, Dead = 2, UnFocus = 4 };

struct GamingPanelModel final : ObservableTemplate {
  static void Describe(TypeBuilder<GamingPanelModel>& type);

  ObservableEnum<GameMode> gameMode;
  ObservableValue<bool> isBreedAbleMode;
  ObservableValue<bool> isSpectateMode;
  ObservableValue<std::pair<int, int>> dna;
  ObservableEnum<AgentState> agentState{AgentState::Alive};
  ObservableValue<TimeSpan> seasonCountdown;
  ObservableValue<TimeSpan> breedTimeLeft;
  ObservableValue<bool> canBreed;
  /// The shown creature's place among its player's, from 1; 0 when it is gone.
  ObservableValue<int> focusIndex;
  ObservableValue<int> actorCount;
  ObservableValue<std::pair<float, float>> hp;
  ObservableValue<std::pair<float, float>> energy;
  ObservableValue<float> attack;
  ObservableValue<float> speed;
  ObservableValue<float> defence;
  ObservableValue<int> size;
  ObservableValue<float> consume;
  /// Whether the figures above are the shown creature's. Until then they are left blank, so that
  /// none of them reads as a zero.
  ObservableValue<bool> figuresKnown;
};

class GamingPanel final : public BoundView<GamingPanelModel>,
                          public IUiViewInitialization<Ref<GamePlay::PlayGroundController>> {
 public:
  using ViewModel = GamingPanelModel;

  static void Describe(TypeBuilder<GamingPanel>& type);

  void Initialize(Ref<GamePlay::PlayGroundController> controller) override;
  void SetSpectateMode();

  /// In free aim the camera stays where it is dragged.
  bool IsFreeAimMode() const { return _isFreeAimMode; }
  void SetFreeAimMode(bool enable);
  /// Returns the camera to the shown creature, or failing that to the next.
  void LocateFocusingActor();

  void OnReeditBodyButtonClick() { OnReeditBiology(); }
  void OnBtnQuitSpectateClick() { OnQuitSpectate(); }
  void OnFocusTargetChange();
  void OnBeginDrag(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnEndDrag(const PointerEvent& event) { OnDrag(event); }
  /// A tap on one of the player's creatures focuses it.
  void OnClick(const PointerEvent& event);

  Event<> OnReeditBiology;
  Event<> OnQuitSpectate;

  Ref<FloatingTextLayer> nameLayer;

 private:
  void OnBeforeOpen() override;
  void OnUpdate() override;

  /// The clock, the DNA and the breeding, from the season and the player: at once on setup, so that
  /// the first frame shows them, and in every frame after.
  void ShowTheSeason();
  void UpdateCurrentFocusingAvatar();
  void SetupInfo(const GamePlay::BiologyInfo& body);
  void RefreshFocusIndex();

  Ref<RectTransform> rootBreed;
  float cameraMoveSpeed = 0.1F;

  Ref<GamePlay::PlayGroundController> _controller;
  /// The creature whose figures are shown.
  std::shared_ptr<GamePlay::DataDriven::ActorDataModel> _targetData;
  std::optional<GamePlay::PropertyTemplate> _targetProperty;
  int _current = -1;
  std::shared_ptr<Network::Client::ClientCache> _clientCache;
  std::shared_ptr<GamePlay::DataDriven::GameDataBuffer> _dataBuffer;
  bool _isFreeAimMode = false;
};

}  // namespace Ovanta::UI
