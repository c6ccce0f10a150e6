/// A list of handlers that are called together.
#pragma once

#include <algorithm>
#include <any>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/disposable.h"
#include "engine/core/handler.h"

namespace Engine {

/// A listener that a template wired to an event: a described handler of an object, by name.
struct WiredListener {
  Ref<Trackable> target;
  std::string handler;
  /// Passed in place of the event's own arguments, when the template gave one.
  std::any argument;

  /// Does nothing once the target is gone.
  void Invoke(std::span<const std::any> eventArguments) const;
};

/// Calls its wired listeners and then its handlers, each in the order they were added. A raise
/// works on a snapshot, so handlers may subscribe, unsubscribe or destroy the event. An exception
/// ends the raise and reaches the raiser.
template <class... Args>
class Event {
 public:
  using HandlerType = Handler<Args...>;

  Event() = default;
  /// Listeners belong to one event: a copy starts without any.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  void Add(HandlerType handler) {
    if (!_state) _state = std::make_shared<State>();
    _state->Change([&](Handlers& handlers) { handlers.push_back(std::move(handler)); });
  }

  /// Removes the last handler that equals `handler`.
  void Remove(const HandlerType& handler) {
    if (_state) _state->Remove(handler);
  }

  /// Adds `handler`, and returns the handle that removes it. The handle may outlive the event.
  [[nodiscard]] Disposable Subscribe(HandlerType handler) {
    Add(handler);
    return Disposable([weak = std::weak_ptr(_state), handler] {
      if (const auto state = weak.lock()) state->Remove(handler);
    });
  }

  /// Removes the handlers added at run time. Wired listeners stay.
  void Clear() {
    if (_state) _state->Change([](Handlers& handlers) { handlers.clear(); });
  }

  void operator()(Args... args) const {
    const auto state = _state;
    if (!state) return;
    const auto snapshot = state->handlers;
    if constexpr ((std::is_copy_constructible_v<std::decay_t<Args>> && ...)) {
      for (const WiredListener& listener : std::vector(state->wired)) {
        listener.Invoke(std::array<std::any, sizeof...(Args)>{std::any(args)...});
      }
    }
    for (const HandlerType& handler : *snapshot) {
      // Nothing vouches for what a bare lambda captured once it has been removed.
      if (handler.HasOwner() || state->handlers == snapshot || state->Holds(handler)) {
        handler(args...);
      }
    }
  }

  std::span<const WiredListener> Wired() const {
    return _state ? std::span<const WiredListener>(_state->wired)
                  : std::span<const WiredListener>();
  }

  void SetWired(std::vector<WiredListener> listeners) {
    if (!_state && listeners.empty()) return;
    if (!_state) _state = std::make_shared<State>();
    _state->wired = std::move(listeners);
  }

 private:
  using Handlers = std::vector<HandlerType>;

  struct State {
    /// Replaced and never changed, so that a raise takes its snapshot without copying.
    std::shared_ptr<const Handlers> handlers = std::make_shared<const Handlers>();
    std::vector<WiredListener> wired;

    template <class Edit>
    void Change(Edit edit) {
      auto changed = std::make_shared<Handlers>(*handlers);
      edit(*changed);
      std::erase_if(*changed, [](const HandlerType& handler) { return handler.IsOrphaned(); });
      handlers = std::move(changed);
    }

    void Remove(const HandlerType& handler) {
      Change([&](Handlers& list) {
        const auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend()) list.erase(std::next(last).base());
      });
    }

    bool Holds(const HandlerType& handler) const {
      return std::find(handlers->begin(), handlers->end(), handler) != handlers->end();
    }
  };

  std::shared_ptr<State> _state;
};

}  // namespace Engine
