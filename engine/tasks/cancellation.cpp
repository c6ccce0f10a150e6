/*
 * A source and its tokens share one State with a flag and the callbacks: Cancel raises the flag,
 * then runs the callbacks and drops them.
 */
#include "engine/tasks/cancellation.h"

#include "engine/core/event.h"
#include "engine/core/log.h"

namespace Engine {

struct CancellationToken::State {
  bool cancelled = false;
  Event<> callbacks;
};

bool CancellationToken::IsCancelled() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancelled() const {
  if (IsCancelled()) throw CancelledError();
}

Disposable CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->cancelled) {
    callback();
    return {};
  }
  return _state->callbacks.Subscribe([callback = std::move(callback)] { Log::Guarded(callback); });
}

CancellationSource::CancellationSource() {
  _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() const {
  // Held here because a callback may destroy this source and the last token.
  const auto state = _token._state;
  // The flag is raised before the callbacks run, so one that cancels again stops here.
  if (std::exchange(state->cancelled, true)) return;
  state->callbacks();
  state->callbacks.Clear();
}

Disposable CancellationSource::AsDisposable() const {
  return Disposable([source = *this] { source.Cancel(); });
}

}  // namespace Engine
