/*
 * Keeps one process-wide list of listeners; a lock guards adding, removing and calling them.
 */
#include "game/core/logging/flog.h"

#include <mutex>

#include "engine/core/event.h"

namespace Ovanta::Util::FLog {
namespace {

// Recursive, because a listener may itself log on the same thread and so take the lock again.
std::recursive_mutex listenersMutex;
Event<std::string> listeners;

}  // namespace

Disposable OnInfoLog(Handler<std::string> listener) {
  const std::scoped_lock lock(listenersMutex);
  listeners.Add(listener);
  return Disposable([listener] {
    const std::scoped_lock removing(listenersMutex);
    listeners.Remove(listener);
  });
}

void Detail::NotifyInfo(const std::string& text) {
  const std::scoped_lock lock(listenersMutex);
  listeners(text);
}

}  // namespace Ovanta::Util::FLog
