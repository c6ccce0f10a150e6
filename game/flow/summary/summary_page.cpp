/*
 * Turns the summary of a season into texts, a sound and standing bodies. `Initialize` does it all
 * in one pass: it shows the outcome, writes the counts and builds bodies from the JSON of the
 * history. The page owes each of these bodies a `Recovery`, so they are held in `_bodyControllers`
 * until `OnAfterClose`.
 */
#include "game/flow/summary/summary_page.h"

#include <span>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/text/formats.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game.h"
#include "game/core/text/localize_util.h"
#include "game/flow/widgets/body_stand.h"

namespace Ovanta::UI {
namespace {

using GamePlay::SeasonSummaryInfo;
using Ovanta::Util::LocalizeUtil::SetLocalParam;
using Ovanta::Util::LocalizeUtil::SetTerm;

/// A battle has one body, which stands in the middle.
constexpr std::size_t kBattleSlot = 1;

void SetNumber(const Text& label, int number) {
  SetLocalParam(label, std::to_string(number), true);
}

}  // namespace

void SummaryPage::Describe(TypeBuilder<SummaryPage>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/SummaryPage"))
      .Field("score", &SummaryPage::score)
      .Field("survivalCount", &SummaryPage::survivalCount)
      .Field("deadForStarve", &SummaryPage::deadForStarve)
      .Field("deadForBattle", &SummaryPage::deadForBattle)
      .Field("deadForAge", &SummaryPage::deadForAge)
      .Field("survivalTime", &SummaryPage::survivalTime)
      .Field("totalCount", &SummaryPage::totalCount)
      .Field("labelInfo", &SummaryPage::labelInfo)
      .Field("bodyViews", &SummaryPage::bodyViews)
      .Field("hideOnBattleMode", &SummaryPage::hideOnBattleMode);
}

// Death is asked about first, so a dead species of rank 1 counts as `Extinction`. Among the
// living, rank 1 gives `Winner` and rank 2 gives `Survive`.
SummaryPage::AchievementType SummaryPage::GetAchievementType(const SeasonSummaryInfo& info) {
  if (info.isDead) return AchievementType::Extinction;
  return info.rank == 1 ? AchievementType::Winner : AchievementType::Survive;
}

// Of 10 born, 3 dead of age, 2 in battle and 4 of hunger leave 1; with 12 deaths the result would
// be -2. The first operand makes the whole sum 64 bits wide, so its steps do not overflow.
int SummaryPage::CalculateSurvivalLeft(const SeasonSummaryInfo& info) {
  // The figures are the server's, and need not fit together.
  return static_cast<int>(std::int64_t{info.totalBorn} - info.totalDeadByLifeEnd -
                          info.totalDeadByBattle - info.totalDeadByHungry);
}

void SummaryPage::Initialize(SeasonSummaryInfo info) {
  score->text = fmt::format("+{0}", info.awardScore);
  ShowOutcome(info);
  SetNumber(*totalCount, info.totalBorn);
  SetNumber(*survivalCount, CalculateSurvivalLeft(info));
  SetNumber(*deadForStarve, info.totalDeadByHungry);
  SetNumber(*deadForBattle, info.totalDeadByBattle);
  SetNumber(*deadForAge, info.totalDeadByLifeEnd);
  ShowBodies(info);
}

void SummaryPage::OnAfterClose() {
  // The list is emptied before the first body goes back, so a second call would find nothing to
  // recycle again.
  for (const auto& body : std::exchange(_bodyControllers, {})) body->Recovery();
}

void SummaryPage::ShowOutcome(const SeasonSummaryInfo& info) {
  Game::Audio()->PlayOnce(info.isDead ? "Sound/extince" : "Sound/complete");
  switch (GetAchievementType(info)) {
    case AchievementType::Extinction:
      SetTerm(*labelInfo, "result_extinct");
      SetLocalParam(*survivalTime, FormatTimeSpan(info.endTime - info.startTime, R"(mm\:ss)"),
                    true);
      // Returns where the other cases break, because the line after the switch would replace the
      // term of the time just written.
      return;
    case AchievementType::Winner:
      SetTerm(*labelInfo, "result_winner");
      break;
    case AchievementType::Survive:
      SetTerm(*labelInfo, "result_rank");
      SetNumber(*labelInfo, info.rank);
  }
  SetTerm(*survivalTime, "result_time_full");
}

void SummaryPage::ShowBodies(const SeasonSummaryInfo& info) {
  const std::vector<std::string>& history = info.bodyHistory;
  if (info.mode == GameMode::Survival) {
    // With five entries and three slots, entries 2 to 4 go to slots 0 to 2; with two entries,
    // slots 0 and 1 are filled. The smaller size is needed because `last` must not be asked for
    // more than the span holds.
    const auto newest = std::span(history).last(std::min(history.size(), bodyViews.size()));
    for (std::size_t slot = 0; slot < newest.size(); ++slot) SetBiologyView(slot, newest[slot]);
    return;
  }
  for (const Ref<SceneObject>& object : hideOnBattleMode) object->SetActive(false);
  // Every mode but `Survival` comes here and shows the first entry alone. `front` needs an entry,
  // so an empty history shows no body.
  if (!history.empty()) SetBiologyView(kBattleSlot, history.front());
}

void SummaryPage::SetBiologyView(std::size_t index, const std::string& json) {
  if (json.empty()) return;
  // Guarded for each entry, so that one which fails does not keep the others from being shown. The
  // image is hidden last, and therefore stays visible when its body could not be built.
  Log::Guarded([&] {
    Image& slot = *bodyViews.at(index);
    _bodyControllers.push_back(StandBody(slot.GetTransform(), GameMode::Survival,
                                         Body::Metadata::BodyMetadata::FromJson(json)));
    slot.SetEnabled(false);
  });
}

}  // namespace Ovanta::UI
