/*
 * Takes the player into a season, new or already joined, and hands over to the prepare procedure.
 * Invoke starts one of two coroutines, which ask the server, register the join info and end in
 * EnterSeason. A refusal leads home through ReturnHome, while an exception is left to
 * RebootIfFails.
 */
#include "game/flow/season/join_season.h"

#include "game/core/analytics/analytics_tracker.h"
#include "game/flow/ask_server.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/procedure/recovery.h"
#include "game/world/properties/property_data.h"
#include "toolkit/fsm/procedure_state_machine.h"

namespace Ovanta::OperationHelper {
namespace {

using namespace Network::Request;
using Procedure::GameplayParam;
using Procedure::JoinType;

void EnterSeason(GameplayParam param) {
  // Stored before the jump, because the prepare procedure reads the mode from here.
  Game::Context().gameplayParam = std::move(param);
  Game::Instance()->GameProcedureController().Jump(GameProcedure::Prepare);
}

/// Unless the connection is lost, which is the reboot's to tell.
void ReturnHome(const Network::Client::RequestHandlerBase<>& failed) {
  if (!failed.IsRefused()) return;
  // A rejoin can be refused at its second request, when its join info is already registered, so
  // the season's data is cleared on the way home.
  Game::Context().Clean(CleanFlag::SeasonData);
  Game::Instance()->GameProcedureController().Jump(GameProcedure::Home);
  UI::TellPlayer("join_refused");
}

Task<> FirstJoin(GameplayParam param, CancellationToken ct) {
  const int clientId = Game::Cache()->accountInfo.clientId;
  const int dnaUsed =
      GamePlay::Property::PropertyData<>::DnaUsed(param.mode, param.startupBiologyBody).Value();
  AnalyticsTracker::SeasonStart(param.mode);
  const auto join = co_await AskServer<RequestJoinSeason>(
      ct, clientId, param.mode, param.startupBiologyBody, dnaUsed, param.initDnaLevel);
  if (join->IsError()) co_return ReturnHome(*join);
  Game::Cache()->RegisterJoinInfo(join->Response().joinInfo);
  EnterSeason(param);
}

Task<> Rejoin(GameplayParam param, CancellationToken ct) {
  // Only the client id is sent; the answer says which season the player belongs to.
  const auto join = co_await AskServer<RequestJoinSeason>(ct, Game::Cache()->accountInfo.clientId);
  if (join->IsError()) co_return ReturnHome(*join);
  Game::Cache()->RegisterJoinInfo(join->Response().joinInfo);

  const auto season = co_await AskServer<RequestSeasonInfo>(ct, join->Response().joinInfo.seasonId);
  if (season->IsError()) co_return ReturnHome(*season);
  // A rejoin starts out with a default mode. The season's own must replace it before EnterSeason,
  // since the prepare procedure picks its settings by it.
  param.mode = season->Response().seasonInfo.mode;
  EnterSeason(param);
}

}  // namespace

JoinSeason JoinSeason::JoinNewGround(GameMode mode, Body::Metadata::SharedBody startupBodyData,
                                     int initDnaLevel) {
  return {{mode, JoinType::FirstJoin, std::move(startupBodyData), initDnaLevel}};
}

JoinSeason JoinSeason::RejoinGround() { return {{GameMode{}, JoinType::Rejoin, nullptr, 0}}; }

// Returns at once. The coroutines take their own copies of the parameters and the token, so this
// object need not outlive the call.
void JoinSeason::Invoke(const CancellationToken& ct) const {
  using Procedure::RebootIfFails;
  if (param.joinType == JoinType::FirstJoin) RebootIfFails(FirstJoin(param, ct), ct).Forget();
  if (param.joinType == JoinType::Rejoin) RebootIfFails(Rejoin(param, ct), ct).Forget();
}

}  // namespace Ovanta::OperationHelper
