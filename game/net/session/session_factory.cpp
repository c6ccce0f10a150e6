/*
 * Keeps the list of sessions and, on each tick of a scene object that it owns, updates those that
 * are not purged. Disposing a session only marks its wrapper, on whichever thread that happens,
 * and OnTick drops the marked ones after its pass. The mutex guards the list and the id counter,
 * and is let go before a session is updated or closed, because that can come back through
 * DisposeSession, which takes the same non-recursive mutex.
 */
#include "game/net/session/session_factory.h"

#include "game/net/session/frame_ticker.h"

namespace Ovanta::Network::Socket::Session {

SessionFactory<>::SessionFactory(const std::string& sessionName)
    : _tickerObject(SceneObject::Create("Factory_" + sessionName)) {
  _tickerObject->AddComponent<FrameTicker>()->TickEvent.Add({this, &SessionFactory::OnTick});
  _tickerObject->KeepAcrossScenes();
}

SessionFactory<>::~SessionFactory() {
  for (const auto& session : Sessions()) session->Close();
  Destroy(_tickerObject);
}

void SessionFactory<>::AddSession(std::shared_ptr<ISession> session) {
  session->factory = this;
  session->OnDisposeEvent.Add({this, &SessionFactory::DisposeSession});
  const std::scoped_lock lock(_mutex);
  // The id is set before the push, since a tick may pick the session up as soon as it is in the
  // list.
  session->id = _idCounter++;
  _wrappers.push_back({std::move(session)});
}

void SessionFactory<>::DisposeSession(ISession& session) {
  const std::scoped_lock lock(_mutex);
  for (Wrapper& wrapper : _wrappers) {
    if (wrapper.session.get() == &session) wrapper.purged = true;
  }
}

std::vector<std::shared_ptr<ISession>> SessionFactory<>::Sessions() const {
  const std::scoped_lock lock(_mutex);
  std::vector<std::shared_ptr<ISession>> sessions;
  for (const Wrapper& wrapper : _wrappers) sessions.push_back(wrapper.session);
  return sessions;
}

void SessionFactory<>::OnTick(float delta) {
  // What a session delivers may end the connection, and this factory with it.
  const Ref<Trackable> alive(this);
  std::size_t index = 0;
  while (const std::shared_ptr<ISession> session = NextLive(index)) {
    session->Update(delta);
    if (!alive) return;
  }
  RemovePurged();
}

std::shared_ptr<ISession> SessionFactory<>::NextLive(std::size_t& index) const {
  const std::scoped_lock lock(_mutex);
  while (index < _wrappers.size()) {
    // The returned copy keeps the session alive through its Update, even if it is purged
    // meanwhile.
    if (const Wrapper& wrapper = _wrappers[index++]; !wrapper.purged) return wrapper.session;
  }
  return nullptr;
}

void SessionFactory<>::RemovePurged() {
  std::vector<Wrapper> removed;  // They end after the lock is released.
  const std::scoped_lock lock(_mutex);
  for (std::size_t i = 0; i < _wrappers.size();) {
    if (_wrappers[i].purged) {
      // The last wrapper fills the gap, so order is not kept: [A, B purged, C] becomes [A, C], and
      // `i` stays at 1 to test C next.
      std::swap(_wrappers[i], _wrappers.back());
      removed.push_back(std::move(_wrappers.back()));
      _wrappers.pop_back();
    } else {
      ++i;
    }
  }
}

}  // namespace Ovanta::Network::Socket::Session
