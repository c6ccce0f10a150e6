/*
 * Seats the members of a season that has yet to begin, under a countdown that later gives way to a
 * progress bar. Initialize must come first, since it stores the season that the countdown, the bar
 * and the bodies read. Each call of UpdateSeasonInfo gives newcomers the next seats and starts one
 * fetch per seat, which stands up a placeholder at once and swaps it for the member's body when
 * the data is in. The timers end with the page, and the bodies are given back after it closes.
 */
#include "game/flow/prepare/preparation_area_page.h"

#include "engine/core/streams.h"
#include "engine/reflect/type_builder.h"
#include "game/body/fake_body.h"
#include "game/core/config/client_config.h"
#include "game/core/game.h"
#include "game/flow/operations/get_biology_info.h"
#include "game/flow/widgets/body_stand.h"
#include "game/net/cache/client_cache.h"
#include "game/world/records/game_tips.h"

namespace Ovanta::UI {
namespace {

constexpr float kTipSeconds = 3;
constexpr float kProgressStep = 0.5F;
/// The bar is full this long before the start.
constexpr float kProgressLead = 2;

}  // namespace

void UiPreparationAreaPage_Seat::Describe(TypeBuilder<UiPreparationAreaPage_Seat>& type) {
  type.Base<Component>()
      .Field("playerName", &UiPreparationAreaPage_Seat::playerName)
      .Field("bodyPosition", &UiPreparationAreaPage_Seat::bodyPosition);
}

void UiPreparationAreaPage::Describe(TypeBuilder<UiPreparationAreaPage>& type) {
  type.Base<UiViewBase>()
      .Attribute(AssetPathAttribute("UI/Prefabs/UiPreparationAreaPage"))
      .Field("seats", &UiPreparationAreaPage::seats)
      .Field("countdownLabel", &UiPreparationAreaPage::countdownLabel)
      .Field("countdownRoot", &UiPreparationAreaPage::countdownRoot)
      .Field("progressRoot", &UiPreparationAreaPage::progressRoot)
      .Field("progressSlider", &UiPreparationAreaPage::progressSlider)
      .Field("selfNameColor", &UiPreparationAreaPage::selfNameColor)
      .Field("textTips", &UiPreparationAreaPage::textTips);
}

void UiPreparationAreaPage::Initialize(InitArg arg) {
  _season = arg;
  DisposeOnClose(Interval(1, {this, &UiPreparationAreaPage::UpdateCountdown}));
  DisposeOnClose(Interval(kTipSeconds, {this, &UiPreparationAreaPage::RefreshTips}));
  RefreshTips();
  countdownRoot->SetActive(true);
  progressRoot->SetActive(false);
}

void UiPreparationAreaPage::RefreshTips() { textTips->text = GamePlay::GameTips::GetRandom(); }

void UiPreparationAreaPage::UpdateCountdown() {
  // The deadline is compared with the server's clock, not the device's. Created at 12:00:00 with a
  // wait of 60 seconds, the season shows 15 at 12:00:45.
  const TimeSpan left =
      _season.seasonCreateTime + _season.maxWaitTime - Game::Cache()->serverTime.Now();
  countdownLabel->text = std::to_string(duration_cast<std::chrono::seconds>(left).count());
}

void UiPreparationAreaPage::UpdateSeasonInfo(const Network::Client::SeasonInfo& info) {
  for (const int clientId : info.memberIds) {
    // Taken before the insert, the set's size is the next seat's index. With two members seated, a
    // known id changes nothing and a new one gets index 2. Members beyond the last seat are still
    // remembered, but nothing is fetched for them.
    const std::size_t index = _joinedMember.size();
    if (_joinedMember.insert(clientId).second && index < kSeatCount) {
      FetchMember(clientId, index, GetCancellationToken()).Forget();
    }
  }
}

void UiPreparationAreaPage::OnSeasonStart() {
  countdownRoot->SetActive(false);
  progressRoot->SetActive(true);
  const int delay = (*Game::Config())[_season.mode]->seasonSetting.waitGameBeginSecs;
  // A delay of 10 seconds gives a bar of 8, filled in sixteen steps. The lower bound keeps the
  // divisor positive for short delays: 1 second gives 0.5, full at the first step.
  const float length = std::max(static_cast<float>(delay) - kProgressLead, kProgressStep);
  const auto advance = [this, length, elapsed = 0.0F]() mutable {
    elapsed += kProgressStep;
    progressSlider->SetTargetValue(elapsed / length);
  };
  DisposeOnClose(Interval(kProgressStep, {this, advance}));
}

void UiPreparationAreaPage::OnAfterClose() {
  // Forgetting who is shown keeps OnUpdate from writing names to seats whose bodies are gone.
  _shown = {};
  for (std::size_t index = 0; index < kSeatCount; ++index) Vacate(index);
}

Task<> UiPreparationAreaPage::FetchMember(int clientId, std::size_t index, CancellationToken ct) {
  const Ref<UiPreparationAreaPage_Seat> seat = seats.at(index);
  _bodies[index] = Body::FakeBody::Create();
  StandIn(*seat->bodyPosition, _bodies[index]->GetTransform());

  const OperationHelper::GetBiologyInfo body(clientId, 0, Game::Cache()->joinInfo.value().seasonId);
  if (!body.IsDependentActive()) co_await body.ResolveDependent(ct);
  // The request's failure has been logged, and the placeholder stays.
  if (!body.IsDependentActive()) co_return;
  const auto info = co_await body.GetOrFetch(ct);
  // After a wait the page may have closed. A body placed once OnAfterClose has emptied the seats
  // would not be given back.
  ct.ThrowIfCancelled();
  const auto member = Game::Cache()->Players().Find(clientId);
  if (!info || !member) co_return;

  // The placeholder must go back before the slot is overwritten, as the slot is what Vacate finds
  // it by.
  Vacate(index);
  _bodies[index] = StandBody(*seat->bodyPosition, _season.mode, info->bodyMetadata);
  seat->playerName->text = member->playerName;
  seat->playerName->color =
      clientId == Game::Cache()->accountInfo.clientId ? selfNameColor : kWhite;
  // Set last, so OnUpdate leaves the seat's name alone until the body stands.
  _shown.at(index) = clientId;
}

void UiPreparationAreaPage::OnUpdate() {
  for (std::size_t index = 0; index < kSeatCount; ++index) {
    if (!_shown.at(index)) continue;
    const auto member = Game::Cache()->Players().Find(*_shown.at(index));
    if (member) seats.at(index)->playerName->text = member->playerName;
  }
}

// The slot is emptied as its body is taken out, so a second call, or one for a seat never used,
// does nothing.
void UiPreparationAreaPage::Vacate(std::size_t index) {
  if (const auto body = std::exchange(_bodies[index], nullptr)) body->Recovery();
}

}  // namespace Ovanta::UI
