/// Lets an object end while the network thread still has completions for it.
#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace Ovanta::Network::Socket {

class CompletionGate {
 public:
  CompletionGate() = default;
  CompletionGate(const CompletionGate&) = delete;
  CompletionGate& operator=(const CompletionGate&) = delete;
  ~CompletionGate() { Shut(); }

  /// `completion`, made to do nothing once the gate is shut. The result may outlive the gate.
  template <class Completion>
  auto Guard(Completion completion) const {
    return [state = _state, completion](auto&&... args) {
      const std::scoped_lock lock(state->mutex);
      if (state->isOpen) completion(std::forward<decltype(args)>(args)...);
    };
  }

  /// Waits for a completion that another thread is running.
  void Shut() {
    const std::scoped_lock lock(_state->mutex);
    _state->isOpen = false;
  }

 private:
  struct State {
    std::recursive_mutex mutex;
    bool isOpen = true;
  };

  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Ovanta::Network::Socket
