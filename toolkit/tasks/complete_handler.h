/// Things that say through a flag that they have finished, and waiting for them.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/tasks/waits.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::Tasks {

template <class TResult = void>
class ICompleteHandler;

template <>
class ICompleteHandler<void> {
 public:
  virtual ~ICompleteHandler() = default;

  virtual bool IsDone() const = 0;
  virtual void SetIsDone(bool isDone) = 0;
};

template <class TResult>
class ICompleteHandler : public ICompleteHandler<> {
 public:
  /// Meaningful once it is done.
  virtual TResult Result() const = 0;
};

template <class T>
struct ResultOf {
  using Type = void;
};

template <class T>
  requires requires(const T& handler) { handler.Result(); }
struct ResultOf<T> {
  using Type = decltype(std::declval<const T&>().Result());
};

/// Tests the flag once a frame, from the next pass on, and then gives the result if there is one.
template <std::derived_from<ICompleteHandler<>> T>
Task<typename ResultOf<T>::Type> WaitComplete(std::shared_ptr<T> handler,
                                              CancellationToken ct = {}) {
  co_await Until([handler] { return handler->IsDone(); }, ct);
  if constexpr (!std::is_void_v<typename ResultOf<T>::Type>) co_return handler->Result();
}

/// For a component, which may be destroyed right after it is done. One that is destroyed without
/// ever being done cancels the wait, which would otherwise last for ever, and so does one that is
/// gone before the wait starts.
template <std::derived_from<ICompleteHandler<>> T>
Task<typename ResultOf<T>::Type> WaitComplete(Ref<T> handler, CancellationToken ct = {}) {
  if (handler.Identity() != nullptr && !handler) throw CancelledError();
  const std::shared_ptr<T> pinned = Pin(handler);
  co_await Until([handler, pinned] { return pinned->IsDone() || !handler; }, ct);
  if (!pinned->IsDone()) throw CancelledError();
  if constexpr (!std::is_void_v<typename ResultOf<T>::Type>) co_return pinned->Result();
}

}  // namespace BrumelToolkit::Tasks
