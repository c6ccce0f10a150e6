/// Seats a season's members while it waits for its players, and then for its start.
#pragma once

#include <array>
#include <set>

#include "engine/ui/text.h"
#include "game/body/actor_view.h"
#include "game/flow/view_prelude.h"
#include "game/net/cache/season_records.h"
#include "toolkit/ui/widgets/ease_slider.h"

namespace Ovanta::UI {

class UiPreparationAreaPage_Seat final : public Component {
 public:
  static void Describe(TypeBuilder<UiPreparationAreaPage_Seat>& type);

  Ref<Text> playerName;
  Ref<RectTransform> bodyPosition;
};

struct PreparationArg {
  GameMode mode{};
  DateTime seasonCreateTime;
  /// For players to join.
  TimeSpan maxWaitTime{};
};

class UiPreparationAreaPage final : public UiViewBase,
                                    public IUiViewInitialization<PreparationArg> {
 public:
  using InitArg = PreparationArg;

  static void Describe(TypeBuilder<UiPreparationAreaPage>& type);

  void Initialize(InitArg arg) override;
  void RefreshTips();
  /// In whole seconds, which go negative once the time has passed.
  void UpdateCountdown();
  /// Seats the members that are new, for as long as there are seats.
  void UpdateSeasonInfo(const Network::Client::SeasonInfo& info);
  /// Replaces the countdown by a bar that fills over the start delay.
  void OnSeasonStart();
  void SetFrameBufferProgress(float progress) { progressSlider->SetTargetValue(progress); }

 private:
  static constexpr std::size_t kSeatCount = 6;

  void OnAfterClose() override;
  /// A seat's name follows its member's record, since a robot gives way to a player who is known
  /// later under the same name.
  void OnUpdate() override;

  Task<> FetchMember(int clientId, std::size_t index, CancellationToken ct);
  void Vacate(std::size_t index);

  std::vector<Ref<UiPreparationAreaPage_Seat>> seats;
  Ref<Text> countdownLabel;
  Ref<SceneObject> countdownRoot;
  Ref<SceneObject> progressRoot;
  Ref<BrumelToolkit::UI::Components::EaseSlider> progressSlider;
  Color selfNameColor;
  Ref<Text> textTips;

  InitArg _season;
  /// By seat: a placeholder, and then the member's own body.
  std::array<Ref<Body::ActorViewComponent>, kSeatCount> _bodies;
  /// By seat: the member shown, once their body is.
  std::array<std::optional<int>, kSeatCount> _shown;
  std::set<int> _joinedMember;
};

}  // namespace Ovanta::UI
