/// Telling a task that its result is no longer wanted. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/disposable.h"

namespace Engine {

/// What a cancelled wait throws. A task that ends with it is not logged.
class CancelledError : public std::runtime_error {
 public:
  CancelledError() : std::runtime_error("The operation was canceled.") {}
};

/// A default-constructed token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const;
  void ThrowIfCancelled() const;

  /// Runs `callback` on cancellation, at once if that has happened. The handle withdraws it.
  Disposable Register(std::function<void()> callback) const;

 private:
  friend class CancellationSource;
  struct State;

  std::shared_ptr<State> _state;
};

/// Cancels the tokens it gave out. Copies share one state; dropping it cancels nothing.
class CancellationSource {
 public:
  CancellationSource();

  const CancellationToken& Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }
  void Cancel() const;

  /// A handle whose disposal cancels.
  Disposable AsDisposable() const;

 private:
  CancellationToken _token;
};

}  // namespace Engine
