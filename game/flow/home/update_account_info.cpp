/*
 * Asks the server for one account and stores the reply in the client cache before returning it, so
 * that caller and cache hold the same record.
 */
#include "game/flow/home/update_account_info.h"

#include "game/flow/ask_server.h"

namespace Ovanta::OperationHelper {

Task<UpdateAccountInfo::Result> UpdateAccountInfo::Update(int cid, CancellationToken ct) {
  const auto request = co_await AskServer<Network::Request::RequestAccountInfoGet>(ct, cid);
  if (request->IsError() || request->IsAborted()) co_return std::nullopt;
  Game::Cache()->RegisterAccountInfo(request->Response().accountInfo);
  co_return request->Response().accountInfo;
}

}  // namespace Ovanta::OperationHelper
