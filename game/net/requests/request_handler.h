/// A request is one object, which carries its arguments and later its outcome. Nothing is thrown
/// into the code that waits for it, and every request that is sent ends: with its answer, with an
/// error when it cannot be sent or its connection is lost first (an answer 15 seconds late counts
/// as that), or aborted when the game closes the connection.
///
///     const auto login = Game::Connector()->SendRequest(std::make_shared<RequestLogin>(id));
///     co_await login->Wait(ct);
///     if (!login->IsError()) Use(login->Response().accountInfo);
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/net/protocol/messages_fwd.h"
#include "game/net/protocol/server_command.h"
#include "game/net/protocol/server_errors.h"
#include "game/net/requests/response_base.h"
#include "game/prelude.h"

namespace Ovanta::Network::Client {

using SharedResponse = std::shared_ptr<Request::ResponseBase>;

/// A request as the connection sees it.
class IRequestHandler {
 public:
  virtual ~IRequestHandler() = default;

  /// What the answer must echo.
  virtual const std::string& Token() const = 0;
  /// Of several requests with one id, only one is in flight at a time.
  virtual std::string RequestId() const = 0;
  virtual ServerCommand CommandType() const = 0;
  virtual bool DisableLog() const = 0;
  virtual const std::type_info& ResponseType() const = 0;
  virtual bool IsDone() const = 0;
  virtual bool IsError() const = 0;
  virtual bool IsAborted() const = 0;
  virtual std::string ToString() const = 0;

  /// An empty answer to this request, made without the server.
  virtual SharedResponse CreateMemoryResponse() const = 0;
  /// `response` is of the `ResponseType`.
  virtual void Complete(SharedResponse response) = 0;
  /// Ends it with neither an answer nor an error.
  virtual void Abort() = 0;
};

template <class TResponse = void>
class RequestHandlerBase;

/// Lives in a `shared_ptr`, which its `Wait` keeps.
template <>
class RequestHandlerBase<void> : public IRequestHandler,
                                 public std::enable_shared_from_this<RequestHandlerBase<>> {
 public:
  using ExceptionHandler = Handler<const Exceptions::ClientSessionException&>;
  using RequestCallback = Handler<const ProtoSync::Response&>;

  explicit RequestHandlerBase(ServerCommand command);

  const std::string& Token() const final { return _token; }
  void SetToken(std::string token) { _token = std::move(token); }
  std::string RequestId() const override { return _token; }
  ServerCommand CommandType() const final { return _commandType; }
  bool DisableLog() const final { return _disableLog; }
  void SetDisableLog(bool disable) { _disableLog = disable; }

  bool IsDone() const final { return _isDone; }
  bool IsError() const final { return _exception != nullptr; }
  bool IsAborted() const final { return _isAborted; }
  /// Null unless the answer had an error code.
  const Exceptions::ClientSessionException* Exception() const;
  /// Its connection was lost before the answer came. The reboot that the loss brings tells the
  /// player, so the caller of such a request says nothing of its own.
  bool IsConnectionLost() const;
  /// It failed, and not by a lost connection. This, never `IsError`, is the test before telling
  /// the player of a failure, so that a lost connection is not told twice.
  bool IsRefused() const { return IsError() && !IsConnectionLost(); }
  std::string ToString() const override;

  /// Until it is done. A cancelled token ends it with `CancelledError` even then, as it does any
  /// wait, so that a request that its own exception handler gave up is not read on.
  Task<> Wait(CancellationToken ct = {});
  void Complete(SharedResponse response) final;
  /// An envelope that has not been converted completes nothing.
  void Complete(const ProtoSync::Response&) {}
  void Abort() final { _isAborted = _isDone = true; }
  /// Readies it to be sent again, with the same token.
  void Reset();

  /// Called with the error of an answer, before the request is done.
  ExceptionHandler handleException;

 protected:
  /// Throws `std::logic_error` while there is none.
  const Request::ResponseBase& AnyResponse() const;

 private:
  virtual void RaiseComplete(const Request::ResponseBase& response) = 0;

  std::string _token;
  ServerCommand _commandType;
  bool _disableLog = false;
  std::exception_ptr _exception;
  SharedResponse _response;
  bool _isDone = false;
  bool _isAborted = false;
};

template <class TResponse>
class RequestHandlerBase : public RequestHandlerBase<> {
 public:
  using RequestHandlerBase<>::RequestHandlerBase;

  /// Empty after an error. Throws before the request is done, and when it was aborted.
  const TResponse& Response() const { return dynamic_cast<const TResponse&>(AnyResponse()); }
  const std::type_info& ResponseType() const final { return typeid(TResponse); }

  SharedResponse CreateMemoryResponse() const final {
    auto response = std::make_shared<TResponse>();
    response->token = Token();
    return response;
  }

  /// Only on success.
  Event<const TResponse&> OnComplete;

 private:
  void RaiseComplete(const Request::ResponseBase& response) final {
    OnComplete(dynamic_cast<const TResponse&>(response));
  }
};

}  // namespace Ovanta::Network::Client
