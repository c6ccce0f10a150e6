/// The factory of one class of sessions. It is made and destroyed on the main thread, and its
/// sessions and its ticker end with it.
#pragma once

#include <mutex>

#include "engine/scene/scene_object.h"
#include "game/net/session/session.h"

namespace Ovanta::Network::Socket::Session {

template <class T = void>
class SessionFactory;

template <>
class SessionFactory<void> : public ISessionFactory, public Trackable {
 public:
  ~SessionFactory() override;

  void AddSession(std::shared_ptr<ISession> session);
  void DisposeSession(ISession& session) final;

 protected:
  explicit SessionFactory(const std::string& sessionName);

 private:
  struct Wrapper {
    std::shared_ptr<ISession> session;
    bool purged = false;
  };

  std::vector<std::shared_ptr<ISession>> Sessions() const final;
  void OnTick(float delta);
  /// The first session from `index` on that is not purged, or null; `index` moves past it.
  std::shared_ptr<ISession> NextLive(std::size_t& index) const;
  void RemovePurged();

  Ref<SceneObject> _tickerObject;
  mutable std::mutex _mutex;
  int _idCounter = 0;
  std::vector<Wrapper> _wrappers;
};

template <class T>
class SessionFactory final : public SessionFactory<> {
 public:
  SessionFactory() : SessionFactory<>(TypeOf<T>().Name()) {}

  std::shared_ptr<ISession> Create() override {
    auto session = std::make_shared<T>();
    AddSession(session);
    return session;
  }
};

}  // namespace Ovanta::Network::Socket::Session
