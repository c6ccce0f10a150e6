/*
 * Takes a request from creation to outcome: `Complete` stores the answer, then either turns its
 * error code into a stored exception or raises the typed completion event. `Wait` only watches
 * `_isDone`, so the error of an answer reaches the waiting code through `Exception` and the tests
 * built on it, not as a throw. `Reset` clears the stored outcome before another try.
 */
#include "game/net/requests/request_handler.h"

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/reflect/enum_name.h"
#include "engine/system/data_folder.h"
#include "engine/tasks/waits.h"
#include "engine/text/debug_text.h"
#include "game/core/logging/game_log.h"

namespace Ovanta::Network::Client {

using Exceptions::ClientSessionException;

RequestHandlerBase<>::RequestHandlerBase(ServerCommand command)
    : _token(NewUuid()), _commandType(command) {}

const ClientSessionException* RequestHandlerBase<>::Exception() const {
  try {
    // Rethrowing is the way to reach the object inside an `exception_ptr`. `Complete` stores only
    // this exception type, so the catch below always matches.
    if (_exception) std::rethrow_exception(_exception);
    return nullptr;
  } catch (const ClientSessionException& error) {
    return &error;  // `_exception` keeps it.
  }
}

bool RequestHandlerBase<>::IsConnectionLost() const {
  const ClientSessionException* error = Exception();
  return error != nullptr && error->errCode == static_cast<int>(ServerErrorCode::ConnectionLost);
}

std::string RequestHandlerBase<>::ToString() const {
  const std::string id = RequestId();
  return fmt::format(
      "[<color=green>{}</color>] Token:<color=cyan>{}</color>, RequestId:{}, IsError:{}",
      EnumName(_commandType), GameLog::ToShortGuid(_token), id == _token ? "[ASGUID]" : id,
      DebugText(IsError()));
}

Task<> RequestHandlerBase<>::Wait(CancellationToken ct) {
  ct.ThrowIfCancelled();
  if (!_isDone) co_await Until([this] { return _isDone; }, ct);
}

void RequestHandlerBase<>::Complete(SharedResponse response) {
  // Stored before the check, so that `AnyResponse` finds the answer after an error too.
  _response = response;
  try {
    ErrorCodeAssertion::IsNotError(response->errorCode);
  } catch (const ClientSessionException& error) {
    // The guard runs after the handler, even when that throws, so the waiting code is released
    // either way and finds `_exception` already set.
    const ScopeExit finish([this] { _isDone = true; });
    _exception = std::current_exception();
    Log::Write(Log::Level::Error, error.ToString());
    handleException(error);
    return;
  }
  _isDone = true;
  if (!_disableLog) {
    GameLog::ConnectionInfo(fmt::format("请求完成[<color=green>{}</color>], response:{}",
                                        EnumName(_commandType), response->ToString()));
  }
  // Subscribers run when the request already counts as done, so they can read its response.
  RaiseComplete(*response);
}

void RequestHandlerBase<>::Reset() {
  _isDone = false;
  _exception = nullptr;
  _response = nullptr;
}

const Request::ResponseBase& RequestHandlerBase<>::AnyResponse() const {
  if (!_response) throw std::logic_error(EnumName(_commandType) + " has no response");
  return *_response;
}

}  // namespace Ovanta::Network::Client
