/// Sending a request and waiting for its outcome, in one step.
#pragma once

#include "game/core/game.h"
#include "game/net/game_client_connector.h"
#include "game/net/requests/requests.h"

namespace Ovanta {

/// Gives the request once it is done, which includes its failure. Throws without a connection.
template <class TRequest, class... Args>
Task<std::shared_ptr<TRequest>> AskServer(CancellationToken ct, Args... args) {
  const auto request = Game::Connector()->SendRequest(std::make_shared<TRequest>(args...));
  co_await request->Wait(ct);
  co_return request;
}

}  // namespace Ovanta
