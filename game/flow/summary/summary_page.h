/// How the player's species fared in a season, with its bodies standing in the page.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/view_prelude.h"
#include "game/world/records/play_records.h"

namespace Ovanta::Body {
class BodyController;
}

namespace Ovanta::UI {

class SummaryPage final : public UiViewBase,
                          public Completable<>,
                          public IUiViewInitialization<GamePlay::SeasonSummaryInfo> {
 public:
  enum class AchievementType { Winner = 0, Survive = 1, Extinction = 2 };

  static void Describe(TypeBuilder<SummaryPage>& type);

  static AchievementType GetAchievementType(const GamePlay::SeasonSummaryInfo& info);
  /// The births less the deaths.
  static int CalculateSurvivalLeft(const GamePlay::SeasonSummaryInfo& info);

  void Initialize(GamePlay::SeasonSummaryInfo info) override;

 private:
  void OnAfterClose() override;

  void ShowOutcome(const GamePlay::SeasonSummaryInfo& info);
  /// The history is oldest first. Of one that is too long, the newest bodies are shown.
  void ShowBodies(const GamePlay::SeasonSummaryInfo& info);
  /// An entry that is empty or cannot be read leaves its slot empty.
  void SetBiologyView(std::size_t index, const std::string& json);

  Ref<Text> score;
  Ref<Text> survivalCount;
  Ref<Text> deadForStarve;
  Ref<Text> deadForBattle;
  /// Those that lived out their lives, which the other figures leave out.
  Ref<Text> deadForAge;
  Ref<Text> survivalTime;
  Ref<Text> totalCount;
  Ref<Text> labelInfo;
  /// Each is hidden when a body takes its place.
  std::vector<Ref<Image>> bodyViews;
  std::vector<Ref<SceneObject>> hideOnBattleMode;

  std::vector<Ref<Body::BodyController>> _bodyControllers;
};

}  // namespace Ovanta::UI
