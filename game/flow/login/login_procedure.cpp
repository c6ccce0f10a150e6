/*
 * Drives one login from entry to exit. Each entry renews the shared context, then starts the phase
 * machine, which is built once and used again. When the phases reach their end point, the
 * account's season status picks the way on. Leaving stops the machine before it clears the
 * context.
 */
#include "game/flow/login/login_procedure.h"

#include "game/core/game.h"
#include "game/flow/season/join_season.h"
#include "game/flow/summary/summary.h"
#include "game/net/cache/client_cache.h"

namespace Ovanta::Procedure {

using Network::Client::PlayerSeasonStatus;
using ProgressGroup::ProgressSequence;

std::any LoginProcedure::SubProcedure() const {
  return _loginProcedureController ? _loginProcedureController->CurrentState()
                                   : EnterGamePhase::None;
}

void LoginProcedure::OnAfterEnter() {
  // Must come first, as the machine is built around this context.
  InitContext();
  if (!_loginProcedureController) InitProcedureController();
  // Else the bar of a login after a reboot starts full, and drops as the phases begin.
  for (const auto& counted : CountedPhases()) counted->ResetProgress();
  _loginProcedureController->Start(EnterGamePhase::OpenStartPage);
}

void LoginProcedure::OnBeforeExit() {
  GameProcedureBase::OnBeforeExit();
  _loginProcedureController->Stop();
  _enterGameContext->Reset();
}

void LoginProcedure::InitContext() {
  // Reset in place, because the machine made on the first entry was given this same object.
  if (_enterGameContext) {
    _enterGameContext->Reset();
  } else {
    _enterGameContext = std::make_shared<EnterGameContext>(Game::Connector().Shared());
  }
  // Set only after the reset, which would wipe both the token and the sequence.
  _enterGameContext->entry = EntryToken();
  // Handed over as a callback, since on the first entry the phases are not made yet.
  _enterGameContext->progressSequence.emplace(
      [self = Ref(this)] { return self->SelectProgressProvider(); });
}

void LoginProcedure::InitProcedureController() {
  _loginProcedureController = std::make_shared<PhaseMachine>(_enterGameContext);
  _phases = {std::make_shared<OpenStartPagePhase>(), std::make_shared<LoadingCoreAssetPhase>(),
             std::make_shared<ConnectToServerPhase>(),
             std::make_shared<DownloadClientConfigPhase>(), std::make_shared<LoginPhase>()};
  for (const auto& phase : _phases) _loginProcedureController->AddProcedureNode(phase);
  AddEndPoint(*_loginProcedureController, EnterGamePhase::GameStartDone,
              {this, &LoginProcedure::OnStartDone});
}

std::vector<std::shared_ptr<CountedPhase>> LoginProcedure::CountedPhases() const {
  std::vector<std::shared_ptr<CountedPhase>> counted;
  for (const auto& phase : _phases) {
    // Phases without a step count are left out: three of the five remain, with 4, 1 and 1 steps.
    if (auto each = std::dynamic_pointer_cast<CountedPhase>(phase)) counted.push_back(each);
  }
  return counted;
}

ProgressSequence::Providers LoginProcedure::SelectProgressProvider() const {
  const std::vector<std::shared_ptr<CountedPhase>> counted = CountedPhases();
  return {counted.begin(), counted.end()};
}

void LoginProcedure::OnStartDone() {
  Log::Info("登陆完成");
  switch (Game::Cache()->accountInfo.playerSeasonStatus) {
    case PlayerSeasonStatus::Joined:
      OperationHelper::JoinSeason::RejoinGround().Invoke(EntryToken());
      break;
    case PlayerSeasonStatus::Summary:
      // The reset on exit comes only after the summary, so the page is closed here.
      _enterGameContext->CloseStartPage();
      RunUnattended(SummaryLastSeason({this, [this] { ToNext(GameProcedure::Home); }}));
      break;
    default:
      ToNext(GameProcedure::Home);
  }
}

Task<> LoginProcedure::SummaryLastSeason(Handler<> callback) {
  const CancellationToken entry = EntryToken();
  const Network::Client::AccountInfo account = Game::Cache()->accountInfo;
  const bool goesOn = co_await OperationHelper::Summary::OpenSummaryPageAndWaitComplete(
      account.clientId, account.joinedSeasonId, entry);
  // A login that was left during the summary must not go on to home.
  entry.ThrowIfCancelled();
  // On false the callback is not called, so nothing here leads home.
  if (!goesOn) co_return;
  callback();
}

}  // namespace Ovanta::Procedure
