/// A session is a connected socket seen as a stream of frames. A factory makes sessions, numbers
/// them and updates them once a frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/prelude.h"

namespace Ovanta::Network::Socket {
class TcpSocket;
}

namespace Ovanta::Network::Socket::Session {

class ISession;
class ISessionFactory;

using SessionDisposeDelegate = Handler<ISession&>;

class ISession {
 public:
  virtual ~ISession() = default;

  virtual bool IsConnected() const = 0;
  /// Starts receiving. A shared socket stays open when the session closes.
  virtual void Attach(std::shared_ptr<TcpSocket> socket, bool isShared) = 0;
  /// On the main thread: delivers what has happened since the last call.
  virtual void Update(float deltaTime) = 0;
  virtual void Close() = 0;
  /// Sends one whole frame, from any thread. A refusal is logged.
  virtual bool SendMessage(std::string_view buff, std::string token) = 0;
  virtual std::string ToString() const = 0;

  /// Raised inside the first `Close`.
  Event<ISession&> OnDisposeEvent;
  Ref<ISessionFactory> factory;
  int id = 0;
};

/// Null stays null; a session of another class throws `std::bad_cast`.
template <class T>
std::shared_ptr<T> SessionCast(const std::shared_ptr<ISession>& session) {
  return session ? std::shared_ptr<T>(session, &dynamic_cast<T&>(*session)) : nullptr;
}

class ISessionFactory {
 public:
  virtual ~ISessionFactory() = default;

  /// From any thread.
  virtual std::shared_ptr<ISession> Create() = 0;
  /// The session is updated no more, and let go at the next frame.
  virtual void DisposeSession(ISession& session) = 0;

  template <class T = ISession>
  std::vector<std::shared_ptr<T>> GetSessions() const {
    std::vector<std::shared_ptr<T>> sessions;
    for (const auto& session : Sessions()) sessions.push_back(SessionCast<T>(session));
    return sessions;
  }

 private:
  virtual std::vector<std::shared_ptr<ISession>> Sessions() const = 0;
};

}  // namespace Ovanta::Network::Socket::Session
